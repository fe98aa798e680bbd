#pragma once

#include "engine/core/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;

/// An on/off control: a click flips it; `graphic` (a check mark) is shown
/// while it is on. Value callbacks run on every change.
class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void DeclareFields(FieldList<Toggle>& fields);

  bool IsOn() const { return _isOn; }
  void SetIsOn(bool on);
  Graphic* CheckGraphic() const { return _graphic; }
  void SetCheckGraphic(Graphic* graphic);
  Listeners<bool>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  void ShowGraphic();

  bool _isOn = false;
  Graphic* _graphic = nullptr;
  Listeners<bool> _onValueChanged;
};

}  // namespace engine
