#pragma once

#include <span>

namespace game {

/// Marks what a hit carries along for the victim's effects to read (a push).
class IDamageParameter {
 public:
  virtual ~IDamageParameter() = default;
};

/// The extra parameters of one hit; they live as long as the DealDamage call.
using DamageParameters = std::span<const IDamageParameter* const>;

}  // namespace game
