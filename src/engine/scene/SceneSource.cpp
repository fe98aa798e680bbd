/*
 * Provides the default piecewise reading, which does the whole of Prepare in one Step, so its
 * progress jumps from 0 to 1.
 */
#include "engine/scene/SceneSource.h"

namespace engine {
namespace {

class WholeSceneReading final : public SceneReading {
 public:
  WholeSceneReading(SceneSource& source, std::string sceneName) : _source(source), _sceneName(std::move(sceneName)) {}

  void Step() override {
    _prepared = _source.Prepare(_sceneName);
    // Set only after Prepare has returned, so a throw leaves the reading not done and without a
    // result.
    _done = true;
  }
  bool Done() const override { return _done; }
  float Progress() const override { return _done ? 1.0f : 0.0f; }
  std::unique_ptr<PreparedScene> Take() override { return std::move(_prepared); }

 private:
  SceneSource& _source;
  std::string _sceneName;
  std::unique_ptr<PreparedScene> _prepared;
  bool _done = false;
};

}  // namespace

std::unique_ptr<SceneReading> SceneSource::StartReading(const std::string& sceneName) {
  return std::make_unique<WholeSceneReading>(*this, sceneName);
}

}  // namespace engine
