#pragma once

#include <optional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"

namespace game {

class LevelDataBase;
class LevelGeneratorBase;
class LevelsConfig;

/// Which level is played and how far the player got. The sequence is every tutorial level
/// once, then the main levels repeated for ever. Progress is two saved numbers: the position
/// in that sequence ("LevelIndex", wrapping to the first main level after the last) and the
/// count of levels reached ("RealLevelIndex"), which the player sees as the level number.
///
/// The state is the process's, so it survives reloads of the game scene; the component only
/// lends the scene's generators.
class LevelManager final : public engine::Component {
 public:
  /// The tracked variable that follows LevelIndex.
  static constexpr const char* PASSED_LEVELS_KEY = "Level Passed";

  /// After every level generation, before CurrentLevelData names the new level.
  static inline const Notification<> LevelLoaded;
  /// Every set of LevelIndex, with the new value.
  static inline const Notification<int> LevelIndexChanged;

  static void DeclareFields(engine::FieldList<LevelManager>& fields);

  /// Read from the save once per run, then cached.
  static int LevelIndex();
  static void SetLevelIndex(int value);
  /// Read from the save at every access.
  static int LastOpenedLevelIndex();
  static void SetLastOpenedLevelIndex(int value);
  /// The level number of the level on screen.
  static int CurrentLevelIndex() { return _currentLevelIndex; }
  /// The level generated last, while its asset exists.
  static LevelDataBase* CurrentLevelData() { return _currentLevelData.Get(); }
  static LevelsConfig& Config();

  /// Loads the level at LevelIndex. A level that cannot be built (its template is missing,
  /// a generator takes no level of its class) is logged with its asset's path and passed
  /// over: the sequence moves on to the level after it.
  static void Restart();
  /// Advances both indices; after the last main level the sequence goes on with the first.
  static void UnlockNextLevel();
  /// The same from the given indices, whatever is saved now.
  static void UnlockLevelAfter(int levelIndex, int lastOpenedLevelIndex);
  /// Steps forward through levels reached already, or unlocks and loads the next one.
  static void NextLevel();
  static void LoadNextLevel();
  static void LoadPreviewLevel();
  /// Hands `level` to the scene's generators, cleaning up the last level first (except on
  /// the first generation of the run); a generator's failure ends it there and reaches the
  /// caller.
  static void Generate(LevelDataBase& level);

  /// The level at LevelIndex; null for an empty entry of the configuration.
  static LevelDataBase* LastLevelPrefab();
  /// The level of level number `levelIndex` + 1 / - 1; std::domain_error below number 0.
  static LevelDataBase* NextLevelPrefab(int levelIndex);
  static LevelDataBase* PreviewLevelPrefab(int levelIndex);
  static bool IsTutorialLevelIndex(int index);

  const std::vector<engine::Handle<LevelGeneratorBase>>& Generators() const { return _generators; }

  /// Forgets the run's state, as a new start of the program does.
  static void ResetStaticStateForTests();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // The level at a position of the sequence, as LastLevelPrefab.
  static LevelDataBase* AtSequencePosition(int position);
  // The level of level number `number`.
  static LevelDataBase* ByLevelNumber(int number);
  // Generate with the level at LevelIndex; false, logged and cleaned up, when it fails.
  static bool TryGenerateCurrent();
  static void CleanUpAll();

  static inline engine::Handle<LevelManager> _instance;
  static inline std::optional<int> _levelIndex;
  static inline int _currentLevelIndex = 0;
  static inline engine::Handle<LevelDataBase> _currentLevelData;
  static inline bool _isFirstInit = true;

  std::vector<engine::Handle<LevelGeneratorBase>> _generators;
};

}  // namespace game
