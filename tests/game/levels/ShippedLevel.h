#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/levels/SimpleLevelGenerator.h"

namespace gametest {

// Half the road's width: what stands across the route stands within it.
constexpr float kHalfRoad = 3;
// Half the walkable corridor's width around the route.
constexpr float kHalfCorridor = 7;

inline glm::vec2 Flat(glm::vec3 p) { return {p.x, p.z}; }

// A point's nearest place on a polyline: the distance to it and how far along the line it is.
struct OnLine {
  float distance;
  float along;
};
OnLine Project(const std::vector<glm::vec3>& line, glm::vec3 point);
float LineLength(const std::vector<glm::vec3>& line);

// A shipped level, built by the game's level generator in a world of its own.
struct ShippedLevel {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::NavigationWorld& navigation = world.Service<engine::NavigationWorld>();
  game::SimpleLevelGenerator& generator =
      world.ActiveScene().CreateObject("Levels").AddComponent<game::SimpleLevelGenerator>();

  ShippedLevel();

  engine::GameObject& Load(const std::string& path);
  engine::GameObject& Marker(const std::string& name);
  // The children of the level's marker group `group` ("Doors", "EnemySpots", ...).
  std::vector<engine::GameObject*> Group(const std::string& group);
  // The cart's route in world points.
  std::vector<glm::vec3> Route();
  // How far `point` is from the nearest navigation mesh point, over the ground.
  float OffMesh(glm::vec3 point) const;
};

}  // namespace gametest
