#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/events/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

// One live particle, in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity; // units per second
    float remainingLifetime = 0.0f;
    float startLifetime = 0.0f;
    float size = 1.0f;
    Color color = Color::White();
};

// A number of particles emitted at a moment of each cycle.
struct ParticleBurst {
    float time = 0.0f; // seconds into the cycle
    int count = 0;
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };
// What the system does to its object once it has stopped and its last particle died.
enum class ParticleStopAction { None, Disable, Destroy };
enum class WithChildren { No, Yes };

// A particle system as state: it emits, moves and ages particles with the frame loop's scaled
// time (times SimulationSpeed), and its live particles can be read and written. Nothing is drawn.
//
// Lifecycle: enabling the object plays the system when PlayOnAwake is set; disabling it stops
// and clears it. A non-looping system stops emitting after Duration and stops playing when its
// last particle dies; then, and also when a stopped system's last particle dies, Stopped() is
// raised and the stop action runs. Play, Stop, Pause and Clear act on the systems of the child
// objects too unless asked not to.
//
// Emission draws directions from the system's own generator, seeded by RandomSeed at each
// Play from the stopped state, so a replay repeats itself and the engine's global sequence
// is not disturbed.
class ParticleSystem : public Component {
public:
    ParticleSystem() = default;

    // Main
    float Duration() const { return duration; }
    void SetDuration(float seconds); // at least 0.05
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float StartLifetime() const { return startLifetime; }
    void SetStartLifetime(float seconds); // at least 0
    float StartSpeed() const { return startSpeed; }
    void SetStartSpeed(float unitsPerSecond) { startSpeed = unitsPerSecond; }
    float StartSize() const { return startSize; }
    void SetStartSize(float value) { startSize = value; }
    Color StartColor() const { return startColor; }
    void SetStartColor(Color value) { startColor = value; }
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float value) { gravityModifier = value; }
    int MaxParticles() const { return maxParticles; }
    void SetMaxParticles(int value); // at least 0; extra live particles are dropped
    ParticleSimulationSpace SimulationSpace() const { return simulationSpace; }
    void SetSimulationSpace(ParticleSimulationSpace value) { simulationSpace = value; }
    float SimulationSpeed() const { return simulationSpeed; }
    void SetSimulationSpeed(float value); // at least 0
    bool PlayOnAwake() const { return playOnAwake; }
    void SetPlayOnAwake(bool value) { playOnAwake = value; }
    ParticleStopAction StopAction() const { return stopAction; }
    void SetStopAction(ParticleStopAction value) { stopAction = value; }
    std::uint32_t RandomSeed() const { return randomSeed; }
    void SetRandomSeed(std::uint32_t seed) { randomSeed = seed; }

    // Emission
    bool IsEmissionEnabled() const { return emissionEnabled; }
    void SetEmissionEnabled(bool value) { emissionEnabled = value; }
    float RateOverTime() const { return rateOverTime; } // particles per second
    void SetRateOverTime(float perSecond);              // at least 0
    std::span<const ParticleBurst> Bursts() const { return bursts; }
    void SetBursts(std::vector<ParticleBurst> value) { bursts = std::move(value); }

    // Shape: particles start at the system's origin and fly along its forward axis, spread
    // in a cone of this half angle.
    float ShapeAngle() const { return shapeAngle; }
    void SetShapeAngle(float degrees); // clamped to [0, 90]

    // Texture-sheet animation (a quality switch; state only)
    bool IsTextureSheetAnimationEnabled() const { return textureSheetAnimation; }
    void SetTextureSheetAnimationEnabled(bool value) { textureSheetAnimation = value; }

    // Playback
    void Play(WithChildren children = WithChildren::Yes);
    void Stop(WithChildren children = WithChildren::Yes,
              ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
    void Pause(WithChildren children = WithChildren::Yes);
    void Clear(WithChildren children = WithChildren::Yes);
    // Emits count particles at once, whatever the playback state.
    void Emit(int count);

    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }
    bool IsStopped() const { return state == State::Stopped; }
    bool IsEmitting() const;
    // Playing, or holding live particles (in this system or, with children, below it).
    bool IsAlive(WithChildren children = WithChildren::Yes) const;
    float Time() const { return time; } // seconds into the current cycle
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // Live particles. GetParticles copies up to out.size() of them and returns how many;
    // SetParticles replaces them all (up to MaxParticles; those with no lifetime left are dropped).
    int GetParticles(std::span<Particle> out) const;
    void SetParticles(std::span<const Particle> values);
    std::span<const Particle> Particles() const { return particles; }

    // Raised when the system has stopped and its last particle died.
    Signal<>& Stopped() { return stopped; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Playing, Paused };

    std::vector<ParticleSystem*> Targets(WithChildren children);
    void PlaySelf();
    void StopSelf(ParticleStopBehavior behavior);
    void Simulate(float seconds);
    void EmitOne();
    void CheckFinished();

    float duration = 5.0f;
    bool loop = true;
    float startLifetime = 5.0f;
    float startSpeed = 5.0f;
    float startSize = 1.0f;
    Color startColor = Color::White();
    float gravityModifier = 0.0f;
    int maxParticles = 1000;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
    float simulationSpeed = 1.0f;
    bool playOnAwake = true;
    ParticleStopAction stopAction = ParticleStopAction::None;
    std::uint32_t randomSeed = 1;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::vector<ParticleBurst> bursts;
    float shapeAngle = 25.0f;
    bool textureSheetAnimation = false;

    State state = State::Stopped;
    float time = 0.0f;
    bool cycleEnded = false;   // a non-looping system past its duration
    float emissionDebt = 0.0f; // fractional particles owed by the rate
    bool wasAlive = false;     // for raising Stopped once per run
    std::vector<Particle> particles;
    RandomGenerator random{1};
    float lastClock = 0.0f; // scaled clock reading the simulation is current at
    Signal<> stopped;
};

} // namespace engine
