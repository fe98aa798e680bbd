/*
 * Instantiates a random number of copies at this object's position and sends each off on a single
 * jump to a random landing point. Spawn does it all in one call: place the copy, draw its target,
 * hand its transform to Tweens. No reference to a copy is kept here.
 */
#include "game/combat/feedback/DoJumpSpawner.h"

#include <cmath>
#include <numbers>

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"

namespace game {

SE_CLASS(DoJumpSpawner, engine::Component);

void DoJumpSpawner::DeclareFields(engine::FieldList<DoJumpSpawner>& fields) {
  fields.AddRequired("Prefab", &DoJumpSpawner::Prefab)
      .Add("RadiusMin", &DoJumpSpawner::RadiusMin)
      .Add("RadiusMax", &DoJumpSpawner::RadiusMax)
      .Add("JumpPowerMin", &DoJumpSpawner::JumpPowerMin)
      .Add("JumpPowerMax", &DoJumpSpawner::JumpPowerMax)
      .Add("Duration", &DoJumpSpawner::Duration)
      .Add("YTargetPosition", &DoJumpSpawner::YTargetPosition)
      .Add("SpawnCountsMin", &DoJumpSpawner::SpawnCountsMin)
      .Add("SpawnCountsMax", &DoJumpSpawner::SpawnCountsMax)
      .Method("Spawn", &DoJumpSpawner::Spawn);
}

void DoJumpSpawner::Spawn() {
  engine::Random& random = engine::GameRandom();
  engine::Tweens& tweens = world()->Service<engine::Tweens>();
  const glm::vec3 origin = transform().Position();
  // The upper end of the integer range is left out, hence the + 1: counts of 1 and 3 become
  // Range(1, 4), which gives 1, 2 or 3.
  const int count = random.Range(SpawnCountsMin, SpawnCountsMax + 1);
  for (int i = 0; i < count; ++i) {
    engine::GameObject* copy = nullptr;
    {
      // Each copy wakes once it stands where it belongs.
      engine::World::WakeBatch batch(*world());
      // Without a parent the copy goes into this object's scene directly.
      engine::Transform* parent = transform().Parent();
      copy = parent ? &engine::Instantiate(*Prefab, *parent) : &engine::Instantiate(*Prefab, *gameObject().GetScene());
      copy->transform().SetPositionAndRotation(origin, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    }
    const float radius = random.Range(RadiusMin, RadiusMax);
    // Uniform over the unit disc: the square root keeps the centre from crowding.
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // A quarter of the draws fall below 0.25 and so give a reach under 0.5, just as the inner half
    // of a disc's radius covers a quarter of its area.
    const float reach = std::sqrt(random.Range(0.0f, 1.0f));
    // YTargetPosition is the landing height itself, not an offset from origin.y.
    const glm::vec3 target(origin.x + radius * reach * std::cos(angle), YTargetPosition,
                           origin.z + radius * reach * std::sin(angle));
    tweens.Jump(copy->transform(), target, random.Range(JumpPowerMin, JumpPowerMax), 1, Duration);
  }
}

}  // namespace game
