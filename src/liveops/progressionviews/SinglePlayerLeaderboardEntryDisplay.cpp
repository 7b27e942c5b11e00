/*
 * Fills one row of the leaderboard from an entry: score, reward, name and the marks for a reached
 * goal. Setup does all the work in one pass and writes each state both ways, so a row can be set
 * up again for another entry. Parts that aren't assigned are skipped.
 */
#include "liveops/progressionviews/SinglePlayerLeaderboardEntryDisplay.h"

#include "core/util/NumberExtensions.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::LiveOps::ProgressionViews {

using Core::Util::NumberExtensions;

// Takes the assigned parts and settings but not the entry or its completed and current states,
// which Setup supplies. The part pointers are passed through the clone map in OnCloned.
SinglePlayerLeaderboardEntryDisplay::SinglePlayerLeaderboardEntryDisplay(
    const SinglePlayerLeaderboardEntryDisplay& other)
    : Engine::Behaviour(other), _scoreLabel(other._scoreLabel), _rewardAmountLabel(other._rewardAmountLabel),
      _nameLabel(other._nameLabel), _rewardImage(other._rewardImage),
      _goalCompletedOverlay(other._goalCompletedOverlay), _checkmark(other._checkmark),
      hasHighscoreLabel(other.hasHighscoreLabel), yourHighscoreLabel(other.yourHighscoreLabel),
      yourHighscoreKey(other.yourHighscoreKey), fadeRewardWhenCompleted(other.fadeRewardWhenCompleted),
      fadeAmount(other.fadeAmount) {}

void SinglePlayerLeaderboardEntryDisplay::Setup(const Progression::SinglePlayerLeaderboardEntry& entry, bool completed,
                                                bool current, int highscore, const Localization::IStrings& strings) {
    // Only the address is kept, so the entry must outlive any use of _entry.
    _entry = &entry;
    _completed = completed;
    _current = current;
    if (_scoreLabel) _scoreLabel->setText(NumberExtensions::ToStringWithThousandSeparator(entry.score));
    if (_rewardAmountLabel) {
        // The amount is hidden once the goal is reached, though its text is still written below.
        _rewardAmountLabel->sceneObject()->SetActive(!completed);
        _rewardAmountLabel->setText(NumberExtensions::ToStringWithThousandSeparator(entry.reward.amount()));
    }
    if (_rewardImage) {
        _rewardImage->setSprite(entry.rewardSprite);
        // The colour is read first so that only its alpha changes and the tint stays.
        Engine::Color color = _rewardImage->color();
        // A completed row with fading on gets fadeAmount; every other case gets 1, which also
        // undoes the fade when a faded row is set up for an open goal.
        color.a = completed && fadeRewardWhenCompleted ? fadeAmount : 1.0f;
        _rewardImage->setColor(color);
    }
    if (_nameLabel) _nameLabel->setText(entry.GetEntryName(strings));
    if (_checkmark) _checkmark->SetActive(completed);
    // A completed row that is also the current one gets the checkmark but not the overlay.
    if (_goalCompletedOverlay) _goalCompletedOverlay->SetActive(completed && !current);
    // Needs both the flag and the label. The localized text is a format pattern that takes the
    // highscore, which is passed as a plain number without the thousand separators used for the
    // score.
    if (hasHighscoreLabel && yourHighscoreLabel)
        yourHighscoreLabel->setText(
            Engine::Format(UI::Core::LocalizedText::Of(strings, yourHighscoreKey.key()), highscore));
}

// Maps the pointers to the row's parts; the key, the flags and the fade amount are values and were
// already copied by the constructor.
void SinglePlayerLeaderboardEntryDisplay::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _scoreLabel = map.Map(_scoreLabel);
    _rewardAmountLabel = map.Map(_rewardAmountLabel);
    _nameLabel = map.Map(_nameLabel);
    _rewardImage = map.Map(_rewardImage);
    _goalCompletedOverlay = map.Map(_goalCompletedOverlay);
    _checkmark = map.Map(_checkmark);
    yourHighscoreLabel = map.Map(yourHighscoreLabel);
}

// The entry pointer and the completed and current states aren't listed, because they come from
// Setup and not from the designer data.
void SinglePlayerLeaderboardEntryDisplay::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardEntryDisplay>& t) {
    using C = SinglePlayerLeaderboardEntryDisplay;
    t.Name("SinglePlayerLeaderboardEntryDisplay")
        .Base<Engine::Behaviour>()
        .Field("_scoreLabel", &C::_scoreLabel)
        .Field("_rewardAmountLabel", &C::_rewardAmountLabel)
        .Field("_nameLabel", &C::_nameLabel)
        .Field("_rewardImage", &C::_rewardImage)
        .Field("_goalCompletedOverlay", &C::_goalCompletedOverlay)
        .Field("_checkmark", &C::_checkmark)
        .Field("hasHighscoreLabel", &C::hasHighscoreLabel)
        .Field("yourHighscoreLabel", &C::yourHighscoreLabel)
        .Field("yourHighscoreKey", &C::yourHighscoreKey)
        .Field("fadeRewardWhenCompleted", &C::fadeRewardWhenCompleted)
        .Field("fadeAmount", &C::fadeAmount);
}

} // namespace Vellgate::LiveOps::ProgressionViews
