/*
 * Gives the physics tests a small world driven by a manual clock, plus a text log of contact
 * hooks. A test creates objects with Object, adds components, calls Listen on those it wants to
 * hear from, advances with Frame and collects the result with Take. All ContactLog components of
 * one stage append to the same log, so it holds the hooks of different objects in the order they
 * were called.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace enginetest {

using Log = std::vector<std::string>;

/// Appends "<label>.<Hook>:<other object's name>" for every contact hook.
class ContactLog : public engine::Component, public engine::ContactReceiver {
 public:
  // Keeps a reference to the log, which therefore has to outlive the component.
  ContactLog(Log& log, std::string label) : _log(log), _label(std::move(label)) {}

  void OnTriggerEnter(engine::Collider& other) override { Note("TriggerEnter", other); }
  void OnTriggerStay(engine::Collider& other) override { Note("TriggerStay", other); }
  void OnTriggerExit(engine::Collider& other) override { Note("TriggerExit", other); }
  void OnCollisionEnter(const engine::Collision& c) override { Note("CollisionEnter", c.collider); }
  void OnCollisionStay(const engine::Collision& c) override { Note("CollisionStay", c.collider); }
  void OnCollisionExit(const engine::Collision& c) override { Note("CollisionExit", c.collider); }

 private:
  // A ball that starts touching a floor notes "ball.CollisionEnter:floor": the listener's label
  // first, then the owner of the other collider.
  void Note(const char* hook, const engine::Collider& other) {
    _log.push_back(_label + "." + hook + ":" + other.gameObject().Name());
  }
  Log& _log;
  std::string _label;
};

/// A world stepped in frames of 0.02 s, one physics step each.
struct PhysicsStage {
  Log log;  // before the world: teardown may still notify
  engine::ManualClock clock;
  // Built from the clock, and physics is fetched from the world, so these members must stay
  // declared in this order.
  engine::World world{clock};
  engine::PhysicsWorld& physics = world.Service<engine::PhysicsWorld>();

  void Frame() {
    // The clock moves first, so that the tick finds 0.02 s to simulate.
    clock.Advance(0.02);
    world.Tick();
  }
  // Returns the lines gathered since the last call and leaves the log empty, so a test can check
  // one frame at a time.
  Log Take() { return std::exchange(log, {}); }

  engine::GameObject& Object(const std::string& name, glm::vec3 position) {
    engine::GameObject& object = world.ActiveScene().CreateObject(name);
    // Placed before the caller adds a body or collider, so these start out at the right spot.
    object.transform().SetPosition(position);
    return object;
  }
  /// Logs the object's contacts under its own name.
  ContactLog& Listen(engine::GameObject& object) { return object.AddComponent<ContactLog>(log, object.Name()); }
  engine::Rigidbody& Kinematic(engine::GameObject& object) {
    auto& body = object.AddComponent<engine::Rigidbody>();
    body.SetKinematic(true);
    return body;
  }
};

}  // namespace enginetest
