#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/detail/ReceiverList.h"

namespace engine {

class Collider;

/// Which pairs of colliders touch, step after step, and the enter, stay and
/// exit notifications that follow from the changes. Pairs are kept sorted by
/// the colliders' instance ids, so notifications come in the same order on
/// every run. Every collider held here is live: one that leaves is taken out
/// at once (Remove), so no notification ever reaches a destroyed one. Each
/// receiver hears a contact's stays and exit only after hearing its enter.
class ContactTracker {
 public:
  static constexpr std::size_t kMaxPointsPerPair = 4;

  /// Starts gathering the touching pairs of a new step.
  void Begin();
  /// A touching pair where at least one collider is a trigger.
  void AddTrigger(Collider& a, Collider& b);
  /// One point where two solid colliders touch, with the normal pointing from `b` to `a`.
  void AddPoint(Collider& a, Collider& b, const ContactPoint& point);
  /// Compares the gathered pairs with the previous step's and notifies.
  void Deliver();
  /// Ends every contact of a collider that leaves the simulation (already
  /// marked as not live), notifying the other sides at once.
  void Remove(Collider& leaving);

 private:
  struct Key {
    int low;
    int high;
    bool trigger;
    auto operator<=>(const Key&) const = default;
  };
  // One gathered point (or, for triggers, the pair alone), as `low` sees it.
  struct Sighting {
    Key key;
    std::uint32_t order;
    Collider* low;
    Collider* high;
    ContactPoint point;
  };
  // The receivers, by instance id, that heard a contact's enter, one list per
  // side ([0] for the low collider's): only they hear its stays and its exit.
  using Hearers = std::array<std::vector<int>, 2>;
  struct Contact {
    Key key;
    Collider* low;
    Collider* high;
    std::uint32_t firstPoint;  // this step's points, in _points
    std::uint32_t pointCount;
    Hearers heard;
  };
  struct Event {
    ContactEvent kind;
    Key key;
    Collider* low;
    Collider* high;
    std::uint32_t firstPoint;
    std::uint32_t pointCount;
    bool cancelled;
    Hearers heard;  // exits only: who heard the ended contact's enter
  };
  class Audience;

  void Add(Collider& a, Collider& b, bool trigger, const ContactPoint& point);
  void GatherPairs();
  void Diff();
  void Send(Event& event);
  // Tells the receivers of `receiving` (on `side` of the pair) about `other`,
  // unless the event is cancelled or `receiving` left meanwhile. Points are
  // stored as the pair's low collider sees them.
  void Notify(Collider& receiving, Collider& other, int side, const Event& event);
  Contact* Find(const Key& key);
  // Hearer lists of ended contacts are kept for new ones, so that contacts
  // beginning and ending every step allocate nothing in the long run.
  std::vector<int> SpareHearers();
  void Recycle(Hearers& heard);

  std::vector<Sighting> _sightings;
  std::vector<ContactPoint> _points;
  std::vector<Contact> _current;
  std::vector<Contact> _next;
  std::vector<Event> _events;
  std::vector<Contact> _leaving;  // a stack: Remove may nest through notifications
  std::vector<std::vector<int>> _spareHearers;
  bool _delivering = false;
};

}  // namespace engine
