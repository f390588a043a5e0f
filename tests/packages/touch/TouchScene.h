#pragma once
// A canvas for touch-control tests, with frames run as the window runs them: posted device
// events first, then the frame, then the input frame ends.
#include "engine/app/Input.h"
#include "engine/core/Runtime.h"
#include "packages/touch/DeviceInput.h"
#include "packages/touch/TouchAxes.h"
#include "tests/engine/ui/UiScene.h"

namespace kage {

class TouchScene : public UiScene {
  protected:
    void SetUp() override {
        UiScene::SetUp();
        Input::Reset();
        TouchAxes::Reset();
        DeviceInput::Reset();
        DeviceInput::Install();
        canvas = &MakeCanvas("Canvas");
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input::DispatchEvents();
            Runtime::Tick(1.0f / 60.0f);
            Input::EndFrame();
        }
    }

    static InputEvent KeyEvent(InputEventType type, KeyCode key, Vector2 at = {-1, -1}) {
        InputEvent event;
        event.type = type;
        event.key = key;
        event.onCanvas = at.x >= 0;
        event.position = at;
        return event;
    }
    static void KeyDown(KeyCode key, Vector2 at = {-1, -1}) {
        Input::Post(KeyEvent(InputEventType::KeyDown, key, at));
    }
    static void KeyUp(KeyCode key, Vector2 at = {-1, -1}) {
        Input::Post(KeyEvent(InputEventType::KeyUp, key, at));
    }

    GameObject* canvas = nullptr;
};

}  // namespace kage
