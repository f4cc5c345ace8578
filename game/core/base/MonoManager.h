#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"

// Base of the game's scene managers and views: one instance per type, found on first use
// among the loaded scenes' objects (inactive ones included) and cached until it is destroyed.
// No duplicate check, nothing created when none exists, no survival of scene changes of its own.
template <class T> class MonoManager : public engine::Component {
public:
    // The live instance, or nullptr when no object of type T is loaded.
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
        T* found = scenes ? scenes->FindObjectOfType<T>(engine::IncludeInactive::Yes) : nullptr;
        instance = engine::Handle<T>(found);
        return found;
    }

private:
    static inline engine::Handle<T> instance;
};
