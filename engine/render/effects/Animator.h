#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// A parameter or state named by its name or by the hash of its name (Animator::StringToHash).
class AnimatorId {
public:
    AnimatorId(std::string_view text);
    AnimatorId(const char* text) : AnimatorId(std::string_view(text)) {}
    AnimatorId(const std::string& text) : AnimatorId(std::string_view(text)) {}
    AnimatorId(int nameHash) : hash(nameHash) {}

    int Hash() const { return hash; }
    const std::string& Name() const { return name; } // empty when made from a hash

private:
    int hash = 0;
    std::string name;
};

// One test on a parameter; If/IfNot read bools and triggers, the others compare numbers.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0.0f;
};

// An authored transition. `from` empty means any state of the layer. With an exit time the
// transition also waits until the state's normalized time reaches it. Transitions are instant.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1.0f; // below 0: none
};

struct AnimatorStateInfo {
    std::string name;
    int nameHash = 0;
    float normalizedTime = 0.0f; // whole loops plus the fraction of the current one
    float length = 0.0f;         // seconds
    float speed = 1.0f;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// A state machine as state: authored states with lengths, parameters and transitions; the
// current state of each layer and its normalized time advance with the frame loop's time
// times the animator's and the state's speed. Nothing is posed.
//
// Play switches state at once. Transitions are tested after each update's advance, in the
// order they were added, one per layer per update; a transition consumes the triggers its
// conditions read. A disabled animator (or one on an inactive object) holds its state.
// Unknown parameters and states are reported as warnings and ignored.
class Animator : public Component {
public:
    Animator() = default;

    static int StringToHash(std::string_view name);

    // Authoring
    void AddParameter(std::string name, AnimatorParameterType type);
    // The first state added to a layer is its default state.
    void AddState(std::string name, float lengthSeconds = 1.0f, int layer = 0, float speed = 1.0f);
    void SetStateLength(std::string_view name, float lengthSeconds, int layer = 0); // Require: exists
    void SetDefaultState(std::string_view name, int layer = 0);                     // Require: exists
    void AddTransition(AnimatorTransition transition, int layer = 0);               // Require: states exist
    int LayerCount() const { return static_cast<int>(layers.size()); }
    bool HasState(std::string_view name, int layer = 0) const;
    bool HasParameter(AnimatorId id) const;

    // Parameters
    void SetBool(AnimatorId id, bool value);
    bool GetBool(AnimatorId id) const;
    void SetInteger(AnimatorId id, int value);
    int GetInteger(AnimatorId id) const;
    void SetFloat(AnimatorId id, float value);
    float GetFloat(AnimatorId id) const;
    void SetTrigger(AnimatorId id);
    void ResetTrigger(AnimatorId id);
    bool IsTriggerSet(AnimatorId id) const;

    // Playback. layer -1 plays the first layer that has the state.
    void Play(AnimatorId state, int layer = -1, float normalizedTime = 0.0f);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& CurrentStateName(int layer = 0) const;
    float NormalizedTime(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode value);

protected:
    void OnEnable() override;
    void Update() override;

private:
    struct Parameter {
        std::string name;
        int hash = 0;
        AnimatorParameterType type = AnimatorParameterType::Float;
        float number = 0.0f; // float, int and bool (0 or 1) values
        bool trigger = false;
    };
    struct State {
        std::string name;
        int hash = 0;
        float length = 1.0f;
        float speed = 1.0f;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<AnimatorTransition> transitions;
        int defaultState = -1;
        int current = -1;
        float normalizedTime = 0.0f;
    };

    Layer& EditableLayer(int layer);
    const Layer* FindLayer(int layer) const;
    int FindStateIndex(const Layer& layer, int hash) const;
    // Index of the parameter, or -1 after a warning naming the operation.
    int FindParameterIndex(const AnimatorId& id, AnimatorParameterType type, const char* operation) const;
    Parameter* FindParameter(const AnimatorId& id, AnimatorParameterType type, const char* operation);
    const Parameter* FindParameter(const AnimatorId& id, AnimatorParameterType type,
                                   const char* operation) const;
    bool Holds(const AnimatorCondition& condition) const;
    void StepLayer(Layer& layer, float seconds);
    float Clock() const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float lastClock = 0.0f;
};

} // namespace engine
