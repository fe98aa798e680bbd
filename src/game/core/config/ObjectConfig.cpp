#include "game/core/config/ObjectConfig.h"

#include <stdexcept>
#include <string>
#include <unordered_map>

#include <spdlog/spdlog.h>

#include "engine/content/ResourceStore.h"
#include "engine/core/Object.h"

namespace game {
namespace {

// Handles, so that an asset the store has dropped (a reset in a tool or a
// test) is looked up again instead of being handed out dangling.
std::unordered_map<const engine::ClassInfo*, engine::Handle<ObjectConfig>>& Cache() {
  static std::unordered_map<const engine::ClassInfo*, engine::Handle<ObjectConfig>> cache;
  return cache;
}

}  // namespace

SE_CLASS(ObjectConfig, engine::Asset);

ObjectConfig::~ObjectConfig() = default;

ObjectConfig& ObjectConfig::GetConfig(const engine::ClassInfo& type) {
  auto& cache = Cache();
  if (auto it = cache.find(&type); it != cache.end()) {
    if (ObjectConfig* cached = it->second.Get()) return *cached;
  }
  std::string why;
  engine::Asset* asset = engine::ResourceStore::Main().TryLoad("Configs/" + type.Name(), &why);
  auto* config = dynamic_cast<ObjectConfig*>(asset);
  if (!config) {
    if (!why.empty()) spdlog::error("{}", why);
    ThrowNotAConfig(type);
  }
  cache[&type] = config;
  return *config;
}

std::vector<ObjectConfig*> ObjectConfig::GetAllConfigs() {
  std::vector<ObjectConfig*> configs;
  for (const engine::ClassInfo* type : engine::ClassRegistry::DerivedFrom(engine::ClassRegistry::Of<ObjectConfig>())) {
    if (!type->IsAbstract()) configs.push_back(&GetConfig(*type));
  }
  return configs;
}

void ObjectConfig::ThrowNotAConfig(const engine::ClassInfo& type) {
  throw std::runtime_error("Имя конфига " + type.FullName() + " занято не конфигом!");
}

}  // namespace game
