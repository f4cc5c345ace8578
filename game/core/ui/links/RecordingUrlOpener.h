#pragma once

#include <string>
#include <vector>

#include "game/core/ui/links/IUrlOpener.h"

// Opens nothing: logs each address and keeps it, for tests and runs without a display.
class RecordingUrlOpener : public IUrlOpener {
public:
    bool OpenUrl(const std::string& url) override;
    const std::vector<std::string>& Opened() const { return opened; }

private:
    std::vector<std::string> opened;
};
