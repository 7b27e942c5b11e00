/*
 * Runs the popup of a mission under way from show to hide. Showing builds the team cards and
 * earned rewards, starts the countdown and hands the finish button its first price; countdown
 * updates and focus gains then keep that price current. Close requests from the button, the
 * countdown or an expired mission go through CloseWhenOnTop, which closes at once or leaves
 * _closePending set for Showed or GainedFocus to act on. Hid undoes what Showing built, so the
 * popup can be shown again.
 */
#include "ui/menu/missions/MissionInProgressDetailsPopup.h"

#include "crew/IBonusEffectService.h"
#include "crew/MissionRewardBonusEffect.h"
#include "crew/abilities/MissionAbilityCalculation.h"
#include "economy/Wallet.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/assignments/AssignmentService.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/missions/MissionService.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ViewFonts.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/missions/MissionDetailsServices.h"
#include "ui/menu/missions/MissionFinishButton.h"
#include "ui/menu/missions/MissionTeamCard.h"
#include "ui/menu/missions/WatchArmMovement.h"
#include "ui/presentation/celebration/RewardBox.h"

namespace Vellgate::UI::Menu::Missions {

namespace {

// Shared by all popups of this type and empty until InitializeType; without it the rewards are
// shown as unmodified.
std::function<Crew::IBonusEffectService*()>& InProgressBonusEffects() {
    static std::function<Crew::IBonusEffectService*()> provider;
    return provider;
}

} // namespace

void MissionInProgressDetailsPopup::InitializeType(std::function<Crew::IBonusEffectService*()> bonusEffects) {
    InProgressBonusEffects() = std::move(bonusEffects);
}

void MissionInProgressDetailsPopup::ResetTypeForTests() { InProgressBonusEffects() = {}; }

// Carries over the designer fields. Services, built cards, reward boxes and countdown
// subscriptions are left out, so two popups never destroy each other's objects.
MissionInProgressDetailsPopup::MissionInProgressDetailsPopup(const MissionInProgressDetailsPopup& o)
    : Core::PopupOf<MissionInProgressDetailsPayload>(o), _titleLabel(o._titleLabel),
      _teamCardTemplate(o._teamCardTemplate), _teamContainer(o._teamContainer), _teamLayout(o._teamLayout),
      _rewardsContainer(o._rewardsContainer), _rewardsLayout(o._rewardsLayout), _rewardBox(o._rewardBox),
      _countdown(o._countdown), _watchMover(o._watchMover), _finishButton(o._finishButton), _finishCost(o._finishCost),
      _textLocalizations(o._textLocalizations), _robotOnboardingSaveKey(o._robotOnboardingSaveKey) {}

MissionInProgressDetailsPopup::~MissionInProgressDetailsPopup() = default;

void MissionInProgressDetailsPopup::Loaded() {
    Core::PopupOf<MissionInProgressDetailsPayload>::Loaded();
    // Services set before loading are kept; the game's own are fetched only when none are set and
    // the registry is installed.
    if (Core::ViewServices::installed() && !_services)
        _services = std::make_shared<MissionDetailsServices>(
            Core::ViewServices::Get<Hideout::Missions::MissionService>(), Core::ViewServices::Get<Economy::Wallet>(),
            Core::ViewServices::Get<Hideout::Assignments::AssignmentService>());
}

// A missing assignment counts as expired, and so does exactly zero seconds left, which makes the
// callers close instead of reading a null assignment.
bool MissionInProgressDetailsPopup::timeIsUp() const {
    return !assignment() || assignment()->timeRemaining().totalSeconds() <= 0.0;
}

void MissionInProgressDetailsPopup::Showing() {
    Core::PopupOf<MissionInProgressDetailsPayload>::Showing();
    _closePending = false;
    Core::LabelLocalizationExtension::SetLabels(_textLocalizations, &strings());
    Hideout::Missions::MissionAssignment* a = assignment();
    // Everything below dereferences both. The close is only noted here, and Showed carries it out
    // once the popup is up.
    if (!a || !_services) {
        _closePending = true;
        return;
    }
    if (_titleLabel) _titleLabel->setText(strings().Get(a->mission().titleStringID()).value_or(std::string()));
    BuildTeamCards();
    BuildRewards();
    if (_countdown) {
        const auto clock = Core::ViewServices::Get<Online::IDateTimeProvider>();
        // The countdown takes a moment, not a length: at 12:00 with 90 minutes left the end is
        // 13:30.
        _countdown->setEnd(clock->now() + a->timeRemaining());
        // Both handlers capture this, so the subscriptions are held in members and dropped in Hid.
        _countdownUpdated = _countdown->updated().Subscribe([this](Core::Countdown&) { OnCountdownUpdated(); });
        _countdownFinished = _countdown->finished().Subscribe([this](Core::Countdown&) { CloseWhenOnTop(); });
    }
    if (_watchMover) _watchMover->Setup();
    // The button borrows _finishCost and _services, which belong to this popup. Its close callback
    // goes through CloseWhenOnTop too, so a press can't close some other popup.
    if (_finishButton)
        _finishButton->Init(
            a, &_finishCost, _services.get(), [this] { CloseWhenOnTop(); },
            _finishCost.CalculateCost(a->timeRemaining().totalMinutes()));
}

// Aligns both layouts again now that the popup is shown, then carries out a close that Showing
// asked for, or one due because the time ran out while it was opening.
void MissionInProgressDetailsPopup::Showed() {
    Core::PopupOf<MissionInProgressDetailsPayload>::Showed();
    if (_teamLayout) _teamLayout->Align();
    if (_rewardsLayout) _rewardsLayout->Align();
    if (_closePending || timeIsUp()) CloseWhenOnTop();
}

// While another popup was on top, the mission may have ended or the wallet changed. A waiting
// close is therefore handled first; otherwise the price and its affordability are worked out
// again.
void MissionInProgressDetailsPopup::GainedFocus() {
    Core::PopupOf<MissionInProgressDetailsPayload>::GainedFocus();
    if (_closePending || timeIsUp()) {
        CloseWhenOnTop();
        return;
    }
    RefreshFinishCost();
}

// Clear must run on each hide, because the build methods append to their lists without emptying
// them. The subscriptions go too, so a hidden popup no longer reacts to its countdown.
void MissionInProgressDetailsPopup::Hid() {
    Core::PopupOf<MissionInProgressDetailsPayload>::Hid();
    Clear();
    _countdownUpdated = {};
    _countdownFinished = {};
    if (_watchMover) _watchMover->StopAndReset();
    _closePending = false;
}

// Recalculates from the minutes left now, and through UpdateFinishCost also asks the wallet again,
// so the colours follow the balance.
void MissionInProgressDetailsPopup::RefreshFinishCost() {
    if (!_finishButton || !assignment()) return;
    _finishButton->UpdateFinishCost(_finishCost.CalculateCost(assignment()->timeRemaining().totalMinutes()));
}

// Tests the mission's own time instead of relying on the finished event, so a mission completed
// early also closes the popup at the next update.
void MissionInProgressDetailsPopup::OnCountdownUpdated() {
    if (timeIsUp()) CloseWhenOnTop();
    else RefreshFinishCost();
}

void MissionInProgressDetailsPopup::CloseWhenOnTop() {
    // Only this popup: the not-enough-currency popup above it stays, and
    // this one closes once it is back on top.
    if (system().currentPopup() == this) {
        // The flag is lowered before the call, so code that runs during the close finds no request
        // still waiting.
        _closePending = false;
        system().CloseCurrentPopup();
    } else {
        _closePending = true;
    }
}

// Destroys the scene objects, not just the components on them, and empties the lists so no pointer
// to a destroyed card or box remains. The templates are never in these lists.
void MissionInProgressDetailsPopup::Clear() {
    for (MissionTeamCard* card : _teamCards)
        Engine::Object::Destroy(card->sceneObject());
    _teamCards.clear();
    for (Presentation::RewardBox* box : _rewards)
        Engine::Object::Destroy(box->sceneObject());
    _rewards.clear();
}

// Needs a non-null assignment and services, which Showing has checked. One calculation serves all
// cards, so they agree with each other.
void MissionInProgressDetailsPopup::BuildTeamCards() {
    Hideout::Missions::MissionAssignment& a = *assignment();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_teamCardTemplate || !scenes) return;
    const Crew::Abilities::MissionAbilityCalculation calc = _services->CalculateAssignment(a);
    const auto data = calc.assigneeData();
    // With no onboarding key set, abilities count as unlocked.
    const bool abilityUnlocked = !_robotOnboardingSaveKey || _robotOnboardingSaveKey->completed();
    const auto& slots = a.mission().slots();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        MissionTeamCard* card = scenes->Instantiate(*_teamCardTemplate, _teamContainer);
        Core::ViewFonts::Share(*sceneObject(), *card->sceneObject());
        card->sceneObject()->SetActive(true);
        // The calculation's entries are matched to slots by index. With three slots and two
        // entries, the third card gets null; an entry that is not a mission assignee gives null as
        // well.
        Hideout::IMissionAssignee* assignee =
            i < data.size() ? dynamic_cast<Hideout::IMissionAssignee*>(data[i].assignee) : nullptr;
        card->Init(static_cast<int>(i), slots[i], &a, assignee, calc, abilityUnlocked);
        _teamCards.push_back(card);
    }
    if (_teamLayout) _teamLayout->Align();
}

