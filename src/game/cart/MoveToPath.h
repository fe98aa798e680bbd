#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace game {

class MovementBase;

/// Feeds the mover on its object a route of points one after another. The route is a list
/// of offsets from where the object stood when the route was first used; reaching the last
/// point completes it for good.
class MoveToPath final : public engine::Component {
 public:
  struct Callbacks {
    engine::CallbackList Completed;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  Callbacks Events;

  /// Starts or resumes travelling; nothing while travelling or once completed.
  void StartMovement();
  /// Pauses; the index and the start stay, so StartMovement resumes to the same point.
  void StopMovement();

  float MovementSpeed() const;
  void SetMovementSpeed(float speed);
  int CurrentPathIndex() const { return _currentPathIndex; }
  void SetCurrentPathIndex(int index) { _currentPathIndex = index; }
  bool IsCompleted() const { return _isCompleted; }
  bool IsTravelling() const { return static_cast<bool>(_movementRoutine); }
  int RouteSize() const { return static_cast<int>(_targetPositions.size()); }
  /// The route's offsets, as authored.
  const std::vector<glm::vec3>& Route() const { return _targetPositions; }
  /// Replaces the route; meant for before the first use, as the index is kept.
  void SetRoute(const std::vector<glm::vec3>& offsets) { _targetPositions = offsets; }

  /// Where the route starts, taken from the object's position on first use.
  glm::vec3 StartPos();
  /// The route entry being travelled to, as stored (an offset); none past the last entry.
  std::optional<glm::vec3> TargetPos() const;
  glm::vec3 TargetPosNormal() const { return GetNormal(_currentPathIndex); }
  /// Unit direction of the route segment arriving at entry i (for 0, of the first segment).
  /// Needs at least two entries and i inside the route.
  glm::vec3 GetNormal(int i) const;
  /// The object's position, then every route point still ahead, written into `points`
  /// (its storage is reused).
  void NextTargets(std::vector<glm::vec3>& points);

  static void DeclareFields(engine::FieldList<MoveToPath>& fields);

 protected:
  void Awake() override;

 private:
  engine::Wait Step();
  void Complete();
  std::vector<glm::vec3> _targetPositions;

  int _currentPathIndex = 0;
  std::optional<glm::vec3> _startPos;
  engine::Handle<MovementBase> _movement;
  engine::RoutineHandle _movementRoutine;
  bool _isCompleted = false;
};

}  // namespace game
