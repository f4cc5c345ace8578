#pragma once

// The battle-support systems the battle calls, until the issues that build them land. Each is
// the least the battle needs and answers as if the system were switched off.

// FIXME(stand-in): the helper turret issue replaces this with HelperSystemManager.
class HelperSystemStandIn {
public:
    static bool AreHelpersAvailable() { return false; }
    static void Initialize() {}
};
