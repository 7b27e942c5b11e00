/*
 * Shows the points still missing to the next score goal, which is the highscore until it is beaten
 * and then whatever nextGoalFromScore returns. Loaded takes the class-wide sources, Showing
 * subscribes to the score, and each change goes through OnScoreChanged, which picks the target and
 * updates icon, medal and label. Passing the target remembered from the call before starts
 * OnAchieved; while that plays, score changes are ignored, and at its end it feeds the current
 * score back into OnScoreChanged.
 */
#include "ui/run/NextScoreGoalUI.h"

#include "core/app/RoutineUtil.h"
#include "core/util/NumberExtensions.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/vfx/ParticleSystem.h"
#include "localization/IStrings.h"
#include "localization/StringID.h"

#include <algorithm>

namespace Vellgate::UI::Run {

namespace {

NextScoreGoalUI::Sources& ClassSources() {
    static NextScoreGoalUI::Sources sources;
    return sources;
}

// Null for an unset part, which both SetScale and ScaleTo accept, so optional parts need no checks
// in the animation.
Engine::Transform* TransformOf(Engine::Component* component) {
    return component ? component->sceneObject()->transform() : nullptr;
}

Engine::Transform* TransformOf(Engine::SceneObject* object) { return object ? object->transform() : nullptr; }

void SetScale(Engine::Transform* transform, float scale) {
    if (transform) transform->setLocalScale(Engine::Vector3(scale));
}

void SetActive(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace

// Copies only the component references; score source, subscription, medal and animation state are
// not taken over. The pointers still name the original's parts until OnCloned maps them, so a new
// reference field belongs in both places and in Reflect.
NextScoreGoalUI::NextScoreGoalUI(const NextScoreGoalUI& other)
    : Engine::Behaviour(other), _scoreLabel(other._scoreLabel), _achievedLabel(other._achievedLabel),
      _highscoreIcon(other._highscoreIcon), _medalContainer(other._medalContainer), _checkmark(other._checkmark),
      _impactEffect(other._impactEffect) {}

void NextScoreGoalUI::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _achievedLabel = map.Map(_achievedLabel);
    _highscoreIcon = map.Map(_highscoreIcon);
    _medalContainer = map.Map(_medalContainer);
    _checkmark = map.Map(_checkmark);
    _impactEffect = map.Map(_impactEffect);
}

void NextScoreGoalUI::InitializeType(Sources sources) { ClassSources() = std::move(sources); }
void NextScoreGoalUI::ResetForTests() { ClassSources() = {}; }

void NextScoreGoalUI::Loaded(const Localization::IStrings& strings) {
    // Copied here, so a later InitializeType does not reach this element until it is loaded again.
    _sources = ClassSources();
    if (_achievedLabel)
        _achievedLabel->setText(strings.Get(Localization::StringID::InGameScoreGoalAchieved).value_or(std::string()));
}

void NextScoreGoalUI::Showing(ScoreSource score, bool isTutorialRun) {
    _score = std::move(score);
    // Scale and flag are reset before the first OnScoreChanged below, which may already start
    // scaling the panel in. In a tutorial run nothing subscribes and the panel stays at scale 0.
    SetScale(transform(), 0.0f);
    _isShowing = false;
    _scoreSubscription.Unsubscribe();
    if (!isTutorialRun && _score.subscribe) {
        _scoreSubscription = _score.subscribe([this](int newScore) { OnScoreChanged(newScore); });
        if (_score.current) OnScoreChanged(_score.current());
    }
    SetActive(_checkmark, false);
    if (_achievedLabel) SetActive(_achievedLabel->sceneObject(), false);
}

void NextScoreGoalUI::Hiding() { _scoreSubscription.Unsubscribe(); }

void NextScoreGoalUI::OnScoreChanged(int newScore) {
    if (_isAnimating || !_sources.highscore) return;
    const int highscore = _sources.highscore();
    std::optional<Goal> next;
    if (highscore < newScore && _sources.nextGoalFromScore) next = _sources.nextGoalFromScore(newScore);
    const int target = highscore < newScore ? (next ? next->score : highscore) : highscore;

    // Compared with the target of the call before, because the new one may already be the next
    // goal. With a highscore of 1000 and a next goal of 1500, a score of 1005 gives target 1500,
    // yet it is the old 1000 that was passed. The test is strict: at exactly 1000 the goal still
    // stands with 0 to go.
    if (_previousTargetScore < newScore) {
        Vellgate::Core::App::RoutineUtil::StartRoutine(OnAchieved());
        _previousTargetScore = target;
        return;
    }
    if (highscore < newScore) {
        SetActive(_highscoreIcon, false);
        // The sprite is set only at creation, so a medal has to be destroyed before another goal's
        // can appear; OnAchieved does that.
        if (next && !_medalInstance.get() && _medalContainer) {
            Engine::SceneObject* medal = Engine::RectTransform::Create("Medal", _medalContainer);
            Engine::RectTransform* rect = Engine::RectTransform::Of(medal);
            rect->setSizeDelta(_medalContainer->sizeDelta());
            medal->AddComponent<Engine::Image>()->setSprite(next->medal);
            _medalInstance = medal;
        }
    } else {
        SetActive(_highscoreIcon, true);
        DestroyMedal();
    }
    // _isShowing makes the panel scale in once per goal; after that only the label's number
    // changes.
    if (ShouldShowNextGoal(newScore, target) && !_isShowing) {
        _isShowing = true;
        if (_scaleRoutine) StopRoutine(_scaleRoutine);
        _scaleRoutine = StartRoutine(ScaleTo(transform(), 1.0f, true));
    }
    if (_isShowing && _scoreLabel)
        _scoreLabel->setText(Vellgate::Core::Util::NumberExtensions::ToStringWithThousandSeparator(target - newScore));
    _previousTargetScore = target;
}

// True only shortly before the goal: with target 1000 and scoreBeforeShowing 200, from 800 to 999.
// Without that source the window is 0 and no score passes both tests.
bool NextScoreGoalUI::ShouldShowNextGoal(int currentScore, int targetScore) const {
    if (!_sources.leaderboardUnlocked || !_sources.leaderboardUnlocked()) return false;
    const int soon = _sources.scoreBeforeShowing ? _sources.scoreBeforeShowing() : 0;
    return currentScore < targetScore && currentScore + soon >= targetScore;
}

void NextScoreGoalUI::DestroyMedal() {
    if (Engine::SceneObject* medal = _medalInstance.get()) Engine::Object::Destroy(medal);
    // Emptied at once, since OnScoreChanged reads this handle to decide whether to make a new
    // medal.
    _medalInstance = {};
}

// Scales from where it is over ScaleDuration (scaled time), eased out-back
// going in and in-back going out.
Engine::Routine NextScoreGoalUI::ScaleTo(Engine::Transform* target, float to, bool outBack) {
    if (!target) co_return;
    Engine::Handle<Engine::Transform> held = target;
    const float from = target->localScale().x;
    for (float t = 0.0f; t < ScaleDuration;) {
        co_yield nullptr;
        if (!held.get()) co_return;
        t += Engine::Time::deltaTime();
        // Capped at 1, so a long last frame still ends exactly on the wanted scale.
        const float p = std::min(t / ScaleDuration, 1.0f);
        const float eased = Engine::Easing::Evaluate(outBack ? Engine::Ease::OutBack : Engine::Ease::InBack, p);
        SetScale(held.get(), from + (to - from) * eased);
    }
}

Engine::Routine NextScoreGoalUI::OnAchieved() {
    _isAnimating = true;
    // This routine runs on the global runner and can outlive the element, so the handle is checked
    // after the waits before members are used.
    Engine::Handle<NextScoreGoalUI> self = this;
    Engine::SceneObject* achieved = _achievedLabel ? _achievedLabel->sceneObject() : nullptr;
    SetScale(TransformOf(achieved), 0.0f);
    SetScale(TransformOf(_checkmark), 0.0f);
    SetActive(achieved, true);
    SetActive(_checkmark, true);
    co_yield ScaleTo(TransformOf(_scoreLabel), 0.0f, false);
    if (!self.get()) co_return;
    // Started without waiting, so label and check mark grow together; both take ScaleDuration.
    Vellgate::Core::App::RoutineUtil::StartRoutine(ScaleTo(TransformOf(achieved), 1.0f, true));
    co_yield ScaleTo(TransformOf(_checkmark), 1.0f, true);
    if (!self.get()) co_return;
    if (_impactEffect) _impactEffect->Play();
    for (float t = 0.0f; t < AchievedHold;) {
        co_yield nullptr;
        t += Engine::Time::deltaTime();
    }
    if (!self.get()) co_return;
    co_yield ScaleTo(transform(), 0.0f, false);
    if (!self.get()) co_return;
    // The whole element is at scale 0 now, so its parts can be put back unseen for the next goal.
    _isShowing = false;
    SetScale(TransformOf(achieved), 0.0f);
    SetScale(TransformOf(_checkmark), 0.0f);
    SetScale(TransformOf(_scoreLabel), 1.0f);
    DestroyMedal();
    // Must be cleared before the call below, which would otherwise return at its first check. That
    // call catches up on the score changes ignored meanwhile and may bring the panel back for the
    // next goal.
    _isAnimating = false;
    if (_score.current) OnScoreChanged(_score.current());
}

void NextScoreGoalUI::Reflect(Engine::TypeBuilder<NextScoreGoalUI>& t) {
    t.Name("NextScoreGoalUI")
        .Base<Engine::Behaviour>()
        .Field("_scoreLabel", &NextScoreGoalUI::_scoreLabel)
        .Field("_achievedLabel", &NextScoreGoalUI::_achievedLabel)
        .Field("_highscoreIcon", &NextScoreGoalUI::_highscoreIcon)
        .Field("_medalContainer", &NextScoreGoalUI::_medalContainer)
        .Field("_checkmark", &NextScoreGoalUI::_checkmark)
        .Field("_impactEffect", &NextScoreGoalUI::_impactEffect);
}

} // namespace Vellgate::UI::Run
