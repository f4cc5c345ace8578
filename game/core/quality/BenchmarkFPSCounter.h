#pragma once

#include "engine/scene/Component.h"

// Frames per second over real-time intervals of updateInterval seconds. Nothing in the game
// reads it; it stays in the benchmark scene for inspection.
class BenchmarkFPSCounter : public engine::Component {
public:
    float updateInterval = 0.5f; // seconds of real time between readings

    float CurrentFPS() const { return fps; }

protected:
    void Start() override;
    void Update() override;

private:
    double lastInterval = 0.0; // real time of the last reading
    int frames = 0;
    float fps = 0.0f;
};
