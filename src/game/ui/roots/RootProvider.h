#pragma once

#include <functional>

namespace engine {
class GameObject;
}

namespace game {

/// Shows and hides one root object, usually with an animation, and reports when that is done.
/// A value chosen and configured per use in content (a popup's content, a view, a button bar).
/// Enable and Disable act only when the root is in the other state; otherwise they do nothing
/// and their completion never runs.
class RootProvider {
 public:
  using Completion = std::function<void()>;

  virtual ~RootProvider() = default;

  virtual bool IsActive() const = 0;
  /// The object shown and hidden.
  virtual engine::GameObject* Root() const = 0;
  virtual void DisableInstantly() = 0;
  /// Fills the references from `parent`'s children, as a designer's first guess when adding
  /// the provider under that object.
  virtual void Reset(engine::GameObject& parent) = 0;

  void Enable(Completion onComplete = {});
  /// Runs the show animation whatever the state, without a completion.
  void ForceEnable();
  void Disable(Completion onComplete = {});

 protected:
  virtual void EnableInternal(Completion onComplete) = 0;
  virtual void DisableInternal(Completion onComplete) = 0;

  /// The root a reset picks: the parent's first child, if it has one.
  static engine::GameObject* FirstChild(const engine::GameObject& parent);
};

}  // namespace game
