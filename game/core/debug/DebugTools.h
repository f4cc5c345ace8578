#pragma once

// Debug mode as the developer tools read it: the saved debug record's switch (DebugData in
// "debug_data", changed only through DataManager.ToggleDebugMode, which saves and quits, so one
// value holds for the whole run). Off while no DataManager is loaded.
class DebugTools {
public:
    static bool IsDebugModeOn();
    // The same, for an action that changes saved state: off is logged with the action's name.
    static bool AllowsSavedStateChange(const char* action);
};
