#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/roots/RootProvider.h"

namespace gametest {

// A popup that counts its hooks.
class ProbePopup : public game::Popup {
 public:
  int awakes = 0;
  int starts = 0;

 protected:
  void OnAwake() override { ++awakes; }
  void OnStart() override { ++starts; }
};

// A popup class no configuration of the tests lists.
class UnlistedPopup : public game::Popup {};

// Holds a root provider authored in a template, for tests to drive.
class RootHolder : public engine::Component {
 public:
  std::unique_ptr<game::RootProvider> root;
  static void DeclareFields(engine::FieldList<RootHolder>& fields);
};

}  // namespace gametest
