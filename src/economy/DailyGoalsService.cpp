/*
 * Builds the day's goals from the design data over progress records in the save, replaces them
 * when the day ends and pays a reward for each claimed goal. A routine compares the clock with the
 * saved expiry about once a second and asks for a rebuild. Goals report their completion back
 * through a static pointer, which raises the badge, an event and, once enough goals are done, a
 * slide-in. Rewards follow the order of claiming, not the goal: the number of claimed records
 * picks the next slot. The records are the lasting state; the goal objects can be rebuilt from
 * them.
 */
#include "economy/DailyGoalsService.h"

#include "analytics/IDailyMenuAnalytics.h"
#include "analytics/IFeatureUnlockAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "core/logging/Log.h"
#include "core/util/LocalDay.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/DailyGoalsObjectiveFactory.h"
#include "economy/DailyGoalsParameterStore.h"
#include "economy/DailyGoalsReward.h"
#include "economy/RequiredArgument.h"
#include "economy/UnlockAsset.h"
#include "economy/conditions/ICondition.h"
#include "economy/records/IDailyGoalsSave.h"
#include "economy/records/IUnlockService.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/routines/WaitForSecondsRealtime.h"
#include "localization/IStrings.h"
#include "onboarding/OnboardingSaveKey.h"
#include "onboarding/StoryOnboardingPopup.h"
#include "online/IDateTimeProvider.h"
#include "persistence/save/ChangeableDailyGoalsSaveData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/BreadcrumbAsset.h"
#include "ui/menu/DailyGoalCompletedSlideIn.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/run/GameOverScreen.h"

#include <algorithm>
#include <exception>

