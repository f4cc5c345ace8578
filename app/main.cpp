/*
 * Parses the command line, boots and runs the game, and reports the outcome as an exit code: 0 for
 * success or help, 1 for a failed boot, 2 for bad options, 3 for a failed autoplay.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/RunnerOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    auto options = ParseRunnerOptions(args);
    if (!options.Ok()) {
        std::fprintf(stderr, "flak: %s\n\n%s", options.ErrorMessage().c_str(), RunnerUsage().c_str());
        return 2;
    }
    if (options.Value().help) {
        std::fputs(RunnerUsage().c_str(), stdout);
        return 0;
    }
    GameRunner runner(std::move(options).Value());
    if (auto booted = runner.Boot(); !booted.Ok()) {
        std::fprintf(stderr, "flak: %s\n", booted.ErrorMessage().c_str());
        return 1;
    }
    runner.Run();
    return runner.AutoplayFailed() ? 3 : 0;
}
