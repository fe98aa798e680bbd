#pragma once

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/ui/UiBehaviour.h"
#include "engine/ui/Rect.h"

namespace engine::ui_detail {
class UiTree;
}  // namespace engine::ui_detail

namespace engine {

class UiMeshBuilder;

/// Something a canvas draws in its object's rectangle (images, texts). Only
/// graphics with `raycastTarget` are hit by the pointer, so a label on a
/// button can let the press through to the button or catch it itself.
class Graphic : public UiBehaviour {
 public:
  static void DeclareFields(FieldList<Graphic>& fields);

  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  bool RaycastTarget() const { return _raycastTarget; }
  void SetRaycastTarget(bool target) { _raycastTarget = target; }
  /// Multiplies the colour when drawn, leaving the authored colour alone:
  /// buttons show their state through it.
  Color Tint() const { return _tint; }
  void SetTint(Color tint) { _tint = tint; }
  /// How far the drawn colour is pulled towards its own grey, from 0 (as
  /// authored) to 1 (fully grey): greys out what cannot be used yet without
  /// touching the authored colour or the tint.
  float Desaturation() const { return _desaturation; }
  void SetDesaturation(float amount);

 protected:
  friend class ui_detail::UiTree;

  /// Adds this graphic's shapes for the frame, in its own units (`rect` is
  /// its object's local rectangle, pivot at the origin).
  virtual void Populate(UiMeshBuilder& mesh, const Rect& rect) = 0;
  /// The colour times the tint, desaturated by the set amount.
  Color DrawColor() const;

 private:
  Color _color{1, 1, 1, 1};
  bool _raycastTarget = true;
  Color _tint{1, 1, 1, 1};
  float _desaturation = 0.0f;
};

}  // namespace engine
