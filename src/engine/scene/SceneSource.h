#pragma once

#include <memory>
#include <string>

namespace engine {

class Scene;

/// A scene read from storage but not yet built into objects.
class PreparedScene {
 public:
  virtual ~PreparedScene() = default;
};

/// Where scenes come from (the content layer provides the real one). Prepare
/// does the slow reading and checking and may throw with a clear message;
/// Build turns the result into objects and must not fail on good input.
class SceneSource {
 public:
  virtual ~SceneSource() = default;
  virtual std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName) = 0;
  /// Creates the scene's root objects (detached trees adopted into `scene`);
  /// the caller wakes them all together afterwards.
  virtual void Build(PreparedScene& prepared, Scene& scene) = 0;
};

/// An asynchronous scene load: reading takes progress to 0.9, where it waits
/// until activation is allowed; activation builds the scene and reaches 1.
class AsyncSceneLoad {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowActivation; }
  void SetAllowSceneActivation(bool allow) { _allowActivation = allow; }
  const std::string& SceneName() const { return _sceneName; }
  /// The failure message when reading failed (the load then ends, done, at progress 1).
  const std::string& Error() const { return _error; }

 private:
  friend class World;
  std::string _sceneName;
  std::unique_ptr<PreparedScene> _prepared;
  float _progress = 0;
  bool _allowActivation = true;
  bool _done = false;
  std::string _error;
};

}  // namespace engine
