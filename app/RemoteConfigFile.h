#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Result.h"

// Largest remote configuration the runner reads: far above the bundled file (a few KB).
constexpr std::uintmax_t MaxRemoteConfigBytes = 4 * 1024 * 1024;

// The text of a remote configuration file. A path that is not a regular file (a device, a pipe,
// a folder) or a file larger than MaxRemoteConfigBytes is an error, and nothing past the limit
// is read even from a file that grows while it is read.
engine::Result<std::string> ReadRemoteConfigFile(const std::filesystem::path& path);
