/*
 * Keeps a lock flag for a scene object and fires an action when the flag changes. Awake copies the
 * authored start flag into the live one and fires the matching callback, so listeners see the
 * initial state too. After that, Lock and Unlock fire only on a real change.
 */
#include "game/economy/unlocks/MonoUnlock.h"

#include "engine/content/ClassRegistry.h"

namespace game {
namespace {

void FireIfSet(const engine::Handle<ActionBase>& action) {
  if (ActionBase* target = action.Get()) target->Fire();
}

}  // namespace

SE_CLASS(MonoUnlock, engine::Component);

void UnlockableCallbacks::DeclareFields(engine::FieldList<UnlockableCallbacks>& fields) {
  fields.Add("_locked", &UnlockableCallbacks::_locked).Add("_unlocked", &UnlockableCallbacks::_unlocked);
}

void MonoUnlock::DeclareFields(engine::FieldList<MonoUnlock>& fields) {
  fields.Add("IsLockedAtStart", &MonoUnlock::_isLockedAtStart).Add("callbacks", &MonoUnlock::_callbacks);
}

void MonoUnlock::Awake() {
  _isLockedInternal = _isLockedAtStart;
  UpdateStatus();
}

void MonoUnlock::Unlock() {
  if (!_isLockedInternal) return;
  // The flag changes before the action fires, so an action that asks IsLocked sees the new state.
  _isLockedInternal = false;
  OnUnlock();
}

void MonoUnlock::Lock() {
  if (_isLockedInternal) return;
  _isLockedInternal = true;
  OnLock();
}

void MonoUnlock::OnUnlock() { FireIfSet(_callbacks._unlocked); }

void MonoUnlock::OnLock() { FireIfSet(_callbacks._locked); }

void MonoUnlock::UpdateStatus() {
  if (_isLockedInternal) {
    OnLock();
  } else {
    OnUnlock();
  }
}

}  // namespace game
