#include "content/ui/NoInternetPopupBuilder.h"

#include "content/ui/Widgets.h"
#include "game/audio/AudioManager.h"

namespace kage::content {

NoInternetPopup& BuildNoInternetPopup(GameObject& parent) {
    Image& shade = Picture(parent, "noInternetAvailablePopup", kFullScreen, "popup_shade");
    shade.raycastTarget = true;  // nothing below takes a touch while it is up
    GameObject& popup = shade.gameObject();
    popup.SetActive(false);
    GameObject& window = Picture(popup, "window", {340, 170, 600, 380}, "popup_window").gameObject();
    GameObject& header = Picture(window, "header", {0, 0, 600, 64}, "panel_header").gameObject();
    // One line inside the header band: a long title shrinks instead of leaving it.
    Text& title =
        Localize(Label(header, "headerText", {20, 0, 560, 64}, "No Internet Connection", 30));
    title.bold = true;
    title.overflow = TextOverflow::SingleLine;
    Localize(Label(
        window, "messageText", {30, 78, 540, 184},
        "Kage needs an internet connection to go on. Check your Wi-Fi or mobile data, then press "
        "Retry.",
        26, palette::kMutedInk));
    auto& component = popup.AddComponent<NoInternetPopup>();
    // The click is added before the popup wires its retry, so it is heard first.
    component.retryButton =
        &LocalizeCaption(MakeButton(window, "retryButton", {170, 272, 260, 72}, "Retry", [] {
            if (AudioManager* audio = AudioManager::instance.get()) audio->Play_ButtonClickSound();
        }));
    return component;
}

}  // namespace kage::content
