#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/actions/ActionBase.h"

namespace game {

/// The actions a MonoUnlock fires; either may be left unset.
struct UnlockableCallbacks {
  engine::Handle<ActionBase> _locked;
  engine::Handle<ActionBase> _unlocked;

  static void DeclareFields(engine::FieldList<UnlockableCallbacks>& fields);
};

/// Lock and unlock callbacks for a scene object; the state lasts as long as
/// the object and is not saved.
class MonoUnlock : public engine::Component {
 public:
  /// Fires `_unlocked` if it was locked.
  virtual void Unlock();
  /// Fires `_locked` if it was unlocked.
  virtual void Lock();
  virtual bool IsLocked() const { return _isLockedInternal; }

  /// Fire the callbacks without changing the state.
  void OnUnlock();
  void OnLock();
  /// Fires the callback of the current state.
  void UpdateStatus();

  static void DeclareFields(engine::FieldList<MonoUnlock>& fields);

 protected:
  void Awake() override;

 private:
  bool _isLockedAtStart = false;
  UnlockableCallbacks _callbacks;
  bool _isLockedInternal = false;
};

}  // namespace game
