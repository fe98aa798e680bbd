#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/scene/World.h"

namespace engine {

class Font;

/// The world's fonts by name: "DejaVuSans" is the file DejaVuSans.ttf in the
/// fonts folder (the main resource store's "fonts" folder unless set), read
/// on first use and kept.
class Fonts : public WorldService {
 public:
  static constexpr const char* kDefaultFont = "DejaVuSans";

  explicit Fonts(World& world);
  ~Fonts() override;

  const std::filesystem::path& Folder() const { return _folder; }
  /// Reads fonts from `folder` from now on; fonts already read stay.
  void SetFolder(std::filesystem::path folder);
  /// The font of this name, or null when there is no such font file, it is
  /// no font, or the name is not a plain file name (logged once per name).
  const Font* Find(const std::string& name);

 private:
  std::filesystem::path _folder;
  std::map<std::string, std::unique_ptr<Font>, std::less<>> _fonts;  // null: failed, do not retry
};

}  // namespace engine
