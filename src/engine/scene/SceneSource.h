#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

class Scene;

/// A scene read from storage but not yet built into objects.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
};

/// A scene being read piece by piece, so that a load can spread the work over
/// frames. Step does the next piece and may throw as Prepare does.
class SceneReading {
 public:
  virtual ~SceneReading() = default;
  virtual void Step() = 0;
  /// Nothing is left to read: Take hands the result over.
  virtual bool Done() const = 0;
  /// The share of the pieces read, 0 to 1.
  virtual float Progress() const = 0;
  virtual std::unique_ptr<PreparedScene> Take() = 0;
};

/// Where scenes come from (the content layer provides the real one). Prepare
/// does the slow reading and checking and may throw with a clear message;
/// Build turns the result into objects and must not fail on good input.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName) = 0;
  /// The reading Prepare does, in pieces; by default the whole of Prepare is one piece.
  virtual std::unique_ptr<SceneReading> StartReading(const std::string& sceneName);
  /// Creates the scene's root objects (detached trees adopted into `scene`);
  /// the caller wakes them all together afterwards.
  virtual void Build(PreparedScene& prepared, Scene& scene) = 0;
};

/// An asynchronous scene load. Reading goes piece by piece over the frames and
/// takes the progress to 0.9, where the load waits until activation is allowed;
/// activation replaces the active scene with the one read and reaches 1. The
/// world that started it owns it until the next asynchronous load.
class AsyncSceneLoad final : public Object {
 public:
  explicit AsyncSceneLoad(std::string sceneName) : Object(std::move(sceneName)) {}

  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  const std::string& SceneName() const { return Name(); }
  /// The failure message when reading failed (the load then ends, done, at progress 1).
  const std::string& Error() const { return _error; }

 private:
  friend class World;
  std::unique_ptr<SceneReading> _reading;
  std::unique_ptr<PreparedScene> _prepared;
  float _progress = 0;
  bool _allowActivation = true;
  bool _done = false;
  std::string _error;
};

}  // namespace engine
