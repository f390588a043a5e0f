/*
 * Reports what the game asked of the device and lets a script change the network or take a
 * screenshot. The log and sound commands read recent entries and share one optional count, while
 * the device command gathers engine settings into a single object. Bad arguments are refused with
 * a CommandError before anything is changed or written.
 */
#include "app/kage/commands/DeviceCommands.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "app/kage/CommandError.h"
#include "app/kage/CommandTable.h"
#include "app/kage/DriverContext.h"
#include "app/kage/ValueFormat.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenCapture.h"
#include "platform/net/NetworkReachability.h"

namespace kage {
namespace {

constexpr long long kDefaultCount = 20;
constexpr long long kMaxCount = 100000;

// Without an argument the count is 20. A given one must lie between 0 and kMaxCount, so the cast
// to size_t never sees a negative number.
size_t Count(const CommandArgs& args) {
    return static_cast<size_t>(args.has(0) ? args.Integer(0, 0, kMaxCount) : kDefaultCount);
}

Answer Net(DriverContext& context, const CommandArgs& args) {
    auto reachability = platform::ParseReachability(args.Word(0));
    if (!reachability)
        throw CommandError("net needs lan, carrier or offline, not " +
                           ValueFormat::Text(args.Word(0)));
    // Reached only with a parsed value, so a misspelt word leaves the network as it was.
    context.SetNetwork(*reachability);
    return Answer::Ok();
}

const char* LevelMark(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "[W] ";
        case LogLevel::Error:
            return "[E] ";
        case LogLevel::Info:
            // Info leaves the switch for the return below, which also gives a level outside the
            // enum a mark.
            break;
    }
    return "[I] ";
}

Answer Log(DriverContext& /*context*/, const CommandArgs& args) {
    // Made an array from the start: a default JSON value is null, and an empty log would be
    // answered as null and not as [].
    auto lines = nlohmann::ordered_json::array();
    for (const LogLine& line : Debug::Recent(Count(args)))
        lines.push_back(LevelMark(line.level) + line.text);
    return Answer::Ok(ValueFormat::Json(lines));
}

Answer Sounds(DriverContext& /*context*/, const CommandArgs& args) {
    auto clips = nlohmann::ordered_json::array();
    for (const StartedSound& sound : SoundLog::Recent(Count(args))) clips.push_back(sound.clip);
    return Answer::Ok(ValueFormat::Json(clips));
}

Answer Device(DriverContext& /*context*/, const CommandArgs& /*args*/) {
    int level = QualitySettings::GetQualityLevel();
    // A list of name and value pairs becomes a JSON object, and ordered_json keeps the fields in
    // the order written here, so the answer's layout is stable for scripts that compare it as
    // text.
    nlohmann::ordered_json device = {
        {"qualityLevel", level},
        {"qualityName", QualitySettings::names().at(static_cast<size_t>(level))},
        {"listenerVolume", ValueFormat::JsonNumber(AudioListener::volume)},
        {"sleepTimeout", Screen::sleepTimeout},
        {"vibrations", Handheld::vibrations},
        {"openedUrls", Application::OpenedUrls()},
        {"quitRequested", Application::QuitRequested()},
        {"timeScale", ValueFormat::JsonNumber(Time::timeScale)},
        {"network", platform::ReachabilityName(Application::internetReachability())},
    };
    return Answer::Ok(ValueFormat::Json(device));
}

// The data folder's own files (profile.db, GameState.Gd, kage.log, ...) never end in .png, so
// no screenshot can overwrite one; the atomic write replaces a link instead of following it.
bool IsPngName(const std::filesystem::path& file) {
    // The extension includes the dot and starts at the last one: "a.b.PNG" gives ".PNG" and passes
    // once lowered. A file called just ".png" has no extension and is refused.
    std::string extension = file.extension().string();
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // bytes of a non-ASCII name can be where char is signed.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

Answer Screenshot(DriverContext& context, const CommandArgs& args) {
    if (!IsPngName(args.Word(0))) {
        throw CommandError("screenshot needs a file name ending in .png, not " +
                           ValueFormat::Text(args.Word(0)));
    }
    // The name is checked first, so a refused one never gets as far as the data folder.
    auto file = context.InDataFolder(args.Word(0));
    if (!ScreenCapture::CaptureScreenshot(file))
        throw CommandError("cannot write the screenshot " + file.string());
    // Answers with the path the context produced, not the word given, so a script learns where the
    // picture is.
    return Answer::Ok(ValueFormat::Text(file.string()));
}

}  // namespace

void AddDeviceCommands(CommandTable& table) {
    table.Add(CommandUsage("net lan|carrier|offline"), Net);
    table.Add(CommandUsage("log [N]"), Log);
    table.Add(CommandUsage("sounds [N]"), Sounds);
    table.Add(CommandUsage("device"), Device);
    table.Add(CommandUsage("screenshot FILE"), Screenshot);
}

}  // namespace kage
