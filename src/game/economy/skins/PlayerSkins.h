#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/economy/skins/SkinContainer.h"

namespace engine {
class GameObject;
class Material;
}  // namespace engine

namespace game {

/// A showroom that steps through skins made of scene parts, remembering the one chosen in
/// GlobalParameters::SkinID. A locked skin is shown on its parts; choosing an open one hides
/// the showroom's objects.
class PlayerSkins final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<PlayerSkins>& fields);

  /// The showroom created last, while it lives.
  static PlayerSkins* Instance() { return _instance.Get(); }

  void NextSkin();
  void PreviousSkin();
  void UpdateSelected();
  /// The chosen skin and its place; null when there are none.
  const SkinContainer* GetSkinData(int& index) const;
  /// Hides every showroom object that still exists.
  void SetActiveSkin();

  int SelectedIndex() const { return _selectedIndex; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Apply();

  static inline engine::Handle<PlayerSkins> _instance;

  std::vector<SkinContainer> _containers;
  std::vector<engine::Handle<engine::GameObject>> _allDeactivateObjects;
  int _selectedIndex = 0;
  // Each part's own copy of its material, so one part can change without the others.
  std::map<const SkinPartContainer*, std::unique_ptr<engine::Material>> _materialCopies;
};

}  // namespace game
