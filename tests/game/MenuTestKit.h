#pragma once
// Small pieces the menu-scene fixtures share: the sound cue player, a top bar, hidden slots
// and spec bars.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/menus/CanvasHandler.h"
#include "game/menus/TopBarScript.h"

namespace kage::testing {

// An AudioManager whose click and typing cues are the named clips.
inline void MakeSoundCues(const char* clickClip, const char* typingClip) {
    GameObject& object = GameObject::Create("AudioManager");
    object.SetActive(false);
    auto& audio = object.AddComponent<AudioManager>();
    auto& click = object.CreateChild("buttonClickAudioSource").AddComponent<AudioSource>();
    click.clip = AudioClip{clickClip, 0.1f};
    audio.buttonClickAudioSource = click;
    audio.miscAudioSource = object.CreateChild("miscAudioSource").AddComponent<AudioSource>();
    audio.typingSound = AudioClip{typingClip, 0.05f};
    object.SetActive(true);
}

// The controller's top bar; returns its cash label.
inline Ref<Text> MakeTopBar(CanvasHandler& canvas) {
    GameObject& bar = GameObject::Create("topBar");
    auto& script = bar.AddComponent<TopBarScript>();
    script.cashText = bar.CreateChild("cashText").AddComponent<Text>();
    canvas.topBar = script;
    return script.cashText;
}

inline GameObject& Hidden(GameObject& parent, const std::string& name) {
    GameObject& object = parent.CreateChild(name);
    object.SetActive(false);
    return object;
}

inline Image& FilledBar(GameObject& parent, const std::string& name) {
    auto& image = parent.CreateChild(name).AddComponent<Image>();
    image.type = ImageType::Filled;
    return image;
}

}  // namespace kage::testing
