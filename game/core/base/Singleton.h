#pragma once

#include <mutex>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneManager.h"
#include "game/core/base/TypeName.h"

// Second scene-singleton base: the lookup runs under a lock and finds the first *active*
// component of type T; several active ones are reported with a warning.
template <class T> class Singleton : public engine::Component {
public:
    static T* instance() {
        std::lock_guard<std::mutex> guard(lock);
        if (T* cached = cache.Get()) return cached;
        engine::SceneManager* scenes = engine::SceneManager::TryCurrent();
        if (scenes == nullptr) return nullptr;
        auto found = scenes->FindObjectsOfType<T>(engine::IncludeInactive::No);
        if (found.empty()) {
            cache.Reset();
            return nullptr;
        }
        cache = engine::Handle<T>(found.front());
        if (found.size() > 1)
            engine::Log::Warning("Il y a plusieurs managers du meme type sur la scène : " + TypeNameOf<T>());
        return found.front();
    }

    // Sets the active state of the instance's object; nothing happens when there is none.
    static void SetActive(bool active) {
        if (T* t = instance()) t->Owner().SetActive(active);
    }

    // Set once the application was asked to quit; no lookup depends on it.
    static bool IsQuitting() { return engine::Application::IsQuitRequested(); }

protected:
    Singleton() = default;
    virtual void OnDestroySpecific() {}
    void OnDestroy() override { OnDestroySpecific(); }

private:
    static inline std::mutex lock;
    static inline engine::Handle<T> cache;
};
