#pragma once
// Button handlers bound to a component for as long as it lives:
//   MakeButton(parent, "OnClick_Play", rect, "PLAY", Call(handler, &CanvasHandler::OnClick_Play));
#include <functional>
#include <type_traits>

#include "engine/core/Ref.h"

namespace kage::content {

// Calls `method` with `args` on `target`; does nothing once the target is gone.
template <class T, class... Args>
std::function<void()> Call(T& target, void (T::*method)(Args...), std::decay_t<Args>... args) {
    return [ref = Ref<T>(target), method, args...] {
        if (T* t = ref.get()) (t->*method)(args...);
    };
}

}  // namespace kage::content
