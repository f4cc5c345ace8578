/*
 * Turns the argument strings into a filled RunnerOptions or the first error found, and holds the
 * help text and the default save folder. ParseRunnerOptions walks the arguments once: flags are
 * set directly, while options with a value are looked up in a table of setters that check the
 * value and store it through a reference to the one result object. Rules between options are
 * checked after the walk, so the order of the options on the command line does not matter to them.
 */
#include "app/RunnerOptions.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>

namespace {

using engine::Str;

// Accepts text only if strtoll consumes it to the end; out is left alone on failure. Base 10 reads
// "010" as 10. Leading white space and a sign pass, so the callers check the range themselves.
bool ParseLong(const std::string& text, long long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow through errno and never clears it, so an old error must be reset
    // first.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // "12x" stops at the x, "abc" does not move end at all, and a number too large for long long
    // sets errno; each of these is refused.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    out = v;
    return true;
}

bool ParseDouble(const std::string& text, double& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    double v = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan" without an error, which isfinite refuses.
    if (errno != 0 || end == text.c_str() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

} // namespace

std::string RunnerUsage() {
    return "Usage: flak [options]\n"
           "  --help                 show this help and exit\n"
           "  --fast                 run frames as fast as possible instead of real time\n"
           "  --frames N             stop after N frames\n"
           "  --seconds S            stop after S seconds of game time\n"
           "  --save-dir DIR         folder of the saved game (default $XDG_DATA_HOME/flak,\n"
           "                         else ~/.local/share/flak)\n"
           "  --remote-config FILE   remote configuration to serve instead of the bundled one\n"
           "  --screenshot-dir DIR   folder of the skin screenshot tool's pictures (default: the\n"
           "                         save folder)\n"
           "  --seed N               seed of the random generator\n"
           "  --language NAME        language instead of the device's (English, Spanish, ...)\n"
           "  --autoplay             tap through the home as a player would, then stop\n"
           "  --autoplay-language NAME  with --autoplay: choose NAME in the settings panel instead;\n"
           "                         the game saves it and quits, the next start comes up in it\n"
           "  --battles N            with --autoplay: play N battles in a row from the mission map\n"
           "  --dump-ui              print the visible widget tree when the run stops\n";
}

std::string DefaultSaveDir() {
    // Testing the first character also skips a variable that is set but empty.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::string(xdg) + "/flak";
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0')
        return std::string(home) + "/.local/share/flak";
    return "flak-data";
}

engine::Result<RunnerOptions> ParseRunnerOptions(const std::vector<std::string>& args) {
    RunnerOptions options;
    using Setter = std::function<std::optional<std::string>(const std::string&)>; // error text or none
    // The setters capture options by reference and are used only within this call. Each returns an
    // error text, or none after storing the value.
    const std::map<std::string, Setter> valued = {
        {"--frames",
         [&](const std::string& v) -> std::optional<std::string> {
             long long n = 0;
             if (!ParseLong(v, n) || n <= 0)
                 return "--frames needs a positive whole number up to 9223372036854775807, got '" + v + "'";
             options.frames = static_cast<std::int64_t>(n);
             return std::nullopt;
         }},
        {"--seconds",
         [&](const std::string& v) -> std::optional<std::string> {
             double s = 0;
             if (!ParseDouble(v, s) || s <= 0) return "--seconds needs a positive number, got '" + v + "'";
             options.seconds = s;
             return std::nullopt;
         }},
        {"--seed",
         [&](const std::string& v) -> std::optional<std::string> {
             long long n = 0;
             // The range is checked before the cast narrows the number: 4294967296 would otherwise
             // wrap to seed 0.
             if (!ParseLong(v, n) || n < 0 || n > 4294967295LL)
                 return "--seed needs a whole number from 0 to 4294967295, got '" + v + "'";
             options.seed = static_cast<std::uint32_t>(n);
             return std::nullopt;
         }},
        {"--battles",
         [&](const std::string& v) -> std::optional<std::string> {
             long long n = 0;
             if (!ParseLong(v, n) || n <= 0 || n > std::numeric_limits<int>::max())
                 return Str("--battles needs a positive whole number up to ", std::numeric_limits<int>::max(),
                            ", got '", v, "'");
             options.battles = static_cast<int>(n);
             return std::nullopt;
         }},
        {"--save-dir",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--save-dir needs a folder");
             options.saveDir = v;
             return std::nullopt;
         }},
        {"--screenshot-dir",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--screenshot-dir needs a folder");
             options.screenshotDir = v;
             return std::nullopt;
         }},
        {"--remote-config",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--remote-config needs a file");
             options.remoteConfigFile = v;
             return std::nullopt;
         }},
        {"--language",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--language needs a name");
             options.language = v;
             return std::nullopt;
         }},
        {"--autoplay-language",
         [&](const std::string& v) -> std::optional<std::string> {
             if (v.empty()) return std::string("--autoplay-language needs a name");
             options.autoplayLanguage = v;
             return std::nullopt;
         }},
    };

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits: "--save-dir=a=b" gives the value "a=b". "--save-dir=" gives a
        // value that is present but empty, so the next argument is not taken and the setter
        // refuses it. "-h=1" is not split and ends as an unknown option.
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            // Must come before arg is cut, since the cut drops the value.
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
        }
        if (arg == "--help" || arg == "-h") {
            if (inlineValue) return engine::Result<RunnerOptions>::Fail(arg + " takes no value");
            // Parsing goes on after --help, so a bad argument later in the line still gives an
            // error.
            options.help = true;
        } else if (arg == "--fast" || arg == "--autoplay" || arg == "--dump-ui") {
            if (inlineValue) return engine::Result<RunnerOptions>::Fail(arg + " takes no value");
            (arg == "--fast" ? options.fast : arg == "--autoplay" ? options.autoplay : options.dumpUi) = true;
        } else if (auto it = valued.find(arg); it != valued.end()) {
            std::string value;
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < args.size()) {
                // Advancing i consumes the value, so the loop does not read it as an option. A
                // single dash passes here: "--seed -5" reaches the setter, which refuses it for
                // its range.
                value = args[++i];
                if (value.rfind("--", 0) == 0)
                    return engine::Result<RunnerOptions>::Fail(Str(arg, " needs a value, got the option '",
                                                                   value, "'; write ", arg, "=", value,
                                                                   " if that is the value"));
            } else {
                return engine::Result<RunnerOptions>::Fail(arg + " needs a value");
            }
            // A repeated option overwrites the earlier value, so the last one wins.
            if (auto error = it->second(value)) return engine::Result<RunnerOptions>::Fail(*error);
        } else {
            // args[i] still holds the argument as typed, with any "=value" that was cut from arg.
            return engine::Result<RunnerOptions>::Fail(Str("unknown option '", args[i], "'"));
        }
    }
    if (!options.autoplayLanguage.empty() && !options.autoplay)
        return engine::Result<RunnerOptions>::Fail("--autoplay-language needs --autoplay");
    if (options.battles && !options.autoplay)
        return engine::Result<RunnerOptions>::Fail("--battles plays through --autoplay; give both");
    if (options.battles && !options.autoplayLanguage.empty())
        return engine::Result<RunnerOptions>::Fail(
            "--battles and --autoplay-language are rounds of their own; give one");
    return options;
}
