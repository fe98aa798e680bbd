/*
 * Answers the consent popup on the loader screen: called after each frame, it notes when an open
 * popup is first seen and, after the settling time, queues one press and release on the accept
 * button's centre.
 */
#include "app/bot/ConsentFinger.h"

#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/popups/LicensePopup.h"
#include "game/ui/screens/LoaderScreen.h"

namespace app {
namespace {

// Half a second: the popup has faded in and been read.
constexpr long long kSettleFrames = 30;
constexpr long long kTapFrames = 3;

game::LicensePopup* OpenConsent() {
  const game::LoaderScreen* screen = game::LoaderScreen::Instance();
  if (!screen || screen->CurrentPopupsP().empty()) return nullptr;
  auto* popup = dynamic_cast<game::LicensePopup*>(screen->CurrentPopupsP().back().Get());
  return popup && !popup->IsClosed() ? popup : nullptr;
}

}  // namespace

void ConsentFinger::AfterFrame(engine::World& world) {
  game::LicensePopup* popup = OpenConsent();
  if (!popup) return;
  const long long frame = world.time().FrameCount();
  if (_popup != popup) {
    _popup = popup;
    _seen = frame;
  }
  // Equality rather than >= gives one tap per popup: first seen at frame 100, it acts at 130 only,
  // pressing at 131 and releasing at 134.
  if (frame != _seen + kSettleFrames) return;
  const engine::GameObject* accept = popup->gameObject().Find("AcceptButton");
  const auto* rect = accept ? accept->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  const glm::vec2 at = rect->ScreenRect().Center();
  _input.Press(frame + 1, at);
  _input.Release(frame + 1 + kTapFrames, at);
}

}  // namespace app
