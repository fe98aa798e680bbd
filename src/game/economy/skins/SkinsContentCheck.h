#pragma once

#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class ResourceStore;
}

namespace game {

/// What would leave a skin without its look or the catalogue without a start: an outfit that
/// names no template, an empty catalogue entry, a start slot outside the catalogue. For
/// `validate`.
std::vector<engine::ContentProblem> CheckSkins(engine::ResourceStore& store);

}  // namespace game
