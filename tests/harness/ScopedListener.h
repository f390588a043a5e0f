#pragma once
// A listener on a static event for as long as the test's local lives: one that captures
// locals must not outlive them, even when an assertion ends the test early.
#include <utility>

#include "engine/core/Event.h"

namespace kage::testing {

template <class... Args>
class ScopedListener {
  public:
    ScopedListener(Event<Args...>& event, typename Event<Args...>::Listener listener)
        : event_(event), token_(event.Add(std::move(listener))) {}
    ~ScopedListener() { event_.Remove(token_); }
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

  private:
    Event<Args...>& event_;
    ListenerToken token_;
};

}  // namespace kage::testing
