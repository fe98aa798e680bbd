/*
 * Turns a content Color into a glm vector, in RGBA order.
 */
#pragma once

#include <glm/vec4.hpp>

#include "engine/content/Color.h"

namespace engine::render_detail {

inline glm::vec4 ToVec4(Color c) { return {c.r, c.g, c.b, c.a}; }

}  // namespace engine::render_detail
