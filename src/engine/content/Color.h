#pragma once

namespace engine {

/// A colour with linear components from 0 to 1. Content writes it as
/// "#RRGGBB", "#RRGGBBAA" or an array of 3 or 4 numbers.
struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  bool operator==(const Color&) const = default;
};

}  // namespace engine
