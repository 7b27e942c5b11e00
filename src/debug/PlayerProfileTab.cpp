/*
 * Fills the statistics page from the save game and the single-player leaderboard. OnLoaded writes
 * the titles, which do not depend on player data, and each activation runs LoadStats, which
 * chooses between a locked, a highscore-only and a ranked view by switching scene objects on and
 * off. The small helpers accept null pointers, so a label, object or layout left unset is skipped
 * and the rest is still filled. Services are looked up at each activation and not stored.
 */
#include "debug/PlayerProfileTab.h"

#include "core/util/NumberExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/services/progression/SinglePlayerLeaderboardEntry.h"
#include "localization/StringID.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "run/IMultiplierService.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/ScoreMultiplierContainer.h"

namespace Vellgate::Debug {

namespace {
void SetLabel(Engine::Label* label, std::string text) {
    if (label) label->setText(std::move(text));
}
void ShowObject(Engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}
void AlignLayout(UI::Core::BaseLayout* layout) {
    if (layout) layout->Align();
}
} // namespace

// The subscription _highscoreTapped is left out, so a copy reacts to taps only after its own
// OnLoaded has subscribed. The pointers taken here still name the source's objects until OnCloned
// maps them.
PlayerProfileTab::PlayerProfileTab(const PlayerProfileTab& other)
    : UI::Core::TabPage(other), _titleLabel(other._titleLabel),
      _scoreMultiplierContainer(other._scoreMultiplierContainer),
      _scoreMultiplierInfoLabel(other._scoreMultiplierInfoLabel), _totalDistanceLabel(other._totalDistanceLabel),
      _longestRunLabel(other._longestRunLabel), _highscoreLabel(other._highscoreLabel),
      _highscoreUnlockedState(other._highscoreUnlockedState), _highscoreLockedState(other._highscoreLockedState),
      _highscoreLockedLabel(other._highscoreLockedLabel), _highscoreLockedLayout(other._highscoreLockedLayout),
      _rankState(other._rankState), _rankLabel(other._rankLabel),
      _leaderboardTierImageContainer(other._leaderboardTierImageContainer),
      _leaderboardTierLabel(other._leaderboardTierLabel), _highscoreLayout(other._highscoreLayout),
      _highscoreState(other._highscoreState), _highscoreOnlyLabel(other._highscoreOnlyLabel),
      _highscoreOnlyLayout(other._highscoreOnlyLayout), _highscoreButton(other._highscoreButton) {}

// Falls back to the key itself when the page has no strings, so a label then shows the name of its
// text instead of staying blank.
std::string PlayerProfileTab::Text(const char* key) const {
    return strings() ? UI::Core::LocalizedText::Of(*strings(), key) : std::string(key);
}

void PlayerProfileTab::OnLoaded() {
    UI::Core::TabPage::OnLoaded();
    using Localization::StringID;
    SetLabel(_titleLabel, Text(StringID::PlayerProfilePopupTitle));
    SetLabel(_totalDistanceLabel.titleLabel, Text(StringID::PlayerProfileTotalDistanceTitle));
    SetLabel(_longestRunLabel.titleLabel, Text(StringID::PlayerProfileLongestRunTitle));
    SetLabel(_highscoreLabel.titleLabel, Text(StringID::Highscore));
    SetLabel(_rankLabel, Text(StringID::LeaderboardRank));
    SetLabel(_highscoreLockedLabel, Text(StringID::HighscoreLocked));
    // Aligned after the text is set, since a layout arranged earlier would still fit the old text.
    AlignLayout(_highscoreLockedLayout);
    if (_highscoreButton) _highscoreTapped = _highscoreButton->onClick().Subscribe([this] { OnHighscoreTapped(); });
}

void PlayerProfileTab::OnActiveChanged(bool active) {
    // Deactivation changes nothing; the texts stay until the next activation overwrites them.
    if (!active) return;
    auto multiplier = UI::Core::ViewServices::Get<Run::IMultiplierService>();
    // The container needs both the service and the strings and is left as it was when either is
    // absent. The note below is still set, with its key as the text if there are no strings.
    if (_scoreMultiplierContainer && multiplier && strings()) _scoreMultiplierContainer->Setup(*multiplier, *strings());
    SetLabel(_scoreMultiplierInfoLabel, Text(Localization::StringID::PlayerProfileScoreMultiplierInfo));
    // The label is tested here as well because sceneObject() is called on it before ShowObject can
    // check for null.
    if (_scoreMultiplierInfoLabel) ShowObject(_scoreMultiplierInfoLabel->sceneObject(), true);
    LoadStats();
}

void PlayerProfileTab::LoadStats() {
    using Core::Util::NumberExtensions;
    auto save = UI::Core::ViewServices::Get<Persistence::Save::ISaveGame>();
    auto leaderboard = UI::Core::ViewServices::Get<LiveOps::Progression::ISinglePlayerLeaderboardService>();
    Persistence::Save::ChangeableStatsData& stats = save->stats();
    // An absent leaderboard service counts as locked. The two states are set as opposites on each
    // pass, so the one left over from an earlier activation is turned off.
    const bool unlocked = leaderboard && leaderboard->isUnlocked();
    ShowObject(_highscoreUnlockedState, unlocked);
    ShowObject(_highscoreLockedState, !unlocked);
    SetLabel(_totalDistanceLabel.valueLabel, NumberExtensions::ToFormattedMetricDistance(stats.totalMetersRun()));
    SetLabel(_longestRunLabel.valueLabel, NumberExtensions::ToFormattedMetricDistance(stats.longestRun()));
    // The distances above are filled in either state. Past this return the leaderboard pointer is
    // known to be non-null, as unlocked includes that test.
    if (!unlocked) return;

    const LiveOps::Progression::SinglePlayerLeaderboardEntry* goal = leaderboard->lastCompletedGoal();
    // A goal reached between two activations swaps these views, so both objects are set each time.
    ShowObject(_rankState, goal != nullptr);
    ShowObject(_highscoreState, goal == nullptr);
    // Formatted once for whichever view is chosen: 9999 stays 9999, while 12345 becomes 12 345.
    const std::string highscore = NumberExtensions::ToStringWithThousandSeparator(stats.highscore());
    if (!goal) {
        SetLabel(_highscoreOnlyLabel, highscore);
        AlignLayout(_highscoreOnlyLayout);
        return;
    }
    // Without strings the tier label keeps its former text; the highscore is written regardless.
    if (strings()) SetLabel(_leaderboardTierLabel, goal->GetEntryName(*strings()));
    SetLabel(_highscoreLabel.valueLabel, highscore);
    AlignLayout(_highscoreLayout);
}

void PlayerProfileTab::OnHighscoreTapped() {
    if (!uiSystem()) return;
    // The popup is found by its registry name. The cast gives null for a null result as well as
    // for a bound object that is no Popup, and the tap then does nothing.
    if (auto* popup = dynamic_cast<UI::Core::Popup*>(uiSystem()->popups().TryGetBound("singlePlayerLeaderboardPopup")))
        popup->Show();
}

std::unique_ptr<Engine::Component> PlayerProfileTab::Clone() const {
    return std::unique_ptr<Engine::Component>(new PlayerProfileTab(*this));
}

// Each pointer is replaced by what the map gives for it, so that the copy writes to its own labels
// and not to those of the page it was cloned from. A new designer pointer needs a line here, in
// the copy constructor and in Reflect.
void PlayerProfileTab::OnCloned(const Engine::CloneMap& map) {
    UI::Core::TabPage::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _scoreMultiplierContainer = map.Map(_scoreMultiplierContainer);
    _scoreMultiplierInfoLabel = map.Map(_scoreMultiplierInfoLabel);
    // A RunStat is a plain pair of pointers, so its two labels are mapped one at a time.
    _totalDistanceLabel.titleLabel = map.Map(_totalDistanceLabel.titleLabel);
    _totalDistanceLabel.valueLabel = map.Map(_totalDistanceLabel.valueLabel);
    _longestRunLabel.titleLabel = map.Map(_longestRunLabel.titleLabel);
    _longestRunLabel.valueLabel = map.Map(_longestRunLabel.valueLabel);
    _highscoreLabel.titleLabel = map.Map(_highscoreLabel.titleLabel);
    _highscoreLabel.valueLabel = map.Map(_highscoreLabel.valueLabel);
    _highscoreUnlockedState = map.Map(_highscoreUnlockedState);
    _highscoreLockedState = map.Map(_highscoreLockedState);
    _highscoreLockedLabel = map.Map(_highscoreLockedLabel);
    _highscoreLockedLayout = map.Map(_highscoreLockedLayout);
    _rankState = map.Map(_rankState);
    _rankLabel = map.Map(_rankLabel);
    _leaderboardTierImageContainer = map.Map(_leaderboardTierImageContainer);
    _leaderboardTierLabel = map.Map(_leaderboardTierLabel);
    _highscoreLayout = map.Map(_highscoreLayout);
    _highscoreState = map.Map(_highscoreState);
    _highscoreOnlyLabel = map.Map(_highscoreOnlyLabel);
    _highscoreOnlyLayout = map.Map(_highscoreOnlyLayout);
    _highscoreButton = map.Map(_highscoreButton);
}

void PlayerProfileTab::Reflect(Engine::TypeBuilder<PlayerProfileTab>& t) {
    t.Name("PlayerProfileTab")
        .Base<UI::Core::TabPage>()
        .Field("_titleLabel", &PlayerProfileTab::_titleLabel)
        .Field("_scoreMultiplierContainer", &PlayerProfileTab::_scoreMultiplierContainer)
        .Field("_scoreMultiplierInfoLabel", &PlayerProfileTab::_scoreMultiplierInfoLabel)
        .Field("_totalDistanceLabel", &PlayerProfileTab::_totalDistanceLabel)
        .Field("_longestRunLabel", &PlayerProfileTab::_longestRunLabel)
        .Field("_highscoreLabel", &PlayerProfileTab::_highscoreLabel)
        .Field("_highscoreUnlockedState", &PlayerProfileTab::_highscoreUnlockedState)
        .Field("_highscoreLockedState", &PlayerProfileTab::_highscoreLockedState)
        .Field("_highscoreLockedLabel", &PlayerProfileTab::_highscoreLockedLabel)
        .Field("_highscoreLockedLayout", &PlayerProfileTab::_highscoreLockedLayout)
        .Field("_rankState", &PlayerProfileTab::_rankState)
        .Field("_rankLabel", &PlayerProfileTab::_rankLabel)
        .Field("_leaderboardTierImageContainer", &PlayerProfileTab::_leaderboardTierImageContainer)
        .Field("_leaderboardTierLabel", &PlayerProfileTab::_leaderboardTierLabel)
        .Field("_highscoreLayout", &PlayerProfileTab::_highscoreLayout)
        .Field("_highscoreState", &PlayerProfileTab::_highscoreState)
        .Field("_highscoreOnlyLabel", &PlayerProfileTab::_highscoreOnlyLabel)
        .Field("_highscoreOnlyLayout", &PlayerProfileTab::_highscoreOnlyLayout)
        .Field("_highscoreButton", &PlayerProfileTab::_highscoreButton);
}

} // namespace Vellgate::Debug
