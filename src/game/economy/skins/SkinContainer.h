#pragma once

#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

/// One part of a showroom skin: an object to show and its renderer's material.
struct SkinPartContainer {
  engine::Handle<engine::GameObject> go;
  engine::Handle<engine::MeshRenderer> renderer;
  engine::Handle<engine::Material> material;
  static void DeclareFields(engine::FieldList<SkinPartContainer>& fields);
};

/// One skin of the showroom: its parts, its price and whether it is locked, saved under
/// "SKIN_LOCKED_" + ID as the text "True" or "False".
struct SkinContainer {
  int ID = 0;
  std::vector<SkinPartContainer> skinPack;
  bool isStartLocked = false;
  int price = 0;
  std::string Name;

  /// The saved flag; isStartLocked while none is saved.
  bool IsLocked() const;
  void SetIsLocked(bool locked) const;
  std::string LockedKey() const;

  static void DeclareFields(engine::FieldList<SkinContainer>& fields);
};

}  // namespace game
