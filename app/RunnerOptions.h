#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Result.h"

// Command-line options of the game runner.
struct RunnerOptions {
    bool help = false;
    bool fast = false;                  // frames as fast as possible instead of real time
    std::optional<std::int64_t> frames; // stop after this many frames
    std::optional<double> seconds;      // stop after this much game time
    std::string saveDir;                // empty: the default folder
    std::string remoteConfigFile;       // empty: the bundled remote configuration
    std::string screenshotDir;          // empty: the save folder
    std::optional<std::uint32_t> seed;  // seeds the engine's random generator
    std::string language;               // empty: the device language
    bool autoplay = false;              // taps through the home as a player would
    std::string autoplayLanguage;       // with autoplay: chosen in the settings panel instead
    std::optional<int> battles;         // with autoplay: play this many battles from the map
    bool dumpUi = false;                // print the visible widget tree when the run stops
};

// Parses argv (without the program name). Unknown options and bad values are errors; so is a
// separate value that starts with "--" (most likely a forgotten value before the next option),
// which can be given as --option=--value.
engine::Result<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args);

std::string RunnerUsage();

// $XDG_DATA_HOME/flak when that is an absolute path (a relative one is ignored, as the XDG base
// directory rules say), else ~/.local/share/flak, else ./flak-data.
std::string DefaultSaveDir();
