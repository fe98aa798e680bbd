/*
 * Queues accepted writes as numbered groups and keeps beside them an index of the latest queued
 * value of each key. Add updates both, Find answers from the index alone, and DropOldest takes
 * groups off the front once they are written. A queue that grows too long is folded into one
 * group.
 */
#include "engine/platform/KeyValueStorePending.h"

#include <utility>

namespace engine {

std::uint64_t PendingWrites::Add(const std::vector<StoreWrite>& writes, bool clearFirst) {
  Group group;
  group.id = _nextId++;
  group.firstId = group.id;
  group.clearFirst = clearFirst;
  if (clearFirst) {
    // Groups queued earlier stay in the queue, but reads must no longer see their values.
    _latest.clear();
    _clearedBy = group.id;
  }
  for (const StoreWrite& write : writes) {
    // Within a group the last write of a key wins.
    group.writes.insert_or_assign(write.key, write.value);
    _latest.insert_or_assign(write.key, Latest{write.value, group.id});
  }
  const std::uint64_t id = group.id;
  _groups.push_back(std::move(group));
  if (_groups.size() > kGroupsBeforeMerge) MergeAll();
  return id;
}

PendingWrites::Known PendingWrites::Find(std::string_view key, const StoreValue** value) const {
  if (auto it = _latest.find(key); it != _latest.end()) {
    if (!it->second.value) return Known::Absent;
    *value = &*it->second.value;
    return Known::Value;
  }
  // After a queued clear, a key without an entry is known to be gone; otherwise only the file can
  // tell.
  return _clearedBy ? Known::Absent : Known::Nothing;
}

void PendingWrites::ForEachLatest(
    const std::function<void(const std::string&, const std::optional<StoreValue>&)>& visit) const {
  for (const auto& [key, latest] : _latest) visit(key, latest.value);
}

std::size_t PendingWrites::OldestWithin(std::size_t budget) const {
  std::size_t count = 0;
  std::size_t writes = 0;
  for (const Group& group : _groups) {
    // A clear counts as one write. With budget 10 and groups of 6, 3 and 4 writes, the sums 6, 9,
    // 13 give two groups.
    writes += group.writes.size() + (group.clearFirst ? 1 : 0);
    if (count > 0 && writes > budget) break;
    ++count;
  }
  return count;
}

void PendingWrites::DropOldest(std::size_t count) {
  for (; count > 0 && !_groups.empty(); --count) {
    const Group& group = _groups.front();
    for (const auto& [key, value] : group.writes) {
      // A later group's value of the key is still to be written.
      if (auto it = _latest.find(key); it != _latest.end() && it->second.group == group.id) _latest.erase(it);
    }
    // A later clear has another id and stays in force.
    if (_clearedBy == group.id) _clearedBy.reset();
    _groups.pop_front();
  }
}

// One group holding the latest value of each key has the same effect as all
// the groups in order, and its size is bounded by the number of keys.
void PendingWrites::MergeAll() {
  Group merged;
  // Written compares against firstId: after groups 3 to 7 merge, Written(5) stays false until the
  // merged group is dropped.
  merged.firstId = _groups.front().firstId;
  merged.id = _groups.back().id;
  merged.clearFirst = _clearedBy.has_value();
  for (auto& [key, latest] : _latest) {
    merged.writes.emplace(key, latest.value);
    // Without the new id, DropOldest would not recognise the entry as this group's and would leave
    // it behind.
    latest.group = merged.id;
  }
  if (_clearedBy) _clearedBy = merged.id;
  _groups.clear();
  _groups.push_back(std::move(merged));
}

}  // namespace engine
