/*
 * Provides a component that writes down the hooks it receives, so that tests can compare their
 * order, also across several components sharing one log.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace enginetest {

/// Appends "<label>.<Hook>" to a shared log for every hook it receives.
class Recorder : public engine::Component {
 public:
  Recorder(std::vector<std::string>& log, std::string label) : _log(log), _label(std::move(label)) {}

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { _log.push_back(_label + "." + hook); }
  // Held by reference: the log must outlive the component, because OnDisable and OnDestroy may
  // still write to it during the world's teardown.
  std::vector<std::string>& _log;
  std::string _label;
};

}  // namespace enginetest