namespace Vellgate::Economy {

namespace {

Engine::Provider<UI::Menu::SlideInRegistry>& SlideIns() {
    static Engine::Provider<UI::Menu::SlideInRegistry> provider;
    return provider;
}

// Compares ids and not pointers, and skips null entries.
bool Contains(const std::vector<DailyGoalsObjectiveFactory*>& factories, const std::string& id) {
    return std::any_of(factories.begin(), factories.end(), [&](const auto* f) { return f && f->id() == id; });
}

} // namespace

// Every service except uiSystem goes through Required; ScreenBusy copes with a null uiSystem by
// calling the screen free.
DailyGoalsService::DailyGoalsService(std::shared_ptr<Localization::IStrings> strings,
                                     std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                                     std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                                     std::shared_ptr<DailyGoalsParameterStore> parameterStore,
                                     std::shared_ptr<Analytics::IDailyMenuAnalytics> dailyMenuAnalytics,
                                     std::shared_ptr<UI::Core::IUISystem> uiSystem,
                                     std::shared_ptr<IUnlockService> unlockService,
                                     std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics)
    : _strings(Required(std::move(strings), "strings")), _saveGame(Required(std::move(saveGame), "saveGame")),
      _dateTimeProvider(Required(std::move(dateTimeProvider), "dateTimeProvider")),
      _parameterStore(Required(std::move(parameterStore), "parameterStore")),
      _dailyMenuAnalytics(Required(std::move(dailyMenuAnalytics), "dailyMenuAnalytics")),
      _uiSystem(std::move(uiSystem)), _unlockService(Required(std::move(unlockService), "unlockService")),
      _featureUnlockAnalytics(Required(std::move(featureUnlockAnalytics), "featureUnlockAnalytics")),
      _log(Core::Logging::Log::Create("DailyGoalsService")) {
    // Both statics are set before the first build, because goals reach the text and lock checks
    // through them.
    DailyGoalsObjective::strings = _strings.get();
    DailyGoalsObjective::dailyGoalsService = this;
    RebuildObjectivesIfNeeded();
    _expiryRoutine = Core::App::RoutineUtil::StartRoutine(CheckExpiry());
}

DailyGoalsService::~DailyGoalsService() {
    // Stopped first, because the routine works on this object's members.
    Core::App::RoutineUtil::StopRoutine(_expiryRoutine);
    DisposeObjectives();
    // Cleared only while they still belong to this object, so destroying an old service does not
    // cut off a newer one that has taken over.
    if (DailyGoalsObjective::dailyGoalsService == this) {
        DailyGoalsObjective::dailyGoalsService = nullptr;
        DailyGoalsObjective::strings = nullptr;
    }
}

IDailyGoalsSave& DailyGoalsService::save() const { return _saveGame->dailyGoals(); }

// Counts the saved records, not the goal objects. TryClaim uses the result as the index of the
// next reward slot.
int DailyGoalsService::claimedCount() const {
    int count = 0;
    for (const auto& [id, record] : save().progress())
        if (record.claimed) ++count;
    return count;
}

int DailyGoalsService::claimedMax() const {
    return _parameterStore->_rewardParameters ? static_cast<int>(_parameterStore->_rewardParameters->slots().size())
                                              : 0;
}

bool DailyGoalsService::isUnlocked() {
    // Asking has a side effect: a condition fulfilled by now unlocks the feature and logs it
    // before the answer is given.
    RefreshUnlockStatus();
    return _parameterStore->_unlock && _unlockService->IsUnlocked(*_parameterStore->_unlock);
}

Engine::DateTime DailyGoalsService::expireTime() const { return save().expireTime(); }

std::vector<std::optional<Loot>> DailyGoalsService::goalRewards() const {
    std::vector<std::optional<Loot>> rewards;
    if (_parameterStore->_rewardParameters)
        for (const DailyGoalsReward& slot : _parameterStore->_rewardParameters->slots())
            rewards.push_back(slot.loot());
    return rewards;
}

bool DailyGoalsService::HasUnclaimedObjectives() const {
    return std::any_of(_objectives.begin(), _objectives.end(),
                       [](const auto& goal) { return goal->state() == DailyGoalsObjective::State::Claimable; });
}

// With no reward slots this is true at once, since 0 claimed reaches a maximum of 0.
bool DailyGoalsService::HasClaimedAllRewards() const { return claimedCount() >= claimedMax(); }

void DailyGoalsService::RefreshUnlockStatus() {
    UnlockAsset* unlock = _parameterStore->_unlock;
    const Conditions::ICondition* condition = _parameterStore->unlockCondition();
    // Leaving early when already unlocked keeps the unlock from being logged again at each query.
    if (!unlock || !condition || _unlockService->IsUnlocked(*unlock) || !condition->isFulfilled()) return;
    _unlockService->Unlock(*unlock);
    _featureUnlockAnalytics->LogFeatureUnlock(DailyGoalsAnalyticsName);
}

void DailyGoalsService::DisposeObjectives() {
    for (const auto& goal : _objectives)
        goal->Dispose();
}

void DailyGoalsService::RebuildObjectivesIfNeeded() {
    const Engine::DateTime now = _dateTimeProvider->now();
    IDailyGoalsSave& record = save();
    // Empty records count as a new day too, which Debug_ResetProgress relies on.
    const bool newDay = Core::Util::LocalDay::HasPassed(record.expireTime(), now) || record.progress().empty();
    const bool noGoals = _objectives.empty();
    // The minimum date marks a save that never had goals. Only that first build leaves out the
    // day-one exclusions and sends no report.
    const bool neverBuilt = record.expireTime().ticks() == Engine::DateTime::MinValue.ticks();
    if (!newDay && !noGoals) return;
    // The goals point into the saved records, which the new-day branch clears, so their listeners
    // are detached beforehand.
    DisposeObjectives();
    std::vector<DailyGoalsObjectiveFactory*> factories;
    const auto& all = _parameterStore->_objectiveParameters;
    if (newDay) {
        // Must come before the clear, because the report reads the ending day's records.
        if (!neverBuilt) SendReport();
        record.progress().clear();
        record.setExpireTime(Core::Util::LocalDay::NextMidnight(now));
        for (auto* factory : all)
            if (factory && !(neverBuilt && Contains(_parameterStore->_dayOneExcludes, factory->id())))
                factories.push_back(factory);
    } else {
        // Within the same day, such as after a restart, only goals that already have a record
        // return. This keeps the first day's excluded goals out until the next day.
        for (auto* factory : all)
            if (factory && record.progress().find(factory->id()) != record.progress().end())
                factories.push_back(factory);
        // None of the saved ids matches a goal of the set any more, so the whole set is used
        // rather than showing no goals.
        if (factories.empty())
            for (auto* factory : all)
                if (factory) factories.push_back(factory);
    }
    ObjectiveList built;
    for (auto* factory : factories) {
        auto found = record.progress().find(factory->id());
        // A goal without a record starts from a default one; an existing record keeps its count
        // and claimed flag.
        if (found == record.progress().end())
            found = record.progress().insert_or_assign(factory->id(), DailyGoalsProgress{}).first;
        built.push_back(factory->Create(found->second));
    }
    _objectives = std::move(built);
    // Published after the swap, so listeners reading the list get the new goals.
    _objectivesChanged.Publish();
}

void DailyGoalsService::SendReport() {
    if (!isUnlocked()) return;
    std::vector<std::string> completed;
    std::vector<std::string> incomplete;
    for (auto* factory : _parameterStore->_objectiveParameters) {
        if (!factory) continue;
        auto found = save().progress().find(factory->id());
        // Goals without a record were not part of that day and appear in neither list.
        if (found == save().progress().end()) continue;
        (found->second.claimed ? completed : incomplete).push_back(factory->missionAnalyticsId());
    }
    _dailyMenuAnalytics->LogDailyGoalsReport(completed, incomplete);
}

Engine::Routine DailyGoalsService::CheckExpiry() {
    while (true) {
        const Engine::DateTime now = _dateTimeProvider->now();
        // The expiry instant itself already counts as passed here. The rebuild then makes its own
        // day check and does nothing if the day still runs and goals exist.
        if (save().expireTime().ticks() - now.ticks() <= 0) RebuildObjectivesIfNeeded();
        co_yield Engine::WaitForSecondsRealtime(1.0f);
    }
}

// Claims in a fixed order: check the state, check the payout, pay, mark as claimed, publish. False
// means nothing was claimed. True can come with an empty reward, when no loot is left for this
// claim or the payout broke off.
bool DailyGoalsService::TryClaim(DailyGoalsObjective& objective, std::optional<Loot>& reward) {
    reward = std::nullopt;
    auto found = save().progress().find(objective.id());
    if (objective.state() != DailyGoalsObjective::State::Claimable || found == save().progress().end()) return false;
    // The goal stays Claimable until it is marked below, so this set turns away a second claim of
    // the same goal made while the first is still paying.
    if (!_claiming.insert(objective.id()).second) return false;
    // Copied because the payout runs other code; the steps after it use this id and look the
    // record up again instead of relying on the earlier iterator.
    const std::string id = objective.id();
    // Taken before this goal is marked. With 2 goals claimed the index is 2, the third slot; with
    // 4 slots and 4 claims there is no slot, and the goal is claimed without a reward.
    const int index = claimedCount();
    const auto rewards = goalRewards();
    const std::optional<Loot>* slot =
        index >= 0 && index < static_cast<int>(rewards.size()) ? &rewards[index] : nullptr;
    // Every part of the reward is checked before any is paid: a reward that
    // cannot be paid leaves the goal claimable with nothing paid.
    try {
        if (slot && *slot) (*slot)->CheckPayout();
    } catch (const std::exception& error) {
        _claiming.erase(id);
        _log->Error("Claiming daily goal " + id + " failed; it stays claimable: " + error.what());
        return false;
    }
    std::optional<Loot> paid;
    try {
        // Assigned only when Payout returns, so a payout that throws leaves paid empty.
        if (slot && *slot) paid = (*slot)->Payout(Source);
    } catch (const std::exception& error) {
        // Past the check a part may have been paid already: the goal is
        // claimed all the same, so a second claim cannot pay it again.
        _log->Error("Claiming daily goal " + id + " paid its reward " + (*slot)->ToString() +
                    " only in part; the goal is claimed: " + error.what());
    }
    _claiming.erase(id);
    // Marked only now: a reward refused above leaves the goal claimable.
    auto record = save().progress().find(id);
    // Marking comes before the event below, so listeners that ask for the claimed count already
    // see this claim.
    if (record != save().progress().end()) record->second.claimed = true;
    reward = paid;
    _onClaimedCountChanged.Publish();
    return true;
}

// Onboarding goals are exempt from both locks. Every other goal is locked until the onboarding key
// is completed, and after that for as long as the progression key holds.
bool DailyGoalsService::IsObjectiveLocked(const DailyGoalsObjective& objective) const {
    if (Contains(_parameterStore->_onboardingFactories, objective.id())) return false;
    auto* onboarding = _parameterStore->_onboardingKey;
    if (!onboarding || onboarding->completed()) return _parameterStore->progressionLocked();
    return true;
}

void DailyGoalsService::OnObjectiveCompleted(DailyGoalsObjective&) {
    if (_parameterStore->progressionLocked() || HasClaimedAllRewards()) return;
    // The goal that just finished is included, since its count is stored before this call. Locked
    // goals do not count.
    const auto done = std::count_if(_objectives.begin(), _objectives.end(), [](const auto& goal) {
        const auto state = goal->state();
        return state == DailyGoalsObjective::State::Claimable || state == DailyGoalsObjective::State::Completed;
    });
    // Equality lets the slide-in start at one point only: with 4 slots and 5 goals the fourth
    // completion starts it, while the fifth makes 5 and does not.
    if (done == claimedMax()) Core::App::RoutineUtil::StartRoutine(ShowSlideIn());
    if (_parameterStore->dailyGoalsBreadcrumb) _parameterStore->dailyGoalsBreadcrumb->setEnabled(true);
    _unclaimedObjectivesSeen = false;
    // The destructor does not stop this routine, so the token tells it whether the service still
    // exists before self is used.
    std::weak_ptr<Alive> alive = _alive;
    // Passed as parameters and not captured: a coroutine copies its parameters into its own frame,
    // while captures would die with this temporary lambda at the end of the statement.
    Core::App::RoutineUtil::StartRoutine([](DailyGoalsService* self, std::weak_ptr<Alive> alive) -> Engine::Routine {
        // Puts the event off until the routine is resumed, outside the progress call that
        // completed the goal.
        co_yield nullptr;
        if (!alive.expired()) self->_onGoalCompleted.Publish();
    }(this, alive));
}

bool DailyGoalsService::ScreenBusy() const {
    // The celebrations and the story popup the announcement would cover,
    // an in-run feedback on show and the game-over screen's tally.
    if (!_uiSystem) return false;
    if (_uiSystem->IsIngameFeedbackActive()) return true;
    // The cast gives null for any other screen or none, which skips the animation check.
    if (auto* gameOver = dynamic_cast<const UI::Run::GameOverScreen*>(_uiSystem->currentScreen());
        gameOver && gameOver->isAnimating())
        return true;
    UI::Core::View* top = _uiSystem->currentPopup();
    if (!top) return false;
    for (const char* property :
         {"celebrationPopup", "assigneeEvolutionCelebrationPopup", Onboarding::StoryOnboardingPopup::RegistryName}) {
        try {
            // Compares identity, so only a popup on top counts; one that is open beneath another
            // does not make the screen busy.
            if (top == _uiSystem->popups().TryGetBound(property)) return true;
        } catch (const std::exception&) {
            // A popup that cannot be made is not the one on top.
        }
    }
    return false;
}

Engine::Routine DailyGoalsService::ShowSlideIn() {
    // Held by the routine itself, because the members may be gone after any yield. Each resume
    // therefore tests the token before touching them, and the loop below tests it ahead of
    // ScreenBusy.
    std::weak_ptr<Alive> alive = _alive;
    co_yield nullptr;
    if (alive.expired()) co_return;
    // Only an announcement that had to wait gets the extra second after the screen clears; on a
    // free screen it is queued straight away.
    if (ScreenBusy()) {
        while (!alive.expired() && ScreenBusy())
            co_yield nullptr;
        co_yield Engine::WaitForSecondsRealtime(1.0f);
        if (alive.expired()) co_return;
    }
    auto& provider = SlideIns();
    // Without a provider or registry the announcement is dropped.
    if (auto registry = provider ? provider() : nullptr) registry->Enqueue(UI::Menu::DailyGoalCompletedSlideIn::Name);
}

void DailyGoalsService::Debug_ResetProgress() {
    // The emptied records make the rebuild start a new day with fresh records and a new expiry.
    // Unless the save never had goals, the whole set returns, day-one exclusions included.
    save().progress().clear();
    RebuildObjectivesIfNeeded();
}

void DailyGoalsService::Debug_IncrementProgressAll(int progress) {
    for (auto& [id, record] : save().progress())
        if (!record.claimed) record.progress += progress;
}

void DailyGoalsService::Debug_ShowSlideIn() { Core::App::RoutineUtil::StartRoutine(ShowSlideIn()); }

void DailyGoalsService::InitializeType(Engine::Provider<UI::Menu::SlideInRegistry> slideIns) {
    SlideIns() = std::move(slideIns);
}

void DailyGoalsService::ResetTypeForTests() { SlideIns() = {}; }

void DailyGoalsService::Reflect(Engine::TypeBuilder<DailyGoalsService>& t) {
    // The names follow the order of the constructor's parameters and must be kept in step with the
    // listed types.
    t.Name("DailyGoalsService")
        .Implements<IDailyGoalsService>()
        .Implements<IDailyGoalsServiceDebug>()
        .Constructor<std::shared_ptr<Localization::IStrings>, std::shared_ptr<Persistence::Save::ISaveGame>,
                     std::shared_ptr<Online::IDateTimeProvider>, std::shared_ptr<DailyGoalsParameterStore>,
                     std::shared_ptr<Analytics::IDailyMenuAnalytics>, std::shared_ptr<UI::Core::IUISystem>,
                     std::shared_ptr<IUnlockService>, std::shared_ptr<Analytics::IFeatureUnlockAnalytics>>(
            {"strings", "saveGame", "dateTimeProvider", "parameterStore", "dailyMenuAnalytics", "uiSystem",
             "unlockService", "featureUnlockAnalytics"})
        .Method("InitializeType", &DailyGoalsService::InitializeType);
}

} // namespace Vellgate::Economy
