#pragma once

namespace game {

/// The payload of typed events that carry no value.
struct Void {};

}  // namespace game
