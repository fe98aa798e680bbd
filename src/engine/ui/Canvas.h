#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace engine::ui_detail {
class UiTree;
}  // namespace engine::ui_detail

namespace engine {

/// How a canvas maps its reference resolution onto the screen:
///   Fit                the whole reference fits (the smaller of the two ratios)
///   Fill               the reference covers the screen (the larger ratio)
///   MatchWidthOrHeight blends the width and height ratios geometrically by
///                      `matchWidthOrHeight` (0 follows the width, 1 the height)
SE_ENUM(CanvasScaleMode, Fit, Fill, MatchWidthOrHeight)

/// The root of a UI tree, drawn over the 3D view in screen space. Its
/// rectangle is the whole screen, measured in canvas units: the reference
/// resolution scaled as `scaleMode` says. Canvases draw by ascending
/// `sortOrder` (ties in the order they were enabled); the one drawn last gets
/// the pointer first. A Canvas below another canvas's object starts a tree of
/// its own and is laid out over the whole screen.
class Canvas : public Component {
 public:
  static void DeclareFields(FieldList<Canvas>& fields);

  glm::vec2 ReferenceResolution() const { return _referenceResolution; }
  void SetReferenceResolution(glm::vec2 resolution) { _referenceResolution = resolution; }
  CanvasScaleMode ScaleMode() const { return _scaleMode; }
  void SetScaleMode(CanvasScaleMode mode) { _scaleMode = mode; }
  float MatchWidthOrHeight() const { return _matchWidthOrHeight; }
  void SetMatchWidthOrHeight(float match) { _matchWidthOrHeight = match; }
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int order) { _sortOrder = order; }

  /// Framebuffer pixels per canvas unit on a screen of this size.
  float ScaleFactorFor(glm::vec2 screenSize) const;
  /// The scale factor of the last layout.
  float ScaleFactor() const { return _scaleFactor; }
  /// The canvas's size in canvas units at the last layout.
  glm::vec2 Size() const { return _size; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ui_detail::UiTree;

  glm::vec2 _referenceResolution{720.0f, 1280.0f};
  CanvasScaleMode _scaleMode = CanvasScaleMode::Fit;
  float _matchWidthOrHeight = 0.0f;
  int _sortOrder = 0;

  float _scaleFactor = 1.0f;
  glm::vec2 _size{720.0f, 1280.0f};
  long long _enableSequence = 0;
};

}  // namespace engine
