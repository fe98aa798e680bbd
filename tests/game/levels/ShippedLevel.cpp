/*
 * Loads a shipped level through the game's generator and answers geometric questions about it for
 * tests. Markers and route come from the generated level, so a level must be loaded before they
 * are asked for. Distances to the route and the mesh ignore height, while the line's length
 * includes it.
 */
#include "game/levels/ShippedLevel.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include "engine/content/ResourceStore.h"
#include "game/cart/MoveToPath.h"
#include "game/levels/PrefabLevelData.h"

namespace gametest {

// Clamps the point onto each segment and keeps the nearest. On (0,0), (10,0), (10,10) the point
// (12,4) is about 4.5 from the first segment and 2 from the second, giving distance 2 and along 10
// + 4 = 14. On a tie the earlier segment wins.
OnLine Project(const std::vector<glm::vec3>& line, glm::vec3 point) {
  OnLine best{1e9f, 0};
  float start = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const glm::vec2 a = Flat(line[i]), b = Flat(line[i + 1]), p = Flat(point);
    const float length = glm::distance(a, b);
    const float t = std::clamp(glm::dot(p - a, b - a) / (length * length), 0.0f, 1.0f);
    const float d = glm::distance(p, a + t * (b - a));
    if (d < best.distance) best = {d, start + t * length};
    start += length;
  }
  return best;
}

float LineLength(const std::vector<glm::vec3>& line) {
  float length = 0;
  for (std::size_t i = 0; i + 1 < line.size(); ++i) length += glm::distance(line[i], line[i + 1]);
  return length;
}

ShippedLevel::ShippedLevel() { engine::ResourceStore::Main().Reset(SE_ASSETS_DIR); }

engine::GameObject& ShippedLevel::Load(const std::string& path) {
  generator.Generate(dynamic_cast<game::PrefabLevelData&>(engine::ResourceStore::Main().Load(path)));
  return *generator.Level();
}

engine::GameObject& ShippedLevel::Marker(const std::string& name) {
  engine::GameObject* found = generator.Level()->Find(name);
  if (!found) ADD_FAILURE() << "no marker " << name;
  // The level's root stands in after the recorded failure, so the caller still gets a valid
  // reference.
  return found ? *found : *generator.Level();
}

std::vector<engine::GameObject*> ShippedLevel::Group(const std::string& group) {
  std::vector<engine::GameObject*> members;
  if (engine::GameObject* found = generator.Level()->Find(group)) {
    for (const auto& child : found->Children()) members.push_back(child.get());
  }
  return members;
}

std::vector<glm::vec3> ShippedLevel::Route() {
  auto* route = Marker("CartStart").GetComponent<game::MoveToPath>();
  std::vector<glm::vec3> points;
  if (!route) return points;
  route->NextTargets(points);
  points.erase(points.begin());  // where the route's object stands: its start, before it moves
  return points;
}

float ShippedLevel::OffMesh(glm::vec3 point) const {
  const auto onMesh = navigation.SamplePosition(point);
  // No mesh point found counts as hugely far, which fails every distance limit.
  return onMesh ? glm::distance(Flat(*onMesh), Flat(point)) : 1e9f;
}

}  // namespace gametest
