/*
 * Runs layered state machines driven by parameters. Authoring calls fill the parameter list and
 * the layers, checking names with Require, so playback can rely on valid indices. Each Update
 * measures the time passed on the chosen clock, then StepLayer advances each layer in turn and
 * takes at most one transition. The layers share one set of parameters, so a trigger consumed by a
 * lower layer is already clear when a higher one is stepped in the same update. Names are matched
 * by hash throughout.
 */
#include "engine/render/effects/Animator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Require.h"
#include "engine/time/FrameLoop.h"

namespace engine {

namespace {
// An id made from a hash has no name to print, so warnings show the number after a # instead.
std::string Describe(const AnimatorId& id) {
    return id.Name().empty() ? Str("#", id.Hash()) : id.Name();
}

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "Float";
    case AnimatorParameterType::Int:
        return "Int";
    case AnimatorParameterType::Bool:
        return "Bool";
    case AnimatorParameterType::Trigger:
        return "Trigger";
    }
    return "?";
}
} // namespace

// Keeps the text beside the hash so that warnings can print it; lookups use the hash alone.
AnimatorId::AnimatorId(std::string_view stateOrParameter)
    : hash(Animator::StringToHash(stateOrParameter)), name(stateOrParameter) {}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: stable across runs and platforms.
    std::uint32_t h = 2166136261u;
    for (char c : name) {
        // The cast makes bytes above 127 hash alike whether char is signed or not; the unsigned
        // multiplication below wraps by definition.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

// Authoring

void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    // Taken before name is moved into the list. The check compares hashes, so two different names
    // with the same hash would also be refused, which keeps every later lookup unambiguous.
    const int hash = StringToHash(name);
    Require(std::none_of(parameters.begin(), parameters.end(),
                         [&](const Parameter& p) { return p.hash == hash; }),
            [&] { return "Animator parameter " + name + " is declared twice"; });
    parameters.push_back({std::move(name), hash, type, 0.0f, false});
}

// Grows the layer list on demand: asking for layer 2 on an empty animator creates 0, 1 and 2.
// Layers without states keep current at -1, and playback skips them. Growing may move the layers,
// so a Layer reference must not be held across a call with another index.
Animator::Layer& Animator::EditableLayer(int layer) {
    Require(layer >= 0 && layer < 32, "Animator layer out of range");
    if (static_cast<int>(layers.size()) <= layer) layers.resize(static_cast<std::size_t>(layer) + 1);
    return layers[static_cast<std::size_t>(layer)];
}

// The read-only counterpart of EditableLayer: an absent layer gives null instead of being created,
// so queries never change the animator.
const Animator::Layer* Animator::FindLayer(int layer) const {
    if (layer < 0 || layer >= static_cast<int>(layers.size())) return nullptr;
    return &layers[static_cast<std::size_t>(layer)];
}

int Animator::FindStateIndex(const Layer& layer, int hash) const {
    for (std::size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].hash == hash) return static_cast<int>(i);
    return -1;
}

void Animator::AddState(std::string name, float lengthSeconds, int layer, float stateSpeed) {
    // StepLayer divides by the length, so zero must never be stored; the finite test also keeps
    // out NaN and infinity.
    Require(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f,
            [&] { return "Animator state " + name + " needs a positive length"; });
    Layer& l = EditableLayer(layer);
    const int hash = StringToHash(name);
    Require(FindStateIndex(l, hash) < 0, [&] { return "Animator state " + name + " is added twice"; });
    l.states.push_back({std::move(name), hash, lengthSeconds, stateSpeed});
    // A negative defaultState marks a layer that had no states, so the state just added sits at
    // index 0 and starts playing from its beginning.
    if (l.defaultState < 0) {
        l.defaultState = 0;
        l.current = 0;
        l.normalizedTime = 0.0f;
    }
}

void Animator::SetStateLength(std::string_view name, float lengthSeconds, int layer) {
    Require(std::isfinite(lengthSeconds) && lengthSeconds > 0.0f, "Animator state length must be positive");
    Layer& l = EditableLayer(layer);
    const int index = FindStateIndex(l, StringToHash(name));
    Require(index >= 0, [&] { return Str("Animator has no state ", name); });
    // The normalized time is left alone, so a state half way through stays half way through and
    // only its pace changes from here on.
    l.states[static_cast<std::size_t>(index)].length = lengthSeconds;
}

void Animator::SetDefaultState(std::string_view name, int layer) {
    Layer& l = EditableLayer(layer);
    const int index = FindStateIndex(l, StringToHash(name));
    Require(index >= 0, [&] { return Str("Animator has no state ", name); });
    l.defaultState = index;
    // Also switches the layer to that state at once, dropping whatever it was playing.
    l.current = index;
    l.normalizedTime = 0.0f;
}

