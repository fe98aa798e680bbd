#pragma once

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiBehaviour.h"

namespace engine::ui_detail {
class UiTree;
}  // namespace engine::ui_detail

namespace engine {

class Graphic;

/// The base of UI controls: whether they take input, and a colour tint on
/// their target graphic for their state: pressed while a press that began on
/// it is over it, disabled while not interactable (itself, or through a
/// CanvasGroup above), normal otherwise. Without a target graphic it tints
/// the graphic on its own object.
class Selectable : public UiBehaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State { Normal, Pressed, Disabled };

  static void DeclareFields(FieldList<Selectable>& fields);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable);
  /// Interactable itself and through every CanvasGroup above it, as of the last layout.
  bool IsInteractable() const { return _interactable && _allowedByGroups; }
  State CurrentState() const;

  Graphic* TargetGraphic() const { return _targetGraphic.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  Color NormalColor() const { return _normalColor; }
  void SetNormalColor(Color color);
  Color PressedColor() const { return _pressedColor; }
  void SetPressedColor(Color color);
  Color DisabledColor() const { return _disabledColor; }
  void SetDisabledColor(Color color);

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerEnter(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ui_detail::UiTree;
  void SetAllowedByGroups(bool allowed);
  Graphic* Target() const;
  void ApplyTint();

  bool _interactable = true;
  Handle<Graphic> _targetGraphic;
  Color _normalColor{1, 1, 1, 1};
  Color _pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color _disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  bool _allowedByGroups = true;
  bool _pressed = false;
  bool _hovered = false;
};

}  // namespace engine
