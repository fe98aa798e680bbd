#pragma once

#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off control: a click flips it. `graphic` is its on-state: the
/// graphic's object, with everything under it (a check mark and its label),
/// is active only while the toggle is on; a graphic on the toggle's own
/// object (or above it) is switched by itself. Value callbacks run on every
/// change.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void DeclareFields(FieldList<Toggle>& fields);

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  Graphic* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  Listeners<bool>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  void ShowGraphic();

  bool _isOn = false;
  Handle<Graphic> _graphic;
  Listeners<bool> _onValueChanged;
};

}  // namespace engine
