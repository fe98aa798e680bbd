/*
 * Calls the producer once in begin and once per step, holding only the current key.
 */
#include "game/persistence/KeySequence.h"

#include <utility>

namespace game {

KeySequence::KeySequence(Producer next) : _next(std::move(next)) {}

KeySequence::Iterator KeySequence::begin() {
  Advance();
  return Iterator(this);
}

void KeySequence::Advance() {
  _current = _next();
}

}  // namespace game
