/*
 * Chooses which goal fits the run's value and moves the panel between shown, hidden and
 * celebrating. UpdateValue asks a lookup for a goal and hands on to Hide, Celebrate or ShowGoal,
 * which call StopAnimating before starting a routine of their own. _currentGoal remembers the goal
 * on show and is cleared by a hide or a celebration. Init comes first, since the direction it
 * works out selects both the lookup and the form of the celebration.
 */
#include "ui/run/challenges/InGameChallengeGoalPanel.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/vfx/ParticleSystem.h"
#include "liveops/events/IChallengeEventOf.h"
#include "liveops/events/IMedal.h"
#include "ui/run/ChallengeHudTweens.h"

namespace Vellgate::UI::Run::Challenges {

namespace {

Engine::Transform* TransformOf(Engine::Component* component) {
    return component ? component->sceneObject()->transform() : nullptr;
}
Engine::Transform* TransformOf(Engine::SceneObject* object) { return object ? object->transform() : nullptr; }
Engine::SceneObject* ObjectOf(Engine::Component* component) { return component ? component->sceneObject() : nullptr; }
void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Event, current goal and routine handles are left at their defaults: with copied handles the
// clone would take the source's animations for its own.
template <class T>
InGameChallengeGoalPanel<T>::InGameChallengeGoalPanel(const InGameChallengeGoalPanel& other)
    : Engine::Behaviour(other), _goalLabel(other._goalLabel), _medalEarnedLabel(other._medalEarnedLabel),
      _checkmark(other._checkmark), _impactEffect(other._impactEffect), _medal(other._medal) {}

// Points the clone at its own labels and images rather than the source's. A new reference field
// needs a line here, in the copy constructor and in ReflectReferences.
template <class T>
void InGameChallengeGoalPanel<T>::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _goalLabel = map.Map(_goalLabel);
    _medalEarnedLabel = map.Map(_medalEarnedLabel);
    _checkmark = map.Map(_checkmark);
    _impactEffect = map.Map(_impactEffect);
    _medal = map.Map(_medal);
}

template <class T>
Engine::Transform* InGameChallengeGoalPanel<T>::Own() const {
    return sceneObject() ? sceneObject()->transform() : nullptr;
}

template <class T>
void InGameChallengeGoalPanel<T>::Init(const Event* challengeEvent) {
    _challengeEvent = challengeEvent;
    _decreasingGoals = false;
    if (challengeEvent) {
        const auto goals = challengeEvent->GetTypedGoals();
        // Zero beating the first goal means that less is better. A first goal of 60 seconds loses
        // to 0, so goals decrease; a first goal of 100 points does not. With no goals the flag
        // stays false.
        _decreasingGoals = !goals.empty() && goals.front() && challengeEvent->IsBetter(T{}, goals.front()->value());
    }
    Hide(false);
}

template <class T>
const typename InGameChallengeGoalPanel<T>::Goal*
InGameChallengeGoalPanel<T>::GetNextGoalForValue(T value, bool& lastGoalAchieved) const {
    lastGoalAchieved = false;
    if (!_challengeEvent) return nullptr;
    const LiveOps::Events::IMedal* earned = _challengeEvent->GetEarnedMedal();
    const auto goals = _challengeEvent->GetTypedGoals();
    // Only the last goal's medal is compared, so the goals must run from easiest to hardest. An
    // earned medal on an earlier goal does not make the loop below skip that goal.
    if (goals.empty() || !goals.back() || !goals.back()->medal() || !goals.back()->medal()->IsBetterThan(earned))
        return nullptr;
    // With goals 10, 20 and 30 a value of 15 answers 20; a value of 35 passes them all and answers
    // 30 with lastGoalAchieved set.
    for (const Goal* goal : goals)
        if (goal && _challengeEvent->IsBetter(goal->value(), value)) return goal;
    lastGoalAchieved = true;
    return goals.back();
}

template <class T>
const typename InGameChallengeGoalPanel<T>::Goal* InGameChallengeGoalPanel<T>::GetUnearnedGoalForValue(T value) const {
    if (!_challengeEvent) return nullptr;
    const LiveOps::Events::IMedal* earned = _challengeEvent->GetEarnedMedal();
    const auto goals = _challengeEvent->GetTypedGoals();
    // Runs from the hardest goal back. With times 60, 50 and 40 and a value of 45, 40 is already
    // out of reach, so 50 is answered if its medal is unearned.
    for (auto it = goals.rbegin(); it != goals.rend(); ++it) {
        const Goal* goal = *it;
        if (!goal || !goal->medal()) continue;
        const bool unearned = goal->medal()->IsBetterThan(earned);
        const bool reached = !_challengeEvent->IsBetter(goal->value(), value);
        if (unearned && reached) return goal;
    }
    return nullptr;
}

template <class T>
const typename InGameChallengeGoalPanel<T>::Goal*
InGameChallengeGoalPanel<T>::GetGoalToShowForValue(T value, bool& lastGoalAchieved) const {
    if (!_decreasingGoals) return GetNextGoalForValue(value, lastGoalAchieved);
    // The flag stays false for decreasing goals, so UpdateValue does not celebrate them; that
    // takes a direct call to Celebrate.
    lastGoalAchieved = false;
    return GetUnearnedGoalForValue(value);
}

template <class T>
void InGameChallengeGoalPanel<T>::UpdateValue(T value, bool animate) {
    bool lastGoalAchieved = false;
    const Goal* goal = GetGoalToShowForValue(value, lastGoalAchieved);
    if (!goal) {
        Hide(animate);
    } else if (lastGoalAchieved) {
        Celebrate(value);
    } else if (goal != _currentGoal) {
        ShowGoal(goal, animate);
    }
}

template <class T>
void InGameChallengeGoalPanel<T>::ShowGoal(const Goal* goal, bool animate) {
    _currentGoal = goal;
    SetMedal(goal->medal());
    if (_goalLabel) _goalLabel->setText(goal->text());
    ChallengeHudTweens::SetScale(TransformOf(_goalLabel), 1.0f);
    SetActive(ObjectOf(_goalLabel), true);
    SetActive(ObjectOf(_medalEarnedLabel), false);
    SetActive(_checkmark, false);
    // A pop-in under way carries on with the new text.
    if (_showRoutine.IsRunning()) return;
    StopAnimating();
    if (animate) _showRoutine = StartRoutine(ShowRoutine());
    else ChallengeHudTweens::SetScale(Own(), 1.0f);
}

template <class T>
void InGameChallengeGoalPanel<T>::Hide(bool animate) {
    // Cleared even when a hide is already running, so that the same goal coming back counts as new
    // and ShowGoal can end the hide.
    _currentGoal = nullptr;
    if (_hideRoutine.IsRunning()) return;
    StopAnimating();
    if (animate) {
        _hideRoutine = StartRoutine(HideRoutine());
        return;
    }
    PutHidden();
}

template <class T>
void InGameChallengeGoalPanel<T>::PutHidden() {
    ChallengeHudTweens::SetScale(Own(), 0.0f);
    ChallengeHudTweens::SetScale(TransformOf(_medalEarnedLabel), 0.0f);
    ChallengeHudTweens::SetScale(TransformOf(_checkmark), 0.0f);
    ChallengeHudTweens::SetScale(TransformOf(_goalLabel), 1.0f);
    SetActive(_checkmark, false);
    SetActive(ObjectOf(_medalEarnedLabel), false);
}

template <class T>
void InGameChallengeGoalPanel<T>::Celebrate(T value) {
    _currentGoal = nullptr;
    // Looked up afresh because a run can end between goals: with 10, 20 and 30 unearned and a
    // value of 25, 20 is celebrated.
    const Goal* goal = GetUnearnedGoalForValue(value);
    if (!goal) {
        Hide(true);
        return;
    }
    SetMedal(goal->medal());
    if (_celebrateRoutine.IsRunning()) return;
    StopAnimating();
    _celebrateRoutine = StartRoutine(CelebrateRoutine());
}

template <class T>
void InGameChallengeGoalPanel<T>::SetMedal(const LiveOps::Events::IMedal* medal) {
    if (!_medal) return;
    _medal->setSprite(medal ? medal->sprite() : std::string());
    SetActive(_medal->sceneObject(), medal != nullptr);
}

template <class T>
void InGameChallengeGoalPanel<T>::StopAnimating() {
    // The medal-earned label's own tween is left to finish.
    ChallengeHudTweens::Kill(TransformOf(_goalLabel));
    // No routine waits for the check mark's tween, so stopping the routines alone would leave it
    // running.
    ChallengeHudTweens::Kill(TransformOf(_checkmark));
    ChallengeHudTweens::Kill(Own());
    for (Engine::RoutineHandle* handle : {&_hideRoutine, &_showRoutine, &_celebrateRoutine}) {
        if (handle->IsRunning()) StopRoutine(*handle);
        *handle = {};
    }
}

template <class T>
Engine::Routine InGameChallengeGoalPanel<T>::ShowRoutine() {
    if (_impactEffect) _impactEffect->Play();
    if (auto tween = ChallengeHudTweens::ScaleTo(Own(), 1.0f, AnimationDuration, Engine::Ease::OutBack)) co_yield tween;
}

template <class T>
Engine::Routine InGameChallengeGoalPanel<T>::HideRoutine() {
    if (auto tween = ChallengeHudTweens::ScaleTo(Own(), 0.0f, AnimationDuration, Engine::Ease::InBack)) co_yield tween;
    _hideRoutine = {};
    PutHidden();
}

template <class T>
Engine::Routine InGameChallengeGoalPanel<T>::CelebrateRoutine() {
    if (!_decreasingGoals) SetMedal(nullptr);
    // Both parts go to scale 0 before they are activated, so neither flashes at its old size.
    ChallengeHudTweens::SetScale(TransformOf(_medalEarnedLabel), 0.0f);
    SetActive(ObjectOf(_medalEarnedLabel), true);
    ChallengeHudTweens::SetScale(TransformOf(_checkmark), 0.0f);
    SetActive(_checkmark, true);
    if (auto tween =
            ChallengeHudTweens::ScaleTo(TransformOf(_goalLabel), 0.0f, AnimationDuration, Engine::Ease::InBack))
        co_yield tween;
    // Not yielded, so the check mark grows together with the label below; for increasing goals it
    // stays at scale 0.
    if (_decreasingGoals)
        (void)ChallengeHudTweens::ScaleTo(TransformOf(_checkmark), 1.0f, AnimationDuration, Engine::Ease::OutBack);
    if (auto tween =
            ChallengeHudTweens::ScaleTo(TransformOf(_medalEarnedLabel), 1.0f, AnimationDuration, Engine::Ease::OutBack))
        co_yield tween;
    if (_decreasingGoals && _impactEffect) _impactEffect->Play();
}

// The member definitions are in this source file, so a panel of another value type links only if
// it is instantiated here too.
template class InGameChallengeGoalPanel<int>;
template class InGameChallengeGoalPanel<float>;

} // namespace Vellgate::UI::Run::Challenges
