/*
 * Starts flak through a shell pipe, splits its standard output into lines and, once the pipe is
 * drained and closed, turns the wait status into an exit code.
 */
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

// Runs the built flak (FLAK_BINARY) with the arguments and collects what it printed.
struct FlakOutput {
    int exitCode = -1;
    std::vector<std::string> lines; // stdout
};

inline FlakOutput RunFlak(const std::string& arguments) {
    FlakOutput run;
    const std::string command = std::string("'") + FLAK_BINARY + "' " + arguments + " 2>/dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string line;
    for (int c = std::fgetc(pipe); c != EOF; c = std::fgetc(pipe)) {
        if (c != '\n') {
            line.push_back(static_cast<char>(c));
            continue;
        }
        run.lines.push_back(line);
        line.clear();
    }
    // pclose waits for the shell to end, so the status is final; exitCode stays -1 when the pipe
    // cannot be opened.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
