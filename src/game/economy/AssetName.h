#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace game {

/// An asset's name, the last part of its path ("Currencies/Coins" is "Coins"): the economy's
/// save keys are built from it.
inline std::string AssetName(const engine::Asset& asset) {
  const std::string& path = asset.Path();
  return path.substr(path.find_last_of('/') + 1);
}

}  // namespace game
