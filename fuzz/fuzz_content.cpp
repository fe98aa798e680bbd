// The content loader: the text of one asset file, read exactly as the game
// reads it (an asset, a template or a scene, with the shipped assets it names
// beside it), must load or end in a ContentError; anything else is a fault.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/detail/ContentFile.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"

namespace {

namespace fs = std::filesystem;

// A copy of the shipped JSON content (small; sounds and fonts stay out) in a
// folder of this process's own, under $SE_FUZZ_WORK or the temporary folder.
fs::path& Root() {
  static fs::path root;
  return root;
}

void RemoveRoot() {
  std::error_code ignored;
  fs::remove_all(Root().parent_path(), ignored);
}

const char* kInput = "Fuzz/Input";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Shipped configurations name save backends; none may reach the user's save.
  engine::OpenThrowAwayPlatformStore();
  const char* work = std::getenv("SE_FUZZ_WORK");
  const fs::path base = work != nullptr && *work != '\0' ? fs::path(work) : fs::temp_directory_path();
  Root() = base / ("content-" + std::to_string(::getpid())) / "assets";
  const fs::path shipped = engine::ResourceStore::DefaultRoot();
  for (const auto& entry : fs::recursive_directory_iterator(shipped)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const fs::path copy = Root() / fs::relative(entry.path(), shipped);
    fs::create_directories(copy.parent_path());
    fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
  }
  fs::create_directories(Root() / "Fuzz");
  std::atexit(RemoveRoot);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path file = Root() / (std::string(kInput) + ".json");
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                static_cast<std::streamsize>(size));
  // A store of its own each time: nothing of an earlier input stays cached.
  engine::ResourceStore store(Root());
  try {
    engine::ContentFile content = engine::OpenContentFile(file);
    if (content.kind == engine::ContentKind::Scene) {
      engine::ReadScene(content, store);
    } else {
      store.Load(kInput);
    }
  } catch (const engine::ContentError&) {
    // Refused, as bad content should be.
  }
  return 0;
}
