/*
 * Turns the touching pairs sighted in one step into enter, stay and exit calls. Sightings pile up
 * after Begin; Deliver sorts them into contacts, merges these with the previous step's into a list
 * of events, then sends each event to both sides. By the time hooks run, _current already holds
 * the new step, so a Remove made from a hook edits _current and only marks queued events, leaving
 * the event list itself in place. Audience ties each call to the contact's heard lists.
 */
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

bool Contains(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

}  // namespace

// Admits the receivers of one side: on an enter every one, noting it; later
// only those noted. The contact is looked up afresh for each receiver, as a
// hook may end contacts and so move the others.
class ContactTracker::Audience final : public ContactAudience {
 public:
  Audience(ContactTracker& tracker, const Event& event, const Collider& receiving, int side)
      : _tracker(tracker), _event(event), _receiving(receiving), _side(side) {}

  bool Admit(int receiverId) override {
    if (_event.cancelled || !_receiving.IsLive()) return false;
    // An ended contact is no longer in _current, so its heard lists travel in the event.
    if (IsExit(_event.kind)) return Contains(_event.heard[_side], receiverId);
    Contact* contact = _tracker.Find(_event.key);
    if (!contact) return false;
    std::vector<int>& heard = contact->heard[_side];
    if (!IsEnter(_event.kind)) return Contains(heard, receiverId);
    // Noted before the hook runs: if that hook removes the other collider, this receiver is still
    // told of the exit.
    if (!Contains(heard, receiverId)) heard.push_back(receiverId);
    return true;
  }

 private:
  ContactTracker& _tracker;
  const Event& _event;
  const Collider& _receiving;
  int _side;
};

void ContactTracker::Begin() { _sightings.clear(); }

void ContactTracker::AddTrigger(Collider& a, Collider& b) { Add(a, b, true, ContactPoint{}); }

void ContactTracker::AddPoint(Collider& a, Collider& b, const ContactPoint& point) { Add(a, b, false, point); }

void ContactTracker::Add(Collider& a, Collider& b, bool trigger, const ContactPoint& point) {
  bool aIsLow = a.InstanceId() < b.InstanceId();
  Collider& low = aIsLow ? a : b;
  Collider& high = aIsLow ? b : a;
  ContactPoint seenByLow = point;
  // The given normal points at `a`. With ids a = 9 and b = 4 the low collider is `b`, so the
  // normal is turned to point at it.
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
  for (auto& event : _events) Recycle(event.heard);
  _events.clear();
}

