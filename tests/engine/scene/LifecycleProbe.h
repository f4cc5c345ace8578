#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// Records every lifecycle call as "<label>:<callback>" into a shared log; hooks let a test act
// from inside a callback.
class LifecycleProbe : public engine::Component {
public:
    std::vector<std::string>* log = nullptr;
    std::string label = "p";
    int value = 0; // set by builders; Awake records what it saw
    int valueSeenInAwake = -1;
    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;
    std::function<void()> onEnable;
    std::function<void()> onAwake;
    bool throwInUpdate = false;
    bool recordFixed = false; // most tests step at 1/60 s and do not follow fixed steps

    int updates = 0;

protected:
    void Awake() override {
        valueSeenInAwake = value;
        Record("awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override {
        Record("enable");
        if (onEnable) onEnable();
    }
    void Start() override { Record("start"); }
    void Update() override {
        ++updates;
        Record("update");
        if (throwInUpdate) throw std::runtime_error("update failed");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Record("late"); }
    void FixedUpdate() override {
        if (recordFixed) Record("fixed");
        if (onFixedUpdate) onFixedUpdate();
    }
    void OnDisable() override { Record("disable"); }
    void OnDestroy() override { Record("destroy"); }

private:
    void Record(const char* what) {
        if (log) log->push_back(label + ":" + what);
    }
};

// Overrides Update only: the per-frame passes must skip it for LateUpdate and FixedUpdate.
class UpdateOnly : public engine::Component {
public:
    int updates = 0;

protected:
    void Update() override { ++updates; }
};
