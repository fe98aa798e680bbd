#pragma once

namespace game {

/// What selecting a shop item means beyond buying it (wearing a skin); chosen per item in
/// content.
class ISelected {
 public:
  virtual ~ISelected() = default;
  virtual void Select() = 0;
  virtual void Deselect() = 0;
  virtual bool IsSelected() const = 0;

 protected:
  ISelected() = default;
  ISelected(const ISelected&) = default;
  ISelected& operator=(const ISelected&) = default;
};

}  // namespace game
