/*
 * Starts the handler program through two forks and learns from a pipe whether it really started.
 * The game forks a child, the child forks the handler and exits at once, and the game collects
 * only the child. The handler then either execs, which closes its pipe end, or writes its errno
 * into the pipe. The game therefore reads end of file on success and an int on failure.
 */
#include "game/core/ui/links/SystemUrlOpener.h"

#include <fcntl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/core/Log.h"

namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && value[0] != '\0';
}

} // namespace

bool SystemUrlOpener::HasDisplay() {
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

bool SystemUrlOpener::OpenUrl(const std::string& url) {
    // Everything the children use is made before fork: they only fork, exec, write and exit.
    std::vector<char> name(program.begin(), program.end());
    name.push_back('\0');
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {name.data(), address.data(), nullptr};

    // The handler's exec failure comes back through this pipe; a successful exec closes it.
    int execError[2];
    // O_CLOEXEC is what makes a successful exec visible: without it the running handler would keep
    // the write end open and the read below would block until it ended.
    if (pipe2(execError, O_CLOEXEC) != 0) {
        engine::Log::Error(
            engine::Str("Could not open URL ", url, ": pipe failed (", std::strerror(errno), ")"));
        return false;
    }
    const pid_t child = fork();
    if (child < 0) {
        // Saved first, because the close calls may overwrite errno.
        const int error = errno;
        close(execError[0]);
        close(execError[1]);
        engine::Log::Error(
            engine::Str("Could not open URL ", url, ": fork failed (", std::strerror(error), ")"));
        return false;
    }
    if (child == 0) {
        close(execError[0]);
        const pid_t handler = fork();
        if (handler == 0) {
            // Returns only on failure. For a missing program errno is ENOENT, and its bytes go
            // through the pipe to the game.
            execvp(name.data(), argv);
            const int error = errno;
            (void)!write(execError[1], &error, sizeof error);
            // _exit rather than exit, so that the copied process neither runs the game's exit
            // handlers nor flushes its buffered output a second time.
            _exit(127);
        }
        // Status 1 tells the game that the second fork failed; in that case nobody writes to the
        // pipe.
        _exit(handler < 0 ? 1 : 0);
    }
    // The game's own write end must be closed before the read, or end of file would never come.
    close(execError[1]);
    int status = 0;
    // A signal can interrupt the wait, and the read below, with EINTR; both are simply repeated.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got = 0;
    while ((got = read(execError[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(execError[0]);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Log::Error("Could not open URL " + url + ": the handler could not be started");
        return false;
    }
    // A whole int means that exec failed; after a successful exec the read returns 0.
    if (got == static_cast<ssize_t>(sizeof error)) {
        engine::Log::Error(engine::Str("Could not open URL ", url, ": the handler \"", program,
                                       "\" could not be started (", std::strerror(error), ")"));
        return false;
    }
    engine::Log::Info("Opened URL " + url);
    return true;
}
