/*
 * Stores a line's points and look as named fields, converts points to world space on request, and
 * keeps the component in the world's RenderScene while enabled.
 */
#include "engine/render/LineRenderer.h"

#include <cassert>

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderScene.h"
#include "engine/scene/GameObject.h"

namespace engine {

SE_CLASS(LineRenderer, Component);

void LineRenderer::DeclareFields(FieldList<LineRenderer>& fields) {
  fields.Add("points", &LineRenderer::_points)
      .Add("width", &LineRenderer::_width)
      .Add("color", &LineRenderer::_color)
      .Add("useWorldSpace", &LineRenderer::_useWorldSpace)
      .Add("loop", &LineRenderer::_loop);
}

void LineRenderer::SetPoint(std::size_t index, glm::vec3 point) {
  assert(index < _points.size());
  // With asserts compiled out, an index past the end is ignored instead of writing outside the
  // vector.
  if (index < _points.size()) _points[index] = point;
}

glm::vec3 LineRenderer::WorldPoint(std::size_t index) const {
  // The index is not checked here, so it must be below PointCount().
  return _useWorldSpace ? _points[index] : transform().TransformPoint(_points[index]);
}

void LineRenderer::OnEnable() { world()->Service<RenderScene>().Add(*this); }
void LineRenderer::OnDisable() { world()->Service<RenderScene>().Remove(*this); }

}  // namespace engine
