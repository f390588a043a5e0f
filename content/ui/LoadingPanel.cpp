/*
 * Builds the hidden loading panel and hands its root, message label and progress bar to the given
 * LoadingScreen, which can then show and fill them.
 */
#include "content/ui/LoadingPanel.h"

#include "content/ui/Widgets.h"

namespace kage::content {

GameObject& BuildLoadingPanel(GameObject& parent, std::string name, LoadingScreen& loading,
                              float titleY) {
    GameObject& panel = Picture(parent, std::move(name), kFullScreen, "loading_bg").gameObject();
    panel.GetComponent<Image>()->raycastTarget = true;  // what is below waits
    panel.SetActive(false);
    Label(panel, "titleText", {0, titleY, 1280, 150}, "KAGE", 130).bold = true;
    // Follows the title: with titleY 200 the title box ends at 350 and the line starts at 352.
    Picture(panel, "accentLine", {560, titleY + 152, 160, 4}, "").color = palette::kAccent;
    Text& message = Label(panel, "loadingMessageText", {140, 582, 1000, 40}, "", 26);
    GameObject& track = Picture(panel, "loadingBar", {140, 642, 1000, 18}, "bar_bg").gameObject();
    Image& bar = Picture(track, "loadingSlider", {0, 0, 1000, 18}, "bar_fill");
    // Filled lets the fill amount set how much of the bar shows, starting from none.
    bar.type = ImageType::Filled;
    bar.SetFillAmount(0);
    loading.loadingScreen = panel;
    loading.loadingMessageText = message;
    loading.loadingSlider = bar;
    return panel;
}

}  // namespace kage::content
