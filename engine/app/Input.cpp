#include "engine/app/Input.h"

#include <map>

namespace kage {
namespace {
struct Held {
    float value;
    int frames;
};
std::map<std::string, Held, std::less<>>& Axes() {
    static std::map<std::string, Held, std::less<>> axes;
    return axes;
}
}  // namespace

float Input::GetAxis(std::string_view name) {
    auto it = Axes().find(name);
    return it == Axes().end() || it->second.frames <= 0 ? 0.0f : it->second.value;
}

void Input::HoldAxis(std::string_view name, float value, int frames) { Axes()[std::string(name)] = {value, frames}; }

void Input::EndFrame() {
    for (auto it = Axes().begin(); it != Axes().end();) {
        if (--it->second.frames <= 0) {
            it = Axes().erase(it);
        } else {
            ++it;
        }
    }
}

void Input::Reset() { Axes().clear(); }

}  // namespace kage
