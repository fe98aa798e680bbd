/*
 * Lays out one canvas as a flat list of nodes, then answers raycasts and fills the mesh from that
 * list. Layout sets the scale and size and starts Visit, which walks the objects depth first,
 * takes component pointers from the previous list or from LookUp, and lets Place derive rectangle,
 * alpha and clip from the parent's node. Raycast and Populate change nothing in the list, so they
 * show the state of the last Layout and use the raw pointers it stored.
 */
#include "engine/ui/detail/UiTree.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine::ui_detail {

void UiTree::Layout(glm::vec2 screenSize, unsigned version) {
  _scale = _canvas->ScaleFactorFor(screenSize);
  // Canvas units: a screen of 1920 by 1080 at scale 2 gives 960 by 540.
  _size = screenSize / _scale;
  _canvas->_scaleFactor = _scale;
  _canvas->_size = _size;
  _reuse = version == _version;
  _version = version;
  // The last layout's nodes become the source for reuse, and both vectors keep their capacity.
  std::swap(_nodes, _previous);
  _nodes.clear();
  _excludedCount = 0;
  Visit(_canvas->gameObject(), -1);
}

// The first enabled component of each kind wins. Disabled ones are left out, so a reused node is
// right only while the version is unchanged.
void UiTree::LookUp(Node& node) {
  for (const auto& component : node.object->Components()) {
    Component* c = component.get();
    if (!c->IsActiveAndEnabled()) continue;
    if (!node.rect) node.rect = dynamic_cast<RectTransform*>(c);
    if (!node.graphic) node.graphic = dynamic_cast<Graphic*>(c);
    if (!node.group) node.group = dynamic_cast<CanvasGroup*>(c);
    if (!node.selectable) node.selectable = dynamic_cast<Selectable*>(c);
    node.mask = node.mask || dynamic_cast<RectMask*>(c) != nullptr;
    node.canvas = node.canvas || dynamic_cast<Canvas*>(c) != nullptr;
  }
}

void UiTree::Visit(GameObject& object, int parent) {
  const auto index = static_cast<int>(_nodes.size());
  Node& node = _nodes.emplace_back();
  const std::size_t at = static_cast<std::size_t>(index);
  // Index and id must both match: a new object shifts those after it to other indices, and they
  // are looked up afresh.
  if (_reuse && at < _previous.size() && _previous[at].objectId == object.InstanceId()) {
    node = _previous[at];
  } else {
    node.object = &object;
    node.objectId = object.InstanceId();
    LookUp(node);
  }
  // The root carries this tree's own canvas, so only a canvas below it counts as nested. Its node
  // stays in the list, but its children are not visited.
  node.excluded = parent >= 0 && node.canvas;
  if (node.excluded) {
    ++_excludedCount;
    return;
  }
  Place(node, parent);
  // Children get the index, not the node: visiting them grows the list and moves the nodes.
  for (const auto& child : object.Children()) {
    if (child->ActiveSelf() && !child->IsDestroyQueued()) Visit(*child, index);
  }
}

void UiTree::Place(Node& node, int parent) const {
  if (parent < 0) {
    node.localRect = {glm::vec2(0.0f), _size};
    node.toScreen = {glm::vec2(_scale), glm::vec2(0.0f)};
    node.alpha = 1;
    node.interactable = true;
    node.blocksRaycasts = true;
    node.clipped = false;
    if (node.rect) node.rect->Drive(node.localRect, node.toScreen, _scale);
  } else {
    // The parent must already be placed, which the depth-first order ensures.
    const Node& up = _nodes[static_cast<std::size_t>(parent)];
    if (node.rect) {
      node.toScreen = node.rect->Place(up.localRect, up.toScreen, _scale);
      node.localRect = node.rect->LocalRect();
    } else {
      node.localRect = up.localRect;
      node.toScreen = up.toScreen;
    }
    node.alpha = up.alpha;
    node.interactable = up.interactable;
    node.blocksRaycasts = up.blocksRaycasts;
    node.clipped = up.childrenClipped;
    node.clip = up.childClip;
  }
  if (node.group) {
    // Alpha multiplies down the tree, so a group of 0.5 inside another of 0.5 gives 0.25. The two
    // flags can be turned off for a subtree but not back on further down.
    node.alpha *= node.group->Alpha();
    node.interactable = node.interactable && node.group->Interactable();
    node.blocksRaycasts = node.blocksRaycasts && node.group->BlocksRaycasts();
  }
  node.screenRect = node.toScreen.Apply(node.localRect);
  node.childrenClipped = node.clipped || node.mask;
  const Rect masked = node.Covered();
  // A mask limits its children and not its own node, which keeps the clip of its ancestors. Nested
  // masks intersect: 0 to 100 and 50 to 150 leave 50 to 100.
  node.childClip = node.mask ? (node.clipped ? node.clip.Intersect(masked) : masked) : node.clip;
  if (node.selectable) node.selectable->SetAllowedByGroups(node.interactable);
}

GameObject* UiTree::Raycast(glm::vec2 p) const {
  for (auto it = _nodes.rbegin(); it != _nodes.rend(); ++it) {
    const Node& node = *it;
    // Alpha is not tested here, so a graphic that Populate skips as fully transparent can still
    // take the pointer.
    if (node.excluded || !node.graphic || !node.graphic->RaycastTarget() || !node.blocksRaycasts) continue;
    if (node.Covered().Contains(p) && (!node.clipped || node.clip.Contains(p))) return node.object;
  }
  return nullptr;
}

void UiTree::Populate(UiMeshBuilder& mesh) const {
  for (const Node& node : _nodes) {
    if (node.excluded || !node.graphic || node.alpha <= 0) continue;
    if (node.graphic->GetColor().a * node.graphic->Tint().a <= 0) continue;
    // Drops a graphic wholly outside its clip; one that overlaps partly is handed on together with
    // the clip.
    if (node.clipped && !node.clip.Overlaps(node.screenRect)) continue;
    mesh.BeginGraphic(node.toScreen, _scale, node.alpha, node.clipped ? &node.clip : nullptr);
    node.graphic->Populate(mesh, node.localRect);
  }
}

}  // namespace engine::ui_detail
