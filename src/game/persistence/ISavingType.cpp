#include "game/persistence/ISavingType.h"

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(ISavingType);

}  // namespace game

namespace game::detail {

void ThrowRecordError(std::string_view key, const std::exception& cause) {
  std::throw_with_nested(SaveDataError(fmt::format("save key '{}' does not hold the record asked for: {}", key, cause.what())));
}

}  // namespace game::detail
