#pragma once

#include <string>
#include <vector>

#include "engine/content/ClassRegistry.h"
#include "game/core/config/ObjectConfigOf.h"

namespace engine {
class Template;
}

namespace game {

class Popup;

/// The popups the screens can open: templates whose root carries the popup, named by their
/// root object, and the dimming background each open popup gets.
class PopupsConfig : public ObjectConfigOf<PopupsConfig> {
 public:
  static void DeclareFields(engine::FieldList<PopupsConfig>& fields);

  /// The popup of the first template whose popup is a `type`; null when there is none.
  const Popup* GetPopup(const engine::ClassInfo& type) const;
  /// The popup of the first template named `name`, null when it is not a `type`. Throws
  /// std::runtime_error "Popup With Name <name> not exist in config" when no template has
  /// that name.
  const Popup* GetPopup(const std::string& name, const engine::ClassInfo& type) const;

  template <class T>
  const T* GetPopup() const {
    return static_cast<const T*>(GetPopup(engine::ClassRegistry::Of<T>()));
  }
  template <class T>
  const T* GetPopup(const std::string& name) const {
    return static_cast<const T*>(GetPopup(name, engine::ClassRegistry::Of<T>()));
  }

  /// The background's template; its root carries a PopupBackground.
  const engine::Template* PopupsBackground() const { return _popupsBackground.Get(); }

 private:
  std::vector<engine::Handle<const engine::Template>> _popups;
  engine::Handle<const engine::Template> _popupsBackground;
};

}  // namespace game
