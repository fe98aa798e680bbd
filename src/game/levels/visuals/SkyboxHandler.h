#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace game {

struct SkyParameters;

/// The world's sky drawn in a material of the handler's own: a copy, so that changing it
/// (a tint, a fade) never touches the shared asset.
class SkyboxHandler final : public engine::Component {
 public:
  /// While enabled: the parameters' material when they carry one, else the material the
  /// sky has now is kept as the handler's.
  void Init(const SkyParameters& parameters);
  /// Draws the sky in a copy of `material`; nothing for none.
  void SetMaterial(const engine::Material* material);
  /// The sky's material as the handler knows it: its copy, or the one it found.
  engine::Material* Material() const { return _material.Get(); }

 private:
  std::unique_ptr<engine::Material> _copy;
  engine::Handle<engine::Material> _material;
};

}  // namespace game
