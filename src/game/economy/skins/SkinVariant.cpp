#include "game/economy/skins/SkinVariant.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsManager.h"

namespace game {

SE_CLASS(SkinVariant, engine::Component);

void SkinVariant::DeclareFields(engine::FieldList<SkinVariant>& fields) {
  fields.AddRequired("_attachedSkin", &SkinVariant::_attachedSkin);
}

// Subscribed from creation on, not while enabled: the part is hidden by deactivating its
// own object, and must still hear when its skin comes back.
void SkinVariant::Awake() {
  AddTo(SkinsManager::SelectedSkinChange.Add(this, &SkinVariant::OnSelectedSkinChange), _disposal);
}

void SkinVariant::Start() { OnSelectedSkinChange(SkinsManager::TrySelectedSkin()); }

void SkinVariant::OnDestroy() { _disposal.Dispose(); }

void SkinVariant::OnSelectedSkinChange(SkinData* skin) { gameObject().SetActive(skin && skin == _attachedSkin.Get()); }

}  // namespace game
