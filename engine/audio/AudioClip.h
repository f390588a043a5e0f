#pragma once
// A sound asset: a name and a length. The clips of the game are content; a window run may
// give them sound, the headless runtime only keeps time.
#include <string>

namespace kage {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    [[nodiscard]] bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace kage
