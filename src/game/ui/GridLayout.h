#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace engine {
class RectTransform;
}

namespace game {

/// Lays `cells` over their parent row by row in `columns` equal cells of `rows` rows (at
/// least as many as the cells need), `spacing` apart. Null cells keep their place empty.
void LayOutGrid(const std::vector<engine::RectTransform*>& cells, int columns, int rows, glm::vec2 spacing);

}  // namespace game
