/*
 * Builds one canvas and hangs a background, two labels and a quit button on it. The scene keeps no
 * state: the button's handler captures nothing and calls Application::Quit directly.
 */
#include "content/scenes/PlaceholderScene.h"

#include "content/ui/Widgets.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace kage::content {

void PlaceholderScene::Build(Scene& scene) {
    GameObject& canvas = GameObject::Create("Canvas", scene);
    canvas.AddComponent<RectTransform>(kFullScreen);
    canvas.AddComponent<Canvas>();
    Picture(canvas, "background", kFullScreen, "loading_bg");
    Label(canvas, "titleText", {0, 200, 1280, 140}, "Kage", 120).bold = true;
    Label(canvas, "subtitleText", {0, 360, 1280, 60}, "The boot scene arrives with the next issue", 32,
          palette::kMutedInk);
    // 540 + 200 + 540 = 1280, so the button sits centred across the canvas.
    MakeButton(canvas, "OnClick_Quit", {540, 500, 200, 72}, "Quit", [] { Application::Quit(); });
}

}  // namespace kage::content
