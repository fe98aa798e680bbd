#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/Rect.h"

namespace engine {
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Selectable;
class UiMeshBuilder;
}  // namespace engine

namespace engine::ui_detail {

// One canvas's objects flattened depth first, parents before children and
// earlier siblings before later ones: the drawing order, and backwards the
// order the pointer meets them. The components of an object are looked up
// again only when UI components were enabled or disabled since the last
// layout, or another object now stands at its place in the order.
class UiTree {
 public:
  UiTree(Canvas& canvas, long long sequence) : _canvas(&canvas), _sequence(sequence) {}

  Canvas& GetCanvas() const { return *_canvas; }
  long long Sequence() const { return _sequence; }

  // Lays the canvas out on a screen of `screenSize` pixels; `version`
  // counts UI component changes.
  void Layout(glm::vec2 screenSize, unsigned version);
  // The topmost raycast target under a framebuffer point, or null.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  void Populate(UiMeshBuilder& mesh) const;
  // Objects this tree lays out (not those of nested canvases).
  std::size_t NodeCount() const { return _nodes.size() - _excludedCount; }

 private:
  struct Node {
    GameObject* object = nullptr;
    int objectId = 0;
    RectTransform* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    Selectable* selectable = nullptr;
    bool mask = false;
    bool canvas = false;
    bool excluded = false;  // a nested canvas: its own tree draws it

    Rect localRect;
    ScaleOffset toScreen;
    Rect screenRect;
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool clipped = false;
    Rect clip;  // framebuffer pixels
    bool childrenClipped = false;
    Rect childClip;

    // The screen area taken for taps and masking. A rectangle of negative size covers nothing,
    // though its screen image, corners sorted, is a real rectangle.
    Rect Covered() const { return localRect.Empty() ? Rect{} : screenRect; }
  };

  void Visit(GameObject& object, int parent);
  static void LookUp(Node& node);
  void Place(Node& node, int parent) const;

  Canvas* _canvas;
  long long _sequence;
  std::vector<Node> _nodes;
  std::vector<Node> _previous;
  unsigned _version = 0;
  bool _reuse = false;
  std::size_t _excludedCount = 0;
  float _scale = 1;
  glm::vec2 _size{0.0f};
};

}  // namespace engine::ui_detail
