#pragma once

namespace engine {
class Scene;
}

namespace game {

/// One addition to a level (a background, fog, a sky), chosen per entry of a level's
/// AdditionsData. A generator applies the entries of the level it builds and clears those of
/// the level before, after the new level's own content exists.
class ILevelExtensionData {
 public:
  virtual ~ILevelExtensionData() = default;

  virtual void Apply(engine::Scene& scene) const = 0;
  virtual void Clear() const = 0;
};

}  // namespace game
