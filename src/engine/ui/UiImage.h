#pragma once

#include "engine/core/Enum.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

/// Simple stretches the sprite over the rectangle; Sliced keeps the sprite's
/// border at its size and stretches the middle (9-slice); Filled shows the
/// part `fillAmount` of it.
SE_ENUM(ImageType, Simple, Sliced, Filled)
/// Horizontal and Vertical fill from the `fillOrigin` side; Radial360 sweeps
/// clockwise from the top; Radial180 sweeps half a turn clockwise about the
/// middle of its `fillOrigin` edge (Bottom: from the left over the top to the
/// right, a gauge).
SE_ENUM(FillMethod, Horizontal, Vertical, Radial360, Radial180)
/// Horizontal fill starts at the left unless this is Right; vertical fill at
/// the bottom unless this is Top; a half-turn fill turns about this edge.
SE_ENUM(FillOrigin, Left, Right, Bottom, Top)

/// A UI picture: a sprite tinted by the colour, or the plain colour when it
/// has no sprite. (UI images are `UiImage`; `Image` is a picture's pixels.)
class UiImage : public Graphic {
 public:
  static void DeclareFields(FieldList<UiImage>& fields);

  const Sprite& GetSprite() const { return _sprite; }
  void SetSprite(const Sprite& sprite) { _sprite = sprite; }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  FillMethod GetFillMethod() const { return _fillMethod; }
  void SetFillMethod(FillMethod method) { _fillMethod = method; }
  FillOrigin GetFillOrigin() const { return _fillOrigin; }
  void SetFillOrigin(FillOrigin origin) { _fillOrigin = origin; }
  float FillAmount() const { return _fillAmount; }
  /// Clamped to 0..1.
  void SetFillAmount(float amount);
  /// Shrinks a Simple or Filled sprite to keep its proportions inside the rectangle.
  bool PreserveAspect() const { return _preserveAspect; }
  void SetPreserveAspect(bool preserve) { _preserveAspect = preserve; }

 protected:
  void Populate(UiMeshBuilder& mesh, const Rect& rect) override;

 private:
  void AddSliced(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color) const;
  void AddFilled(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color) const;
  // A fan about `centre` from `start` (radians clockwise from straight up) over `sweep`.
  static void AddRadial(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color, glm::vec2 centre,
                        float start, float sweep);
  Rect FitAspect(const Rect& rect) const;

  Sprite _sprite;
  ImageType _type = ImageType::Simple;
  FillMethod _fillMethod = FillMethod::Horizontal;
  FillOrigin _fillOrigin = FillOrigin::Left;
  float _fillAmount = 1.0f;
  bool _preserveAspect = false;
};

}  // namespace engine