// States and parameters have to be added before the transitions that name them. States are not
// removed afterwards, so StepLayer can look up the target without checking for -1.
void Animator::AddTransition(AnimatorTransition transition, int layer) {
    Layer& l = EditableLayer(layer);
    Require(transition.from.empty() || FindStateIndex(l, StringToHash(transition.from)) >= 0,
            [&] { return "Animator transition from unknown state " + transition.from; });
    Require(FindStateIndex(l, StringToHash(transition.to)) >= 0,
            [&] { return "Animator transition to unknown state " + transition.to; });
    // With neither, the transition would pass its tests on every update.
    Require(!transition.conditions.empty() || transition.exitTime >= 0.0f,
            "Animator transition needs a condition or an exit time");
    for (const AnimatorCondition& c : transition.conditions)
        Require(HasParameter(AnimatorId(c.parameter)),
                [&] { return "Animator transition reads unknown parameter " + c.parameter; });
    l.transitions.push_back(std::move(transition));
}

bool Animator::HasState(std::string_view name, int layer) const {
    const Layer* l = FindLayer(layer);
    return l && FindStateIndex(*l, StringToHash(name)) >= 0;
}

bool Animator::HasParameter(AnimatorId id) const {
    return std::any_of(parameters.begin(), parameters.end(),
                       [&](const Parameter& p) { return p.hash == id.Hash(); });
}

// Parameters

int Animator::FindParameterIndex(const AnimatorId& id, AnimatorParameterType type,
                                 const char* operation) const {
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& p = parameters[i];
        // Hashes are unique in the list, so the first match settles the outcome, either as an
        // index or as a type warning.
        if (p.hash != id.Hash()) continue;
        // Bools and triggers read each other, as on the platform.
        const bool boolish =
            (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) &&
            (p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger);
        if (p.type == type || boolish) return static_cast<int>(i);
        Log::Warning(Str("Animator.", operation, " on ", Name(), ": parameter '", p.name, "' is a ",
                         TypeName(p.type), ", not a ", TypeName(type)));
        return -1;
    }
    Log::Warning(
        Str("Animator.", operation, " on ", Name(), ": parameter '", Describe(id), "' does not exist"));
    return -1;
}

// The pointer goes into the parameters vector, so it holds only until the next AddParameter;
// callers use it at once.
Animator::Parameter* Animator::FindParameter(const AnimatorId& id, AnimatorParameterType type,
                                             const char* operation) {
    const int index = FindParameterIndex(id, type, operation);
    return index < 0 ? nullptr : &parameters[static_cast<std::size_t>(index)];
}

const Animator::Parameter* Animator::FindParameter(const AnimatorId& id, AnimatorParameterType type,
                                                   const char* operation) const {
    const int index = FindParameterIndex(id, type, operation);
    return index < 0 ? nullptr : &parameters[static_cast<std::size_t>(index)];
}

void Animator::SetBool(AnimatorId id, bool value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Bool, "SetBool")) {
        // The lookup accepts bools and triggers alike, so the stored type decides which field
        // holds the value: trigger for a Trigger, number for a Bool.
        if (p->type == AnimatorParameterType::Trigger) {
            p->trigger = value;
        } else {
            p->number = value ? 1.0f : 0.0f;
        }
    }
}

bool Animator::GetBool(AnimatorId id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Bool, "GetBool");
    if (!p) return false;
    return p->type == AnimatorParameterType::Trigger ? p->trigger : p->number != 0.0f;
}

void Animator::SetInteger(AnimatorId id, int value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Int, "SetInteger"))
        p->number = static_cast<float>(value);
}

int Animator::GetInteger(AnimatorId id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Int, "GetInteger");
    return p ? static_cast<int>(p->number) : 0;
}

void Animator::SetFloat(AnimatorId id, float value) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Float, "SetFloat")) p->number = value;
}

float Animator::GetFloat(AnimatorId id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Float, "GetFloat");
    return p ? p->number : 0.0f;
}

void Animator::SetTrigger(AnimatorId id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, "SetTrigger")) {
        if (p->type == AnimatorParameterType::Trigger) {
            p->trigger = true;
        } else {
            // A Bool set this way stays true until it is reset, because StepLayer clears only
            // parameters declared as Trigger.
            p->number = 1.0f;
        }
    }
}

void Animator::ResetTrigger(AnimatorId id) {
    if (Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, "ResetTrigger")) {
        if (p->type == AnimatorParameterType::Trigger) {
            p->trigger = false;
        } else {
            p->number = 0.0f;
        }
    }
}

bool Animator::IsTriggerSet(AnimatorId id) const {
    const Parameter* p = FindParameter(id, AnimatorParameterType::Trigger, "IsTriggerSet");
    return p && (p->type == AnimatorParameterType::Trigger ? p->trigger : p->number != 0.0f);
}

// Playback

