#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

// Base of the game's scene managers and views: one instance per type, found on first use
// among the loaded scenes' objects (inactive ones included) and cached until it is destroyed.
// No duplicate check, nothing created when none exists, no survival of scene changes of its own.
// A miss is remembered until what the scenes hold changes, so asking every frame for a manager that is
// not loaded costs no scan.
template <class T> class MonoManager : public engine::Component {
public:
    // The live instance, or nullptr when no object of type T is loaded.
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
        if (scenes == nullptr) return nullptr;
        const std::uint64_t version = engine::SceneObject::MembershipVersion();
        if (missedIn == scenes && missedAt == version) return nullptr;
        T* found = scenes->FindObjectOfType<T>(engine::IncludeInactive::Yes);
        instance = engine::Handle<T>(found);
        missedIn = found == nullptr ? scenes : nullptr;
        missedAt = version;
        return found;
    }

private:
    static inline engine::Handle<T> instance;
    static inline const engine::SceneManager* missedIn = nullptr;
    static inline std::uint64_t missedAt = 0;
};
