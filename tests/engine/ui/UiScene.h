/*
 * Resets the engine around each test and offers helpers that build a canvas tree from the top
 * down.
 */
#pragma once
// A small canvas fixture for widget tests: every test starts from an empty engine.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace kage {

class UiScene : public ::testing::Test {
  protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }

    // Fills the whole 1280x720 reference area from the origin, so the rectangles of its direct
    // children are also canvas coordinates.
    static GameObject& MakeCanvas(std::string name, int sortingOrder = 0) {
        GameObject& object = GameObject::Create(std::move(name));
        object.AddComponent<RectTransform>(Rect{0, 0, 1280, 720});
        object.AddComponent<Canvas>().sortingOrder = sortingOrder;
        return object;
    }

    // The rectangle is relative to the parent, and a new child comes after its existing siblings,
    // hence on top of them.
    static GameObject& MakeChild(GameObject& parent, std::string name, Rect rect) {
        GameObject& child = parent.CreateChild(std::move(name));
        child.AddComponent<RectTransform>(rect);
        return child;
    }

    static Image& MakeImage(GameObject& parent, std::string name, Rect rect) {
        return MakeChild(parent, std::move(name), rect).AddComponent<Image>();
    }
};

}  // namespace kage
