#pragma once

namespace game {

/// Something that pays its cost in when sold.
class ISaleable {
 public:
  virtual ~ISaleable() = default;
  virtual int Cost() const = 0;
  virtual void Sale() = 0;
};

}  // namespace game
