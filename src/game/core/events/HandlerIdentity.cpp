#include "game/core/events/HandlerIdentity.h"

#include <cstdint>
#include <cstring>

namespace game {
namespace {

struct UniqueOperation {};

}  // namespace

HandlerIdentity HandlerIdentity::Unique() {
  static std::uint64_t lastSerial = 0;
  const std::uint64_t serial = ++lastSerial;
  return HandlerIdentity(nullptr, typeid(UniqueOperation), &serial, sizeof(serial));
}

HandlerIdentity::HandlerIdentity(const void* receiver, std::type_index operationType,
                                 const void* operation, std::size_t size)
    : _receiver(receiver), _operationType(operationType) {
  // Compared as bytes because the operation's type is erased here; the type index keeps
  // pointers of different types apart.
  std::memcpy(_operation.data(), operation, size);
}

}  // namespace game
