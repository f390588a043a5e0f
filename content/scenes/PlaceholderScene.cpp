#include "content/scenes/PlaceholderScene.h"

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace kage::content {
namespace {

constexpr Color kBackground{0.08f, 0.09f, 0.12f, 1};
constexpr Color kTitle{0.95f, 0.93f, 0.88f, 1};
constexpr Color kSubtitle{0.65f, 0.67f, 0.72f, 1};
constexpr Color kButton{0.62f, 0.12f, 0.14f, 1};

Text& Label(GameObject& parent, std::string name, Rect rect, std::string text, int fontSize,
            Color color) {
    GameObject& object = parent.CreateChild(std::move(name));
    object.AddComponent<RectTransform>(rect);
    auto& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

void QuitButton(GameObject& canvas) {
    GameObject& object = canvas.CreateChild("OnClick_Quit");
    object.AddComponent<RectTransform>(Rect{540, 500, 200, 72});
    object.AddComponent<Image>().color = kButton;
    object.AddComponent<Button>().onClick.Add([] { Application::Quit(); });
    Label(object, "label", {0, 0, 200, 72}, "Quit", 32, kTitle).bold = true;
}

}  // namespace

void PlaceholderScene::Build(Scene& scene) {
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(
        Rect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    canvas.AddComponent<Canvas>();
    GameObject& background = canvas.CreateChild("background");
    background.AddComponent<RectTransform>(
        Rect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    auto& fill = background.AddComponent<Image>();
    fill.color = kBackground;
    fill.raycastTarget = false;
    Label(canvas, "titleText", {0, 200, Canvas::kReferenceWidth, 140}, "Kage", 120, kTitle).bold =
        true;
    Label(canvas, "subtitleText", {0, 360, Canvas::kReferenceWidth, 60},
          "The boot scene arrives with the next issue", 32, kSubtitle);
    QuitButton(canvas);
}

}  // namespace kage::content
