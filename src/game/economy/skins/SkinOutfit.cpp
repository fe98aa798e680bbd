/*
 * Keeps a character dressed in the outfit of the selected skin. Awake subscribes to skin and
 * visual changes, and Start then dresses the character for the first time; later events lead to
 * Dress as well, which removes the old copy before it instantiates the next. The subscriptions are
 * held in _disposal until OnDestroy.
 */
#include "game/economy/skins/SkinOutfit.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsManager.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(SkinOutfit, engine::Component);

void SkinOutfit::DeclareFields(engine::FieldList<SkinOutfit>& fields) { fields.Add("_anchor", &SkinOutfit::_anchor); }

void SkinOutfit::Awake() {
  AddTo(SkinsManager::SelectedSkinChange.Add(this, &SkinOutfit::Dress), _disposal);
  AddTo(VisualManager::OnChangeVisual.Add(this, &SkinOutfit::OnVisualChange), _disposal);
}

void SkinOutfit::Start() { Dress(SkinsManager::TrySelectedSkin()); }

void SkinOutfit::OnDestroy() { _disposal.Dispose(); }

void SkinOutfit::OnVisualChange(VisualData* visual) { Dress(SkinsManager::TrySelectedSkin(visual)); }

void SkinOutfit::Dress(SkinData* skin) {
  // Returns when the skin is unchanged and its outfit is on, or there is none to put on. The same
  // skin with an outfit but an empty _worn goes on and is dressed again.
  if (skin == _wornSkin.Get() && (_worn || !skin || !skin->Outfit())) return;
  if (engine::GameObject* old = _worn.Get()) {
    // Hidden at once: its destruction waits for the end of the frame.
    old->SetActive(false);
    engine::Destroy(*old);
  }
  _worn = nullptr;
  _wornSkin = skin;
  const engine::Template* outfit = skin ? skin->Outfit() : nullptr;
  if (!outfit) return;
  engine::GameObject& anchor = _anchor ? *_anchor.Get() : gameObject();
  _worn = &engine::Instantiate(*outfit, anchor.transform(), {.keepName = true});
}

}  // namespace game
