/*
 * Answers transform and tag queries through the owning object, so owner_ must be set first.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace kage {

Transform& Component::transform() const { return owner_->transform(); }

bool Component::CompareTag(std::string_view tag) const { return owner_->CompareTag(tag); }

}  // namespace kage
