/*
 * Steps through a list of skins and applies the selected one. Start finds the saved skin, and
 * NextSkin and PreviousSkin move the index with wrap-around before calling Apply. Apply hides the
 * listed objects, then either stores the ID of an unlocked skin or shows the parts of a locked one
 * with their own material copies.
 */
#include "game/economy/skins/PlayerSkins.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/GlobalParameters.h"

namespace game {
namespace {

// Copies property by property; one that is not listed here keeps its default in the copy.
std::unique_ptr<engine::Material> CopyOf(const engine::Material& source) {
  auto copy = std::make_unique<engine::Material>(source.Name());
  copy->SetColor(source.GetColor());
  copy->SetTexture(source.GetTexture());
  copy->SetTransparent(source.Transparent());
  copy->SetUnlit(source.Unlit());
  return copy;
}

}  // namespace

SE_CLASS(PlayerSkins, engine::Component);

void PlayerSkins::DeclareFields(engine::FieldList<PlayerSkins>& fields) {
  fields.Add("containers", &PlayerSkins::_containers)
      .Add("allDeactivateObjects", &PlayerSkins::_allDeactivateObjects)
      .Add("selectedIndex", &PlayerSkins::_selectedIndex)
      .Method("NextSkin", &PlayerSkins::NextSkin)
      .Method("PreviousSkin", &PlayerSkins::PreviousSkin)
      .Method("UpdateSelected", &PlayerSkins::UpdateSelected);
}

void PlayerSkins::Awake() { _instance = this; }

void PlayerSkins::Start() {
  if (_containers.empty()) return;
  const int saved = GlobalParameters::SkinID();
  const auto chosen =
      std::find_if(_containers.begin(), _containers.end(), [&](const SkinContainer& c) { return c.ID == saved; });
  // A saved ID that matches no container falls back to the first one, and the save is corrected to
  // agree with it.
  if (chosen == _containers.end()) {
    _selectedIndex = 0;
    GlobalParameters::SetSkinID(_containers.front().ID);
  } else {
    _selectedIndex = static_cast<int>(chosen - _containers.begin());
  }
}

void PlayerSkins::NextSkin() {
  if (_containers.empty()) return;
  _selectedIndex = (_selectedIndex + 1) % static_cast<int>(_containers.size());
  Apply();
}

void PlayerSkins::PreviousSkin() {
  if (_containers.empty()) return;
  // With 3 skins, 0 goes to 2; an authored negative index also lands on the last skin.
  _selectedIndex = _selectedIndex <= 0 ? static_cast<int>(_containers.size()) - 1 : _selectedIndex - 1;
  Apply();
}

void PlayerSkins::UpdateSelected() { Apply(); }

const SkinContainer* PlayerSkins::GetSkinData(int& index) const {
  // Written before the range check, so the caller gets the index even when the result is null.
  index = _selectedIndex;
  if (_selectedIndex < 0 || _selectedIndex >= static_cast<int>(_containers.size())) return nullptr;
  return &_containers[static_cast<std::size_t>(_selectedIndex)];
}

// Only hides: the listed objects are switched off, and Apply turns back on those it needs.
void PlayerSkins::SetActiveSkin() {
  for (const engine::Handle<engine::GameObject>& object : _allDeactivateObjects) {
    if (engine::GameObject* o = object.Get()) o->SetActive(false);
  }
}

void PlayerSkins::Apply() {
  SetActiveSkin();
  int index = 0;
  const SkinContainer* skin = GetSkinData(index);
  if (!skin) return;
  if (!skin->IsLocked()) {
    // The showroom's objects are hidden already.
    GlobalParameters::SetSkinID(skin->ID);
    return;
  }
  for (const SkinPartContainer& part : skin->skinPack) {
    if (engine::GameObject* object = part.go.Get()) object->SetActive(true);
    engine::MeshRenderer* renderer = part.renderer.Get();
    const engine::Material* material = part.material.Get();
    if (!renderer || !material) continue;
    // The map owns the copy, keyed by the part's address, while the renderer gets a raw pointer.
    // Applying the same part again replaces its earlier copy.
    std::unique_ptr<engine::Material>& copy = _materialCopies[&part];
    copy = CopyOf(*material);
    renderer->SetMaterial(copy.get());
  }
}

}  // namespace game
