/*
 * Stores named axes and a queue of device events in function-local statics. Writers create an axis
 * on first use, while GetAxis reads an unknown one as 0 without creating it. EndFrame ages the
 * axes once a frame, so deltas have to be added before the frame that reads them.
 */
#include "engine/app/Input.h"

#include <map>
#include <vector>

namespace kage {
namespace {
struct Axis {
    float held = 0;
    int heldFrames = 0;
    float set = 0;
    float frameDelta = 0;
};
std::map<std::string, Axis, std::less<>>& Axes() {
    static std::map<std::string, Axis, std::less<>> axes;
    return axes;
}
Axis& Named(std::string_view name) {
    auto it = Axes().find(name);
    if (it == Axes().end()) it = Axes().emplace(std::string(name), Axis{}).first;
    return it->second;
}
std::vector<InputEvent>& Queue() {
    static std::vector<InputEvent> queue;
    return queue;
}
}  // namespace

float Input::GetAxis(std::string_view name) {
    auto it = Axes().find(name);
    if (it == Axes().end()) return 0.0f;
    const Axis& axis = it->second;
    // A hold hides the other two values without erasing them: after a hold of 3 frames, the third
    // EndFrame brings back the set value plus any new delta.
    return axis.heldFrames > 0 ? axis.held : axis.set + axis.frameDelta;
}

void Input::HoldAxis(std::string_view name, float value, int frames) {
    Axis& axis = Named(name);
    axis.held = value;
    axis.heldFrames = frames;
}

void Input::SetAxis(std::string_view name, float value) {
    Named(name).set = value;
}

void Input::AddAxisDelta(std::string_view name, float delta) {
    Named(name).frameDelta += delta;
}

void Input::EndFrame() {
    for (auto& [name, axis] : Axes()) {
        if (axis.heldFrames > 0) --axis.heldFrames;
        axis.frameDelta = 0;
    }
}

void Input::Reset() {
    Axes().clear();
    Queue().clear();
}

void Input::Post(const InputEvent& event) {
    Queue().push_back(event);
}

void Input::DispatchEvents() {
    // A listener may post more; those wait for the next dispatch.
    std::vector<InputEvent> events;
    // Swapping first leaves the queue empty, so a listener that posts cannot invalidate the loop.
    events.swap(Queue());
    for (const InputEvent& event : events) onEvent.Invoke(event);
}

}  // namespace kage
