/*
 * Turns saved progress into a level in the scene. Restart looks up the level at LevelIndex and
 * Generate hands it to the generators of the component that woke last; a failure there is logged,
 * cleaned up and skipped by advancing both saved numbers. LevelIndex is a wrapped place in the
 * sequence, while the real index keeps counting, and _currentLevelIndex starts at the latter and
 * moves with back and forward steps that save nothing.
 */
#include "game/levels/LevelManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelGeneratorBase.h"
#include "game/levels/LevelsConfig.h"
#include "game/meta/tracking/TrackableKeys.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

constexpr const char* kLevelIndexKey = "LevelIndex";
constexpr const char* kRealLevelIndexKey = "RealLevelIndex";

int TutorialCount() { return static_cast<int>(LevelManager::Config().Tutorial().size()); }
int MainCount() { return static_cast<int>(LevelManager::Config().Main().size()); }

}  // namespace

SE_CLASS(LevelManager, engine::Component);
SE_TRACKABLE(LevelManager::PASSED_LEVELS_KEY);

void LevelManager::DeclareFields(engine::FieldList<LevelManager>& fields) {
  fields.Add("Generators", &LevelManager::_generators);
}

void LevelManager::Awake() { _instance = this; }

// Passing LevelIndex() gives the tracker its starting value, and this may be the first read of the
// save.
void LevelManager::OnEnable() { VariableTracker::StartTrack(PASSED_LEVELS_KEY, LevelIndex(), LevelIndexChanged); }

void LevelManager::OnDisable() { VariableTracker::EndTrack(PASSED_LEVELS_KEY); }

int LevelManager::LevelIndex() {
  if (!_levelIndex) {
    _levelIndex = SaveSystem::Load(kLevelIndexKey, 0);
    // A damaged or hand-edited save: no position lies before the first level.
    if (*_levelIndex < 0) {
      spdlog::warn("Saved {} = {} is no position in the level sequence; starting from its first level",
                   kLevelIndexKey, *_levelIndex);
      _levelIndex = 0;
    }
  }
  return *_levelIndex;
}

// The cache is set before listeners run, so one that asks LevelIndex() gets the new value; the
// save is written after them.
void LevelManager::SetLevelIndex(int value) {
  _levelIndex = value;
  LevelIndexChanged.Invoke(value);
  SaveSystem::Save(kLevelIndexKey, value);
}

int LevelManager::LastOpenedLevelIndex() { return SaveSystem::Load(kRealLevelIndexKey, 0); }

void LevelManager::SetLastOpenedLevelIndex(int value) { SaveSystem::Save(kRealLevelIndexKey, value); }

LevelsConfig& LevelManager::Config() { return LevelsConfig::Instance(); }

// Needs a position of 0 or more; ByLevelNumber checks that for level numbers, and LevelIndex
// replaces a negative saved value. With 3 tutorial and 5 main levels, position 2 is the last
// tutorial and position 9 gives (9 - 3) % 5 = 1, the second main level.
LevelDataBase* LevelManager::AtSequencePosition(int position) {
  const LevelsConfig& config = Config();
  const int tutorial = TutorialCount();
  if (position < tutorial) return config.Tutorial()[static_cast<std::size_t>(position)].Get();
  const int main = MainCount();
  if (main == 0) throw std::runtime_error("LevelsConfig has no main level");
  const int at = ((position - tutorial) % main + main) % main;
  return config.Main()[static_cast<std::size_t>(at)].Get();
}

LevelDataBase* LevelManager::ByLevelNumber(int number) {
  if (number < 0) throw std::domain_error("level number " + std::to_string(number) + " is below 0");
  return AtSequencePosition(number);
}

LevelDataBase* LevelManager::LastLevelPrefab() { return AtSequencePosition(LevelIndex()); }
LevelDataBase* LevelManager::NextLevelPrefab(int levelIndex) { return ByLevelNumber(levelIndex + 1); }
LevelDataBase* LevelManager::PreviewLevelPrefab(int levelIndex) { return ByLevelNumber(levelIndex - 1); }

// True only if the index lies in the tutorial list and the level generated last is that very
// entry, so it is false before the first generation.
bool LevelManager::IsTutorialLevelIndex(int index) {
  if (index < 0 || index >= TutorialCount()) return false;
  const LevelDataBase* current = CurrentLevelData();
  return current && current == Config().Tutorial()[static_cast<std::size_t>(index)].Get();
}

