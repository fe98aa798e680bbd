/*
 * Looks popups up among the configured templates, by type alone or by name and type. The result
 * points at the component inside the template, so it is a pattern to copy and not a popup on
 * screen.
 */
#include "game/ui/popups/PopupsConfig.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/content/Template.h"
#include "game/core/config/ConfigHandler.h"
#include "game/ui/popups/Popup.h"

namespace game {
namespace {

const Popup* PopupOf(const engine::Template* popup) {
  return popup ? popup->Root().GetComponent<Popup>() : nullptr;
}

bool IsA(const Popup* popup, const engine::ClassInfo& type) {
  // typeid of the dereferenced pointer gives the object's own class, so subclasses match too; it
  // would throw on null, hence the test first.
  return popup && engine::ClassRegistry::Get(typeid(*popup)).IsA(type);
}

}  // namespace

SE_CLASS(PopupsConfig, ObjectConfig);

PopupsConfig& ConfigHandler::Popups() { return ObjectConfig::Require<PopupsConfig>(); }

void PopupsConfig::DeclareFields(engine::FieldList<PopupsConfig>& fields) {
  fields.Add("popups", &PopupsConfig::_popups)
      .Add("PopupsBackground", &PopupsConfig::_popupsBackground);
}

const Popup* PopupsConfig::GetPopup(const engine::ClassInfo& type) const {
  for (const auto& popup : _popups) {
    // List order decides: when several templates match, the earliest wins.
    if (const Popup* found = PopupOf(popup.Get()); IsA(found, type)) return found;
  }
  return nullptr;
}

const Popup* PopupsConfig::GetPopup(const std::string& name, const engine::ClassInfo& type) const {
  for (const auto& entry : _popups) {
    const engine::Template* popup = entry.Get();
    if (!popup || popup->Root().Name() != name) continue;
    const Popup* found = PopupOf(popup);
    // The first name match ends the search, even if a later template of that name has the wanted
    // type.
    return IsA(found, type) ? found : nullptr;
  }
  throw std::runtime_error(fmt::format("Popup With Name {} not exist in config", name));
}

}  // namespace game
