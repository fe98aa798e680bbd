#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

namespace game {

/// A single-pass sequence of keys produced one at a time as it is walked, so
/// a key saved during the walk can still show up in it.
class KeySequence {
 public:
  /// Gives the next key, or nullopt once the sequence has ended.
  using Producer = std::function<std::optional<std::string>()>;

  explicit KeySequence(Producer next);

  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::string*;
    using reference = const std::string&;

    Iterator() = default;
    explicit Iterator(KeySequence* sequence) : _sequence(sequence) {}

    reference operator*() const { return *_sequence->_current; }
    pointer operator->() const { return &*_sequence->_current; }
    Iterator& operator++() {
      _sequence->Advance();
      return *this;
    }
    void operator++(int) { ++*this; }
    // Only "at the end or not" is meaningful for a single-pass sequence.
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.AtEnd() == b.AtEnd(); }

   private:
    bool AtEnd() const { return _sequence == nullptr || !_sequence->_current; }
    KeySequence* _sequence = nullptr;
  };

  /// Produces the first key; call once.
  Iterator begin();
  Iterator end() { return Iterator(); }

 private:
  void Advance();

  Producer _next;
  std::optional<std::string> _current;
};

}  // namespace game
