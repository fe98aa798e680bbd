/*
 * Turns every pushed value into a separate object that lives briefly in the same scene as the
 * counter. UpdateValue picks a random place, instantiates the template, hands text and colour to
 * its FallingText and starts the fade. Nothing is remembered between calls, so quick updates
 * overlap as independent texts.
 */
#include "game/ui/counters/FallingCounter.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/ui/counters/FallingText.h"

namespace game {
namespace {

float Draw(glm::vec2 range) { return engine::GameRandom().Range(range.x, range.y); }

}  // namespace

SE_CLASS(FallingCounter, CounterViewBase);

void FallingCounter::SpawnParameters::Ranges::DeclareFields(engine::FieldList<Ranges>& fields) {
  fields.Add("x", &Ranges::x).Add("y", &Ranges::y).Add("z", &Ranges::z);
}

void FallingCounter::SpawnParameters::DeclareFields(engine::FieldList<SpawnParameters>& fields) {
  fields.AddRequired("prefab", &SpawnParameters::prefab)
      .AddRequired("spawnPoint", &SpawnParameters::spawnPoint)
      .Add("ranges", &SpawnParameters::ranges);
}

void FallingCounter::OptionalSettings::DeclareFields(engine::FieldList<OptionalSettings>& fields) {
  fields.Add("color", &OptionalSettings::color);
}

void FallingCounter::DeclareFields(engine::FieldList<FallingCounter>& fields) {
  fields.Add("_duration", &FallingCounter::_duration)
      .Add("_spawn", &FallingCounter::_spawn)
      .Add("_optional", &FallingCounter::_optional);
}

void FallingCounter::UpdateValue(int value) {
  const SpawnParameters::Ranges& ranges = _spawn.ranges;
  // Drawn in x, y, z order, so a seeded run places every text alike.
  const float x = Draw(ranges.x);
  // Kept as separate statements because C++ leaves the evaluation order of function arguments
  // open.
  const float y = Draw(ranges.y);
  const float z = Draw(ranges.z);
  // With the default ranges, a spawn point at (10, 2, 0) gives x from 8.5 to 11.5, y from 2 to 2.5
  // and z from -1.5 to 1.5.
  const glm::vec3 position = _spawn.spawnPoint->transform().Position() + glm::vec3(x, y, z);

  engine::GameObject& copy = engine::Instantiate(*_spawn.prefab, *gameObject().GetScene());
  copy.transform().SetPosition(position);
  FallingText& text = *copy.GetComponent<FallingText>();
  text.SetText(PrepareValue(value));
  text.SetColor(_optional.color);
  text.FadeOut();
  // Removal follows `_duration`, not the end of the animation, so a fade state longer than that is
  // cut short.
  world()->Destroy(copy, _duration);
}

}  // namespace game
