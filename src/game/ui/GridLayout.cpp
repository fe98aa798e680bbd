/*
 * Splits a parent into equal cells by anchor fractions, filling rows from the top.
 */
#include "game/ui/GridLayout.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void LayOutGrid(const std::vector<engine::RectTransform*>& cells, int columns, int rows, glm::vec2 spacing) {
  columns = std::max(columns, 1);
  const int count = static_cast<int>(cells.size());
  // Rounds up, so 7 cells in 3 columns get (7 + 2) / 3 = 3 rows even if fewer were asked for; the
  // final 1 keeps the division below valid for an empty list.
  rows = std::max({rows, (count + columns - 1) / columns, 1});
  const glm::vec2 size{1.0f / static_cast<float>(columns), 1.0f / static_cast<float>(rows)};
  for (int i = 0; i < count; ++i) {
    engine::RectTransform* cell = cells[static_cast<std::size_t>(i)];
    if (!cell) continue;
    const float column = static_cast<float>(i % columns);
    const float row = static_cast<float>(i / columns);
    // Rows count down while anchors count up: with 2 rows, row 0 spans 0.5 to 1.
    cell->SetAnchors({column * size.x, 1.0f - (row + 1.0f) * size.y}, {(column + 1.0f) * size.x, 1.0f - row * size.y});
    cell->SetPivot({0.5f, 0.5f});
    cell->SetAnchoredPosition({0.0f, 0.0f});
    cell->SetSizeDelta(-spacing);
  }
}

}  // namespace game
