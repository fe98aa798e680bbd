#pragma once

#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/render/Texture.h"

namespace engine {


/// How a surface looks: a colour, optionally multiplied by a texture; lit by
/// the scene's lights unless unlit; alpha-blended and drawn after the opaque
/// scene, back to front, when transparent. Plain data.
class Material : public Asset {
 public:
  static void DeclareFields(FieldList<Material>& fields);

  explicit Material(std::string name = "Material") { SetName(std::move(name)); }

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// Not owned; null draws the colour alone.
  Texture* GetTexture() const { return _texture.Get(); }
  void SetTexture(Texture* texture) { _texture = texture; }
  bool Transparent() const { return _transparent; }
  void SetTransparent(bool transparent) { _transparent = transparent; }
  bool Unlit() const { return _unlit; }
  void SetUnlit(bool unlit) { _unlit = unlit; }

 private:
  Color _color{1, 1, 1, 1};
  Handle<Texture> _texture;
  bool _transparent = false;
  bool _unlit = false;
};

}  // namespace engine
