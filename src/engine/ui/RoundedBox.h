#pragma once

#include "engine/render/Image.h"

namespace engine {

/// A white box with corners rounded to `radius` pixels and smooth edges, as
/// big as a Sliced UiImage with a border of `radius` on every side needs:
/// rounded buttons and panels of any size without art. Tint it with the
/// image's colour.
Image RoundedBoxImage(int radius);

}  // namespace engine
