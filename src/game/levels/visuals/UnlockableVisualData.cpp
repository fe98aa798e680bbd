/*
 * Keeps a visual's lock flag and progress in SaveSystem instead of in the object, so each read
 * goes back to the store and the setters can be const. Two visuals with the same ID share their
 * state, and renaming an ID leaves its saved state behind.
 */
#include "game/levels/visuals/UnlockableVisualData.h"

#include <algorithm>
#include <cctype>

#include "engine/content/ClassRegistry.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Any letter case of "true" counts; other text, empty included, reads as false and so as unlocked.
// tolower needs the unsigned char, as a negative char is undefined there.
bool IsTrueText(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text == "true";
}

}  // namespace

SE_CLASS(UnlockableVisualData, VisualData);

void UnlockableVisualData::DeclareFields(engine::FieldList<UnlockableVisualData>& fields) {
  fields.Add("ID", &UnlockableVisualData::_id)
      .Add("IsLockedAtStart", &UnlockableVisualData::_isLockedAtStart)
      .Add("levelsToUnlock", &UnlockableVisualData::_levelsToUnlock);
}

bool UnlockableVisualData::IsLocked() const {
  return IsTrueText(SaveSystem::Load<std::string>(LockedKey(), BoolText(_isLockedAtStart)));
}

void UnlockableVisualData::SetLocked(bool locked) const { SaveSystem::Save<std::string>(LockedKey(), BoolText(locked)); }

int UnlockableVisualData::Progress() const { return SaveSystem::Load(ProgressKey(), 0); }

void UnlockableVisualData::SetProgress(int levels) const { SaveSystem::Save(ProgressKey(), levels); }

std::string UnlockableVisualData::CurrentSelectedID() {
  return SaveSystem::Load<std::string>(CURRENT_SELECTED_ID_KEY, "-1");
}

void UnlockableVisualData::SetCurrentSelectedID(const std::string& id) {
  SaveSystem::Save<std::string>(CURRENT_SELECTED_ID_KEY, id);
}

}  // namespace game
