/*
 * Switches a crew member's level-up panel between its normal look and an away look, driven by the
 * assignee's current assignment. Setup is the entry point: it remembers the stats, toggles the
 * containers and hands an assignment to SetAwayState, which picks a look through ShowInProgress or
 * ShowClaim and stores the matching navigation in _goToAssignmentAction. The away button later
 * runs whatever action is stored. DoInit has to run first for the countdown to matter, because its
 * finished handler calls Setup again with the remembered stats, closing the loop from waiting to
 * claimable.
 */
#include "ui/presentation/assignees/LevelUpElementAssignee.h"

#include "crew/IAssigneeStats.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "hideout/assignments/IAssignment.h"
#include "hideout/upgrades/IVaultService.h"
#include "localization/StringID.h"
#include "online/IDateTimeProvider.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/Countdown.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeAssignmentNavigation.h"
#include "ui/presentation/assignees/AssigneeParts.h"
#include "ui/presentation/assignees/AssignmentStatus.h"
#include "ui/presentation/assignees/CrewPageParts.h"

namespace Vellgate::UI::Presentation {

using Localization::StringID;

// The runtime members are left at their defaults: the copy has no stats, no action and
// _initialized is false, so it needs its own Init. The subscriptions must not be shared, since
// their handlers capture the source's this. Scene pointers still point at the source's objects
// until OnCloned remaps them.
LevelUpElementAssignee::LevelUpElementAssignee(const LevelUpElementAssignee& other)
    : LevelUpElement(other), _awayStateContainer(other._awayStateContainer), _awayButton(other._awayButton),
      _awayButtonLabel(other._awayButtonLabel), _awayHeaderLabel(other._awayHeaderLabel),
      _awayWatchContainer(other._awayWatchContainer), _awayButtonContentLayout(other._awayButtonContentLayout),
      _awayButtonInProgressColors(other._awayButtonInProgressColors),
      _awayButtonClaimColors(other._awayButtonClaimColors), _awayCountdown(other._awayCountdown),
      _tokenContainer(other._tokenContainer), _nextTokenLabel(other._nextTokenLabel),
      _nextStringIDKey(other._nextStringIDKey), _nextTokenAmountLabel(other._nextTokenAmountLabel),
      _containerLayout(other._containerLayout), _currencyLayout(other._currencyLayout),
      _unlockEffect(other._unlockEffect) {}

LevelUpElementAssignee::~LevelUpElementAssignee() = default;

void LevelUpElementAssignee::DoInit() {
    // Checked before anything else, so a rejected second call leaves the existing subscriptions
    // and label untouched.
    if (_initialized) throw Engine::InvalidOperationError("Init should only be called once");
    if (_unlockEffect) _unlockEffect->Initialize();
    if (_nextTokenLabel && _strings)
        _nextTokenLabel->setText(Core::LocalizedText::Of(*_strings, _nextStringIDKey.key()));
    if (_awayCountdown) {
        // The countdown stays off until ShowInProgress gives it an end time.
        _awayCountdown->setEnabled(false);
        _countdownUpdated = _awayCountdown->onUpdated().Subscribe([this] {
            // Aligns only when the number of characters changes. A text going from "10:00" to
            // "9:59" drops from 5 to 4 and triggers one Align; "9:59" to "9:58" stays at 4 and
            // costs nothing.
            if (!_awayButtonLabel || _awayButtonLabel->text().size() == _timerLabelLength) return;
            _timerLabelLength = _awayButtonLabel->text().size();
            if (_awayButtonContentLayout) _awayButtonContentLayout->Align();
        });
        _countdownFinished = _awayCountdown->onFinished().Subscribe([this] {
            // Switched off before Setup, which may turn it on again if the assignment still counts
            // as unfinished. Setup reads the assignment afresh, so the finished event itself does
            // not decide that a claim is due.
            _awayCountdown->setEnabled(false);
            Setup(_assigneeStats);
        });
    }
    _initialized = true;
}

void LevelUpElementAssignee::PlayUnlockEffect() {
    if (_unlockEffect) _unlockEffect->Play();
}

// Null stats return early and leave the previous look, stats and action in place. The stats
// pointer is kept without ownership, so it must stay valid for as long as the countdown may
// finish.
void LevelUpElementAssignee::Setup(Crew::IAssigneeStats* stats) {
    if (!stats) return;
    _assigneeStats = stats;
    if (Hideout::Assignments::IAssignment* assignment = stats->currentAssignment()) {
        AssigneeParts::SetActive(_awayStateContainer, true);
        AssigneeParts::SetActive(_levelUpContainer, false);
        AssigneeParts::SetActive(_fullyUpgradedContainer, false);
        SetAwayState(*assignment);
        return;
    }
    AssigneeParts::SetActive(_awayStateContainer, false);
    AssigneeParts::SetActive(_levelUpContainer, true);
    AssigneeParts::SetActive(_fullyUpgradedContainer, true);
    // Drops the navigation of the last assignment, so a tap does nothing now, and with it any
    // mission pointer the action had captured.
    _goToAssignmentAction = nullptr;
}

// The key names the header text only; the button label is not written here. Aligning comes last
// because showing the watch container changes what the layout has to place.
void LevelUpElementAssignee::ShowInProgress(Engine::DateTime end, const char* key) {
    if (_awayHeaderLabel && _strings) _awayHeaderLabel->setText(Core::LocalizedText::Of(*_strings, key));
    if (_awayButton) _awayButton->setColors(_awayButtonInProgressColors);
    if (_awayCountdown) {
        _awayCountdown->setEnabled(true);
        _awayCountdown->setEnd(end);
    }
    AssigneeParts::SetActive(_awayWatchContainer, true);
    if (_awayButtonContentLayout) _awayButtonContentLayout->Align();
}

// The colours are a parameter because hacking borrows this look with the in-progress colours while
// the vault is not ready. The countdown is turned off before the button label gets its fixed text.
void LevelUpElementAssignee::ShowClaim(const char* key, Core::ButtonColors* colors) {
    if (_awayCountdown) _awayCountdown->setEnabled(false);
    if (_strings) {
        if (_awayButtonLabel) _awayButtonLabel->setText(Core::LocalizedText::Of(*_strings, StringID::AssigneeCheckOut));
        if (_awayHeaderLabel) _awayHeaderLabel->setText(Core::LocalizedText::Of(*_strings, key));
    }
    if (_awayButton) _awayButton->setColors(colors);
    AssigneeParts::SetActive(_awayWatchContainer, false);
    if (_awayButtonContentLayout) _awayButtonContentLayout->Align();
}

// Normally reached through Setup, which has already shown the away container; a direct call
// changes the content only. The time provider is dereferenced unchecked, so it must be registered
// with ViewServices beforehand.
void LevelUpElementAssignee::SetAwayState(Hideout::Assignments::IAssignment& assignment) {
    // Stops a countdown left from an earlier assignment; only the in-progress looks start it
    // again.
    if (_awayCountdown) _awayCountdown->setEnabled(false);
    const AssignmentStatus status =
        AssignmentStatus::Of(&assignment, *Core::ViewServices::Get<Online::IDateTimeProvider>());
    switch (status.type) {
    case AssignmentType::Mission: {
        Hideout::Missions::MissionAssignment* mission = status.mission;
        if (status.completed) {
            ShowClaim(StringID::AssigneeMissionCompleted, _awayButtonClaimColors);
            _goToAssignmentAction = [] { AssigneeAssignmentNavigation::ShowMissionScreen(); };
        } else {
            // An unfinished mission must carry an end time, as the optional is dereferenced
            // without a check. The same holds for research below.
            ShowInProgress(*status.end, StringID::AssigneeOnMission);
            // The action keeps a bare mission pointer, so the mission has to live until a later
            // Setup or SetAwayState replaces the action. The completed branch captures nothing.
            _goToAssignmentAction = [mission] { AssigneeAssignmentNavigation::ShowMissionInProgressDetails(*mission); };
        }
        break;
    }
    case AssignmentType::Research:
        if (status.completed) ShowClaim(StringID::AssigneeResearchCompleted, _awayButtonClaimColors);
        else ShowInProgress(*status.end, StringID::AssigneeResearching);
        // Set after either look, since finished and running research lead to the same screen.
        _goToAssignmentAction = [] { AssigneeAssignmentNavigation::ShowResearchScreen(); };
        break;
    case AssignmentType::Hacking:
        // The assignment object itself must also implement IVaultService; the reference cast
        // throws std::bad_cast otherwise. Hacking shows no countdown, so both outcomes use
        // ShowClaim and differ in header and colours.
        if (dynamic_cast<Hideout::Upgrades::IVaultService&>(assignment).IsVaultReadyToOpen())
            ShowClaim(StringID::VaultScreenVaultReady, _awayButtonClaimColors);
        else ShowClaim(StringID::AssigneeHacking, _awayButtonInProgressColors);
        _goToAssignmentAction = [] { AssigneeAssignmentNavigation::ShowVaultScreen(); };
        break;
    case AssignmentType::None:
        break; // the previous button action stays
    }
}

// The amount is printed as given, zero included. The currency layout is aligned before the
// container layout, once the new text is in place.
void LevelUpElementAssignee::SetNextToken(int amount) {
    AssigneeParts::SetActive(_tokenContainer, true);
    if (_nextTokenAmountLabel) _nextTokenAmountLabel->setText(std::to_string(amount));
    if (_currencyLayout) _currencyLayout->Align();
    if (_containerLayout) _containerLayout->Align();
}

void LevelUpElementAssignee::SetActiveTokenFooter(bool active) { AssigneeParts::SetActive(_tokenContainer, active); }

void LevelUpElementAssignee::OnAwayButtonTapped() {
    // The check matters because calling an empty std::function throws std::bad_function_call.
    if (_goToAssignmentAction) _goToAssignmentAction();
}

// Redirects the scene pointers to the clone's own objects. The two button colour sets and the
// string key are not mapped, so the clone keeps the values it was copied with. A new scene pointer
// needs a line here as well as in the copy constructor and Reflect.
void LevelUpElementAssignee::OnCloned(const Engine::CloneMap& map) {
    LevelUpElement::OnCloned(map);
    _awayStateContainer = map.Map(_awayStateContainer);
    _awayButton = map.Map(_awayButton);
    _awayButtonLabel = map.Map(_awayButtonLabel);
    _awayHeaderLabel = map.Map(_awayHeaderLabel);
    _awayWatchContainer = map.Map(_awayWatchContainer);
    _awayButtonContentLayout = map.Map(_awayButtonContentLayout);
    _awayCountdown = map.Map(_awayCountdown);
    _tokenContainer = map.Map(_tokenContainer);
    _nextTokenLabel = map.Map(_nextTokenLabel);
    _nextTokenAmountLabel = map.Map(_nextTokenAmountLabel);
    _containerLayout = map.Map(_containerLayout);
    _currencyLayout = map.Map(_currencyLayout);
    _unlockEffect = map.Map(_unlockEffect);
}

// Registers the designer fields under their member names. Runtime state such as the action, the
// stats and the subscriptions is left out on purpose of being rebuilt by Init and Setup.
void LevelUpElementAssignee::Reflect(Engine::TypeBuilder<LevelUpElementAssignee>& t) {
    t.Name("LevelUpElementAssignee")
        .Base<LevelUpElement>()
        .Field("_awayStateContainer", &LevelUpElementAssignee::_awayStateContainer)
        .Field("_awayButton", &LevelUpElementAssignee::_awayButton)
        .Field("_awayButtonLabel", &LevelUpElementAssignee::_awayButtonLabel)
        .Field("_awayHeaderLabel", &LevelUpElementAssignee::_awayHeaderLabel)
        .Field("_awayWatchContainer", &LevelUpElementAssignee::_awayWatchContainer)
        .Field("_awayButtonContentLayout", &LevelUpElementAssignee::_awayButtonContentLayout)
        .Field("_awayButtonInProgressColors", &LevelUpElementAssignee::_awayButtonInProgressColors)
        .Field("_awayButtonClaimColors", &LevelUpElementAssignee::_awayButtonClaimColors)
        .Field("_awayCountdown", &LevelUpElementAssignee::_awayCountdown)
        .Field("_tokenContainer", &LevelUpElementAssignee::_tokenContainer)
        .Field("_nextTokenLabel", &LevelUpElementAssignee::_nextTokenLabel)
        .Field("_nextStringIDKey", &LevelUpElementAssignee::_nextStringIDKey)
        .Field("_nextTokenAmountLabel", &LevelUpElementAssignee::_nextTokenAmountLabel)
        .Field("_containerLayout", &LevelUpElementAssignee::_containerLayout)
        .Field("_currencyLayout", &LevelUpElementAssignee::_currencyLayout)
        .Field("_unlockEffect", &LevelUpElementAssignee::_unlockEffect);
}

} // namespace Vellgate::UI::Presentation
