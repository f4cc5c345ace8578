#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class RuntimePlatform { Editor, Android, IPhonePlayer, LinuxPlayer };

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

const char* RuntimePlatformName(RuntimePlatform platform);

// Process-wide application facts. Everything here is settable so tests can pose as any platform;
// a quit request is only recorded, the runner decides when to exit.
class Application {
public:
    static const std::string& Version();
    static void SetVersion(std::string version);

    static RuntimePlatform Platform();
    static void SetPlatform(RuntimePlatform platform);
    static bool IsEditor() { return Platform() == RuntimePlatform::Editor; }
    static bool IsMobilePlatform();

    static NetworkReachability InternetReachability();
    static void SetInternetReachability(NetworkReachability reachability);

    // Quit
    static void Quit();
    static bool IsQuitRequested();
    static int QuitCount();
    static void AddQuitListener(std::function<void()> listener);

    // Frame rate asked for by the game; -1 means the platform default.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Back to the defaults (editor, "0.1.0", reachable, no quit); for test fixtures.
    static void Reset();
};

} // namespace engine
