#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/KeyValueStoreWrite.h"

namespace engine {

/// Writes the store has accepted but not yet put into its file, kept in the
/// order they were made, in groups that must reach the file together. The
/// file then always holds what an earlier moment of the run had written.
class PendingWrites {
 public:
  /// What the queue knows of a key.
  enum class Known { Nothing, Value, Absent };

  /// One group that must reach the file whole. `clearFirst`: the group
  /// starts by deleting every key.
  struct Group {
    std::map<std::string, std::optional<StoreValue>, std::less<>> writes;
    bool clearFirst = false;
    std::uint64_t id = 0;
    // Groups merged into this one, ids firstId ... id.
    std::uint64_t firstId = 0;
  };

  bool Empty() const { return _groups.empty(); }

  /// Queues one group; returns its id.
  std::uint64_t Add(const std::vector<StoreWrite>& writes, bool clearFirst);

  /// The latest queued value of `key`; `value` is set only for Known::Value.
  Known Find(std::string_view key, const StoreValue** value) const;
  /// Whether a queued group deletes every key the file holds.
  bool ClearsFile() const { return _clearedBy.has_value(); }
  /// Calls `visit` with every queued key and its latest value (nullopt: deleted).
  void ForEachLatest(const std::function<void(const std::string&, const std::optional<StoreValue>&)>& visit) const;

  /// How many of the oldest groups fit in `budget` writes (always at least one).
  std::size_t OldestWithin(std::size_t budget) const;
  const Group& At(std::size_t index) const { return _groups[index]; }
  /// Forgets the `count` oldest groups once they are in the file.
  void DropOldest(std::size_t count);
  /// True once the group of `id` is no longer queued.
  bool Written(std::uint64_t id) const { return _groups.empty() || _groups.front().firstId > id; }

 private:
  // A long outage would otherwise queue every change of every counter; a
  // checkpoint of the log queues far fewer, and merging them would make one
  // large transaction out of many small ones.
  static constexpr std::size_t kGroupsBeforeMerge = 65536;

  struct Latest {
    std::optional<StoreValue> value;
    std::uint64_t group = 0;
  };

  void MergeAll();

  std::deque<Group> _groups;
  std::map<std::string, Latest, std::less<>> _latest;
  std::optional<std::uint64_t> _clearedBy;
  std::uint64_t _nextId = 0;
};

}  // namespace engine
