/*
 * Holds process-wide application settings and quit requests in one static AppState that the static
 * methods read and write. Quit does not itself end the process: it counts the request and runs the
 * listeners, and callers can poll IsQuitRequested. Reset puts the defaults back.
 */
#include "engine/core/Application.h"

namespace engine {

namespace {
struct AppState {
    std::string version = "0.1.0";
    RuntimePlatform platform = RuntimePlatform::Editor;
    NetworkReachability reachability = NetworkReachability::ReachableViaLocalArea;
    int quitCount = 0;
    int targetFrameRate = -1;
    std::vector<std::function<void()>> quitListeners;
};

// Built on first use, so it is ready even when another static initializer calls in.
AppState& State() {
    static AppState state;
    return state;
}
} // namespace

const char* RuntimePlatformName(RuntimePlatform platform) {
    switch (platform) {
    case RuntimePlatform::Editor:
        return "Editor";
    case RuntimePlatform::Android:
        return "Android";
    case RuntimePlatform::IPhonePlayer:
        return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer:
        return "LinuxPlayer";
    }
    return "?";
}

const std::string& Application::Version() {
    return State().version;
}
void Application::SetVersion(std::string version) {
    State().version = std::move(version);
}
RuntimePlatform Application::Platform() {
    return State().platform;
}
void Application::SetPlatform(RuntimePlatform platform) {
    State().platform = platform;
}
bool Application::IsMobilePlatform() {
    return State().platform == RuntimePlatform::Android || State().platform == RuntimePlatform::IPhonePlayer;
}
NetworkReachability Application::InternetReachability() {
    return State().reachability;
}
void Application::SetInternetReachability(NetworkReachability reachability) {
    State().reachability = reachability;
}

void Application::Quit() {
    auto& s = State();
    ++s.quitCount;
    // The count is raised before the listeners run, so a listener that calls Quit again only adds
    // to it and does not start the list over.
    if (s.quitCount == 1) {
        // Copy: a listener may add another.
        auto listeners = s.quitListeners;
        for (auto& l : listeners)
            l();
    }
}
bool Application::IsQuitRequested() {
    return State().quitCount > 0;
}
int Application::QuitCount() {
    return State().quitCount;
}
// A listener added once Quit has run is stored but not called, as repeated requests skip the list.
void Application::AddQuitListener(std::function<void()> listener) {
    State().quitListeners.push_back(std::move(listener));
}

int Application::TargetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
    State().targetFrameRate = fps;
}

void Application::Reset() {
    // Drops the listeners too and zeroes the count, so the next Quit is a first one again.
    State() = AppState{};
}

} // namespace engine
