#include "engine/scene/Object.h"

namespace engine {

Object::Object() {
    ObjectRegistry::Instance().Register(*this);
}

Object::~Object() {
    ObjectRegistry::Instance().Unregister(*this);
}

void ObjectRegistry::Register(Object& o) {
    std::uint32_t slot = 0;
    if (!freeSlots.empty()) {
        slot = freeSlots.back();
        freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(entries.size());
        entries.emplace_back();
    }
    entries[slot].object = &o;
    o.slot = slot;
    o.generation = entries[slot].generation;
}

void ObjectRegistry::Unregister(Object& o) {
    if (o.slot == 0 || o.slot >= entries.size() || entries[o.slot].object != &o) return;
    Entry& e = entries[o.slot];
    e.object = nullptr;
    // A new generation for the next object in this slot; 0 stays unused so a null handle
    // never matches.
    if (++e.generation == 0) e.generation = 1;
    freeSlots.push_back(o.slot);
}

} // namespace engine
