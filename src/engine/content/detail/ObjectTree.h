#pragma once

#include <memory>

#include "engine/content/detail/ValueType.h"

namespace engine {

class GameObject;

/// Builds a detached object tree (name, id, tag, active, placement,
/// components with their fields, children) from content. References wait in
/// the context until the whole file was read.
std::unique_ptr<GameObject> ReadObjectTree(const Json& json, ReadContext& context);

}  // namespace engine