void LevelManager::UnlockNextLevel() { UnlockLevelAfter(LevelIndex(), LastOpenedLevelIndex()); }

void LevelManager::UnlockLevelAfter(int levelIndex, int lastOpenedLevelIndex) {
  SetLevelIndex(levelIndex + 1);
  SetLastOpenedLevelIndex(lastOpenedLevelIndex + 1);
  // With 3 tutorial and 5 main levels, finishing position 7 sets 8, and 8 - 3 >= 5 puts it back to
  // 3, the first main level. Listeners then hear both values, 8 and 3. The real index is not
  // wrapped.
  if (LevelIndex() - TutorialCount() >= MainCount()) SetLevelIndex(TutorialCount());
}

void LevelManager::Restart() {
  _currentLevelIndex = LastOpenedLevelIndex();
  // Every position of the sequence at most once, so a configuration without a good level
  // ends in the log instead of a loop.
  const int positions = std::max(1, TutorialCount() + MainCount());
  // Each skip goes through UnlockNextLevel, so passed-over levels count as reached in the save.
  // With 8 positions the eighth failure ends the loop before another unlock.
  for (int tried = 1; !TryGenerateCurrent(); ++tried) {
    if (tried >= positions) {
      spdlog::error("No level of LevelsConfig can be built; the game scene stays empty");
      return;
    }
    UnlockNextLevel();
    _currentLevelIndex = LastOpenedLevelIndex();
  }
}

bool LevelManager::TryGenerateCurrent() {
  LevelDataBase* level = nullptr;
  try {
    level = LastLevelPrefab();
    if (!level) throw std::runtime_error("the entry of LevelsConfig is empty");
    Generate(*level);
    return true;
  } catch (const std::exception& e) {
    // `level` is still null when the lookup threw or the entry is empty, so the position stands in
    // for the path.
    std::string name = level ? level->Path() : "at sequence position " + std::to_string(LevelIndex());
    spdlog::error("Level {} not loaded: {}; going on with the level after it", name, e.what());
    // What the generators before the failing one built goes with the level.
    CleanUpAll();
    return false;
  }
}

void LevelManager::CleanUpAll() {
  if (!_instance) return;
  for (const auto& generator : _instance->_generators) {
    if (generator) generator->CleanUp();
  }
}

// Without a live component no generator runs, yet LevelLoaded still fires and the level becomes
// the current one. If a generator throws, none of the last three lines run, so CurrentLevelData
// keeps naming the earlier level.
void LevelManager::Generate(LevelDataBase& level) {
  if (!_isFirstInit) CleanUpAll();
  if (_instance) {
    // A copy: a generator may change the scene, never the list it is called from.
    const std::vector<engine::Handle<LevelGeneratorBase>> generators = _instance->_generators;
    for (const auto& generator : generators) {
      if (generator) generator->Generate(level);
    }
  }
  LevelLoaded.Invoke();
  _currentLevelData = &level;
  _isFirstInit = false;
}

void LevelManager::LoadNextLevel() {
  // The lookup comes before the step, so a throw leaves the index as it was. An empty entry still
  // moves the index but keeps the scene.
  LevelDataBase* data = NextLevelPrefab(_currentLevelIndex);
  ++_currentLevelIndex;
  if (data) Generate(*data);
}

void LevelManager::LoadPreviewLevel() {
  // At level number 0 this throws std::domain_error before the index can drop below 0.
  LevelDataBase* data = PreviewLevelPrefab(_currentLevelIndex);
  --_currentLevelIndex;
  if (data) Generate(*data);
}

void LevelManager::NextLevel() {
  // After a step back from 6 to 5, this loads 6 again without touching the saved progress.
  if (_currentLevelIndex != LastOpenedLevelIndex()) {
    LoadNextLevel();
    return;
  }
  UnlockNextLevel();
  Restart();
}

// Leaves _instance and the two saved numbers alone, so the next LevelIndex() reads the save again.
void LevelManager::ResetStaticStateForTests() {
  _levelIndex.reset();
  _currentLevelIndex = 0;
  _currentLevelData = nullptr;
  _isFirstInit = true;
}

}  // namespace game
