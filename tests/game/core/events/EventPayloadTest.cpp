/*
 * Checks which payload types the typed bus accepts and that a payload type means the same channel
 * throughout the program. The rules on spelling are tested at compile time through concepts, and
 * the rest by comparing channel ids and raising an object.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/scene/Transform.h"
#include "game/core/events/ChannelProbe.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventManager.h"
#include "game/core/events/EventTestKey.h"
#include "game/core/events/Void.h"

namespace game {
namespace {

// Unit stands for payloads that are engine objects, Score for plain values.
struct Unit : engine::Object {};
struct Score {
  int points = 0;
};
// Left without a definition, so that a pointer to it points to an incomplete type.
class OnlyDeclared;

// Inside a requires expression a call that does not fit yields false and not a compile error, so a
// test can state that a spelling is refused.
template <class T>
concept Raisable = requires(EventKey key, const T& value) { EventManager::Invoke<T>(key, value); };
template <class T>
concept Subscribable = requires(EventKey key, Handler<T> handler) { EventManager::Add<T>(key, handler); };

// One spelling per payload: objects as a pointer to non-const, the rest by value, every type
// complete. A confusable spelling must not compile, or its raises would silently reach nobody.
TEST(EventPayload, EachPayloadHasOneSpellingAndTheOthersDoNotCompile) {
  EXPECT_TRUE((Raisable<Unit*> && Subscribable<Unit*> && Raisable<engine::Transform*>));
  // Void is a payload like any other value, so a typed event without data has a channel too.
  EXPECT_TRUE((Raisable<bool> && Raisable<int> && Raisable<Void> && Raisable<Score> && Raisable<std::string>));

  EXPECT_FALSE(Raisable<const Unit*>) << "an object is not a second channel when const";
  EXPECT_FALSE(Subscribable<const Unit*>);
  EXPECT_FALSE(Raisable<const engine::Transform*>);
  EXPECT_FALSE(Raisable<Unit>) << "an object travels by pointer";
  EXPECT_FALSE(Raisable<Score*>) << "a value travels by value";
  EXPECT_FALSE(Raisable<int*>);
  EXPECT_FALSE(Raisable<const int>) << "a const value is the same channel as the value";
  EXPECT_FALSE(Raisable<OnlyDeclared*>) << "a pointer to an incomplete type";
  EXPECT_FALSE(Subscribable<OnlyDeclared*>);
}

// The second check guards against ids that are equal for all types, which would satisfy the first.
TEST(EventPayload, ATypedChannelIsTheSameInEveryFile) {
  EXPECT_EQ(ChannelOf<ChannelProbeObject*>(), ChannelOfProbeInAnotherFile());
  EXPECT_NE(ChannelOf<ChannelProbeObject*>(), ChannelOf<Unit*>());
}

// The handler must get the very pointer that was raised, so addresses are compared.
TEST(EventPayload, AnObjectRaisedThroughAPointerToItReachesTheHandlersOfThatPointer) {
  const std::string key = EventTestKey();
  Unit unit;
  Unit* heard = nullptr;
  EventDisposal disposal;
  AddTo(EventManager::Add<Unit*>(key, [&](Unit* value) { heard = value; }), disposal);

  EventManager::Invoke<Unit*>(key, &unit);

  EXPECT_EQ(heard, &unit);
}

}  // namespace
}  // namespace game