void ContactTracker::GatherPairs() {
  // std::sort is not stable, so `order` settles ties and thereby which points survive the cap
  // below. Six points for the first solid pair leave four, and the next pair's firstPoint is 4.
  std::sort(_sightings.begin(), _sightings.end(),
            [](const Sighting& a, const Sighting& b) { return a.key != b.key ? a.key < b.key : a.order < b.order; });
  _next.clear();
  _points.clear();
  for (const Sighting& sighting : _sightings) {
    if (_next.empty() || _next.back().key != sighting.key) {
      _next.push_back({sighting.key, sighting.low, sighting.high, static_cast<std::uint32_t>(_points.size()), 0, {}});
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
    // Both lists are sorted by key, so one pass matches them. With A and C before and B and C now,
    // A ends, B begins, and C, equal on both sides, advances both indices as a stay. The key
    // includes `trigger`, so a pair that turns from solid to trigger gets an exit of one kind and
    // an enter of the other.
    bool ended = j == _next.size() || (i < _current.size() && _current[i].key < _next[j].key);
    bool began = !ended && (i == _current.size() || _next[j].key < _current[i].key);
    if (ended) {
      Contact& c = _current[i++];
      // An exit carries no points: GatherPairs has already refilled _points for the new step.
      _events.push_back({Kind(c.key.trigger, ContactEvent::TriggerExit, ContactEvent::CollisionExit), c.key, c.low,
                         c.high, 0, 0, false, std::move(c.heard)});
    } else {
      Contact& c = _next[j++];
      if (began) {
        for (auto& side : c.heard) side = SpareHearers();
      } else {
        c.heard = std::move(_current[i++].heard);
      }
      ContactEvent kind = began ? Kind(c.key.trigger, ContactEvent::TriggerEnter, ContactEvent::CollisionEnter)
                                : Kind(c.key.trigger, ContactEvent::TriggerStay, ContactEvent::CollisionStay);
      _events.push_back({kind, c.key, c.low, c.high, c.firstPoint, c.pointCount, false, {}});
    }
  }
  // Must come before any event is sent, since Find looks for the new step's contacts in _current.
  std::swap(_current, _next);
}

void ContactTracker::Send(Event& event) {
  Notify(*event.low, *event.high, 0, event);
  Notify(*event.high, *event.low, 1, event);
}

ContactTracker::Contact* ContactTracker::Find(const Key& key) {
  auto it = std::lower_bound(_current.begin(), _current.end(), key,
                             [](const Contact& c, const Key& k) { return c.key < k; });
  return it != _current.end() && it->key == key ? &*it : nullptr;
}

std::vector<int> ContactTracker::SpareHearers() {
  if (_spareHearers.empty()) return {};
  std::vector<int> spare = std::move(_spareHearers.back());
  _spareHearers.pop_back();
  return spare;
}

void ContactTracker::Recycle(Hearers& heard) {
  for (auto& side : heard) {
    if (side.capacity() == 0) continue;
    side.clear();
    _spareHearers.push_back(std::move(side));
  }
}

void ContactTracker::Notify(Collider& receiving, Collider& other, int side, const Event& event) {
  std::array<ContactPoint, kMaxPointsPerPair> points;
  for (std::uint32_t k = 0; k < event.pointCount; ++k) {
    points[k] = _points[event.firstPoint + k];
    // Stored normals point at the low collider; the flip makes them point at the receiving one on
    // either side.
    if (&receiving != event.low) points[k].normal = -points[k].normal;
  }
  Collision collision{other, other.AttachedRigidbody(), std::span<const ContactPoint>(points.data(), event.pointCount)};
  const Collision* details = event.key.trigger ? nullptr : &collision;

  Rigidbody* body = receiving.AttachedRigidbody();
  Audience audience(*this, event, receiving, side);
  if (event.cancelled || !receiving.IsLive()) return;
  receiving._receivers.Deliver(receiving.gameObject(), event.kind, other, details, audience);
  // A body on the collider's own object has the same receivers, which would otherwise be called
  // twice.
  if (!body || &body->gameObject() == &receiving.gameObject()) return;
  // The hooks just run may have removed either collider, so both conditions are asked again.
  if (event.cancelled || !receiving.IsLive()) return;
  body->_receivers.Deliver(body->gameObject(), event.kind, other, details, audience);
}

void ContactTracker::Remove(Collider& leaving) {
  std::size_t start = _leaving.size();
  for (Contact& c : _current) {
    if (Involves(c.low, c.high, leaving)) _leaving.push_back(std::move(c));
  }
  // Moved-from contacts keep their raw pointers, so they still match here. Erasing before any hook
  // runs hides them from nested removals, and it preserves the order that Find's binary search
  // needs.
  std::erase_if(_current, [&](const Contact& c) { return Involves(c.low, c.high, leaving); });
  if (_delivering) {
    for (Event& event : _events) {
      // Queued exits are left alone: Diff already took their contacts out of _current, so the loop
      // below will not report them.
      if (!IsExit(event.kind) && Involves(event.low, event.high, leaving)) event.cancelled = true;
    }
  }
  // By index: a notification may remove more colliders, which stack above `start`.
  for (std::size_t i = start; i < _leaving.size(); ++i) {
    // Moved to a local because a nested Remove may grow _leaving and reallocate it.
    Contact c = std::move(_leaving[i]);
    bool otherIsLow = c.high == &leaving;
    Event exit{Kind(c.key.trigger, ContactEvent::TriggerExit, ContactEvent::CollisionExit),
               c.key,
               c.low,
               c.high,
               0,
               0,
               false,
               std::move(c.heard)};
    Notify(otherIsLow ? *c.low : *c.high, leaving, otherIsLow ? 0 : 1, exit);
    Recycle(exit.heard);
  }
  _leaving.resize(start);
}

}  // namespace engine
