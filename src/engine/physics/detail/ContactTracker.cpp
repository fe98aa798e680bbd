#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>
#include <array>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

bool Involves(Collider* low, Collider* high, const Collider& collider) { return low == &collider || high == &collider; }

ContactEvent Kind(bool trigger, ContactEvent triggerKind, ContactEvent collisionKind) {
  return trigger ? triggerKind : collisionKind;
}

bool IsExit(ContactEvent kind) { return kind == ContactEvent::TriggerExit || kind == ContactEvent::CollisionExit; }

bool IsEnter(ContactEvent kind) { return kind == ContactEvent::TriggerEnter || kind == ContactEvent::CollisionEnter; }

}  // namespace

void ContactTracker::Begin() { _sightings.clear(); }

void ContactTracker::AddTrigger(Collider& a, Collider& b) { Add(a, b, true, ContactPoint{}); }

void ContactTracker::AddPoint(Collider& a, Collider& b, const ContactPoint& point) { Add(a, b, false, point); }

void ContactTracker::Add(Collider& a, Collider& b, bool trigger, const ContactPoint& point) {
  bool aIsLow = a.InstanceId() < b.InstanceId();
  Collider& low = aIsLow ? a : b;
  Collider& high = aIsLow ? b : a;
  ContactPoint seenByLow = point;
  if (!aIsLow) seenByLow.normal = -seenByLow.normal;
  _sightings.push_back({{low.InstanceId(), high.InstanceId(), trigger},
                        static_cast<std::uint32_t>(_sightings.size()),
                        &low,
                        &high,
                        seenByLow});
}

void ContactTracker::Deliver() {
  GatherPairs();
  Diff();
  _delivering = true;
  for (auto& event : _events) Send(event);
  _delivering = false;
  _events.clear();
}

void ContactTracker::GatherPairs() {
  std::sort(_sightings.begin(), _sightings.end(),
            [](const Sighting& a, const Sighting& b) { return a.key != b.key ? a.key < b.key : a.order < b.order; });
  _next.clear();
  _points.clear();
  for (const Sighting& sighting : _sightings) {
    if (_next.empty() || _next.back().key != sighting.key) {
      _next.push_back(
          {sighting.key, sighting.low, sighting.high, static_cast<std::uint32_t>(_points.size()), 0, false});
    }
    Contact& contact = _next.back();
    if (!sighting.key.trigger && contact.pointCount < kMaxPointsPerPair) {
      _points.push_back(sighting.point);
      ++contact.pointCount;
    }
  }
}

void ContactTracker::Diff() {
  _events.clear();
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < _current.size() || j < _next.size()) {
    bool ended = j == _next.size() || (i < _current.size() && _current[i].key < _next[j].key);
    bool began = !ended && (i == _current.size() || _next[j].key < _current[i].key);
    if (ended) {
      const Contact& c = _current[i++];
      _events.push_back({Kind(c.key.trigger, ContactEvent::TriggerExit, ContactEvent::CollisionExit), c.key, c.low,
                         c.high, 0, 0, false});
    } else {
      Contact& c = _next[j++];
      if (!began) {
        c.announced = true;
        ++i;
      }
      ContactEvent kind = began ? Kind(c.key.trigger, ContactEvent::TriggerEnter, ContactEvent::CollisionEnter)
                                : Kind(c.key.trigger, ContactEvent::TriggerStay, ContactEvent::CollisionStay);
      _events.push_back({kind, c.key, c.low, c.high, c.firstPoint, c.pointCount, false});
    }
  }
  std::swap(_current, _next);
}

void ContactTracker::Send(Event& event) {
  if (event.cancelled) return;
  if (IsEnter(event.kind)) {
    auto it = std::lower_bound(_current.begin(), _current.end(), event.key,
                               [](const Contact& c, const Key& key) { return c.key < key; });
    it->announced = true;
  }
  Notify(*event.low, *event.high, event);
  Notify(*event.high, *event.low, event);
}

void ContactTracker::Notify(Collider& receiving, Collider& other, const Event& event) {
  std::array<ContactPoint, kMaxPointsPerPair> points;
  for (std::uint32_t k = 0; k < event.pointCount; ++k) {
    points[k] = _points[event.firstPoint + k];
    if (&receiving != event.low) points[k].normal = -points[k].normal;
  }
  Collision collision{other, other.AttachedRigidbody(), std::span<const ContactPoint>(points.data(), event.pointCount)};
  const Collision* details = event.key.trigger ? nullptr : &collision;

  Rigidbody* body = receiving.AttachedRigidbody();
  if (event.cancelled || !receiving.IsLive()) return;
  receiving._receivers.Deliver(receiving.gameObject(), event.kind, other, details);
  if (!body || &body->gameObject() == &receiving.gameObject()) return;
  if (event.cancelled || !receiving.IsLive()) return;
  body->_receivers.Deliver(body->gameObject(), event.kind, other, details);
}

void ContactTracker::Remove(Collider& leaving) {
  std::size_t start = _leaving.size();
  std::erase_if(_current, [&](const Contact& c) {
    if (!Involves(c.low, c.high, leaving)) return false;
    if (c.announced) _leaving.push_back(c);
    return true;
  });
  if (_delivering) {
    for (Event& event : _events) {
      if (!IsExit(event.kind) && Involves(event.low, event.high, leaving)) event.cancelled = true;
    }
  }
  // By index: a notification may remove more colliders, which stack above `start`.
  for (std::size_t i = start; i < _leaving.size(); ++i) {
    Contact c = _leaving[i];
    Collider& other = c.low == &leaving ? *c.high : *c.low;
    Event exit{
        Kind(c.key.trigger, ContactEvent::TriggerExit, ContactEvent::CollisionExit), c.key, c.low, c.high, 0, 0, false};
    Notify(other, leaving, exit);
  }
  _leaving.resize(start);
}

}  // namespace engine
