#pragma once

#include <vector>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"

namespace engine {

/// One colour of a gradient, at a place from 0 to 1.
struct GradientKey {
  float time = 0.0f;
  Color color;

  static void DeclareFields(FieldList<GradientKey>& fields);
};

/// A colour over 0..1, alpha included: straight blends between the keys, the end colours
/// before the first key and after the last. Content lists the keys in any order; without
/// keys it is white.
class Gradient {
 public:
  Gradient() = default;
  explicit Gradient(std::vector<GradientKey> keys) : _keys(std::move(keys)) {}

  Color Evaluate(float time) const;

  static void DeclareFields(FieldList<Gradient>& fields);

 private:
  std::vector<GradientKey> _keys;
};

}  // namespace engine
