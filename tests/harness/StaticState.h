#pragma once
// Everything static in the engine, the packages and the game: scenes and registries, time,
// routines, the profile store, device records, logs, the ad and analytics services, run-wide
// flags, singletons and static events. Every test starts from the state a fresh test program
// had, so the tests of one program pass in one process as they do one per process.
//
// A new static (a flag, an `instance`, a static event, a cache) gets its line in Restore.
#include <filesystem>
#include <string>

#include "engine/core/Math.h"

namespace kage::testing {

class StaticState {
  public:
    // Remembers the values a fresh program starts with; call before the first test.
    StaticState();

    // Puts every static back as the constructor found it.
    void Restore() const;

  private:
    static void RestoreEngine();
    static void RestorePackages();
    static void RestoreGame();

    std::filesystem::path contentRoot_;
    std::string identifier_;
    std::string productName_;
    std::filesystem::path persistentDataPath_;
    bool openUrlsOnDesktop_;
    struct World {
        Color skyTop, skyHorizon, skyGround, ambient;
        bool fog;
        float fogStart, fogEnd;
        bool bloom;
    } world_;
};

}  // namespace kage::testing
