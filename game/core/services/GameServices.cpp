#include "game/core/services/GameServices.h"

#include <memory>

#include "engine/prefs/MemoryPrefsStore.h"
#include "engine/sdk/HeadlessQuenkit.h"

namespace {
struct Registry {
    engine::Quenkit* sdk = nullptr;
    engine::PrefsStore* prefs = nullptr;
    std::unique_ptr<engine::HeadlessQuenkit> fallbackSdk;
    std::unique_ptr<engine::MemoryPrefsStore> fallbackPrefs;
};

Registry& State() {
    static Registry registry;
    return registry;
}
} // namespace

engine::Quenkit& GameServices::Sdk() {
    auto& s = State();
    if (s.sdk) return *s.sdk;
    if (!s.fallbackSdk) s.fallbackSdk = std::make_unique<engine::HeadlessQuenkit>();
    return *s.fallbackSdk;
}

void GameServices::SetSdk(engine::Quenkit* sdk) { State().sdk = sdk; }

engine::PrefsStore& GameServices::Prefs() {
    auto& s = State();
    if (s.prefs) return *s.prefs;
    if (!s.fallbackPrefs) s.fallbackPrefs = std::make_unique<engine::MemoryPrefsStore>();
    return *s.fallbackPrefs;
}

void GameServices::SetPrefs(engine::PrefsStore* prefs) { State().prefs = prefs; }

void GameServices::Reset() { State() = Registry{}; }
