/*
 * Copies the points still ahead from the route into the line renderer every frame, so the line
 * shortens as entries are reached and its first point stays on the traveller.
 */
#include "game/cart/NavMeshMoveToPathVisualizer.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/cart/MoveToPath.h"

namespace game {

SE_CLASS(NavMeshMoveToPathVisualizer, engine::Component);

void NavMeshMoveToPathVisualizer::DeclareFields(engine::FieldList<NavMeshMoveToPathVisualizer>& fields) {
  fields.AddRequired("Path", &NavMeshMoveToPathVisualizer::Path);
}

void NavMeshMoveToPathVisualizer::Awake() {
  _renderer = gameObject().GetComponent<engine::LineRenderer>();
  if (!_renderer) spdlog::error("{} has no LineRenderer on its object: the route is not drawn", Describe());
}

void NavMeshMoveToPathVisualizer::Update() {
  MoveToPath* path = Path.Get();
  engine::LineRenderer* renderer = _renderer.Get();
  if (!path || !renderer) return;
  // This call refills the buffer from scratch, and it also fixes the route's start point if
  // nothing has used the route yet.
  path->NextTargets(_points);
  // The count changes with the route's progress, so it is set before the points are written by
  // index.
  renderer->SetPointCount(_points.size());
  for (std::size_t i = 0; i < _points.size(); ++i) renderer->SetPoint(i, _points[i]);
}

}  // namespace game
