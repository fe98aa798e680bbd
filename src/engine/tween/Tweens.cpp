/*
 * Runs tweens from a pool of reusable slots, stepped by a system that the constructor adds to the
 * world's frame start. A new tween only records its target; its start value is read on the first
 * step after the delay, then each step turns elapsed time into progress, eases it and writes the
 * result. Getters, setters and callbacks are user code that may create or kill tweens at any
 * point, so slots keep their address, freed ones are recycled only after that code has returned,
 * and generations are checked again after such calls.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

enum class Kind : std::uint8_t { Position, LocalPosition, Scale, Rotation, LocalRotation, RotateBy, Jump, Value };

struct Slot {
  // Raised each time the slot is taken, so ids of its earlier tweens no longer match.
  std::uint32_t generation = 0;
  bool live = false;
  bool started = false;
  std::uint64_t serial = 0;  // creation order
  Kind kind = Kind::Value;
  Handle<const Object> owner;
  Transform* transform = nullptr;
  // Vector kinds use xyz; RotateBy keeps its Euler angles in `to`.
  glm::vec4 from{0.0f};
  glm::vec4 to{0.0f};
  glm::quat fromRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::quat toRotation{1.0f, 0.0f, 0.0f, 0.0f};
  float jumpHeight = 0.0f;
  int jumps = 0;
  std::function<glm::vec4()> get;
  std::function<void(glm::vec4)> set;
  float duration = 0.0f;
  // Seconds on the tween's chosen clock since creation, the delay included.
  double elapsed = 0.0;
  TweenSettings settings;
};

// Where a tween stands: progress within the round (0..1, already reversed on
// yoyo's way back) and whether the last round is over.
struct Where {
  float progress;
  bool finished;
};

// Progress at which the tween comes to rest. An even number of yoyo rounds ends where it began: 2
// rounds give 0, 3 give 1. Endless loops count as ending at 1, which matters when Kill completes
// one.
float FinalProgress(const TweenSettings& settings) {
  bool endsBackwards = settings.loopType == LoopType::Yoyo && settings.loops > 0 && settings.loops % 2 == 0;
  return endsBackwards ? 0.0f : 1.0f;
}

Where Locate(const Slot& s, double time) {
  int loops = s.settings.loops == 0 ? 1 : s.settings.loops;
  // Keeps the division below from meeting zero, and ends even an endless tween at once.
  if (s.duration <= 0.0f) return {FinalProgress(s.settings), true};
  double rounds = time / s.duration;
  if (loops > 0 && rounds >= loops) return {FinalProgress(s.settings), true};
  double round = std::floor(rounds);
  auto local = static_cast<float>(rounds - round);
  // Odd rounds run back. With a duration of 2 and a time of 2.5, rounds is 1.25, so round is 1,
  // local is 0.25 and a yoyo tween stands at 0.75.
  bool backwards = s.settings.loopType == LoopType::Yoyo && std::fmod(round, 2.0) == 1.0;
  return {backwards ? 1.0f - local : local, false};
}

float Eased(const TweenSettings& settings, float progress) {
  if (!settings.curve.Empty()) return settings.curve.Evaluate(progress * settings.curve.EndTime());
  return ApplyEase(settings.ease, progress);
}

float AngleDegrees(glm::quat a, glm::quat b) {
  // A quaternion and its negation are the same rotation, so the absolute value picks the shorter
  // angle. The min below keeps a rounding excess above 1 out of acos, which would give NaN. A dot
  // of about 0.707 means a half angle of 45 and a result of 90 degrees.
  float cosHalf = std::abs(glm::dot(a, b));
  return glm::degrees(2.0f * std::acos(glm::min(cosHalf, 1.0f)));
}

glm::vec3 Xyz(glm::vec4 v) { return glm::vec3(v); }

}  // namespace

struct Tweens::Impl {
  World& world;
  World::SystemId system = 0;
  // A deque keeps each slot in place while user code running from one creates tweens.
  std::deque<Slot> slots;
  std::vector<std::uint32_t> freeSlots;
  // Released while user code may be running (a callback killing its own
  // tween): cleared once it has returned.
  std::vector<std::uint32_t> releasedWhileBusy;
  std::uint64_t nextSerial = 1;
  // Nesting depth of Busy stretches, since a callback may itself call Kill with complete set.
  int busy = 0;
  std::size_t live = 0;

  explicit Impl(World& w) : world(w) {}

  // Marks a stretch in which getters, setters and callbacks run.
  struct Busy {
    Impl& impl;
    explicit Busy(Impl& i) : impl(i) { ++impl.busy; }
    ~Busy() {
      // Only the outermost stretch recycles; an inner one ending must not clear functions that an
      // outer one is still running.
      if (--impl.busy > 0) return;
      for (std::uint32_t index : impl.releasedWhileBusy) impl.Recycle(index);
      impl.releasedWhileBusy.clear();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
  };

  static std::uint64_t IdOf(std::uint32_t index, std::uint32_t generation) {
    // Generation 3 in slot 5 becomes 0x300000005; Find splits it again the same way.
    return (static_cast<std::uint64_t>(generation) << 32) | index;
  }

  Slot* Find(std::uint64_t id) {
    auto index = static_cast<std::uint32_t>(id & 0xffffffffu);
    auto generation = static_cast<std::uint32_t>(id >> 32);
    if (index >= slots.size()) return nullptr;
    Slot& s = slots[index];
    // Both tests are needed: a released slot keeps its generation until it is reused, and a reused
    // one is live under a new generation.
    return s.live && s.generation == generation ? &s : nullptr;
  }

  std::uint32_t Create(Kind kind, const Object& owner) {
    std::uint32_t index;
    if (freeSlots.empty()) {
      index = static_cast<std::uint32_t>(slots.size());
      slots.emplace_back();
    } else {
      index = freeSlots.back();
      freeSlots.pop_back();
    }
    Slot& s = slots[index];
    // The first use of a slot gets generation 1.
    ++s.generation;
    s.live = true;
    s.started = false;
    s.serial = nextSerial++;
    s.kind = kind;
    s.owner = &owner;
    s.transform = nullptr;
    s.elapsed = 0.0;
    s.settings = TweenSettings();
    ++live;
    return index;
  }

  Tween MakeHandle(Tweens* self, std::uint32_t index) const { return Tween(self, IdOf(index, slots[index].generation)); }

  std::uint32_t CreateTransformTween(Kind kind, Transform& target, glm::vec3 to, float duration) {
    std::uint32_t index = Create(kind, target.gameObject());
    Slot& s = slots[index];
    s.transform = &target;
    // With w at 0 here and in Start, the four-component length in Distance equals the xyz
    // distance.
    s.to = glm::vec4(to, 0.0f);
    s.duration = duration;
    return index;
  }

  std::uint32_t CreateRotationTween(Kind kind, Transform& target, glm::quat to, float duration) {
    std::uint32_t index = CreateTransformTween(kind, target, glm::vec3(0.0f), duration);
    slots[index].toRotation = to;
    return index;
  }

  bool OwnerAlive(const Slot& s) const { return s.owner != nullptr; }

  bool Alive(std::uint32_t index, std::uint32_t generation) const {
    return slots[index].live && slots[index].generation == generation;
  }

  void Release(std::uint32_t index) {
    Slot& s = slots[index];
    s.live = false;
    --live;
    // While user code runs, the slot is only marked dead and queued. Recycling it now could
    // destroy the very function being executed, or hand the slot to a new tween while Step still
    // refers to it.
    if (busy > 0) {
      releasedWhileBusy.push_back(index);
    } else {
      Recycle(index);
    }
  }

  void Recycle(std::uint32_t index) {
    Slot& s = slots[index];
    // Dropping the functions also frees whatever they captured, instead of holding it until the
    // slot is reused.
    s.get = nullptr;
    s.set = nullptr;
    s.settings = TweenSettings();
    freeSlots.push_back(index);
  }

  // Captures the starting value, so a tween created earlier begins from wherever the target is
  // now. For Value this calls the user's getter, which may kill the tween; callers check Alive
  // afterwards.
  void Start(Slot& s) {
    s.started = true;
    Transform* t = s.transform;
    switch (s.kind) {
      case Kind::Position:
      case Kind::Jump: s.from = glm::vec4(t->Position(), 0.0f); break;
      case Kind::LocalPosition: s.from = glm::vec4(t->LocalPosition(), 0.0f); break;
      case Kind::Scale: s.from = glm::vec4(t->LocalScale(), 0.0f); break;
      case Kind::Rotation: s.fromRotation = t->Rotation(); break;
      case Kind::LocalRotation:
      case Kind::RotateBy: s.fromRotation = t->LocalRotation(); break;
      case Kind::Value: s.from = s.get(); break;
    }
    // A distance of 10 at speed 5 lasts 2 seconds. No distance gives a duration of 0, which Locate
    // treats as finished.
    if (s.settings.speed > 0.0f) s.duration = Distance(s) / s.settings.speed;
  }

  static float Distance(const Slot& s) {
    switch (s.kind) {
      case Kind::Rotation:
      case Kind::LocalRotation: return AngleDegrees(s.fromRotation, s.toRotation);
      // The length of the Euler vector, not the angle between two rotations, so 720 about one axis
      // counts as 720 degrees.
      case Kind::RotateBy: return glm::length(Xyz(s.to));
      default: return glm::length(s.to - s.from);
    }
  }

  void Apply(Slot& s, float progress) {
    float e = Eased(s.settings, progress);
    Transform* t = s.transform;
    // mix does not clamp, so an ease that leaves 0..1 overshoots the target as intended.
    glm::vec3 moved = glm::mix(Xyz(s.from), Xyz(s.to), e);
    switch (s.kind) {
      case Kind::Position: t->SetPosition(moved); break;
      case Kind::LocalPosition: t->SetLocalPosition(moved); break;
      case Kind::Scale: t->SetLocalScale(moved); break;
      case Kind::Rotation: t->SetRotation(glm::slerp(s.fromRotation, s.toRotation, e)); break;
      case Kind::LocalRotation: t->SetLocalRotation(glm::slerp(s.fromRotation, s.toRotation, e)); break;
      // The angles are scaled before they become a rotation, which keeps whole turns: 720 degrees
      // at 0.5 is 360. A slerp to the final rotation would lose them, as 720 degrees ends where it
      // began.
      case Kind::RotateBy: t->SetLocalRotation(s.fromRotation * Transform::EulerRotation(Xyz(s.to) * e)); break;
      case Kind::Jump: {
        // The hops follow the tween's own clock, so each lands on the line whatever the ease.
        float hop = progress * static_cast<float>(s.jumps);
        hop -= std::floor(hop);
        // The parabola is 0 at both ends of a hop and 1 in its middle. With 2 jumps and progress
        // 0.25, hop is 0.5 and the full height is added; at progress 1, hop wraps to 0 and the
        // object lands.
        moved.y += s.jumpHeight * 4.0f * hop * (1.0f - hop);
        t->SetPosition(moved);
        break;
      }
      case Kind::Value: s.set(glm::mix(s.from, s.to, e)); break;
    }
  }

  void Call(std::uint32_t index, std::function<void()> TweenSettings::*member) {
    Slot& s = slots[index];
    std::uint32_t generation = s.generation;
    // Moved out while it runs: it may give its own tween a new callback.
    std::function<void()> callback = std::move(s.settings.*member);
    Guarded(s.owner.Get(), "tween callback", callback);
    // Put back only if the tween survived its callback and was given no new one meanwhile.
    if (Alive(index, generation) && !(s.settings.*member)) s.settings.*member = std::move(callback);
  }

  void Finish(std::uint32_t index) {
    const Object* owner = slots[index].owner.Get();
    std::function<void()> done = std::move(slots[index].settings.onComplete);
    // Released before the callback runs, so the handle is already inactive inside it and killing
    // it there does nothing. Callers hold a Busy, which delays the reuse of the slot.
    Release(index);
    if (done) Guarded(owner, "tween completion", done);
  }

  void Step(std::uint32_t index) {
    Slot& s = slots[index];
    std::uint32_t generation = s.generation;
    // The delay is subtracted on each step, so time left over when it ends carries into the first
    // round: 0.25 elapsed with a delay of 0.2 starts 0.05 in.
    double time = s.elapsed - s.settings.delay;
    if (time < 0.0) return;
    if (!s.started) Start(s);
    if (!Alive(index, generation)) return;
    Where at = Locate(s, time);
    Apply(s, at.progress);
    // A Value setter may have killed the tween, and then no callback should follow.
    if (!Alive(index, generation)) return;
    if (s.settings.onUpdate) Call(index, &TweenSettings::onUpdate);
    if (at.finished && Alive(index, generation)) Finish(index);
  }

  void Advance(double scaledDelta, double realDelta) {
    Busy busyNow(*this);
    // Tweens born during the pass (in callbacks) wait for the next frame.
    std::uint64_t bornBefore = nextSerial;
    // The size is read anew each round because callbacks may add slots. Tweens advance in slot
    // order, which reuse can make differ from creation order.
    for (std::uint32_t i = 0; i < slots.size(); ++i) {
      Slot& s = slots[i];
      if (!s.live || s.serial >= bornBefore) continue;
      if (!OwnerAlive(s)) {
        Release(i);
        continue;
      }
      double delta = s.settings.clock == TweenClock::Real ? realDelta : scaledDelta;
      // A stopped clock holds a started tween without calling onUpdate. One not yet started still
      // goes on to Step, so without a delay it takes its start value even at time scale 0.
      if (delta <= 0.0 && s.started) continue;
      s.elapsed += delta;
      Step(i);
    }
  }

  void Kill(std::uint32_t index, bool complete) {
    Slot& s = slots[index];
    std::uint32_t generation = s.generation;
    // A dead owner forces the silent path, as there is nothing left to write to.
    if (!complete || !OwnerAlive(s)) {
      Release(index);
      return;
    }
    Busy busyNow(*this);
    // A tween killed during its delay has no start value yet, and RotateBy or an even yoyo needs
    // one to reach its final state.
    if (!s.started) Start(s);
    if (!Alive(index, generation)) return;
    Apply(s, FinalProgress(s.settings));
    if (Alive(index, generation)) Finish(index);
  }
};

Tweens::Tweens(World& world) : _impl(std::make_unique<Impl>(world)) {
  _impl->system = world.AddSystem(FramePhase::FrameBegin, [this] {
    const Time& time = _impl->world.time();
    _impl->Advance(time.DeltaTime(), time.UnscaledDeltaTime());
  });
}

// The system captured this, so it is removed before the pool it advances is destroyed.
Tweens::~Tweens() { _impl->world.RemoveSystem(_impl->system); }

Tween Tweens::Move(Transform& target, glm::vec3 to, float duration) {
  return _impl->MakeHandle(this, _impl->CreateTransformTween(Kind::Position, target, to, duration));
}

Tween Tweens::LocalMove(Transform& target, glm::vec3 to, float duration) {
  return _impl->MakeHandle(this, _impl->CreateTransformTween(Kind::LocalPosition, target, to, duration));
}

Tween Tweens::Scale(Transform& target, glm::vec3 to, float duration) {
  return _impl->MakeHandle(this, _impl->CreateTransformTween(Kind::Scale, target, to, duration));
}

Tween Tweens::Rotate(Transform& target, glm::quat to, float duration) {
  return _impl->MakeHandle(this, _impl->CreateRotationTween(Kind::Rotation, target, to, duration));
}

Tween Tweens::LocalRotate(Transform& target, glm::quat to, float duration) {
  return _impl->MakeHandle(this, _impl->CreateRotationTween(Kind::LocalRotation, target, to, duration));
}

Tween Tweens::RotateBy(Transform& target, glm::vec3 eulerDegrees, float duration) {
  return _impl->MakeHandle(this, _impl->CreateTransformTween(Kind::RotateBy, target, eulerDegrees, duration));
}

Tween Tweens::Jump(Transform& target, glm::vec3 to, float height, int jumps, float duration) {
  std::uint32_t index = _impl->CreateTransformTween(Kind::Jump, target, to, duration);
  _impl->slots[index].jumpHeight = height;
  // Zero or negative counts become one hop.
  _impl->slots[index].jumps = jumps > 0 ? jumps : 1;
  return _impl->MakeHandle(this, index);
}

Tween Tweens::To(const Object& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
  // The number travels in x with the other components 0, so a speed measures the plain difference
  // between start and target.
  return To(
      owner, [get = std::move(getter)] { return glm::vec4(get(), 0.0f, 0.0f, 0.0f); },
      [set = std::move(setter)](glm::vec4 v) { set(v.x); }, glm::vec4(to, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::To(const Object& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                 glm::vec4 to, float duration) {
  std::uint32_t index = _impl->Create(Kind::Value, owner);
  Slot& s = _impl->slots[index];
  // The getter is only stored here; Start makes the first call to it.
  s.get = std::move(getter);
  s.set = std::move(setter);
  s.to = to;
  s.duration = duration;
  return _impl->MakeHandle(this, index);
}

int Tweens::KillTweensOf(const Object& target, bool complete) {
  int killed = 0;
  // Completion callbacks may start new tweens of the same target; those stay.
  std::uint64_t bornBefore = _impl->nextSerial;
  for (std::uint32_t i = 0; i < _impl->slots.size(); ++i) {
    const Slot& s = _impl->slots[i];
    // The liveness test comes first because a released slot may still name its old owner. The loop
    // needs no Alive check, as tweens killed by an earlier completion callback are skipped here
    // and not counted.
    if (!s.live || s.serial >= bornBefore || !(s.owner == &target)) continue;
    _impl->Kill(i, complete);
    ++killed;
  }
  return killed;
}

std::size_t Tweens::ActiveCount() const { return _impl->live; }

TweenSettings* Tweens::SettingsOf(std::uint64_t id) const {
  Slot* s = _impl->Find(id);
  return s ? &s->settings : nullptr;
}

void Tweens::Kill(std::uint64_t id, bool complete) {
  // Find has matched the generation, so the low half of the id is a valid slot index.
  if (_impl->Find(id)) _impl->Kill(static_cast<std::uint32_t>(id & 0xffffffffu), complete);
}

}  // namespace engine
