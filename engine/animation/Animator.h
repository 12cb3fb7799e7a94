#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayhead.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

// Runs a controller headless: named parameters, layers with weights and one
// current state per layer, whose clip the frame loop's animation step
// advances (scaled delta × speed × the state's speed × its speed parameter,
// when it names one). Clip events go to the components of the animator's own
// object; layers of weight 0 (other than the base layer) fire none. States
// change through Play and through the controller's transitions, checked at
// each animation step once the clip has advanced, so an exit time is taken on
// the step that reaches it; a transition that fires uses up the triggers it
// tested, and the new state starts from its beginning on the next step. A
// clip replaced in an override controller while its state plays restarts
// with the new clip at the next step.
//
// Parameters must exist in the controller: an unknown name (or the wrong
// type) is logged once per animator and parameter, and reads as zero.
class Animator : public Component {
public:
    static int StringToHash(std::string_view name);

    RuntimeAnimatorController* runtimeAnimatorController() const { return controller_.get(); }
    // Parameters keep their values where the new controller has them; every
    // layer starts over in its first state.
    void setRuntimeAnimatorController(RuntimeAnimatorController* controller);

    float speed = 1.0f;

    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    void SetBool(int hash, bool v);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int hash) const;
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    void SetFloat(int hash, float v);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int hash) const;
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    void SetInteger(int hash, int v);
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int GetInteger(int hash) const;
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int hash);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int hash) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    // -1 for an unknown name.
    int GetLayerIndex(std::string_view name) const;
    std::string GetLayerName(int layer) const;
    // Out-of-range layers (-1 included) are ignored; weights are kept in
    // 0..1; the base layer stays at 1.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    // Layer -1: the first layer that has the state. Unknown states are logged.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0.0f);
    void Play(int stateHash, int layer = -1, float normalizedTime = 0.0f);
    std::string currentStateName(int layer = 0) const;
    bool IsInState(int layer, std::string_view stateName) const;
    // Seconds into the current state's clip, and the fraction of its length.
    float currentStateTime(int layer = 0) const;
    float currentNormalizedTime(int layer = 0) const;
    AnimationClip* currentClip(int layer = 0) const;

    // The animation step: advances every layer.
    void Advance(float deltaTime);

protected:
    void OnEngineEnable() override;
    void OnEngineDisable() override;

private:
    struct Value {
        int hash;
        std::string name;
        AnimatorController::ParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };
    struct LayerState {
        std::string name;
        float weight = 1.0f;
        int state = -1;
        ClipPlayhead head;
        float playedLoops = 0.0f;  // how far the current state has played, in clip lengths
    };

    Value* Find(int hash, AnimatorController::ParameterType type) const;
    const AnimatorController::State* StateOf(const LayerState& layer, size_t index) const;
    void Enter(size_t layer, int state, float normalizedTime);
    void TakeOverrideChanges();
    float StateSpeed(const AnimatorController::State& state) const;
    void AdvanceLayer(size_t layer, float deltaTime);
    void TakeTransitions(size_t layer);
    bool Holds(const AnimatorController::Transition& transition, const LayerState& layer) const;
    bool Holds(const AnimatorController::Condition& condition) const;
    void UseTriggers(const AnimatorController::Transition& transition);
    int StateIndex(size_t layer, const std::string& name) const;
    bool ValidLayer(int layer) const { return layer >= 0 && layer < layerCount(); }

    Ref<RuntimeAnimatorController> controller_;
    std::vector<Value> values_;
    std::vector<LayerState> layers_;
    uint64_t seenOverrides_ = 0;
    mutable std::set<int> warned_;
};

}  // namespace engine
