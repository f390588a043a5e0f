/*
 * Builds the first scene: a splash canvas and the objects that serve the whole run. The Splash
 * component is made first and the canvas builders then hand it their widgets, so it can drive the
 * loading bar and the offline popup without searching for them. The audio manager is filled from a
 * JSON file through a table that ties each key to a field. Creation order is part of the
 * behaviour, since it sets which component wakes first and which widget draws on top.
 */
#include "content/scenes/BootScene.h"

#include <string>

#include "content/scenes/MenuScene.h"
#include "content/ui/NoInternetPopupBuilder.h"
#include "content/ui/Widgets.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/audio/AudioManager.h"
#include "game/boot/NoInternetPopup.h"
#include "game/boot/Splash.h"
#include "game/localization/LanguageManager.h"
#include "game/missions/AnalyticsManager.h"
#include "game/profile/PlayerDataController.h"
#include "game/store/AdsManager.h"

namespace kage::content {
namespace {

constexpr const char* kSoundsFile = "data/sounds.json";

// ---- canvas ----

void BuildSplashArt(GameObject& canvas) {
    // Children are placed relative to this full-screen picture, in the units of the 1280-wide
    // layout.
    GameObject& art = Picture(canvas, "splashArt", kFullScreen, "loading_bg").gameObject();
    // The title is the same in every language, so unlike the tagline below it is not passed to
    // Localize.
    Label(art, "titleText", {0, 180, 1280, 170}, "KAGE", 150, palette::kInk).bold = true;
    Picture(art, "accentLine", {560, 352, 160, 4}, "").color = palette::kAccent;
    Localize(Label(art, "taglineText", {0, 370, 1280, 50}, "Strike from the shadows", 32,
                   palette::kMutedInk));
}

// The strip at the foot of the splash: status line over a progress bar.
void BuildLoadingScreen(GameObject& canvas, Splash& splash) {
    Image& strip = Picture(canvas, "loadingScreen", {0, 560, 1280, 160}, "");
    strip.color = palette::kStrip;
    GameObject& panel = strip.gameObject();
    // Starts empty; the text is filled in through the reference given to the splash below.
    Text& message = Label(panel, "loadingMessageText", {140, 22, 1000, 40}, "", 26, palette::kInk);
    GameObject& track = Picture(panel, "loadingBar", {140, 82, 1000, 18}, "bar_bg").gameObject();
    // The bar is as large as its track and shows progress by its fill amount, not its width: 0.25
    // would show the left 250 of 1,000 units.
    Image& bar = Picture(track, "loadingSlider", {0, 0, 1000, 18}, "bar_fill");
    bar.type = ImageType::Filled;
    bar.fillMethod = FillMethod::Horizontal;
    bar.SetFillAmount(0);

    // The whole strip is given as the loading screen, so switching it off also hides the message
    // and the bar inside it.
    splash.loading.loadingScreen = panel;
    splash.loading.loadingMessageText = message;
    splash.loading.loadingSlider = bar;
}

void BuildNoInternetPopup(GameObject& canvas, Splash& splash) {
    // The call needs its namespace: this function has the same name and would hide the shared
    // builder.
    NoInternetPopup& popup = content::BuildNoInternetPopup(canvas);
    splash.noInternetPopup = popup;
    splash.noInternetAvailablePopup = popup.gameObject();
}

// ---- run-long objects ----

AudioClip ClipOf(const nlohmann::json& entry) {
    // A missing key gives an empty clip name or a length of 0. A key of the wrong type makes the
    // JSON library throw.
    return {entry.value("clip", ""), entry.value("length", 0.0f)};
}

// A source named after the manager's field; its entry in the settings, if any, gives its clip
// and how it plays.
AudioSource& Source(GameObject& manager, const char* name, const nlohmann::json& settings) {
    // The child is made even without an entry, so the manager's field always has a source to refer
    // to; in that case the component keeps its defaults. The name is both the child's name and the
    // JSON key.
    auto& source = manager.CreateChild(name).AddComponent<AudioSource>();
    if (!settings.contains(name)) return source;
    const auto& entry = settings.at(name);
    source.clip = ClipOf(entry);
    // An entry with only a clip and "loop": true loops, doesn't start by itself and plays at
    // volume 1.
    source.loop = entry.value("loop", false);
    source.playOnAwake = entry.value("playOnAwake", false);
    source.volume = entry.value("volume", 1.0f);
    return source;
}

// Ties a JSON key to a field of AudioManager by member pointer, so one loop can fill them all.
struct CueClip {
    const char* key;
    AudioClip AudioManager::*field;
};

// A new cue needs a field in AudioManager and one row here; the loading loop stays as it is.
constexpr CueClip kCueClips[] = {
    {"gunPurchasedSound", &AudioManager::gunPurchasedSound},
    {"levelCompleteSound", &AudioManager::levelCompleteSound},
    {"levelFailSound", &AudioManager::levelFailSound},
    {"alarmSound", &AudioManager::alarmSound},
    {"enemyKilledSound", &AudioManager::enemyKilledSound},
    {"bombDiffusedSound", &AudioManager::bombDiffusedSound},
    {"bombPlantedSound", &AudioManager::bombPlantedSound},
    {"doorOpenSound", &AudioManager::doorOpenSound},
    {"doorNotOpenSound", &AudioManager::doorNotOpenSound},
    {"typingSound", &AudioManager::typingSound},
    {"coinCounter", &AudioManager::coinCounter},
    {"grenadeSound", &AudioManager::grenadeSound},
    {"medkitSound", &AudioManager::medkitSound},
    {"noCashSound", &AudioManager::noCashSound},
    {"nextWaveSound", &AudioManager::nextWaveSound},
    {"timeRemaining30", &AudioManager::timeRemaining30},
    {"zombieAttack", &AudioManager::zombieAttack},
    {"zombieDeath", &AudioManager::zombieDeath},
    {"bowStretch", &AudioManager::bowStretch},
    {"bowShot", &AudioManager::bowShot},
};

// A missing file or entry leaves that clip silent (the engine logs a missing file).
void BuildAudioManager(Scene& scene) {
    // A file that can't be loaded becomes an empty object, because the lookups below throw on
    // anything that isn't an object.
    const nlohmann::json sounds =
        Resources::LoadContentFile(kSoundsFile).value_or(nlohmann::json::object());
    const nlohmann::json sources = sounds.value("sources", nlohmann::json::object());
    const nlohmann::json cues = sounds.value("cues", nlohmann::json::object());

    GameObject& object = GameObject::Create("AudioManager", scene);
    auto& manager = object.AddComponent<AudioManager>();
    for (const CueClip& cue : kCueClips) {
        // A cue without an entry is left as the component made it. The member pointer is read from
        // the row first and then applied to the manager.
        if (cues.contains(cue.key)) manager.*cue.field = ClipOf(cues.at(cue.key));
    }
    // Each source sits on its own child object, so clip, loop and volume are set apart for each of
    // the four.
    manager.buttonClickAudioSource = Source(object, "buttonClickAudioSource", sources);
    manager.backgroundMusicAudioSource = Source(object, "backgroundMusicAudioSource", sources);
    manager.miscAudioSource = Source(object, "miscAudioSource", sources);
    manager.bowAudioSource = Source(object, "bowAudioSource", sources);
}

}  // namespace

void BuildBootScene(Scene& scene) {
    // The splash wakes first: on the first start it stores the language the labels then read.
    auto& splash = GameObject::Create("Splash", scene).AddComponent<Splash>();
    GameObject::Create("LanguageManager", scene).AddComponent<LanguageManager>();
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(kFullScreen);
    canvas.AddComponent<Canvas>();

    // This must be the name the menu scene is registered under, so both use the same constant.
    splash.menuLevelName = std::string(kMenuSceneName);
    BuildSplashArt(canvas);
    BuildLoadingScreen(canvas, splash);
    // Built after the art and the strip, so as a later sibling it is drawn over both.
    BuildNoInternetPopup(canvas, splash);

    // The managers get root objects of their own, outside the canvas, so they don't depend on the
    // splash widgets.
    GameObject::Create("AdsManager", scene).AddComponent<AdsManager>();
    GameObject::Create("AnalyticsManager", scene).AddComponent<AnalyticsManager>();
    GameObject::Create("PlayerDataController", scene).AddComponent<PlayerDataController>();
    BuildAudioManager(scene);
}

}  // namespace kage::content
