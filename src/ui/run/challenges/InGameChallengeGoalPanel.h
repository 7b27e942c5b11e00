#pragma once
// The goal panel of a challenge run's HUD: one goal of the run's event at a
// time, its text beside its medal. UpdateValue shows the goal that matters
// for the run's value: for events where more is better, the first goal the
// value has not reached yet (none all run once the player holds the last
// goal's medal; a celebration once the value reaches every goal); where
// less is better (a time), the hardest goal not yet earned that the value
// still reaches (none once no such goal is in reach). Celebrate shows the
// end of a run: the hardest unearned goal the value reached, with the
// medal-earned label (and, for decreasing goals, the check mark and the
// burst), or a hide when there is none. Goals are judged only through the
// event's IsBetter and the medals' order.
//
// Animations run on the panel's own object in scaled time (0.2 s scale
// tweens, out-back in and in-back out); at most one show, one hide and one
// celebration run at a time. A goal shown during a hide ends the hide and
// grows back from the scale the hide had reached; the same goal shown
// again changes nothing.
//
// Init is called once per run before the first UpdateValue, and leaves the
// panel hidden. Without Init, UpdateValue and Celebrate hide the panel.
// Nothing here throws.

#include "engine/routines/Routine.h"
#include "engine/routines/RoutineHandle.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class CloneMap;
class Image;
class Label;
class ParticleSystem;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Events {
template <class T>
class IChallengeEventOf;
template <class T>
class IChallengeEventGoalOf;
class IMedal;
} // namespace Vellgate::LiveOps::Events

namespace Vellgate::UI::Run::Challenges {

template <class T>
class InGameChallengeGoalPanel : public Engine::Behaviour {
public:
    using Event = LiveOps::Events::IChallengeEventOf<T>;
    using Goal = LiveOps::Events::IChallengeEventGoalOf<T>;
    static constexpr float AnimationDuration = 0.2f;

    Engine::Label* _goalLabel = nullptr;
    Engine::Label* _medalEarnedLabel = nullptr;
    Engine::SceneObject* _checkmark = nullptr;
    Engine::ParticleSystem* _impactEffect = nullptr;
    Engine::Image* _medal = nullptr;

    InGameChallengeGoalPanel() = default;
    // The designer's references; the copy starts afresh.
    InGameChallengeGoalPanel(const InGameChallengeGoalPanel& other);

    // The event outlives the run (the content's event service keeps it).
    void Init(const Event* challengeEvent);
    void UpdateValue(T value, bool animate);
    void Celebrate(T value);
    void Hide(bool animate);

    const Goal* currentGoal() const { return _currentGoal; }
    bool decreasingGoals() const { return _decreasingGoals; }
    bool showRunning() const { return _showRoutine.IsRunning(); }
    bool hideRunning() const { return _hideRoutine.IsRunning(); }
    bool celebrateRunning() const { return _celebrateRoutine.IsRunning(); }

    // The goal lookups (with the earned medal of the event as it is now).
    const Goal* GetGoalToShowForValue(T value, bool& lastGoalAchieved) const;
    const Goal* GetNextGoalForValue(T value, bool& lastGoalAchieved) const;
    const Goal* GetUnearnedGoalForValue(T value) const;

    void OnCloned(const Engine::CloneMap& map) override;

protected:
    template <class TPanel>
    static void ReflectReferences(Engine::TypeBuilder<TPanel>& t);

private:
    void ShowGoal(const Goal* goal, bool animate);
    void StopAnimating();
    void SetMedal(const LiveOps::Events::IMedal* medal);
    Engine::Routine ShowRoutine();
    Engine::Routine HideRoutine();
    Engine::Routine CelebrateRoutine();
    Engine::Transform* Own() const;
    void PutHidden();

    const Event* _challengeEvent = nullptr;
    Engine::RoutineHandle _showRoutine;
    Engine::RoutineHandle _hideRoutine;
    Engine::RoutineHandle _celebrateRoutine;
    const Goal* _currentGoal = nullptr;
    bool _decreasingGoals = false;
};

template <class T>
template <class TPanel>
void InGameChallengeGoalPanel<T>::ReflectReferences(Engine::TypeBuilder<TPanel>& t) {
    t.template Base<Engine::Behaviour>()
        .Field("_goalLabel", &InGameChallengeGoalPanel::_goalLabel)
        .Field("_medalEarnedLabel", &InGameChallengeGoalPanel::_medalEarnedLabel)
        .Field("_checkmark", &InGameChallengeGoalPanel::_checkmark)
        .Field("_impactEffect", &InGameChallengeGoalPanel::_impactEffect)
        .Field("_medal", &InGameChallengeGoalPanel::_medal);
}

} // namespace Vellgate::UI::Run::Challenges
