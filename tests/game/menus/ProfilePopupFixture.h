#pragma once
// The settings and profile popup tests: the menu controller's test scene with a purchase cue,
// and a way to put a popup's widgets into one of its popup slots before the scene wakes.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundLog.h"
#include "engine/core/GameObject.h"
#include "game/audio/AudioManager.h"
#include "tests/game/menus/CanvasHandlerFixture.h"

namespace kage::testing {

inline constexpr const char* kPurchaseClip = "purchase";

class ProfilePopupTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        AudioManager::instance->gunPurchasedSound = AudioClip{kPurchaseClip, 0.5f};
    }

    [[nodiscard]] static int Purchases() { return SoundLog::CountOf(kPurchaseClip); }
    [[nodiscard]] static int TypingCues() { return SoundLog::CountOf(kTypingClip); }

    template <class T>
    [[nodiscard]] static T& Component(SubMenuNames popup) {
        return *Popup(popup).GetComponent<T>();
    }

    static GameObject& Child(GameObject& parent, std::string name, bool shown = true) {
        GameObject& object = parent.CreateChild(std::move(name));
        object.SetActive(shown);
        return object;
    }
};

}  // namespace kage::testing
