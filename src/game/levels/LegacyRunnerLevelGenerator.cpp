/*
 * Lays a runner track along z and keeps it going as the player moves, driven by events on the
 * EventManager bus. Initialize must supply the level data first, since Generate and Update add no
 * pieces without it. Both place pieces through CreateElement, which records them in
 * _objectsInGame, the list that trimming and clearing work from. A new finish piece is announced
 * through SetFinishPoint, which this class also listens to, so its own FinishPoint is set by the
 * same route as everyone else's.
 */
#include "game/levels/LegacyRunnerLevelGenerator.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/Player.h"
#include "game/levels/GameElement.h"

namespace game {

SE_CLASS(LegacyRunnerLevelGenerator, LevelGeneratorBase);

void LegacyRunnerLevelGenerator::DeclareFields(engine::FieldList<LegacyRunnerLevelGenerator>& fields) {
  fields.Add("_root", &LegacyRunnerLevelGenerator::_root)
      .Add("_createDistance", &LegacyRunnerLevelGenerator::_createDistance)
      .Add("_destroyDistance", &LegacyRunnerLevelGenerator::_destroyDistance)
      .Add("_step", &LegacyRunnerLevelGenerator::_step)
      .Add("FinishPoint", &LegacyRunnerLevelGenerator::FinishPoint);
}

void LegacyRunnerLevelGenerator::Awake() {
  // Each subscription is handed to _disposal, which OnDestroy disposes of, so the bus does not
  // call a destroyed generator.
  AddTo(EventManager::Add(GenerateEnumEM::Generate, this, &LegacyRunnerLevelGenerator::GenerateTrack), _disposal);
  AddTo(EventManager::Add(GenerateEnumEM::Update, this, &LegacyRunnerLevelGenerator::UpdateInfinity), _disposal);
  AddTo(EventManager::Add(MainEnumEvent::Clear, this, &LegacyRunnerLevelGenerator::ClearLevel), _disposal);
  AddTo(EventManager::Add<Player*>(GenerateEnumEM::SetPlayer, this, &LegacyRunnerLevelGenerator::SetPlayer),
        _disposal);
  AddTo(EventManager::Add<engine::Transform*>(MainEnumEvent::SetFinishPoint, this,
                                              &LegacyRunnerLevelGenerator::SetFinishPoint),
        _disposal);
}

void LegacyRunnerLevelGenerator::SetPlayer(Player* const& player) { _player = player; }

void LegacyRunnerLevelGenerator::SetFinishPoint(engine::Transform* const& point) {
  // Null clears the point; ClearLevel relies on this.
  FinishPoint = point ? &point->gameObject() : nullptr;
}

void LegacyRunnerLevelGenerator::Initialize(const LegacyRunnerLevelData& data) { _data = &data; }

float LegacyRunnerLevelGenerator::PlayerPosition() const {
  // With no player the position counts as 0, so the distance checks still work, measured from the
  // origin.
  const Player* player = _player.Get();
  return player ? player->transform().Position().z : 0.0f;
}

GameElement* LegacyRunnerLevelGenerator::CreateElement(const engine::Template& prefab, glm::vec3 position) {
  engine::GameObject& copy = _root ? engine::Instantiate(prefab, _root->transform())
                                   : engine::Instantiate(prefab, *gameObject().GetScene());
  // The position is local: with _root set, pieces move with it. The quaternion is w first, so this
  // is the identity and drops the template's own rotation.
  copy.transform().SetLocalPosition(position);
  copy.transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  auto* element = copy.GetComponent<GameElement>();
  if (!element) {
    spdlog::error("Track piece {} has no GameElement; it is left out", prefab.Path());
    // A copy without a GameElement has no length to build on, so it is destroyed and never enters
    // the list. Callers must handle the null.
    engine::Destroy(copy);
    return nullptr;
  }
  _objectsInGame.emplace_back(element);
  return element;
}

// Dereferences _data unchecked, so callers must test it first. An empty list, an index past the
// end or an unset entry gives null, which callers take as nothing to lay.
const engine::Template* LegacyRunnerLevelGenerator::GetNextElement(int index) const {
  const auto& elements = _data->LevelElements.gameElements;
  if (elements.empty()) return nullptr;
  const std::size_t at = _data->LevelElements.randomOrder
                             ? static_cast<std::size_t>(engine::GameRandom().Range(0, static_cast<int>(elements.size())))
                             : static_cast<std::size_t>(index);
  return at < elements.size() ? elements[at].Get() : nullptr;
}

void LegacyRunnerLevelGenerator::GenerateTrack() {
  const LegacyRunnerLevelData* data = _data.Get();
  if (!data || !data->LevelElements.startElement) return;
  const LevelElementsData& elements = data->LevelElements;
  world()->Service<engine::RenderSettings>().SetSkyMaterial(data->view.Sky.material.Get());
  GameElement* start = CreateElement(*elements.startElement, glm::vec3(0));
  // Random order lays at most as many pieces as fit the create distance: 50 / 10 gives 5, and a
  // fraction is cut off. Fixed order takes one extra turn for the finish.
  const int count = elements.randomOrder ? static_cast<int>(_createDistance / _step)
                                         : static_cast<int>(elements.gameElements.size()) + 1;
  if (!start || count <= 0) return;
  // Pieces are positioned by their centre, so the start piece at 0 with length 10 ends at 5. A
  // next piece of length 10 then sits at 10 and moves the edge to 15.
  float edge = start->Size().z / 2;
  for (int i = 0; i < count; ++i) {
    // With distance 30 and pieces of length 10, the edge runs 5, 15, 25, 35, so the fourth turn
    // lays the finish.
    const bool finish = elements.randomOrder ? data->distance <= std::abs(edge) : i == count - 1;
    const engine::Template* prefab = finish ? elements.finishElement.Get() : GetNextElement(i);
    if (!prefab) return;
    // The length is read from the template itself, because the position depends on it before a
    // copy exists.
    const auto* shape = prefab->Root().GetComponent<GameElement>();
    if (!shape) return;
    const float length = shape->Size().z;
    GameElement* piece = CreateElement(*prefab, glm::vec3(0, 0, edge + length / 2));
    if (!piece) return;
    if (finish) {
      EventManager::Invoke<engine::Transform*>(MainEnumEvent::SetFinishPoint, &piece->Point());
      return;
    }
    edge += length;
  }
}

void LegacyRunnerLevelGenerator::UpdateInfinity() {
  const LegacyRunnerLevelData* data = _data.Get();
  // Pieces destroyed elsewhere leave empty handles; they must go first, as the code below
  // dereferences the front and back unchecked.
  std::erase_if(_objectsInGame, [](const engine::Handle<GameElement>& piece) { return !piece; });
  if (!data || _objectsInGame.empty()) return;
  GameElement& first = *_objectsInGame.front().Get();
  // Here a higher z is behind the player. With the player at -60 and a destroy distance of 50, a
  // piece at 0 goes because 0 > -10. At most one piece goes per call.
  if (first.transform().Position().z > PlayerPosition() + _destroyDistance) {
    engine::Destroy(first.gameObject());
    _objectsInGame.erase(_objectsInGame.begin());
    if (_objectsInGame.empty()) return;
  }
  const GameElement& last = *_objectsInGame.back().Get();
  // Extends only while the last piece is within the create distance ahead: with the player at -60
  // and 50 to create, a last piece at -100 is above -110, so one more is added.
  if (!(last.transform().Position().z > PlayerPosition() - _createDistance) || !FinishPoint) return;
  const float z = last.transform().Position().z - last.Size().z / 2;
  // With distance 50, an edge at -49 or beyond brings the finish, while -45 brings an ordinary
  // piece.
  if (std::abs(z) >= data->distance - 1) {
    if (!data->LevelElements.finishElement) return;
    if (GameElement* finish = CreateElement(*data->LevelElements.finishElement, glm::vec3(0, 0, z))) {
      EventManager::Invoke<engine::Transform*>(MainEnumEvent::SetFinishPoint, &finish->Point());
    }
  } else if (const engine::Template* next = GetNextElement(0)) {
    CreateElement(*next, glm::vec3(0, 0, z));
  }
}

void LegacyRunnerLevelGenerator::ClearLevel() {
  for (const auto& piece : _objectsInGame) {
    if (GameElement* element = piece.Get()) engine::Destroy(element->gameObject());
  }
  _objectsInGame.clear();
  // Tells all listeners, this generator included, that the old finish point is gone.
  // UpdateInfinity adds nothing until a new one is named.
  EventManager::Invoke<engine::Transform*>(MainEnumEvent::SetFinishPoint, nullptr);
}

}  // namespace game
