/*
 * Binds the authored fields of a showroom skin and its parts, and keeps the skin's lock flag in
 * the save as text. LockedKey and FlagText serve both reading and writing, so IsLocked finds what
 * SetIsLocked stored.
 */
#include "game/economy/skins/SkinContainer.h"

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

std::string FlagText(bool flag) { return flag ? "True" : "False"; }

}  // namespace

void SkinPartContainer::DeclareFields(engine::FieldList<SkinPartContainer>& fields) {
  fields.Add("go", &SkinPartContainer::go)
      .Add("renderer", &SkinPartContainer::renderer)
      .Add("material", &SkinPartContainer::material);
}

void SkinContainer::DeclareFields(engine::FieldList<SkinContainer>& fields) {
  fields.Add("ID", &SkinContainer::ID)
      .Add("skinPack", &SkinContainer::skinPack)
      .Add("isStartLocked", &SkinContainer::isStartLocked)
      .Add("price", &SkinContainer::price)
      .Add("Name", &SkinContainer::Name);
}

std::string SkinContainer::LockedKey() const { return "SKIN_LOCKED_" + std::to_string(ID); }

bool SkinContainer::IsLocked() const {
  // The default goes through FlagText so that one text comparison covers both cases. Text other
  // than exactly "True" counts as unlocked, even "true".
  return SaveSystem::Load<std::string>(LockedKey(), FlagText(isStartLocked)) == "True";
}

void SkinContainer::SetIsLocked(bool locked) const { SaveSystem::Save(LockedKey(), FlagText(locked)); }

}  // namespace game
