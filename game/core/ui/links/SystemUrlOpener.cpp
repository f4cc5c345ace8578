#include "game/core/ui/links/SystemUrlOpener.h"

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
    // Everything the children use is made before fork: they only fork, exec and exit.
    std::vector<char> program(Program, Program + std::strlen(Program) + 1);
    std::vector<char> address(url.begin(), url.end());
    address.push_back('\0');
    char* argv[] = {program.data(), address.data(), nullptr};

    const pid_t child = fork();
    if (child < 0) {
        engine::Log::Error(
            engine::Str("Could not open URL ", url, ": fork failed (", std::strerror(errno), ")"));
        return false;
    }
    if (child == 0) {
        const pid_t handler = fork();
        if (handler == 0) {
            execvp(program.data(), argv);
            _exit(127);
        }
        _exit(handler < 0 ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        engine::Log::Error("Could not open URL " + url + ": the handler could not be started");
        return false;
    }
    engine::Log::Info("Opened URL " + url);
    return true;
}
