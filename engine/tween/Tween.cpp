/*
 * Carries out the calls made on tween handles. Each call looks up the TweenRecord for its id
 * through TweenAccess::Find; simple settings and queries then touch the record's fields directly,
 * while Kill, Complete, Restart, Goto and From are passed on to TweenAccess. Records are looked up
 * afresh on each call and no pointer to one is kept in a handle, so a handle may outlive its
 * tween.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Require.h"
#include "engine/tween/TweenInternal.h"

namespace engine {

namespace detail {

void SetTweenDelay(TweenId id, float seconds) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        TweenAccess::RequireNotStarted(*r, "A delay");
        Require(seconds >= 0.0f, "A delay must not be negative");
        r->delay = seconds;
    }
}

void SetTweenLoops(TweenId id, int count, LoopType type) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        TweenAccess::RequireNotStarted(*r, "Loops");
        Require(count >= -1, "Loop count must be -1 (forever) or more");
        // Zero is accepted and means a single pass: 0 becomes 1, 3 stays 3 and -1 stays endless.
        // Anything below -1 fails the check above.
        r->loops = count == 0 ? 1 : count;
        r->loopType = type;
    }
}

void SetTweenTimeMode(TweenId id, TimeMode mode) {
    if (TweenRecord* r = TweenAccess::Find(id)) r->timeMode = mode;
}

void SetTweenTimeScale(TweenId id, float scale) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        Require(scale >= 0.0f, "A tween's time scale must not be negative");
        // A nested tween has no clock of its own to scale. Set the scale on the sequence instead.
        Require(r->parent == nullptr, "A tween in a sequence runs on the sequence's time");
        r->timeScale = scale;
    }
}

void SetTweenAutoKill(TweenId id, AutoKill autoKill) {
    if (TweenRecord* r = TweenAccess::Find(id)) r->autoKill = autoKill;
}

void SetTweenTarget(TweenId id, const void* key, const Object* link) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        r->targetKey = key;
        // The key is replaced but the link is added, so changing the target keeps earlier
        // bindings. A target that is not an Object arrives with a null link and changes only the
        // grouping.
        if (link != nullptr) r->AddLink(*link);
    }
}

void SetTweenLink(TweenId id, const Object& owner) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        r->AddLink(owner);
    }
}

void SetTweenName(TweenId id, std::string name) {
    if (TweenRecord* r = TweenAccess::Find(id)) r->name = std::move(name);
}

void SetTweenCallback(TweenId id, TweenCallback which, std::function<void()> callback) {
    TweenRecord* r = TweenAccess::Find(id);
    if (r == nullptr) return;
    switch (which) {
    case TweenCallback::Start:
        r->onStart = std::move(callback);
        break;
    case TweenCallback::Update:
        r->onUpdate = std::move(callback);
        break;
    case TweenCallback::StepComplete:
        r->onStepComplete = std::move(callback);
        break;
    case TweenCallback::Complete:
        r->onComplete = std::move(callback);
        break;
    case TweenCallback::Kill:
        r->onKill = std::move(callback);
        break;
    }
}

void SetTweenFromValue(TweenId id, ValueKind kind, const TweenValue& value) {
    TweenAccess::From(id, &value, kind);
}

} // namespace detail

using detail::TweenAccess;
using detail::TweenRecord;

// State

bool TweenHandle::IsActive() const {
    return TweenAccess::Find(id) != nullptr;
}

bool TweenHandle::IsPlaying() const {
    TweenRecord* r = TweenAccess::Find(id);
    // Root runs before r is tested, so it must accept null. The test of r comes first in the
    // condition below, which keeps root from being read for a stale id. For a nested tween the
    // playing flag that counts is the root's, not its own.
    TweenRecord* root = TweenAccess::Root(r);
    return r != nullptr && !r->complete && root->playing && !root->complete;
}

bool TweenHandle::IsComplete() const {
    TweenRecord* r = TweenAccess::Find(id);
    return r != nullptr && r->complete;
}

bool TweenHandle::IsNested() const {
    TweenRecord* r = TweenAccess::Find(id);
    return r != nullptr && r->parent != nullptr;
}

float TweenHandle::Elapsed() const {
    TweenRecord* r = TweenAccess::Find(id);
    return r != nullptr ? static_cast<float>(r->position) : 0.0f;
}

float TweenHandle::Duration() const {
    TweenRecord* r = TweenAccess::Find(id);
    return r != nullptr ? static_cast<float>(r->duration) : 0.0f;
}

int TweenHandle::CompletedLoops() const {
    TweenRecord* r = TweenAccess::Find(id);
    return r != nullptr ? static_cast<int>(r->completedLoops) : 0;
}

// Control

void TweenHandle::Kill(engine::Complete complete) {
    TweenAccess::Kill(id, complete);
}
void TweenHandle::Complete() {
    TweenAccess::Complete(id);
}

void TweenHandle::Pause() {
    TweenRecord* r = TweenAccess::Find(id);
    // A nested tween's own flag is left alone, since IsPlaying reads the flag of its root.
    if (r != nullptr && r->parent == nullptr) r->playing = false;
}

void TweenHandle::Play() {
    TweenRecord* r = TweenAccess::Find(id);
    // Only sets the flag. A finished tween kept by AutoKill::No still has complete set, so
    // IsPlaying stays false until it is rewound, for example by Restart.
    if (r != nullptr && r->parent == nullptr) r->playing = true;
}

void TweenHandle::Restart() {
    TweenAccess::Restart(id);
}
void TweenHandle::Goto(float seconds, AndPlay andPlay) {
    TweenAccess::Goto(id, seconds, andPlay);
}

// Tween settings

Tween& Tween::SetEase(Ease ease) {
    // Fills in the curve's own default, so OutBack gets 1.70158 and the elastic curves get 1. The
    // period 0 selects the default period.
    return SetEase(ease, DefaultEaseParameter(ease), 0.0f);
}

Tween& Tween::SetEase(Ease ease, float parameter) {
    return SetEase(ease, parameter, 0.0f);
}

Tween& Tween::SetEase(Ease ease, float amplitude, float period) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        Require(r->kind == detail::RecordKind::Tweener, "A sequence has no ease of its own");
        r->ease = ease;
        r->easeParameter = amplitude;
        r->easePeriod = period;
        // Drops a curve given earlier to SetEaseCurve, so it does not linger beside the named
        // ease.
        r->easeCurve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEaseCurve(std::function<float(float)> curve) {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        Require(r->kind == detail::RecordKind::Tweener, "A sequence has no ease of its own");
        // The named ease and its parameters stay in the record. A later SetEase replaces them and
        // clears this curve.
        r->easeCurve = std::move(curve);
    }
    return *this;
}

Tween& Tween::SetRelative() {
    if (TweenRecord* r = TweenAccess::Find(id)) {
        // Checks startupDone directly, unlike delay and loops, which go through RequireNotStarted.
        Require(!r->startupDone, "Relative must be set before the tween starts");
        r->relative = true;
    }
    return *this;
}

Tween& Tween::From() {
    // The null value asks for the form that plays back to the value found now. No value goes with
    // it, so the kind passed here describes nothing.
    TweenAccess::From(id, nullptr, detail::ValueKind::Float);
    return *this;
}

} // namespace engine
