#include "content/scenes/MenuScene.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/profile/PlayerDataController.h"

namespace kage::content {

void BuildMenuScene(Scene& scene) {
    constexpr Rect kFullScreen{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight};
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(kFullScreen);
    canvas.AddComponent<Canvas>();

    GameObject& background = canvas.CreateChild("background");
    background.AddComponent<RectTransform>(kFullScreen);
    auto& fill = background.AddComponent<Image>();
    fill.sprite = "panel_dark";
    fill.raycastTarget = false;

    GameObject& title = canvas.CreateChild("titleText");
    title.AddComponent<RectTransform>(Rect{0, 300, 1280, 120});
    auto& label = title.AddComponent<Text>();
    label.text = "Main Menu — coming soon";
    label.fontSize = 56;
    label.bold = true;
    label.raycastTarget = false;

    // Started on its own (a developer run), the menu still has its save file; after the boot
    // the boot's controller wins and this one removes itself.
    GameObject::Create("PlayerDataController", scene).AddComponent<PlayerDataController>();
}

}  // namespace kage::content
