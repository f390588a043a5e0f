#pragma once
// Base of everything that lives in a scene (objects and components). Each one holds a
// generation-checked id in the engine's handle table, so a Ref<T> can tell, without
// dereferencing, that its target is gone.
#include <cstdint>
#include <string>

namespace kage {

struct HandleId {
    uint32_t index = 0;       // 0 is null
    uint32_t generation = 0;
    friend bool operator==(HandleId, HandleId) = default;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    [[nodiscard]] HandleId handle() const { return handle_; }
    // The class name without namespace, as the driver's `tree` shows it.
    [[nodiscard]] std::string TypeName() const;

    // Looks a live object up by id; nullptr once it was destroyed or for a null id.
    [[nodiscard]] static Object* Lookup(HandleId id);

private:
    HandleId handle_;
};

}  // namespace kage
