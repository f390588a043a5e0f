#pragma once
// The global listener: one volume for everything the game plays.
namespace kage {

class AudioListener {
public:
    static inline float volume = 1.0f;
    static inline bool pause = false;
};

}  // namespace kage