// Shows only the rewards the team's strength has earned, under the same preconditions as
// BuildTeamCards.
void MissionInProgressDetailsPopup::BuildRewards() {
    Hideout::Missions::MissionAssignment& a = *assignment();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_rewardBox || !scenes) return;
    const int power = _services->CalculateAssignment(a).totalStrength();
    Crew::IBonusEffectService* bonus = InProgressBonusEffects() ? InProgressBonusEffects()() : nullptr;
    // Asked once before the loop, so all boxes get the same colouring. No provider, or one that
    // answers null, means not modified.
    const bool modified = bonus && bonus->IsEffectActive<Crew::MissionRewardBonusEffect>();
    for (const Hideout::Missions::MissionLoot& reward : a.mission().reward()) {
        // A requirement equal to the power is met: power 100 against 50, 100 and 150 shows the
        // first two. Loot without parameters is skipped even when earned.
        if (reward.powerRequirement() > power || !reward.loot().parameters()) continue;
        Presentation::RewardBox* box = scenes->Instantiate(*_rewardBox, _rewardsContainer);
        Core::ViewFonts::Share(*sceneObject(), *box->sceneObject());
        box->SetLoot(reward.loot());
        box->SetForcedModifiedColor(modified);
        // Switched on only after its loot and colour are set, so the box does not appear unfilled.
        box->sceneObject()->SetActive(true);
        _rewards.push_back(box);
    }
    if (_rewardsLayout) _rewardsLayout->Align();
}

