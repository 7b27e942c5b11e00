/*
 * Fills and animates three panels: the score, the next goal and the season-pass reward. The
 * setters write texts, sprites and visibility, SetContainersOffScreen moves the panels aside, and
 * the SlideIn methods return routines that bring them to x 0 with a sound. Order matters:
 * visibility has to be settled before a goal or reward slide is requested, because an inactive
 * panel gets no routine, and the panels have to be moved aside first, because a slide starts from
 * wherever its panel stands.
 */
#include "ui/run/challenges/ChallengeScoreInformationContainer.h"

#include "engine/base/MathUtil.h"
#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "liveops/events/IMedal.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/IUISound.h"
#include "ui/core/IUISystem.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"

#include <algorithm>

namespace Vellgate::UI::Run::Challenges {

namespace {
void ShowPart(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
// Switches the whole object the component sits on, so everything else on that object and below it
// shows or hides along with it.
void ShowPart(Engine::Component* component, bool active) {
    if (component && component->sceneObject()) component->sceneObject()->SetActive(active);
}
// False for an unset panel and also when a parent is inactive, even if the panel's own object is
// switched on.
bool ActiveInHierarchy(const Engine::RectTransform* panel) {
    return panel && panel->sceneObject() && panel->sceneObject()->activeInHierarchy();
}
// Gives null for an empty definition or when the view services are not installed; Slide then runs
// silently.
std::unique_ptr<Core::IUISound> MakeSound(const std::string& definition) {
    if (definition.empty() || !Core::ViewServices::installed()) return nullptr;
    return Core::View::system().CreateSound(definition);
}
} // namespace

// The sound instances are left out: a copy gets its own in Loaded, made from the definitions
// copied here.
ChallengeScoreInformationContainer::ChallengeScoreInformationContainer(const ChallengeScoreInformationContainer& o)
    : Engine::Behaviour(o), _currentScoreHeader(o._currentScoreHeader), _currentScoreLabel(o._currentScoreLabel),
      _currentScoreColorSetter(o._currentScoreColorSetter), _crashedColor(o._crashedColor),
      _notCrashedColor(o._notCrashedColor), _nextGoalLabel(o._nextGoalLabel), _nextGoalContainer(o._nextGoalContainer),
      _currentMedalImage(o._currentMedalImage), _nextMedalImage(o._nextMedalImage),
      _currentScoreIcon(o._currentScoreIcon), _nextScoreIcon(o._nextScoreIcon),
      _currentScoreLayout(o._currentScoreLayout), _nextGoalLayout(o._nextGoalLayout), _newBestLabel(o._newBestLabel),
      _crashedSprite(o._crashedSprite), _rewardContainer(o._rewardContainer), _rewardAmount(o._rewardAmount),
      _scoreContainerTransform(o._scoreContainerTransform), _goalContainerTransform(o._goalContainerTransform),
      _rewardContainerTransform(o._rewardContainerTransform), _slideOutOffset(o._slideOutOffset),
      _slideInDuration(o._slideInDuration), _scoreSlideInAudioDefinition(o._scoreSlideInAudioDefinition),
      _goalSlideInAudioDefinition(o._goalSlideInAudioDefinition),
      _rewardSlideInAudioDefinition(o._rewardSlideInAudioDefinition) {}

ChallengeScoreInformationContainer::ChallengeScoreInformationContainer() = default;
ChallengeScoreInformationContainer::~ChallengeScoreInformationContainer() = default;

void ChallengeScoreInformationContainer::Loaded() {
    _scoreSlideInAudioInstance = MakeSound(_scoreSlideInAudioDefinition);
    _goalSlideInAudioInstance = MakeSound(_goalSlideInAudioDefinition);
    _rewardSlideInAudioInstance = MakeSound(_rewardSlideInAudioDefinition);
}

void ChallengeScoreInformationContainer::SetScoreIcon(const std::string& sprite) {
    if (_currentScoreIcon) _currentScoreIcon->setSprite(sprite);
    if (_nextScoreIcon) _nextScoreIcon->setSprite(sprite);
}

// No value and an empty string both hide the reward and leave its old text: "150" shows the panel,
// "" does not.
void ChallengeScoreInformationContainer::SetSeasonPassXpReward(const std::optional<std::string>& amount) {
    const bool shown = amount && !amount->empty();
    ShowPart(_rewardContainer, shown);
    if (shown && _rewardAmount) _rewardAmount->setText(*amount);
}

void ChallengeScoreInformationContainer::SetCurrentScore(const std::string& score) {
    if (_currentScoreLabel) _currentScoreLabel->setText(score);
    // Aligned after the text is set, because a new score can change the label's width.
    if (_currentScoreLayout) _currentScoreLayout->Align();
}

void ChallengeScoreInformationContainer::SetCurrentScoreHeader(const std::string& header) {
    if (_currentScoreHeader) _currentScoreHeader->setText(header);
}

// A null medal means the crashed sprite whatever the state, so a completed run that comes without
// a medal gets it too.
void ChallengeScoreInformationContainer::SetCurrentMedal(const LiveOps::Events::IMedal* medal) {
    if (_currentMedalImage) _currentMedalImage->setSprite(medal ? medal->sprite() : _crashedSprite);
}

void ChallengeScoreInformationContainer::SetPersonalBest(bool personalBest) { ShowPart(_newBestLabel, personalBest); }

void ChallengeScoreInformationContainer::SetCrashed(bool crashed) {
    if (_currentScoreColorSetter) _currentScoreColorSetter->Set(crashed ? _crashedColor : _notCrashedColor, 1.0f);
}

void ChallengeScoreInformationContainer::SetNextGoal(const std::string& goal) {
    if (_nextGoalLabel) _nextGoalLabel->setText(goal);
    if (_nextGoalLayout) _nextGoalLayout->Align();
}

// Visibility of the whole goal container hangs on the medal, so SetNextGoal alone never brings a
// hidden panel back.
void ChallengeScoreInformationContainer::SetNextMedal(const LiveOps::Events::IMedal* medal) {
    ShowPart(_nextGoalContainer, medal != nullptr);
    if (medal && _nextMedalImage) _nextMedalImage->setSprite(medal->sprite());
}

void ChallengeScoreInformationContainer::SetContainersOffScreen() {
    // The x is absolute, not added to the current one, so repeated calls give the same place: a
    // width of 400 and an offset of 50 always put the panel at 450. The y is kept.
    for (Engine::RectTransform* panel : {_scoreContainerTransform, _goalContainerTransform, _rewardContainerTransform})
        if (panel) panel->setAnchoredPosition({panel->rect().width + _slideOutOffset, panel->anchoredPosition().y});
}

// Unlike the other two, this one has no check for an active panel and always returns a routine.
std::optional<Engine::Routine> ChallengeScoreInformationContainer::SlideInScore() {
    return Slide(_scoreContainerTransform, _scoreSlideInAudioInstance.get());
}

std::optional<Engine::Routine> ChallengeScoreInformationContainer::SlideInGoal() {
    // An empty result tells the caller there is no slide to wait for, and no sound is played.
    if (!ActiveInHierarchy(_goalContainerTransform)) return std::nullopt;
    return Slide(_goalContainerTransform, _goalSlideInAudioInstance.get());
}

// Whether the reward slides depends only on its own panel being active; hasLastMedal just picks
// the sound, the goal's when true and the reward's when false.
std::optional<Engine::Routine> ChallengeScoreInformationContainer::SlideInReward(bool hasLastMedal) {
    if (!ActiveInHierarchy(_rewardContainerTransform)) return std::nullopt;
    return Slide(_rewardContainerTransform,
                 hasLastMedal ? _goalSlideInAudioInstance.get() : _rewardSlideInAudioInstance.get());
}

Engine::Routine ChallengeScoreInformationContainer::Slide(Engine::RectTransform* panel, Core::IUISound* sound) {
    if (sound) sound->Play();
    // The sound comes first, so it is heard even when the panel is unset.
    if (!panel) co_return;
    // The panel's object is checked every frame: the screen may be gone
    // before its panels have arrived.
    const Engine::Handle<Engine::SceneObject> owner(panel->sceneObject());
    // Read once at the start, so the panel must already be off screen; from x 0 there would be no
    // visible movement.
    const float from = panel->anchoredPosition().x;
    // Taken into a local so that nothing after a yield reads this container, which may be
    // destroyed while the routine is still running.
    const float duration = _slideInDuration;
    // A duration of zero or less skips the loop, and the panel jumps straight to its final place.
    for (float elapsed = 0.0f; duration > 0.0f && elapsed < duration;) {
        co_yield nullptr;
        if (!owner) co_return;
        elapsed += Engine::Time::deltaTime();
        // Progress is capped at 1, so a long frame can't run past the end: 0.35 elapsed of 0.3
        // counts as 1.
        const float t = Engine::Easing::Evaluate(Engine::Ease::OutBack, std::min(elapsed / duration, 1.0f));
        // OutBack goes above 1 before settling, hence the unclamped lerp: from 450, an eased value
        // of 1.1 gives -45, a slight overshoot to the left. The y is read anew each frame, so a
        // vertical move made elsewhere survives.
        panel->setAnchoredPosition({Engine::LerpUnclamped(from, 0.0f, t), panel->anchoredPosition().y});
    }
    // Lands exactly on 0 whatever rounding the easing left, and is the only move made when the
    // loop was skipped.
    if (owner) panel->setAnchoredPosition({0.0f, panel->anchoredPosition().y});
}

// Remaps the references to scene parts so that the clone drives its own widgets and not the
// template's. The two colours, the crashed sprite, the numbers and the sound definitions stay as
// copied.
void ChallengeScoreInformationContainer::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _currentScoreHeader = map.Map(_currentScoreHeader);
    _currentScoreLabel = map.Map(_currentScoreLabel);
    _currentScoreColorSetter = map.Map(_currentScoreColorSetter);
    _nextGoalLabel = map.Map(_nextGoalLabel);
    _nextGoalContainer = map.Map(_nextGoalContainer);
    _currentMedalImage = map.Map(_currentMedalImage);
    _nextMedalImage = map.Map(_nextMedalImage);
    _currentScoreIcon = map.Map(_currentScoreIcon);
    _nextScoreIcon = map.Map(_nextScoreIcon);
    _currentScoreLayout = map.Map(_currentScoreLayout);
    _nextGoalLayout = map.Map(_nextGoalLayout);
    _newBestLabel = map.Map(_newBestLabel);
    _rewardContainer = map.Map(_rewardContainer);
    _rewardAmount = map.Map(_rewardAmount);
    _scoreContainerTransform = map.Map(_scoreContainerTransform);
    _goalContainerTransform = map.Map(_goalContainerTransform);
    _rewardContainerTransform = map.Map(_rewardContainerTransform);
}

// Holds the same fields as the copy constructor. A new designer field goes in both, and in
// OnCloned if it points into the scene; the sound instances are runtime state and stay out.
void ChallengeScoreInformationContainer::Reflect(Engine::TypeBuilder<ChallengeScoreInformationContainer>& t) {
    using C = ChallengeScoreInformationContainer;
    t.Name("ChallengeScoreInformationContainer")
        .Base<Engine::Behaviour>()
        .Field("_currentScoreHeader", &C::_currentScoreHeader)
        .Field("_currentScoreLabel", &C::_currentScoreLabel)
        .Field("_currentScoreColorSetter", &C::_currentScoreColorSetter)
        .Field("_crashedColor", &C::_crashedColor)
        .Field("_notCrashedColor", &C::_notCrashedColor)
        .Field("_nextGoalLabel", &C::_nextGoalLabel)
        .Field("_nextGoalContainer", &C::_nextGoalContainer)
        .Field("_currentMedalImage", &C::_currentMedalImage)
        .Field("_nextMedalImage", &C::_nextMedalImage)
        .Field("_currentScoreIcon", &C::_currentScoreIcon)
        .Field("_nextScoreIcon", &C::_nextScoreIcon)
        .Field("_currentScoreLayout", &C::_currentScoreLayout)
        .Field("_nextGoalLayout", &C::_nextGoalLayout)
        .Field("_newBestLabel", &C::_newBestLabel)
        .Field("_crashedSprite", &C::_crashedSprite)
        .Field("_rewardContainer", &C::_rewardContainer)
        .Field("_rewardAmount", &C::_rewardAmount)
        .Field("_scoreContainerTransform", &C::_scoreContainerTransform)
        .Field("_goalContainerTransform", &C::_goalContainerTransform)
        .Field("_rewardContainerTransform", &C::_rewardContainerTransform)
        .Field("_slideOutOffset", &C::_slideOutOffset)
        .Field("_slideInDuration", &C::_slideInDuration)
        .Field("_scoreSlideInAudioDefinition", &C::_scoreSlideInAudioDefinition)
        .Field("_goalSlideInAudioDefinition", &C::_goalSlideInAudioDefinition)
        .Field("_rewardSlideInAudioDefinition", &C::_rewardSlideInAudioDefinition);
}

} // namespace Vellgate::UI::Run::Challenges
