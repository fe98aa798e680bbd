#include "app/bot/StickFinger.h"

#include <glm/geometric.hpp>

#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/squad/Joystick.h"

namespace app {

void StickFinger::Steer(const game::Joystick& stick, glm::vec2 deflection, long long frame) {
  if (IsBusy(frame)) return;
  // The stick's base fills its rectangle, so its centre and half width are the stick's.
  const engine::Rect area = stick.gameObject().GetComponent<engine::RectTransform>()->ScreenRect();
  const glm::vec2 centre = area.Center();
  const float radius = area.Size().x * 0.5f;
  if (!_down) {
    // Down on the centre first: the stick follows a drag from the next frame on.
    _input.Press(frame, centre);
    _down = true;
    _at = centre;
    return;
  }
  const glm::vec2 to = centre + deflection * radius;
  // A finger that does not move sends nothing.
  if (glm::distance(to, _at) < 0.5f) return;
  _input.Move(frame, to);
  _at = to;
}

void StickFinger::Lift(long long frame) {
  if (!_down || IsBusy(frame)) return;
  _input.Release(frame, _at);
  _down = false;
}

void StickFinger::Tap(glm::vec2 at, long long frame) {
  if (_down || IsBusy(frame)) return;
  _input.Press(frame, at);
  _input.Release(frame + kTapFrames, at);
  _at = at;
  _busyUntil = frame + kTapFrames + 1;
}

}  // namespace app
