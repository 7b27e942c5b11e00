/*
 * Decides, hands out and records the rewards of the distance milestones of a run. PrepareRun must
 * come first: it sets the next position, restores resumed state and subscribes to the run's
 * distance. Level generation asks GetLootForNextMilestoneAfter, which chooses a reward and keeps
 * it under the milestone's position. When the distance passes that position,
 * OnTotalDistanceChanged takes the stored reward, pays it, publishes the event and steps on.
 * Once-per-run entries are tracked twice, as spawned when chosen and as received when paid, and
 * the save data holds the received ones.
 */
#include "run/milestones/MilestoneManager.h"

#include "core/logging/Log.h"
#include "core/values/IEventVariable.h"
#include "crew/CharacterData.h"
#include "crew/CoinBagMultiplierBonusEffect.h"
#include "crew/IBonusEffectService.h"
#include "crew/ICharacterDataService.h"
#include "crew/MilestoneVaultUpgradeBonusEffect.h"
#include "economy/BudgetedLootTable.h"
#include "economy/InRunCurrencyLootParameters.h"
#include "economy/InRunLootParameters.h"
#include "economy/LootParameters.h"
#include "economy/VaultInRunLootParameters.h"
#include "engine/base/Errors.h"
#include "engine/base/Random.h"
#include "hideout/upgrades/IVaultParameterProvider.h"
#include "hideout/upgrades/IVaultRoom.h"
#include "hideout/vaults/VaultParameters.h"
#include "interactables/CoinMultiplierPowerup.h"
#include "interactables/PowerupHandler.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ISaveGame.h"
#include "persistence/save/MilestoneCollection.h"
#include "persistence/save/ResumeRunSaveData.h"
#include "persistence/save/RunDataCollection.h"
#include "run/IRun.h"
#include "run/IRunData.h"
#include "run/RunPayoutLedger.h"
#include "run/level/ILevel.h"
#include "run/milestones/MilestoneData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/run/IMilestoneFeedbackAnimatorProvider.h"
#include "ui/run/IngamePayoutFeedback.h"

#include <cmath>

