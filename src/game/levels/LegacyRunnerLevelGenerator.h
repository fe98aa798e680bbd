#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/core/events/EventDisposal.h"
#include "game/levels/LegacyRunnerLevelData.h"
#include "game/levels/LevelGenerator.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class GameElement;
class Player;

/// A runner that lays track pieces along z on the bus's Generate and extends the track around
/// the player on Update; Clear removes every piece. Levels reach it as LegacyRunnerLevelData;
/// Initialize chooses the data the track is laid from.
class LegacyRunnerLevelGenerator final : public LevelGenerator<LegacyRunnerLevelData> {
 public:
  void Initialize(const LegacyRunnerLevelData& data);
  /// Sets the sky, lays the start piece at the origin and the pieces after it up to the
  /// finish piece (or as many as the create distance holds), then raises SetFinishPoint.
  void GenerateTrack();
  /// Drops the first piece once it is far behind the player and adds one at the far end,
  /// the finish piece once the track is long enough.
  void UpdateInfinity();
  void ClearLevel();

  /// The pieces laid, in creation order.
  const std::vector<engine::Handle<GameElement>>& ObjectsInGame() const { return _objectsInGame; }

  static void DeclareFields(engine::FieldList<LegacyRunnerLevelGenerator>& fields);

 protected:
  void Awake() override;
  void OnDestroy() override { _disposal.Dispose(); }
  void OnGenerated(const LegacyRunnerLevelData&) override {}
  void OnCleanUp() override {}

 private:
  float PlayerPosition() const;
  GameElement* CreateElement(const engine::Template& prefab, glm::vec3 position);
  const engine::Template* GetNextElement(int index) const;
  void SetPlayer(Player* const& player);
  void SetFinishPoint(engine::Transform* const& point);

  engine::Handle<engine::GameObject> _root;
  float _createDistance = 50;
  float _destroyDistance = 50;
  float _step = 10;
  // The object of the finish point the bus last named.
  engine::Handle<engine::GameObject> FinishPoint;
  std::vector<engine::Handle<GameElement>> _objectsInGame;
  engine::Handle<const LegacyRunnerLevelData> _data;
  engine::Handle<Player> _player;
  EventDisposal _disposal;
};

}  // namespace game
