#pragma once

#include <string>
#include <utility>

#include "game/core/ui/links/IUrlOpener.h"

// Opens an address with the desktop's handler, "xdg-open", started directly with the address as
// its one argument (no shell). Does not wait for the handler: a short-lived intermediate child
// starts it, so the game neither blocks nor leaves zombie processes behind. A handler that
// cannot be started (missing, not executable) is reported as a failure.
class SystemUrlOpener : public IUrlOpener {
public:
    static constexpr const char* Program = "xdg-open";

    explicit SystemUrlOpener(std::string handlerProgram = Program) : program(std::move(handlerProgram)) {}

    bool OpenUrl(const std::string& url) override;
    // A display to open a browser on: DISPLAY or WAYLAND_DISPLAY is set and not empty.
    static bool HasDisplay();

private:
    std::string program;
};
