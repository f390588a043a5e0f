#pragma once
// Every sound started, newest last, for the headless driver's `sounds` and for tests.
#include <string>
#include <vector>

namespace kage {

struct StartedSound {
    std::string clip;
    std::string source;  // path of the object that played it
    bool oneShot;
    double time;         // realtimeSinceStartup when it started
};

class SoundLog {
public:
    static void Record(StartedSound sound);
    [[nodiscard]] static std::vector<StartedSound> Recent(size_t count);
    // How many times a clip of that name was started.
    [[nodiscard]] static int CountOf(const std::string& clip);
    static void Clear();
    static constexpr size_t kRingSize = 500;
};

}  // namespace kage
