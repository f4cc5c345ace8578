#pragma once

#include <string>

namespace engine {

class QuenkitDebugScreen;

// A custom page of the SDK's debug screen. The SDK asks for the title and order index when it
// lists its pages, and calls SetupScreen each time the page is opened, on a fresh screen.
class QuenkitDebugPage {
public:
    virtual ~QuenkitDebugPage() = default;

    virtual std::string Title() const = 0;
    virtual int OrderIndex() const = 0;
    virtual void SetupScreen(QuenkitDebugScreen& screen) = 0;
};

} // namespace engine
