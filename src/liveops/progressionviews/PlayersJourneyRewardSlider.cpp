/*
 * Turns a chapter's progress into a bar value between 0 and 1 and keeps one icon per reward along
 * the bar. Setup binds the chapter and grows the icon pool; the icon positions come either from
 * Setup's even spacing or from PlaceIcons. SliderValue interpolates over those positions, so they
 * must be in place before SetChapterProgress is called, and the value then matches where the icons
 * stand rather than the raw score.
 */
#include "liveops/progressionviews/PlayersJourneyRewardSlider.h"

#include "economy/LootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/PlayersJourneyChapter.h"
#include "liveops/progressionviews/PlayersJourneyRewardSliderIcon.h"
#include "ui/core/UISlider.h"

#include <algorithm>

namespace Vellgate::LiveOps::ProgressionViews {

using Progression::PlayersJourneyChapter;
using Progression::PlayersJourneyLoot;

PlayersJourneyRewardSlider::PlayersJourneyRewardSlider(const PlayersJourneyRewardSlider& other)
    : Engine::Behaviour(other), _sliderIconTemplate(other._sliderIconTemplate), _slider(other._slider),
      _sliderTransform(other._sliderTransform), _rootRectTransform(other._rootRectTransform),
      _horizontal(other._horizontal), _revealNextReward(other._revealNextReward) {}

// Missing parameters alone do not make a reward defunct.
bool PlayersJourneyRewardSlider::IsDefunct(const PlayersJourneyLoot& reward) {
    return reward.lootIsDefunct || (reward.parameters() && !reward.parameters()->canBePayedOut());
}

// Positions are distances from the bar's start in reward order. Take scores 10, 30, 50 at
// positions 100, 200, 400 and a progress of 20, with index 1 as the next reward: t = (20 - 10) /
// (30 - 10) = 0.5, the distance is 100 + 100 x 0.5 = 150, and the value is 150 / 400 = 0.375.
float PlayersJourneyRewardSlider::SliderValue(const PlayersJourneyChapter& chapter, std::span<const float> positions,
                                              std::int64_t chapterProgress) {
    const auto& rewards = chapter.chapterRewards();
    const std::size_t n = std::min(rewards.size(), positions.size());
    if (n == 0) return 0.0f;
    const int next = chapter.GetNextRewardIndex(chapterProgress, false);
    // No next reward, or one past the known positions, counts as a full bar.
    if (next < 0 || static_cast<std::size_t>(next) >= n) return 1.0f;
    const auto i = static_cast<std::size_t>(next);
    const float fromPosition = i == 0 ? 0.0f : positions[i - 1];
    const float toPosition = positions[i];
    const double fromScore = i == 0 ? 0.0 : rewards[i - 1].requiredScore();
    const double toScore = rewards[i].requiredScore();
    // Two rewards with the same score would divide by zero, so that stretch counts as covered.
    const double t =
        toScore > fromScore ? (static_cast<double>(chapterProgress) - fromScore) / (toScore - fromScore) : 1.0;
    const float along = fromPosition + (toPosition - fromPosition) * static_cast<float>(std::clamp(t, 0.0, 1.0));
    const float last = positions[n - 1];
    return last > 0.0f ? along / last : 1.0f;
}

// Falls back to the object's own rect when no separate bar is set; the result can still be null.
Engine::RectTransform* PlayersJourneyRewardSlider::barTransform() {
    return _sliderTransform ? _sliderTransform : Engine::RectTransform::Of(sceneObject());
}

float PlayersJourneyRewardSlider::barLength() {
    Engine::RectTransform* bar = barTransform();
    if (!bar) return 0.0f;
    return _horizontal ? bar->rect().width : bar->rect().height;
}

// The chapter is kept by address and must stay alive while the bar is in use. With manualSpacing
// the positions are left as they were, so PlaceIcons has to follow before a value is computed;
// with no positions at all the value is 0.
void PlayersJourneyRewardSlider::Setup(const PlayersJourneyChapter& chapter, bool manualSpacing) {
    _currentChapter = &chapter;
    const std::size_t n = chapter.chapterRewards().size();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    Engine::RectTransform* bar = barTransform();
    // Icons from an earlier Setup are reused and only the shortfall is created. If the template,
    // the scene manager or the bar is missing, the loop does not run and the bar has fewer icons
    // than rewards, which is why later loops check both counts.
    while (_icons.size() < n && _sliderIconTemplate && scenes && bar) {
        PlayersJourneyRewardSliderIcon* icon = scenes->Instantiate(*_sliderIconTemplate, bar);
        if (Engine::RectTransform* rect = icon->rectTransform()) {
            // Both anchors sit on one point at the bar's start, the left edge or the bottom, so an
            // anchored position is the distance along the bar.
            const Engine::Vector2 anchor = _horizontal ? Engine::Vector2(0.0f, 0.5f) : Engine::Vector2(0.5f, 0.0f);
            rect->setAnchorMin(anchor);
            rect->setAnchorMax(anchor);
        }
        _icons.push_back(icon);
    }
    // Icons beyond this chapter's rewards are hidden, not destroyed, so a longer chapter can use
    // them again.
    for (std::size_t k = 0; k < _icons.size(); ++k)
        _icons[k]->sceneObject()->SetActive(k < n);
    if (!manualSpacing) {
        Engine::RectTransform* root = _rootRectTransform ? _rootRectTransform : bar;
        const float width = root ? root->rect().width : 0.0f;
        std::vector<float> positions;
        // k starts at 1, so the last icon lands on the end: a width of 300 with three rewards
        // gives 100, 200 and 300.
        for (std::size_t k = 1; k <= n; ++k)
            positions.push_back(width * static_cast<float>(k) / static_cast<float>(n));
        _positions = positions;
        for (std::size_t k = 0; k < n && k < _icons.size(); ++k)
            if (Engine::RectTransform* rect = _icons[k]->rectTransform())
                rect->setAnchoredPosition(_horizontal ? Engine::Vector2(positions[k], 0.0f)
                                                      : Engine::Vector2(0.0f, positions[k]));
    }
}

void PlayersJourneyRewardSlider::PlaceIcons(std::span<const float> positions) {
    _positions.assign(positions.begin(), positions.end());
    for (std::size_t k = 0; k < positions.size() && k < _icons.size(); ++k)
        if (Engine::RectTransform* rect = _icons[k]->rectTransform())
            rect->setAnchoredPosition(_horizontal ? Engine::Vector2(positions[k], 0.0f)
                                                  : Engine::Vector2(0.0f, positions[k]));
    // The bar is made as long as the last position, so a value of 1 ends exactly at the last icon.
    // Axis 0 is the width and 1 the height; an empty list leaves the size alone.
    if (Engine::RectTransform* bar = barTransform(); bar && !positions.empty())
        bar->SetSizeWithCurrentAnchors(_horizontal ? 0 : 1, positions.back());
}

float PlayersJourneyRewardSlider::GetSliderValue(std::int64_t chapterProgress) const {
    return _currentChapter ? SliderValue(*_currentChapter, _positions, chapterProgress) : 0.0f;
}

void PlayersJourneyRewardSlider::SetValue(float value) {
    _value = value;
    if (_slider) _slider->setValue(value);
}

void PlayersJourneyRewardSlider::SetChapterProgress(std::int64_t chapterProgress, bool updateIcons) {
    // SetValue is virtual, so a derived bar moves its own parts along with the slider.
    SetValue(GetSliderValue(chapterProgress));
    if (updateIcons) UpdateIcons(chapterProgress);
}

void PlayersJourneyRewardSlider::UpdateIcons(std::int64_t chapterProgress) {
    if (!_currentChapter) return;
    const auto& rewards = _currentChapter->chapterRewards();
    // Starts true so that the first reward can be revealed while nothing has been reached.
    bool previousReached = true;
    for (std::size_t k = 0; k < rewards.size() && k < _icons.size(); ++k) {
        const PlayersJourneyLoot& reward = rewards[k];
        const bool reached = chapterProgress >= reward.requiredScore();
        // Only the first unreached reward can show its icon. With scores 10, 30, 50 and a progress
        // of 20, the second is revealed and the third is not, because the second is unreached. A
        // special reward in that place stays hidden and the one after it is not revealed instead.
        // The parameters check also covers the dereference below.
        const bool revealed =
            _revealNextReward && !reward.isSpecialReward() && !reached && previousReached && reward.parameters();
        _icons[k]->SetLook(reward.isSpecialReward(), reward.rewardIndex(),
                           revealed ? reward.parameters()->icon() : std::string());
        // A defunct reward looks completed even when its score has not been reached, but it does
        // not count as reached for revealing the next one.
        _icons[k]->SetCompleted(reached || IsDefunct(reward));
        previousReached = reached;
    }
}

// The created icons are neither copied nor mapped; a clone starts with none and makes its own in
// Setup.
void PlayersJourneyRewardSlider::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _sliderIconTemplate = map.Map(_sliderIconTemplate);
    _slider = map.Map(_slider);
    _sliderTransform = map.Map(_sliderTransform);
    _rootRectTransform = map.Map(_rootRectTransform);
}

// A new designer field belongs here and in the copy constructor, and in OnCloned too if it points
// at a part of the template.
void PlayersJourneyRewardSlider::Reflect(Engine::TypeBuilder<PlayersJourneyRewardSlider>& t) {
    using C = PlayersJourneyRewardSlider;
    t.Name("PlayersJourneyRewardSlider")
        .Base<Engine::Behaviour>()
        .Field("_sliderIconTemplate", &C::_sliderIconTemplate)
        .Field("_slider", &C::_slider)
        .Field("_sliderTransform", &C::_sliderTransform)
        .Field("_rootRectTransform", &C::_rootRectTransform)
        .Field("_horizontal", &C::_horizontal)
        .Field("_revealNextReward", &C::_revealNextReward);
}

} // namespace Vellgate::LiveOps::ProgressionViews
