#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/Object.h"

namespace {

using engine::Object;

enum ObjectExitCode { kFoundAtExit = 0, kLostAtExit = 1, kNotFirstObject = 2 };

// An owner in static storage, as the resource store is, that was made before any object: the
// object's own bookkeeping is made after it, so an ordinary static would already be gone when
// this destructor runs at exit.
struct ExitTimeOwner {
  std::unique_ptr<Object> kept;
  ~ExitTimeOwner() {
    const bool found = Object::FindById(kept->InstanceId()) == kept.get();
    kept.reset();
    std::_Exit(found ? kFoundAtExit : kLostAtExit);
  }
};

[[noreturn]] void FillAnEarlyStaticOwnerAndExit() {
  static ExitTimeOwner owner;
  owner.kept = std::make_unique<Object>("kept till exit");
  if (owner.kept->InstanceId() != 1) std::_Exit(kNotFirstObject);
  std::exit(0);
}

// Runs in a fresh copy of the test program (the threadsafe style starts one), where no object
// was made yet.
TEST(ObjectExit, AnObjectDestroyedAtExitStillFindsItsBookkeeping) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(FillAnEarlyStaticOwnerAndExit(), testing::ExitedWithCode(kFoundAtExit), "");
}

}  // namespace