namespace Vellgate::Run::Milestones {

using Hideout::Upgrades::VaultType;

namespace {

// Entries are matched by table and parameters, not by address, because a rolled entry and its
// counterpart in the designer list are separate objects.
bool SameEntry(const Economy::BudgetedLootTableEntry& a, const Economy::BudgetedLootTableEntry& b) {
    return a.lootTable() == b.lootTable() && a.lootParameters() == b.lootParameters();
}

} // namespace

const std::shared_ptr<Core::Logging::Log>& MilestoneManager::log() {
    static const std::shared_ptr<Core::Logging::Log> instance = Core::Logging::Log::Create("MilestoneManager");
    return instance;
}

// Milestone data is the one required argument. The other services may be null, and the code tests
// them where it uses them.
MilestoneManager::MilestoneManager(std::shared_ptr<UI::Core::IUISystem> uiSystem,
                                   std::shared_ptr<const MilestoneData> milestoneData,
                                   std::shared_ptr<Interactables::PowerupHandler> powerupHandler,
                                   std::shared_ptr<Hideout::Upgrades::IVaultRoom> vaultRoom,
                                   std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                                   std::shared_ptr<Crew::ICharacterDataService> characterDataService,
                                   std::shared_ptr<Crew::IBonusEffectService> bonusEffectService,
                                   std::shared_ptr<Hideout::Upgrades::IVaultParameterProvider> vaultParameterProvider)
    : _uiSystem(std::move(uiSystem)), _milestoneData(std::move(milestoneData)),
      _powerupHandler(std::move(powerupHandler)), _vaultRoom(std::move(vaultRoom)), _saveGame(std::move(saveGame)),
      _characterDataService(std::move(characterDataService)), _bonusEffectService(std::move(bonusEffectService)),
      _vaultParameterProvider(std::move(vaultParameterProvider)) {
    if (!_milestoneData) throw Engine::ArgumentNullError("milestoneData");
    // Gives a valid position even before PrepareRun has been called.
    _nextMilestone = _milestoneData->firstMilestoneDistance();
    ValidateVaultRoomRewards();
    if (_powerupHandler)
        if (Interactables::CoinMultiplierPowerup* coinMultiplier = _powerupHandler->coinMultiplierPowerup())
            _coinMultiplierSubscription = coinMultiplier->stateChanged().Subscribe(
                [this](Interactables::Powerup&, Interactables::Powerup::State state, Interactables::Powerup::State,
                       Interactables::PowerupOrigin) {
                    OnCoinMultiplierStateChanged(state == Interactables::Powerup::State::Active);
                });
}

MilestoneManager::~MilestoneManager() = default;

// Reports wrongly authored vault room rewards once, at construction. It logs and rejects nothing,
// so such an entry can still be rolled later.
void MilestoneManager::ValidateVaultRoomRewards() const {
    const Economy::BudgetedLootTable* table = _vaultRoom ? _vaultRoom->milestoneRewardLootTable() : nullptr;
    if (!table) return;
    for (Economy::LootParameters* parameters : table->allLoot()) {
        if (!parameters) continue;
        const auto* inRun = dynamic_cast<const Economy::InRunLootParameters*>(parameters);
        if (!inRun) log()->Error(parameters->name() + " is not of type 'InRunLootParameters'");
        else if (!inRun->inRunTemplate()) log()->Error(parameters->name() + " has no in-run template");
    }
}

// While the coin multiplier powerup is active its stacks add to the single
// multiplier a milestone's coins always have.
void MilestoneManager::OnCoinMultiplierStateChanged(bool active) {
    const Interactables::CoinMultiplierPowerup* powerup =
        _powerupHandler ? _powerupHandler->coinMultiplierPowerup() : nullptr;
    // A count of 2 gives a multiplier of 3; any state other than active puts it back to 1.
    _currentCoinMultiplier = active && powerup ? powerup->count() + 1 : 1;
}

// ---- positions ----------------------------------------------------------------

int MilestoneManager::NextMilestoneAfter(int milestone) const {
    // The first milestone is followed by the interval itself, not by first plus interval: 500
    // leads to 1000, then 2000 and 3000. This puts the later ones on multiples of the interval,
    // which GetDistanceToMilestoneFrom relies on.
    if (milestone == _milestoneData->firstMilestoneDistance()) return _milestoneData->milestoneInterval();
    return milestone + _milestoneData->milestoneInterval();
}

bool MilestoneManager::ShouldSpawnMilestoneChunkAt(float unitsToNextMilestone, float maxMilestoneLength) const {
    // A negative distance means the milestone already lies behind. With a longest milestone chunk
    // of 60 and an end buffer of 10, distances from 0 up to but not including 50 qualify, which
    // leaves the buffer free behind the milestone.
    return unitsToNextMilestone >= 0.0f &&
           unitsToNextMilestone < maxMilestoneLength - _milestoneData->milestoneEndBuffer();
}

float MilestoneManager::GetMaxChunkLengthBeforeMilestone(float unitsToNextMilestone) const {
    // At 100 units to go and a buffer of 10, a chunk may be up to 90 long. Nearer than the buffer,
    // the result is negative.
    return unitsToNextMilestone - _milestoneData->milestoneStartBuffer();
}

// Works from the distance alone, without looking at _nextMilestone. With 500 and 1000, a distance
// of 200 gives 300, 500 gives 0 and 1700 gives 300.
float MilestoneManager::GetDistanceToMilestoneFrom(float fromRunDistance) const {
    const float first = static_cast<float>(_milestoneData->firstMilestoneDistance());
    const float interval = static_cast<float>(_milestoneData->milestoneInterval());
    if (fromRunDistance <= 0.0f) return first;
    if (fromRunDistance <= first) return first - fromRunDistance;
    // The remainder is the way already covered since the last multiple of the interval. On an
    // exact multiple it is 0, so the result is a whole interval. An interval of 0 would make it
    // NaN; the load check of the data rules that out.
    return interval - std::fmod(fromRunDistance, interval);
}

// Despite reading like a getter, this can move _nextMilestone: a resumed run's saved position
// replaces it when it is further on, never when it is behind.
int MilestoneManager::GetNextMilestonePosition() {
    if (_currentRun)
        if (const Persistence::Save::ResumeRunSaveData* resume = _currentRun->resumeRunData())
            if (const auto& saved = resume->savedMilestoneData(); saved && saved->nextMilestone > _nextMilestone)
                _nextMilestone = saved->nextMilestone;
    return _nextMilestone;
}

// ---- feedback ------------------------------------------------------------------

void MilestoneManager::SetFeedbackAnimatorProvider(UI::Run::IMilestoneFeedbackAnimatorProvider* provider) {
    // Kept as a plain pointer, so a provider has to be removed before it is destroyed.
    _feedbackAnimatorProvider = provider;
}

void MilestoneManager::RemoveFeedbackAnimatorProvider(UI::Run::IMilestoneFeedbackAnimatorProvider* provider) {
    // Clears the provider just when it is the current one, so a late removal by an old provider
    // does not drop its successor.
    if (_feedbackAnimatorProvider == provider) _feedbackAnimatorProvider = nullptr;
}

UI::Run::IMilestoneFeedbackAnimator* MilestoneManager::GetFeedbackAnimator() {
    return _feedbackAnimatorProvider ? _feedbackAnimatorProvider->milestoneFeedbackAnimator() : nullptr;
}

// ---- per run ------------------------------------------------------------------

void MilestoneManager::PrepareRun(IRun& run) {
    // A run given up before its end never reached EndRun: nothing decided
    // for it, nor its distance subscription, may reach this one.
    _distanceSubscription.Unsubscribe();
    // Stored rewards are keyed by position alone, so one left from another run would be taken for
    // this run's milestone at the same distance.
    _nextMilestoneLoots.clear();
    _currentRun = &run;
    // Without run data there is no distance to follow, and milestones are then not passed through
    // this subscription.
    if (IRunData* data = run.runData())
        _distanceSubscription = data->totalDistance().onChanged().Subscribe(
            [this](const int& distance) { OnTotalDistanceChanged(distance); });
    _onboardingVaultSpawned = false;
    const Persistence::Save::ResumeRunSaveData* resume = run.resumeRunData();
    if (!resume) {
        // A fresh run starts with both lists absent, which the filter in ChooseReward reads as
        // nothing used up yet.
        _nextMilestone = _milestoneData->firstMilestoneDistance();
        _oncePerRunOnlyReceived.reset();
        _oncePerRunOnlySpawned.reset();
        return;
    }
    const auto& saved = resume->savedMilestoneData();
    // A missing saved position counts as 0, and the maximum lifts it, or one that is too small, to
    // the first milestone.
    _nextMilestone = std::max(saved ? saved->nextMilestone : 0, _milestoneData->firstMilestoneDistance());
    _oncePerRunOnlyReceived.emplace();
    if (saved)
        for (const Economy::BudgetedLootTableEntryId& id : saved->oncePerRunOnlyReceived)
            for (const Economy::BudgetedLootTableEntry& entry : _milestoneData->oncePerRunOnly())
                if (id.Matches(entry)) {
                    _oncePerRunOnlyReceived->push_back(&entry);
                    break;
                }
    // Spawned restarts from received, so an entry that was chosen but not paid before the save may
    // be rolled again after resuming.
    _oncePerRunOnlySpawned = _oncePerRunOnlyReceived;
    // A vault picked up before the save blocks the onboarding vault for the rest of the resumed
    // run.
    if (const auto& runData = resume->savedRunData()) _onboardingVaultSpawned = runData->vaultPickedUp;
}

void MilestoneManager::EndRun() {
    _nextMilestoneLoots.clear();
    _distanceSubscription.Unsubscribe();
}

Persistence::Save::MilestoneCollection MilestoneManager::GetCurrentSaveData() const {
    Persistence::Save::MilestoneCollection collection;
    collection.nextMilestone = _nextMilestone;
    // Received entries are saved as ids, because pointers into the designer data mean nothing in a
    // later session. Rewards decided but not yet passed are left out.
    if (_oncePerRunOnlyReceived)
        for (const Economy::BudgetedLootTableEntry* entry : *_oncePerRunOnlyReceived)
            collection.oncePerRunOnlyReceived.push_back(Economy::BudgetedLootTableEntryId::From(*entry));
    return collection;
}

// ---- passing ------------------------------------------------------------------

void MilestoneManager::OnTotalDistanceChanged(int totalDistance) {
    // A milestone counts as passed once the distance exceeds it: 500 is not yet past 500, 501 is.
    // One call handles at most one milestone.
    if (_nextMilestone >= totalDistance) return;
    const int passed = _nextMilestone;
    std::shared_ptr<const Economy::Loot> loot;
    // A milestone for which no loot was ever asked has no entry here. It is still published and
    // counted, with null loot.
    if (auto it = _nextMilestoneLoots.find(passed); it != _nextMilestoneLoots.end()) {
        MilestoneLoot reward = std::move(it->second);
        // The reward is moved out and its entry erased before paying, so the same position cannot
        // pay twice.
        _nextMilestoneLoots.erase(it);
        PayReward(reward);
        loot = reward.loot;
    }
    // Published while _nextMilestone still holds the passed position; the step forward follows.
    _milestoneReached.Publish(Vellgate::Level::MilestoneReachedEventArgs(passed, loot));
    _nextMilestone = NextMilestoneAfter(passed);
    // Counts for the character selected at this moment, whether or not the milestone had loot.
    if (_saveGame && _characterDataService)
        ++_saveGame->stats().characterStats()[_characterDataService->GetSelected().id()].milestoneRewardsReceived;
}

void MilestoneManager::PayReward(const MilestoneLoot& reward) {
    if (!reward.loot) return;
    const Economy::Loot& loot = *reward.loot;
    int amount = loot.amount();
    bool increasedByBonus = false;
    // Currency is told apart by the type of its parameters, and just this kind is scaled by the
    // bonus and the coin multiplier. Null parameters also end up on the non-currency side.
    const auto* currency = dynamic_cast<const Economy::InRunCurrencyLootParameters*>(loot.parameters());
    if (currency) {
        const float bonus =
            _bonusEffectService
                ? _bonusEffectService->GetAccumulativeEffect<Crew::CoinBagMultiplierBonusEffect, float>()
                : 0.0f;
        // Stacks multiply the amount first, then the bonus raises it: amount 10, multiplier 2 and
        // bonus 0.25 give 25.
        const float raised = (1.0f + bonus) * static_cast<float>(_currentCoinMultiplier * amount);
        // In the default rounding mode halves go to the even neighbour, so 12.5 becomes 12.
        amount = static_cast<int>(std::nearbyint(raised));
        increasedByBonus = bonus > 0.0f;
    }
    std::shared_ptr<const Economy::Loot> paid = reward.loot;
    const Economy::BudgetedLootTableEntry* oncePerRun = reward.oncePerRun;
    // The payout may run much later, so it captures the computed amount and a shared pointer to
    // the loot. A coin multiplier that ends in the meantime does not change what is paid.
    auto payout = [this, paid, currency, amount, oncePerRun] {
        if (currency) {
            // Run and level are looked up when the payout runs, not when the milestone is passed;
            // without a level or a currency type nothing is credited.
            if (_currentRun && _currentRun->level() && currency->currencyType())
                _currentRun->level()->OnInRunLootPayout(*currency->currencyType(), amount);
        } else {
            paid->Payout(PayoutSource);
        }
        // An entry counts as received only when its payout runs, so a save made before that does
        // not list it.
        if (oncePerRun) {
            if (!_oncePerRunOnlyReceived) _oncePerRunOnlyReceived.emplace();
            _oncePerRunOnlyReceived->push_back(oncePerRun);
        }
    };
    // The run settles what the HUD has not brought home before its payout,
    // so the reward is paid once either way.
    std::function<void()> credited = payout;
    // Without run data there is no ledger, and the plain payout is used.
    if (_currentRun && _currentRun->runData()) credited = _currentRun->runData()->payoutLedger().Credit(payout);
    // With no UI to carry the payout, it runs at once.
    if (!_uiSystem) {
        credited();
        return;
    }
    UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload payload;
    payload.feedbackSprite = loot.icon();
    payload.feedbackText = std::to_string(amount);
    payload.lootType = loot.parameters();
    payload.feedbackHeadlineID = FeedbackTitle;
    payload.rewardIncreasedByBonus = increasedByBonus;
    // From here on the feedback owns the payout callback, and this method does not call it itself.
    payload.onPayoutLoot = std::move(credited);
    _uiSystem->ingameFeedbacks().payoutFeedbackTemplate().Enqueue(std::move(payload));
}

// ---- deciding -----------------------------------------------------------------

std::shared_ptr<const Economy::Loot> MilestoneManager::DecidedLootFor(int milestone) const {
    auto it = _nextMilestoneLoots.find(milestone);
    return it == _nextMilestoneLoots.end() ? nullptr : it->second.loot;
}

Vellgate::Level::MilestoneReward MilestoneManager::GetLootForNextMilestoneAfter(float afterDistance) {
    int milestone = _nextMilestone;
    // Steps from the next milestone to the first one at or beyond the distance. With 500 as the
    // next one and 1200 asked for, it goes 500, 1000, 2000. The loop ends because the interval is
    // positive.
    while (static_cast<float>(milestone) < afterDistance)
        milestone = NextMilestoneAfter(milestone);
    auto it = _nextMilestoneLoots.find(milestone);
    // Choosing rolls dice and changes the spawned lists, so it happens once per milestone. Later
    // calls for the same position get the stored reward, which keeps the displayed and the paid
    // reward the same.
    if (it == _nextMilestoneLoots.end()) {
        MilestoneLoot reward = ChooseReward();
        ApplyVaultUpgrade(reward);
        it = _nextMilestoneLoots.emplace(milestone, std::move(reward)).first;
    }
    Vellgate::Level::MilestoneReward reward = DescribeReward(it->second.loot);
    reward.milestone = milestone;
    return reward;
}

int MilestoneManager::TotalRewardsReceived() const {
    return _saveGame ? _saveGame->stats().milestoneRewardsReceived() : 0;
}

MilestoneManager::MilestoneLoot MilestoneManager::ChooseReward() {
    MilestoneLoot reward;
    const std::vector<Economy::Loot>& tutorial = _milestoneData->tutorialLoot();
    // Rewards waiting in the map count as well as those received, so several milestones decided
    // ahead do not repeat a tutorial reward. With 1 received and 1 waiting, index 2, the third
    // reward, comes next.
    const std::size_t received = static_cast<std::size_t>(TotalRewardsReceived()) + _nextMilestoneLoots.size();
    if (received < tutorial.size()) {
        reward.loot = std::make_shared<Economy::Loot>(tutorial[received]);
        return reward;
    }
    if (_vaultRoom && _vaultRoom->isUnlocked() && _vaultRoom->milestoneRewardLootTable()) {
        // The filter hides once-per-run entries already spawned in this run. An absent list lets
        // every entry through.
        const auto rolled = _vaultRoom->milestoneRewardLootTable()->RollForLootEntry(
            [this](const Economy::BudgetedLootTableEntry& entry) {
                if (!_oncePerRunOnlySpawned) return true;
                for (const Economy::BudgetedLootTableEntry* spawned : *_oncePerRunOnlySpawned)
                    if (SameEntry(*spawned, entry)) return false;
                return true;
            });
        if (!rolled.empty() && rolled.front()) {
            const Economy::BudgetedLootTableEntry& entry = *rolled.front();
            // The pointer kept is to the designer list's element, not to the rolled entry, so it
            // stays usable until the payout while the milestone data is unchanged.
            for (const Economy::BudgetedLootTableEntry& oncePerRun : _milestoneData->oncePerRunOnly())
                if (SameEntry(oncePerRun, entry)) {
                    if (!_oncePerRunOnlySpawned) _oncePerRunOnlySpawned.emplace();
                    _oncePerRunOnlySpawned->push_back(&oncePerRun);
                    reward.oncePerRun = &oncePerRun;
                    break;
                }
            if (std::optional<Economy::Loot> loot = entry.GetLoot(1)) {
                reward.loot = std::make_shared<Economy::Loot>(*loot);
                return reward;
            }
        }
        // The basic loot below is not the once-per-run entry, so the mark must go, or paying would
        // record that entry as received.
        reward.oncePerRun = nullptr;
        reward.loot = std::make_shared<Economy::Loot>(_milestoneData->RollBasicLoot());
        const Economy::LootParameters* parameters = reward.loot->parameters();
        // Logged as an error because the unlocked vault room's own table should have supplied the
        // reward. Basic loot with a locked room, further down, is the normal case and is not
        // logged.
        log()->Error("Failed to find a reward that passed our milestone reward filter. Using " +
                     (parameters ? parameters->name() : std::string()) + " instead.");
        return reward;
    }
    if (_milestoneData->hideoutOnboardingCompleted() && !_onboardingVaultSpawned &&
        _milestoneData->vaultRoomOnboardingForceSpawnLoot().parameters()) {
        // Set when the vault is chosen, not when it is picked up, so milestones decided ahead
        // cannot offer a second one.
        _onboardingVaultSpawned = true;
        reward.loot = std::make_shared<Economy::Loot>(_milestoneData->vaultRoomOnboardingForceSpawnLoot());
        return reward;
    }
    reward.loot = std::make_shared<Economy::Loot>(_milestoneData->RollBasicLoot());
    return reward;
}

// Raises by one tier. The top tier maps to itself, which ApplyVaultUpgrade reads as no upgrade,
// and a value outside the six tiers throws.
VaultType MilestoneManager::UpgradedVaultType(VaultType vaultType) {
    switch (vaultType) {
    case VaultType::Tier1:
        return VaultType::Tier2;
    case VaultType::Tier2:
        return VaultType::Tier3;
    case VaultType::Tier3:
        return VaultType::Tier4;
    case VaultType::Tier4:
        return VaultType::Tier5;
    case VaultType::Tier5:
        return VaultType::Tier6;
    case VaultType::Tier6:
        return VaultType::Tier6;
    default:
        break;
    }
    throw Engine::ArgumentOutOfRangeError("vaultType", "No vault upgrade for vault type " +
                                                           std::to_string(static_cast<int>(vaultType)));
}

void MilestoneManager::ApplyVaultUpgrade(MilestoneLoot& reward) const {
    if (!reward.loot) return;
    const auto* vault = dynamic_cast<const Economy::VaultInRunLootParameters*>(reward.loot->parameters());
    if (!vault) return;
    const float chance =
        _bonusEffectService
            ? _bonusEffectService->GetAccumulativeEffect<Crew::MilestoneVaultUpgradeBonusEffect, float>()
            : 0.0f;
    // The draw must lie below the chance: at 0.25, a draw of 0.1 upgrades and one of 0.25 does
    // not. Written as a negation, it also keeps the vault as it is when the chance is NaN.
    if (!(chance > Engine::Random::shared().value())) return;
    const VaultType upgraded = UpgradedVaultType(vault->vaultType);
    if (upgraded == vault->vaultType || !_vaultParameterProvider) return;
    const Hideout::Vaults::VaultParameters* parameters = _vaultParameterProvider->GetVaultParameters(upgraded);
    // When the higher tier has no in-run vault, the reward stays at its original tier instead of
    // being lost.
    if (!parameters || !parameters->inRunLootVault()) return;
    // Builds new loot rather than changing the old, which is held as const and may be shared.
    reward.loot = std::make_shared<Economy::Loot>(parameters->inRunLootVault(), reward.loot->baseAmount());
}

Vellgate::Level::MilestoneReward
MilestoneManager::DescribeReward(const std::shared_ptr<const Economy::Loot>& loot) const {
    Vellgate::Level::MilestoneReward reward;
    reward.loot = loot;
    const Economy::LootParameters* parameters = loot ? loot->parameters() : nullptr;
    // Missing loot or parameters give a description without templates or text;
    // GetLootForNextMilestoneAfter still fills in the position.
    if (!parameters) return reward;
    reward.parametersText = parameters->ToString();
    reward.ingameTemplate = parameters->ingameTemplate();
    if (const auto* inRun = dynamic_cast<const Economy::InRunLootParameters*>(parameters)) {
        reward.isInRunLoot = true;
        reward.inRunTemplate = inRun->inRunTemplate();
    }
    return reward;
}

#ifdef VG_DEVELOPMENT_BUILD
// Shows the payout feedback for the first entry of the vault room table. The empty callback means
// that nothing is paid, and no milestone state changes.
void MilestoneManager::DebugMilestone() {
    const Economy::BudgetedLootTable* table = _vaultRoom ? _vaultRoom->milestoneRewardLootTable() : nullptr;
    if (!table || table->entries().empty() || !_uiSystem) return;
    std::optional<Economy::Loot> loot = table->entries().front().GetLoot(1);
    if (!loot) return;
    UI::Run::IngamePayoutFeedback::IngamePayoutFeedbackPayload payload;
    payload.feedbackSprite = loot->icon();
    payload.feedbackText = std::to_string(loot->amount());
    payload.lootType = loot->parameters();
    payload.feedbackHeadlineID = FeedbackTitle;
    payload.onPayoutLoot = [] {};
    _uiSystem->ingameFeedbacks().payoutFeedbackTemplate().Enqueue(std::move(payload));
}
#endif

} // namespace Vellgate::Run::Milestones
