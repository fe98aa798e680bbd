/*
 * Loads fonts by name on first request and keeps the outcome in a map that owns them, so the
 * pointers Find returns last as long as this service.
 */
#include "engine/ui/Fonts.h"

#include <exception>

#include <spdlog/spdlog.h>

#include "engine/content/ResourceStore.h"
#include "engine/ui/Font.h"

namespace engine {
namespace {

// Names come from content; none may name a file outside the fonts folder.
bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

Fonts::Fonts(World&) : _folder(ResourceStore::Main().Root() / "fonts") {}

Fonts::~Fonts() = default;

void Fonts::SetFolder(std::filesystem::path folder) {
  _folder = std::move(folder);
  // Only failures are forgotten, so their names are tried in the new folder while pointers to
  // loaded fonts stay valid.
  std::erase_if(_fonts, [](const auto& entry) { return entry.second == nullptr; });
}

const Font* Fonts::Find(const std::string& name) {
  if (auto it = _fonts.find(name); it != _fonts.end()) return it->second.get();
  std::unique_ptr<Font> font;
  if (!IsPlainName(name)) {
    spdlog::error("font name '{}' is not a plain file name in {}", name, _folder.string());
  } else {
    try {
      font = Font::Load(_folder / (name + ".ttf"));
    } catch (const std::exception& e) {
      spdlog::error("font '{}' not available: {}", name, e.what());
    }
  }
  // A null is stored too, which makes the next lookup return early without reading or logging.
  return _fonts.emplace(name, std::move(font)).first->second.get();
}

}  // namespace engine
