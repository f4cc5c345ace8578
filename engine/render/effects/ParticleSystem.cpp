/*
 * Simulates particles behind a small playback state machine. Update turns scaled clock time into a
 * step for Simulate, which ages and moves the live particles and then emits new ones from the rate
 * and the bursts; CheckFinished then decides whether the run is over. Stopping, clearing and
 * replacing particles end in CheckFinished too, so the stopped signal can be raised inside those
 * calls. The wasAlive flag links these paths: playing or adding particles sets it, finishing or
 * disabling clears it, and the signal needs it set.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
// A cycle must have a positive length so that each full pass in Simulate uses up time.
constexpr float MinDuration = 0.05f;
constexpr Vector3 Gravity{0.0f, -9.81f, 0.0f};

float ScaledClock() {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    return loop ? loop->TimeSinceStart() : 0.0f;
}

float NonNegative(float value, float fallback) {
    return std::isfinite(value) ? std::max(0.0f, value) : fallback;
}
} // namespace

void ParticleSystem::SetDuration(float seconds) {
    duration = std::isfinite(seconds) ? std::max(MinDuration, seconds) : duration;
}
void ParticleSystem::SetStartLifetime(float seconds) {
    startLifetime = NonNegative(seconds, startLifetime);
}
void ParticleSystem::SetSimulationSpeed(float value) {
    simulationSpeed = NonNegative(value, simulationSpeed);
}
void ParticleSystem::SetRateOverTime(float perSecond) {
    rateOverTime = NonNegative(perSecond, rateOverTime);
}
void ParticleSystem::SetShapeAngle(float degrees) {
    shapeAngle = std::isfinite(degrees) ? Mathf::Clamp(degrees, 0.0f, 90.0f) : shapeAngle;
}

void ParticleSystem::SetMaxParticles(int value) {
    maxParticles = std::max(0, value);
    // Particles are appended at the back and removal keeps their order, so shrinking drops the
    // newest ones.
    if (static_cast<int>(particles.size()) > maxParticles)
        particles.resize(static_cast<std::size_t>(maxParticles));
}

std::vector<ParticleSystem*> ParticleSystem::Targets(WithChildren children) {
    if (children == WithChildren::No) return {this};
    // Inactive objects are included so that Stop, Pause and Clear reach them; Play filters them
    // out itself.
    std::vector<ParticleSystem*> all = Owner().GetComponentsInChildren<ParticleSystem>(IncludeInactive::Yes);
    // The list starts with this object's systems; make sure this one is first.
    std::erase(all, this);
    all.insert(all.begin(), this);
    return all;
}

void ParticleSystem::Play(WithChildren children) {
    for (ParticleSystem* system : Targets(children))
        if (system->IsActiveAndEnabled()) system->PlaySelf();
}

void ParticleSystem::PlaySelf() {
    // Playing again does not restart a running cycle. From Paused, the reset below is skipped, so
    // the cycle time, the emission debt and the random sequence carry on.
    if (state == State::Playing) return;
    lastClock = ScaledClock();
    if (state == State::Stopped) {
        time = 0.0f;
        cycleEnded = false;
        emissionDebt = 0.0f;
        random.Seed(randomSeed);
    }
    state = State::Playing;
    wasAlive = true;
}

void ParticleSystem::Stop(WithChildren children, ParticleStopBehavior behavior) {
    for (ParticleSystem* system : Targets(children))
        system->StopSelf(behavior);
}

void ParticleSystem::StopSelf(ParticleStopBehavior behavior) {
    state = State::Stopped;
    time = 0.0f;
    cycleEnded = false;
    emissionDebt = 0.0f;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) particles.clear();
    // Runs after the state change because only a stopped system can finish. If particles are still
    // alive nothing happens yet, and a later Update finishes the run when the last one dies.
    CheckFinished();
}

void ParticleSystem::Pause(WithChildren children) {
    // A stopped system is left alone, so its remaining particles keep moving and aging.
    for (ParticleSystem* system : Targets(children))
        if (system->state == State::Playing) system->state = State::Paused;
}

void ParticleSystem::Clear(WithChildren children) {
    for (ParticleSystem* system : Targets(children)) {
        system->particles.clear();
        system->CheckFinished();
    }
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i)
        EmitOne();
    // Lets a system that was never played finish as well, once the particles emitted here are
    // gone.
    if (count > 0) wasAlive = true;
}

bool ParticleSystem::IsEmitting() const {
    return state == State::Playing && !cycleEnded && emissionEnabled;
}

bool ParticleSystem::IsAlive(WithChildren children) const {
    if (state == State::Playing || state == State::Paused || !particles.empty()) return true;
    if (children == WithChildren::No) return false;
    // The list already covers the whole subtree, so each system is asked only about itself instead
    // of searching its own children again.
    for (const ParticleSystem* system : Owner().GetComponentsInChildren<ParticleSystem>(IncludeInactive::Yes))
        if (system != this && system->IsAlive(WithChildren::No)) return true;
    return false;
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
    const std::size_t n = std::min(out.size(), particles.size());
    std::copy_n(particles.begin(), n, out.begin());
    return static_cast<int>(n);
}

void ParticleSystem::SetParticles(std::span<const Particle> values) {
    particles.clear();
    for (const Particle& p : values) {
        if (static_cast<int>(particles.size()) >= maxParticles) break;
        if (p.remainingLifetime > 0.0f) particles.push_back(p);
    }
    if (!particles.empty()) wasAlive = true;
    // Replacing the particles with none can finish a stopped system right here.
    CheckFinished();
}

void ParticleSystem::OnEnable() {
    lastClock = ScaledClock();
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    // Silent: a pool deactivating its effect is not the effect finishing.
    state = State::Stopped;
    time = 0.0f;
    cycleEnded = false;
    emissionDebt = 0.0f;
    particles.clear();
    // With the flag cleared, a later Clear or Update cannot raise the signal for the run that was
    // cut off.
    wasAlive = false;
}

void ParticleSystem::Update() {
    const float now = ScaledClock();
    const float elapsed = std::max(0.0f, now - lastClock);
    lastClock = now;
    // Returns only after lastClock has moved on, so the paused time is not simulated in one jump
    // on resuming.
    if (state == State::Paused) return;
    Simulate(elapsed * simulationSpeed);
    CheckFinished();
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;

    const Vector3 pull = Gravity * gravityModifier;
    // Runs in the stopped state too, so leftovers die naturally. Velocity changes before position:
    // at gravity modifier 1 and a 0.1 second step, a resting particle reaches -0.981 on y and
    // moves by -0.0981. Particles emitted further down are not moved until the next step.
    for (Particle& p : particles) {
        p.remainingLifetime -= seconds;
        p.velocity += pull * seconds;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles, [](const Particle& p) { return p.remainingLifetime <= 0.0f; });

    if (state != State::Playing || cycleEnded) return;

    // Walk the cycle window [time, time + seconds), wrapping when looping.
    float left = seconds;
    // One long step may cross several cycles. With a looping duration of 5, a time of 4.5 and a
    // step of 1, the windows are [4.5, 5) and then [0, 0.5), so bursts at the start of the cycle
    // fire again.
    while (left > 0.0f) {
        const float end = std::min(duration, time + left);
        const float window = end - time;
        if (emissionEnabled) {
            // The fraction carries over so that low rates still emit at short steps. At 10 per
            // second and 0.016 seconds, each step owes 0.16; the seventh reaches 1.12, emits one
            // particle and keeps 0.12.
            emissionDebt += rateOverTime * window;
            const int owed = static_cast<int>(std::floor(emissionDebt));
            emissionDebt -= static_cast<float>(owed);
            for (int i = 0; i < owed; ++i)
                EmitOne();
            // The half-open window makes a burst on the border of two steps fire once. A burst
            // time equal to the duration lies outside the cycle.
            for (const ParticleBurst& burst : bursts)
                if (burst.time >= time && burst.time < end)
                    for (int i = 0; i < burst.count; ++i)
                        EmitOne();
        }
        left -= window;
        time = end;
        if (time < duration) break;
        if (!loop) {
            // The state stays Playing while particles remain; CheckFinished turns it into Stopped
            // after the last one dies.
            cycleEnded = true;
            break;
        }
        time = 0.0f;
        if (window <= 0.0f) break; // guards against a stuck loop on float rounding
    }
}

void ParticleSystem::EmitOne() {
    // At the cap the particle is skipped before any random number is drawn, so the sequence does
    // not advance for it.
    if (static_cast<int>(particles.size()) >= maxParticles) return;

    // A direction inside the cone around +Z, uniform over the cone's cap.
    const float cosMax = std::cos(shapeAngle * Mathf::Deg2Rad);
    // Drawing the cosine, not the angle, gives the even spread, since a cap's area grows linearly
    // with it. At 25 degrees the range is about 0.906 to 1; at 0 each direction is straight ahead.
    const float cosTheta = random.Range(cosMax, 1.0f);
    const float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    const float phi = random.Range(0.0f, 2.0f * Mathf::Pi);
    Vector3 direction{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};

    Particle p;
    // World particles take the transform's position and rotation once, at birth, and do not follow
    // it afterwards.
    if (simulationSpace == ParticleSimulationSpace::World) {
        p.position = GetTransform().Position();
        direction = GetTransform().TransformDirection(direction);
    }
    p.velocity = direction * startSpeed;
    p.remainingLifetime = startLifetime;
    p.startLifetime = startLifetime;
    p.size = startSize;
    p.color = startColor;
    if (p.remainingLifetime > 0.0f) particles.push_back(p);
}

// Ends a run when no particles are left: first a playing system past its cycle becomes stopped,
// then a stopped system that was alive reports it.
void ParticleSystem::CheckFinished() {
    if (!particles.empty()) return;
    if (state == State::Playing && cycleEnded) {
        state = State::Stopped;
        time = 0.0f;
        cycleEnded = false;
    }
    if (state != State::Stopped || !wasAlive) return;
    // Cleared before the signal, so a handler that calls Stop or Clear does not raise it a second
    // time.
    wasAlive = false;
    // Handlers run before the stop action, while the object has not yet been disabled or destroyed
    // by it.
    stopped.Emit();
    switch (stopAction) {
    case ParticleStopAction::None:
        break;
    case ParticleStopAction::Disable:
        Owner().SetActive(false);
        break;
    case ParticleStopAction::Destroy:
        Owner().Destroy();
        break;
    }
}

} // namespace engine
