/*
 * Builds a hidden panel with one line of text on a canvas of its own, toggles it on F3 and
 * rewrites the line on each update while it is shown. The component sits on the root and only the
 * child panel is switched off, so the key is still heard while the overlay is hidden. The window
 * loop stores the timings after presenting, so the text describes an earlier frame.
 */
#include "app/kage/StatsOverlay.h"

#include <cstdio>

#include "engine/app/FrameTimings.h"
#include "engine/app/Input.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kage {
namespace {

constexpr int kAboveEverything = 1001;  // over the ad overlay too
// Leaves a margin of 8 on the right: 528 is the width of 520 plus 8.
constexpr Rect kCorner{Canvas::kReferenceWidth - 528, 8, 520, 32};

}  // namespace

StatsOverlay& StatsOverlay::Create() {
    GameObject& root = GameObject::Create("StatsOverlay", SceneManager::PersistentScene());
    root.AddComponent<RectTransform>(Rect{0, 0, Canvas::kReferenceWidth, Canvas::kReferenceHeight});
    root.AddComponent<Canvas>().sortingOrder = kAboveEverything;
    auto& overlay = root.AddComponent<StatsOverlay>();
    GameObject& panel = root.CreateChild("statsPanel");
    panel.AddComponent<RectTransform>(kCorner);
    auto& shade = panel.AddComponent<Image>();
    shade.color = {0, 0, 0, 0.6f};
    shade.raycastTarget = false;
    GameObject& label = panel.CreateChild("statsText");
    label.AddComponent<RectTransform>(Rect{0, 0, kCorner.width, kCorner.height});
    auto& text = label.AddComponent<Text>();
    text.fontSize = 16;
    text.overflow = TextOverflow::SingleLine;
    text.raycastTarget = false;
    panel.SetActive(false);
    // The references are filled in after the component was added, so the key handler and Update
    // both test them before use.
    overlay.panel = panel;
    overlay.statsText = text;
    return overlay;
}

void StatsOverlay::OnEnable() {
    // The listener holds a Ref and not a bare this, so it can tell when the overlay is gone.
    listening_ = Input::onEvent.Add([self = Ref<StatsOverlay>(this)](const InputEvent& e) {
        if (!self || e.type != InputEventType::KeyDown || e.key != KeyCode::F3) return;
        if (self->panel) self->panel->SetActive(!self->panel->activeSelf());
    });
}

void StatsOverlay::OnDisable() { Input::onEvent.Remove(listening_); }

void StatsOverlay::Update() {
    if (!panel || !panel->activeSelf() || !statsText) return;
    char line[160];
    std::snprintf(line, sizeof line, "frame %.1f ms  logic %.1f ms  render %.1f ms  draw calls %d",
                  FrameTimings::frameMs, FrameTimings::logicMs, FrameTimings::renderMs,
                  WorldRenderer::lastFrame().drawCalls);
    statsText->text = line;
}

}  // namespace kage
