#pragma once
// Ref<T>: a weak, generation-checked handle to an object or component. It tests false once
// its target is destroyed; it never dangles. Hold scene references as Refs; a raw pointer to
// a scene object must not outlive the call that got it.
#include <type_traits>

#include "engine/core/Object.h"

namespace kage {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : id_(target ? static_cast<const Object*>(target)->handle() : HandleId{}) {}
    Ref(T& target) : Ref(&target) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once it was destroyed.
    [[nodiscard]] T* get() const {
        Object* o = Object::Lookup(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    void reset() { id_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    HandleId id_;
};

}  // namespace kage
