#pragma once

namespace game {

/// Marks what picks pick-ups up.
class ICollector {
 public:
  virtual ~ICollector() = default;
};

}  // namespace game
