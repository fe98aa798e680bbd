/*
 * Gathers actions and waits as steps, then turns them into one callable. Each call runs actions up
 * to a wait, returns it, and resumes after it next time.
 */
#include "engine/time/Routine.h"

namespace engine {

Sequence& Sequence::Then(std::function<void()> action) {
  _steps.push_back({std::move(action), nullptr});
  return *this;
}

Sequence& Sequence::Wait(engine::Wait wait) {
  _steps.push_back({nullptr, std::make_unique<engine::Wait>(std::move(wait))});
  return *this;
}

Sequence& Sequence::Forever() {
  _forever = true;
  return *this;
}

Sequence::operator RoutineBody() {
  struct Shared {
    std::vector<std::function<void()>> actions;
    std::vector<std::unique_ptr<engine::Wait>> waits;  // parallel to actions; one of each set
    bool forever;
  };
  // std::function needs a copyable callable, which the unique_ptr waits are not, so copies share
  // the steps but count their own next.
  auto shared = std::make_shared<Shared>();
  shared->forever = _forever;
  for (auto& step : _steps) {
    shared->actions.push_back(std::move(step.action));
    shared->waits.push_back(std::move(step.wait));
  }
  _steps.clear();
  std::size_t next = 0;
  return [shared, next]() mutable -> engine::Wait {
    const std::size_t count = shared->actions.size();
    // A forever loop without any wait would hang the frame: stop it instead.
    std::size_t stepsThisCall = 0;
    while (true) {
      if (next == count) {
        if (!shared->forever || count == 0) return engine::Wait::Stop();
        next = 0;
      }
      // With one action and no wait, the action runs twice and the third pass stops.
      if (++stepsThisCall > count + 1) return engine::Wait::Stop();
      std::size_t at = next++;
      // Copied, since a repeating sequence returns it again.
      if (shared->waits[at]) return *shared->waits[at];
      shared->actions[at]();
    }
  };
}

}  // namespace engine
