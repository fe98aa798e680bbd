#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

/// A flat band of constant width through a list of points, turned to face
/// the camera, unlit and blended by its colour's alpha.
class LineRenderer : public Component {
 public:
  static void DeclareFields(FieldList<LineRenderer>& fields);

  const std::vector<glm::vec3>& Points() const { return _points; }
  void SetPoints(std::vector<glm::vec3> points) { _points = std::move(points); }
  std::size_t PointCount() const { return _points.size(); }
  /// New points start at the origin.
  void SetPointCount(std::size_t count) { _points.resize(count); }
  void SetPoint(std::size_t index, glm::vec3 point);

  float Width() const { return _width; }
  void SetWidth(float width) { _width = width; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// Points are world positions when true, else local to this object.
  bool UseWorldSpace() const { return _useWorldSpace; }
  void SetUseWorldSpace(bool world) { _useWorldSpace = world; }
  /// Joins the last point back to the first.
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }

  /// The i-th point in world space.
  glm::vec3 WorldPoint(std::size_t index) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<glm::vec3> _points;
  float _width = 0.1f;
  Color _color{1, 1, 1, 1};
  bool _useWorldSpace = true;
  bool _loop = false;
};

}  // namespace engine
