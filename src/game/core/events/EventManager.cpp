/*
 * Stores the bus's handler lists by channel and then by key text, and funnels the public forms
 * into one erased add, remove and invoke. Adding creates the list when needed and returns a token
 * that removes the subscription by its identity. Removing and raising only look lists up, so an
 * unknown key does nothing and leaves no entry behind.
 */
#include "game/core/events/EventManager.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "game/core/events/HandlerList.h"

namespace game {
namespace {

// A key's list is made by its first Add and kept for the run, even when empty.
using ChannelTable = std::map<std::string, HandlerList, std::less<>>;

std::unordered_map<ChannelId, ChannelTable>& Channels() {
  // Never destroyed: static owners may still dispose subscriptions while the process exits.
  static auto* channels = new std::unordered_map<ChannelId, ChannelTable>();
  return *channels;
}

// Uses find at both levels because operator[] would create entries for unknown keys. The
// transparent std::less<> lets the map search by string_view without building a string. The
// returned pointer stays valid when a handler adds new keys during a raise, since neither
// container moves its elements on insertion.
HandlerList* FindList(ChannelId channel, std::string_view key) {
  auto& channels = Channels();
  auto table = channels.find(channel);
  if (table == channels.end()) return nullptr;
  auto list = table->second.find(key);
  return list == table->second.end() ? nullptr : &list->second;
}

}  // namespace

DisposeContainer EventManager::Add(EventKey key, Handler<> handler) {
  return AddErased(kNoArgs, key, std::move(handler).Erased());
}

void EventManager::Remove(EventKey key, const Handler<>& handler) {
  RemoveErased(kNoArgs, key, handler.Identity());
}

void EventManager::Invoke(EventKey key) { InvokeErased(kNoArgs, key, nullptr); }

DisposeContainer EventManager::Add(EventKey key, Handler<ObjectArray> handler) {
  return AddErased(kObjectArgs, key, std::move(handler).Erased());
}

void EventManager::Remove(EventKey key, const Handler<ObjectArray>& handler) {
  RemoveErased(kObjectArgs, key, handler.Identity());
}

// The payload is the address of this call's own parameter, so it is valid only until the raise
// returns.
void EventManager::Invoke(EventKey key, ObjectArray args) { InvokeErased(kObjectArgs, key, &args); }

DisposeContainer EventManager::AddErased(ChannelId channel, EventKey key, ErasedHandler handler) {
  // Copied before the handler is moved into the list, because the token needs it afterwards.
  HandlerIdentity identity = handler.identity;
  std::string text(key.Text());
  Channels()[channel][text].Append(std::move(handler));
  // The token owns the key text, since the EventKey may view a caller's string that is gone by the
  // time the token runs.
  return DisposeContainer([channel, text = std::move(text), identity] { RemoveErased(channel, text, identity); });
}

void EventManager::RemoveErased(ChannelId channel, EventKey key, const HandlerIdentity& identity) {
  if (HandlerList* list = FindList(channel, key.Text())) list->Remove(identity);
}

void EventManager::InvokeErased(ChannelId channel, EventKey key, const void* payload) {
  if (HandlerList* list = FindList(channel, key.Text())) list->Invoke(payload);
}

}  // namespace game
