#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {

/// What an untextured sprite draws: its whole rectangle, or a thin ring inside it over a
/// faint disc (a circle marked on the ground).
SE_ENUM(SpriteShape, Rectangle, Ring)

/// A textured or plain coloured rectangle in the world, unlit and
/// alpha-blended: in this object's XY plane facing -Z, or turned to face the
/// camera as a billboard.
class SpriteRenderer : public Component {
 public:
  static void DeclareFields(FieldList<SpriteRenderer>& fields);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// Not owned; null draws the colour alone.
  Texture* GetTexture() const { return _texture.Get(); }
  void SetTexture(Texture* texture) { _texture = texture; }
  /// World units before the object's scale.
  glm::vec2 Size() const { return _size; }
  void SetSize(glm::vec2 size) { _size = size; }
  bool Billboard() const { return _billboard; }
  void SetBillboard(bool billboard) { _billboard = billboard; }
  /// Ignored while a texture is set.
  SpriteShape Shape() const { return _shape; }
  void SetShape(SpriteShape shape) { _shape = shape; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color{1, 1, 1, 1};
  Handle<Texture> _texture;
  glm::vec2 _size{1.0f, 1.0f};
  bool _billboard = false;
  SpriteShape _shape = SpriteShape::Rectangle;
};

}  // namespace engine
