#include "engine/content/detail/JsonText.h"

#include <fstream>
#include <vector>

#include <fmt/format.h>

#include "engine/content/ContentError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// nlohmann prefixes its messages with "[json.exception.parse_error.101] ".
std::string ParseMessage(const std::string& what) {
  auto end = what.find("] ");
  return end == std::string::npos ? what : what.substr(end + 2);
}

// Names and paths end at a NUL wherever they meet C strings, so what is
// checked would not be what is used.
const char* const kNul = "a string cannot hold a NUL character";

// Builds the document as nlohmann's own parser would, but refuses what that
// one lets through: a key given twice (the later would silently win) and
// nesting deep enough to exhaust the stack of whoever walks the result.
class DocumentBuilder final : public nlohmann::json_sax<Json> {
 public:
  DocumentBuilder(Json& root, const std::string& shown) : _root(root), _shown(shown) {}

  bool null() override { return Add(nullptr); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(number_integer_t value) override { return Add(value); }
  bool number_unsigned(number_unsigned_t value) override { return Add(value); }
  bool number_float(number_float_t value, const string_t&) override { return Add(value); }
  bool string(string_t& value) override {
    RefuseNul(value);
    return Add(std::move(value));
  }
  bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& key) override {
    if (key.find('\0') != std::string::npos) throw ContentError(_shown, Place(_open.size() - 1).to_string(), kNul);
    Level& level = _open.back();
    level.key = std::move(key);
    if (level.container->contains(level.key)) {
      throw ContentError(_shown, Place().to_string(), fmt::format("key '{}' is given twice in this object", level.key));
    }
    return true;
  }

  bool parse_error(std::size_t, const std::string& token, const nlohmann::detail::exception& error) override {
    // Only a number too large for a double gets here without being a syntax error.
    if (dynamic_cast<const Json::out_of_range*>(&error)) {
      throw ContentError(_shown, Place().to_string(), fmt::format("the number {} is out of range", token));
    }
    throw ContentError(_shown, "", "malformed JSON: " + ParseMessage(error.what()));
  }

 private:
  struct Level {
    Json* container;
    std::string key;  // of the member being read, in an object
  };

  void RefuseNul(const std::string& text) const {
    if (text.find('\0') != std::string::npos) throw ContentError(_shown, Place().to_string(), kNul);
  }

  Json* Insert(Json value) {
    if (_open.empty()) {
      _root = std::move(value);
      return &_root;
    }
    Level& level = _open.back();
    if (level.container->is_array()) {
      level.container->push_back(std::move(value));
      return &level.container->back();
    }
    return &((*level.container)[level.key] = std::move(value));
  }

  bool Add(Json value) {
    Insert(std::move(value));
    return true;
  }

  bool Open(Json container) {
    if (_open.size() >= kMaxContentNesting) {
      throw ContentError(_shown, Place().to_string(),
                         fmt::format("arrays and objects nest deeper than {} levels", kMaxContentNesting));
    }
    // Safe to keep: a container only grows again once the one opened in it is closed.
    _open.push_back({Insert(std::move(container)), {}});
    return true;
  }

  bool Close() {
    _open.pop_back();
    return true;
  }

  // The pointer of the value about to be read, or of the container open at `depth`.
  Json::json_pointer Place(std::size_t depth) const {
    Json::json_pointer place;
    for (std::size_t i = 0; i < depth; ++i) {
      const Level& level = _open[i];
      if (level.container->is_object()) {
        place /= level.key;
      } else {
        // Inner arrays hold the open value as their last element; the innermost has yet to get it.
        std::size_t size = level.container->size();
        place /= i + 1 < _open.size() ? size - 1 : size;
      }
    }
    return place;
  }
  Json::json_pointer Place() const { return Place(_open.size()); }

  Json& _root;
  const std::string& _shown;
  std::vector<Level> _open;
};

}  // namespace

std::uintmax_t CheckReadableFile(const fs::path& file, const std::string& shown) {
  std::error_code error;
  fs::file_status status = fs::status(file, error);
  if (status.type() == fs::file_type::not_found) throw ContentError(shown, "", "no such file");
  if (error) throw ContentError(shown, "", "cannot be read: " + error.message());
  if (fs::is_directory(status)) throw ContentError(shown, "", "is a folder, not a file");
  if (!fs::is_regular_file(status)) throw ContentError(shown, "", "is not a regular file");
  std::uintmax_t size = fs::file_size(file, error);
  if (error) throw ContentError(shown, "", "cannot be read: " + error.message());
  return size;
}

std::string ReadContentText(const fs::path& file, const std::string& shown) {
  std::uintmax_t size = CheckReadableFile(file, shown);
  auto refuseSize = [&](std::uintmax_t bytes) {
    throw ContentError(shown, "", fmt::format("is {} bytes; a content file may hold at most {}", bytes,
                                              kMaxContentFileBytes));
  };
  if (size > kMaxContentFileBytes) refuseSize(size);
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(shown, "", "cannot be read");
  // Read in pieces up to the limit, in case the file grew since its size was taken.
  std::string text;
  text.reserve(static_cast<std::size_t>(size));
  char piece[1 << 16];
  while (in.read(piece, sizeof piece) || in.gcount() > 0) {
    text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxContentFileBytes) refuseSize(text.size());
  }
  if (in.bad()) throw ContentError(shown, "", "cannot be read");
  return text;
}

Json ParseContentJson(std::string_view text, const std::string& shown) {
  Json json;
  DocumentBuilder builder(json, shown);
  Json::sax_parse(text.begin(), text.end(), &builder);
  return json;
}

}  // namespace engine
