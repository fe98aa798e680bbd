#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace engine {

/// The game's folder in the user's data directory (XDG: $XDG_DATA_HOME, else
/// ~/.local/share, then "squad-escort").
std::filesystem::path DataDirectory();

/// A file of the game in its data directory.
std::filesystem::path DataFilePath(std::string_view fileName);

/// Replaces `file` with `content` so that a crash leaves either the old or
/// the new file, never a torn one: writes a temporary file beside it,
/// syncs it to disk, then renames it over. Creates missing folders.
std::error_code WriteFileAtomically(const std::filesystem::path& file, std::string_view content);

/// A free name beside `file` for keeping a copy the program cannot use,
/// stamped with the time of the move.
std::filesystem::path AsidePath(const std::filesystem::path& file);

/// Renames a file the program cannot use to a new name beside it (never
/// deleting it) and returns that name; `error` tells when the rename failed.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::error_code& error);

}  // namespace engine
