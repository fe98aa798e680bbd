#pragma once

#include <functional>
#include <vector>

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
  Graphic* CheckGraphic() const { return _graphic.Get(); }
  void SetCheckGraphic(Graphic* graphic);
  std::vector<std::function<void(bool)>>& OnValueChanged() { return _onValueChanged; }

  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void OnEnable() override;

 private:
  void ShowGraphic();

  bool _isOn = false;
  Handle<Graphic> _graphic;
  std::vector<std::function<void(bool)>> _onValueChanged;
};

}  // namespace engine
