#pragma once

#include "engine/content/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/World.h"

namespace engine {


/// The world's global look: linear distance fog, the sky behind everything
/// and the ambient light. Plain data, so level content can set it in headless
/// runs too; the renderer reads it every frame.
class RenderSettings : public WorldService {
 public:
  explicit RenderSettings(World&) {}

  bool FogEnabled() const { return _fogEnabled; }
  void SetFogEnabled(bool enabled) { _fogEnabled = enabled; }
  Color FogColor() const { return _fogColor; }
  void SetFogColor(Color color) { _fogColor = color; }
  /// Distances from the camera, in world units: no fog before start, only fog past end.
  float FogStartDistance() const { return _fogStart; }
  void SetFogStartDistance(float distance) { _fogStart = distance; }
  float FogEndDistance() const { return _fogEnd; }
  void SetFogEndDistance(float distance) { _fogEnd = distance; }

  /// The sky gradient, bottom of the screen to top.
  Color SkyTopColor() const { return _skyTop; }
  void SetSkyTopColor(Color color) { _skyTop = color; }
  Color SkyBottomColor() const { return _skyBottom; }
  void SetSkyBottomColor(Color color) { _skyBottom = color; }
  /// Not owned. When set, the sky is this material's colour and texture
  /// stretched over the screen instead of the gradient.
  Material* SkyMaterial() const { return _skyMaterial.Get(); }
  void SetSkyMaterial(Material* material) { _skyMaterial = material; }

  Color AmbientColor() const { return _ambient; }
  void SetAmbientColor(Color color) { _ambient = color; }

 private:
  bool _fogEnabled = false;
  Color _fogColor{0.78f, 0.88f, 0.98f, 1.0f};
  float _fogStart = 25.0f;
  float _fogEnd = 70.0f;
  Color _skyTop{0.33f, 0.62f, 0.96f, 1.0f};
  Color _skyBottom{0.78f, 0.90f, 1.0f, 1.0f};
  Handle<Material> _skyMaterial;
  Color _ambient{0.42f, 0.45f, 0.52f, 1.0f};
};

}  // namespace engine
