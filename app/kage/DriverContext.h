#pragma once
// What command handlers act on: the frame clock of the headless run, object lookup, the data
// folder and the network switch of the host, and whether the run should end.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/kage/Answer.h"
#include "platform/net/NetworkReachability.h"

namespace kage {

class CommandArgs;
class GameObject;

class DriverContext {
  public:
    static constexpr float kFrameSeconds = 1.0f / 60.0f;
    static constexpr int kFramesPerSecond = 60;

    using NetworkSwitch = std::function<void(platform::NetworkReachability)>;

    DriverContext(std::filesystem::path dataFolder, NetworkSwitch setNetwork);

    // Runs frames of kFrameSeconds real time; stops early once the game asked to quit.
    void RunFrames(long long count);
    // Runs frames until `done()` holds (checked before the first frame too) or `seconds` of
    // frames have run; whether it holds. Stops early, false, once the game asked to quit.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double seconds);

    // The object argument `index` names; throws the resolution error.
    [[nodiscard]] GameObject& Object(const CommandArgs& args, size_t index) const;

    // A relative path is taken inside the data folder.
    [[nodiscard]] std::filesystem::path InDataFolder(const std::filesystem::path& path) const;
    void SetNetwork(platform::NetworkReachability reachability) const { setNetwork_(reachability); }

    // The answer of the last command that was not a check; nothing before the first.
    [[nodiscard]] const std::optional<Answer>& previous() const { return previous_; }
    void Remember(Answer answer) { previous_ = std::move(answer); }

    // Scripts: a relative `include FILE` is read from the folder of the script that names it;
    // at the top, from `folder` (the --script file's; empty, the current directory).
    void SetScriptFolder(std::filesystem::path folder) { scriptFolder_ = std::move(folder); }
    [[nodiscard]] std::filesystem::path ScriptPath(const std::filesystem::path& file) const;
    // The included scripts being read, innermost last, so an include of one of them (a loop)
    // can be refused.
    [[nodiscard]] bool IsReading(const std::filesystem::path& file) const;
    void EnterScript(const std::filesystem::path& file) { openScripts_.push_back(file); }
    void LeaveScript() { openScripts_.pop_back(); }

    // Ends the run after this command's answer (the `quit` command, or a quit after a frame).
    void Finish() { finished_ = true; }
    [[nodiscard]] bool finished() const { return finished_; }

  private:
    // One frame; false once the game asked to quit.
    bool Step();

    std::filesystem::path dataFolder_;
    NetworkSwitch setNetwork_;
    std::optional<Answer> previous_;
    std::filesystem::path scriptFolder_;
    std::vector<std::filesystem::path> openScripts_;
    bool finished_ = false;
};

}  // namespace kage