void Animator::Play(AnimatorId state, int layer, float normalizedTime) {
    const float start = std::isfinite(normalizedTime) ? normalizedTime : 0.0f;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        // Any negative layer searches them all, in index order; otherwise just the named layer is
        // tried.
        if (layer >= 0 && static_cast<int>(i) != layer) continue;
        Layer& l = layers[i];
        const int index = FindStateIndex(l, state.Hash());
        if (index < 0) continue;
        l.current = index;
        l.normalizedTime = start;
        return;
    }
    Log::Warning(Str("Animator.Play on ", Name(), ": state '", Describe(state), "' could not be found"));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    const Layer* l = FindLayer(layer);
    if (!l || l->current < 0) return {};
    const State& s = l->states[static_cast<std::size_t>(l->current)];
    return {s.name, s.hash, l->normalizedTime, s.length, s.speed};
}

const std::string& Animator::CurrentStateName(int layer) const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const std::string none;
    const Layer* l = FindLayer(layer);
    if (!l || l->current < 0) return none;
    return l->states[static_cast<std::size_t>(l->current)].name;
}

float Animator::NormalizedTime(int layer) const {
    const Layer* l = FindLayer(layer);
    return l ? l->normalizedTime : 0.0f;
}

bool Animator::IsInState(std::string_view name, int layer) const {
    const Layer* l = FindLayer(layer);
    return l && l->current >= 0 && l->states[static_cast<std::size_t>(l->current)].hash == StringToHash(name);
}

void Animator::SetUpdateMode(AnimatorUpdateMode value) {
    updateMode = value;
    // The two clocks can be far apart. With scaled time at 5 and unscaled at 8, keeping the old
    // reading would make the next update jump 3 seconds.
    lastClock = Clock();
}

float Animator::Clock() const {
    const FrameLoop* loop = FrameLoop::TryCurrent();
    if (!loop) return 0.0f;
    return updateMode == AnimatorUpdateMode::UnscaledTime ? loop->UnscaledTime() : loop->TimeSinceStart();
}

void Animator::OnEnable() {
    // Starts measuring from now, so time spent disabled is not played on the first update.
    lastClock = Clock();
}

void Animator::Update() {
    const float now = Clock();
    // The clock can read lower than before, for instance 0 when there is no current frame loop;
    // such a step counts as no time.
    const float elapsed = std::max(0.0f, now - lastClock);
    lastClock = now;
    for (Layer& l : layers)
        StepLayer(l, elapsed * speed);
}

bool Animator::Holds(const AnimatorCondition& c) const {
    const int hash = StringToHash(c.parameter);
    auto it = std::find_if(parameters.begin(), parameters.end(),
                           [&](const Parameter& p) { return p.hash == hash; });
    if (it == parameters.end()) return false;
    // Triggers are read as 1 or 0, so every mode can compare any parameter type as a number.
    const float value = it->type == AnimatorParameterType::Trigger ? (it->trigger ? 1.0f : 0.0f) : it->number;
    switch (c.mode) {
    case AnimatorConditionMode::If:
        return value != 0.0f;
    case AnimatorConditionMode::IfNot:
        return value == 0.0f;
    case AnimatorConditionMode::Greater:
        return value > c.threshold;
    case AnimatorConditionMode::Less:
        return value < c.threshold;
    case AnimatorConditionMode::Equals:
        return value == c.threshold;
    case AnimatorConditionMode::NotEqual:
        return value != c.threshold;
    }
    return false;
}

void Animator::StepLayer(Layer& l, float seconds) {
    if (l.current < 0) return;
    const State& s = l.states[static_cast<std::size_t>(l.current)];
    // Counted in lengths of the state: 0.5 seconds at speed 2 in a state 4 seconds long adds 0.25.
    // It is not wrapped, so an exit time of 2.5 waits for two and a half loops.
    l.normalizedTime += seconds * s.speed / s.length;

    for (const AnimatorTransition& t : l.transitions) {
        // A transition that names its own target as from passes here and does restart the state;
        // only the any-state form is held back below.
        if (!t.from.empty() && StringToHash(t.from) != s.hash) continue;
        const int target = FindStateIndex(l, StringToHash(t.to));
        if (t.from.empty() && target == l.current) continue; // any-state transitions never restart the state
        if (t.exitTime >= 0.0f && l.normalizedTime < t.exitTime) continue;
        // True for an empty list, so a transition with just an exit time fires once that time is
        // reached.
        if (!std::all_of(t.conditions.begin(), t.conditions.end(),
                         [&](const AnimatorCondition& c) { return Holds(c); }))
            continue;
        // Reached only when every condition holds; a trigger whose partner condition fails stays
        // set for a later update.
        for (const AnimatorCondition& c : t.conditions) {
            const int hash = StringToHash(c.parameter);
            for (Parameter& p : parameters)
                if (p.hash == hash && p.type == AnimatorParameterType::Trigger) p.trigger = false;
        }
        l.current = target;
        l.normalizedTime = 0.0f;
        // Stops after one transition, so a chain of states takes one update per step. Time past
        // the exit point is not carried into the new state.
        return;
    }
}

} // namespace engine
