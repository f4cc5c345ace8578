#pragma once

namespace engine {
class Quenkit;
class PrefsStore;
} // namespace engine

// Where the game finds the platform services the runner (or a test) registered.
// With nothing registered, a headless SDK and an in-memory store keep the game running.
// Registered services are not owned and must outlive their use.
class GameServices {
public:
    static engine::Quenkit& Sdk();
    static void SetSdk(engine::Quenkit* sdk);

    static engine::PrefsStore& Prefs();
    static void SetPrefs(engine::PrefsStore* prefs);

    // Drops the registrations and the fallbacks' state (test fixtures).
    static void Reset();
};
