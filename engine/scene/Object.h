#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

// Base of everything a Handle can point to (scene objects, components, scenes).
// Registered in the ObjectRegistry for its whole life; non-copyable and non-movable.
class Object {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the moment Destroy is requested; the memory is freed at the end of the frame.
    bool IsDestroyed() const { return destroyed; }

protected:
    Object();

private:
    friend class ObjectRegistry;
    friend class SceneRuntime;
    friend class Scene;
    friend class SceneObject;
    friend class Component;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    bool destroyed = false;
};

// Maps handle slots to live objects. One per process; outlives every scene.
// A slot's generation changes when its object is destroyed, so old handles read empty.
class ObjectRegistry {
public:
    // Inline: every handle resolves through it.
    static ObjectRegistry& Instance() {
        static ObjectRegistry registry;
        return registry;
    }

    Object* Resolve(std::uint32_t slot, std::uint32_t generation) const {
        if (slot == 0 || slot >= entries.size()) return nullptr;
        const Entry& e = entries[slot];
        return e.generation == generation && e.object != nullptr && !e.object->destroyed ? e.object : nullptr;
    }
    std::uint32_t SlotOf(const Object& o) const { return o.slot; }
    std::uint32_t GenerationOf(const Object& o) const { return o.generation; }
    std::size_t LiveCount() const { return entries.size() - 1 - freeSlots.size(); }

private:
    friend class Object;
    void Register(Object& o);
    void Unregister(Object& o);
    struct Entry {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    std::vector<Entry> entries = std::vector<Entry>(1); // slot 0 is the null slot
    std::vector<std::uint32_t> freeSlots;
};

// A generation-checked weak reference. Get() is nullptr once the object is destroyed
// (from the Destroy request on). Resolve it each time it is used; never keep the pointer
// across a frame or a co_await.
template <class T> class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(const T* object) {
        if (object) {
            slot = ObjectRegistry::Instance().SlotOf(*object);
            generation = ObjectRegistry::Instance().GenerationOf(*object);
        }
    }
    Handle(const T& object) : Handle(&object) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other)
        : slot(other.slot), generation(other.generation) {}

    T* Get() const {
        // The slot was filled from a T, so the downcast is exact.
        return static_cast<T*>(ObjectRegistry::Instance().Resolve(slot, generation));
    }
    T* operator->() const; // Require: a null or destroyed handle is a programming error
    // Needs no downcast, so it also works where T is only forward-declared.
    explicit operator bool() const { return ObjectRegistry::Instance().Resolve(slot, generation) != nullptr; }
    void Reset() { slot = generation = 0; }
    bool IsNull() const { return slot == 0; } // never set (not the same as destroyed)
    friend bool operator==(const Handle& a, const Handle& b) {
        return a.slot == b.slot && a.generation == b.generation;
    }

private:
    template <class U> friend class Handle;
    std::uint32_t slot = 0; // 0 means null
    std::uint32_t generation = 0;
};

} // namespace engine

#include "engine/core/Require.h"

template <class T> T* engine::Handle<T>::operator->() const {
    T* object = Get();
    Require(object != nullptr, "Handle dereferenced after its object was destroyed or never set");
    return object;
}
