/*
 * Reports misspelt names together with a likely correction. Each unknown key becomes a separate
 * problem in the context, and the suggestion is the candidate with the smallest edit distance,
 * provided that is small enough for the length of the name.
 */
#include "engine/content/detail/Suggest.h"

#include <algorithm>
#include <cctype>
#include <numeric>

#include <fmt/format.h>

#include "engine/content/detail/ReadContext.h"

namespace engine {
namespace {

// Edit distance, ignoring case: a typo in case is the commonest slip.
std::size_t Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  std::iota(row.begin(), row.end(), std::size_t{0});
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      std::size_t above = row[j];
      bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) == std::tolower(static_cast<unsigned char>(b[j - 1]));
      // One row of the table is enough: row[j] still holds the value from above, row[j - 1] the
      // new one to the left, and `diagonal` the old one above-left.
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

}  // namespace

std::string DidYouMean(std::string_view given, const std::vector<std::string_view>& candidates) {
  std::string_view best;
  // One past the largest distance accepted, which is 2 for a 7-letter name and 4 for a 12-letter
  // one. "postion" thus finds "position" at distance 1. Among equally close candidates the first
  // wins.
  std::size_t bestDistance = std::max<std::size_t>(2, given.size() / 3) + 1;
  for (std::string_view candidate : candidates) {
    std::size_t d = Distance(given, candidate);
    if (d < bestDistance) {
      best = candidate;
      bestDistance = d;
    }
  }
  return best.empty() ? std::string() : fmt::format(" (did you mean '{}'?)", best);
}

void RefuseUnknownKeys(const Json& object, const std::vector<std::string_view>& known, ReadContext& context) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string& key = it.key();
    if (std::find(known.begin(), known.end(), key) != known.end()) continue;
    context.Attempt([&] {
      auto at = context.Enter(key);
      context.Fail(fmt::format("unknown key '{}'{}", key, DidYouMean(key, known)));
    });
  }
}

}  // namespace engine
