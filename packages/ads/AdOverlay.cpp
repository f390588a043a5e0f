/*
 * Mirrors the SDK's full-screen state on a canvas and turns taps into SDK calls. Create builds the
 * hidden screen once; after that Update polls the SDK, so the overlay needs no callbacks and keeps
 * no ad state of its own. A tap only tells the SDK, and the screen disappears at the next Update.
 */
#include "packages/ads/AdOverlay.h"

#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "packages/ads/AdSdk.h"

namespace kage {
namespace {

constexpr int kAboveEverything = 1000;
constexpr Rect kScreen{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};

}  // namespace

AdOverlay& AdOverlay::Create() {
    GameObject& root = GameObject::Create("AdOverlay", SceneManager::PersistentScene());
    root.AddComponent<RectTransform>(kScreen);
    root.AddComponent<Canvas>().sortingOrder = kAboveEverything;
    auto& overlay = root.AddComponent<AdOverlay>();

    GameObject& screen = root.CreateChild("adScreen");
    screen.AddComponent<RectTransform>(kScreen);
    screen.AddComponent<Image>().color = Color{0.05f, 0.05f, 0.08f, 0.96f};
    screen.AddComponent<Button>().onClick.Add([ref = Ref<AdOverlay>(overlay)] {
        if (ref) ref->OnTap();
    });
    GameObject& caption = screen.CreateChild("captionText");
    caption.AddComponent<RectTransform>(Rect{0, 300, kScreen.width, 120});
    auto& text = caption.AddComponent<Text>();
    text.fontSize = 34;
    // Lets a tap on the caption reach the screen's button behind it.
    text.raycastTarget = false;
    screen.SetActive(false);

    overlay.screen = screen;
    overlay.captionText = text;
    return overlay;
}

void AdOverlay::Update() {
    auto format = AdSdk::FullscreenShowing();
    // Goes on only when the screen and the SDK disagree: a hidden screen with no ad compares false
    // with false and ends here.
    if (!screen || screen->activeSelf() == format.has_value()) return;
    screen->SetActive(format.has_value());
    if (format && captionText) {
        captionText->text = "Advertisement (" + std::string(AdFormatName(*format)) + ")\nTap to close";
    }
}

void AdOverlay::OnTap() {
    // Both branches close the ad, since WatchRewarded does so after raising the reward.
    if (AdSdk::FullscreenShowing() == AdFormat::Rewarded) {
        AdSdk::WatchRewarded();
    } else {
        AdSdk::CloseFullscreenAd();
    }
}

}  // namespace kage