// Redirects scene references, including those inside the label localizations, to the clone's own
// objects. Without this the clone would write into the source's labels and containers. The
// onboarding key stays shared.
void MissionInProgressDetailsPopup::OnCloned(const Engine::CloneMap& map) {
    Core::PopupOf<MissionInProgressDetailsPayload>::OnCloned(map);
    _titleLabel = map.Map(_titleLabel);
    _teamCardTemplate = map.Map(_teamCardTemplate);
    _teamContainer = map.Map(_teamContainer);
    _teamLayout = map.Map(_teamLayout);
    _rewardsContainer = map.Map(_rewardsContainer);
    _rewardsLayout = map.Map(_rewardsLayout);
    _rewardBox = map.Map(_rewardBox);
    _countdown = map.Map(_countdown);
    _watchMover = map.Map(_watchMover);
    _finishButton = map.Map(_finishButton);
    Core::LabelLocalizationExtension::OnCloned(_textLocalizations, map);
}

void MissionInProgressDetailsPopup::Reflect(Engine::TypeBuilder<MissionInProgressDetailsPopup>& t) {
    using P = MissionInProgressDetailsPopup;
    // The base is registered as Core::Popup, although the class derives from it through the
    // PopupOf template. Only designer fields follow; the services, built objects and pending close
    // are runtime state.
    t.Name("MissionInProgressDetailsPopup")
        .Base<Core::Popup>()
        .Field("_titleLabel", &P::_titleLabel)
        .Field("_teamCardTemplate", &P::_teamCardTemplate)
        .Field("_teamContainer", &P::_teamContainer)
        .Field("_teamLayout", &P::_teamLayout)
        .Field("_rewardsContainer", &P::_rewardsContainer)
        .Field("_rewardsLayout", &P::_rewardsLayout)
        .Field("_rewardBox", &P::_rewardBox)
        .Field("_countdown", &P::_countdown)
        .Field("_watchMover", &P::_watchMover)
        .Field("_finishButton", &P::_finishButton)
        .Field("_finishCost", &P::_finishCost)
        .Field("_textLocalizations", &P::_textLocalizations)
        .Field("_robotOnboardingSaveKey", &P::_robotOnboardingSaveKey);
}

} // namespace Vellgate::UI::Menu::Missions
