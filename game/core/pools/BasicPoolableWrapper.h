#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/core/pools/IPoolable.h"

// Makes a plain object poolable: shown while handed out, hidden while idle.
class BasicPoolableWrapper : public engine::Component, public IPoolable {
public:
    int InitalCapacity() const override { return initalCapacity; }
    int MaxAmount() const override { return maxAmount; }
    const std::string& Key() const override { return key; }
    void SetKey(std::string value) override { key = std::move(value); }
    float TimeToDie() const override { return timeToDie; }
    void SetTimeToDie(float value) override { timeToDie = value; }

    void OnGet() override;
    void OnReleased() override;
    void OnCreated() override {}

    // Moves the object back under the pooler so it outlives what it was attached to.
    void Notify() override;

    int initalCapacity = 10;
    int maxAmount = 400;
    std::string key;
    float timeToDie = 0.0f;
};
