#pragma once
// The daily goals service. Every goal of the designers' set is a goal of
// every local calendar day; the day's list is built over the goals' saved
// records when the service is made (a new save's first day leaves out the
// day-one exclusions; a restart on the same day keeps progress and claims
// and builds only the goals that have a record) and again within about a
// second after local midnight, when the day's report is sent and every
// record is cleared. The saved expiry is local midnight's clock value
// marked UTC and is compared with the local clock value, so moving the
// device's zone ahead can start the next day early (by at most the shift).
// The expiry check waits on unscaled real time, so the day rolls over
// while the game clock stands still (pause, slow motion).
//
// A claim pays the next reward slot in claim order (the first claim of
// the day the first slot, ...) and marks the goal claimed only after the
// payout returned. Every part of the reward is checked first
// (Loot::CheckPayout): a reward that cannot be paid leaves the goal
// claimable with nothing paid (the error is logged and the claim answers
// false). A payout that throws all the same after its check may have paid
// a part: it is logged and the goal is claimed, so no part pays twice. A claim of a goal whose
// payout is still running (a listener claiming again) is refused, so a
// goal pays once. A claim beyond the last slot succeeds and pays nothing.
// The records change in place and reach the file with the next save; the
// wallet and the records live in one file, so a process killed before
// that save loses the payout and the claim together.
//
// Completion (a goal crossing its count) does nothing while progression is
// locked or all rewards are claimed; otherwise it enables the badge,
// clears the seen flag, raises onGoalCompleted one frame later, and
// enqueues the completion slide-in when the number of claimable and
// claimed goals reaches the number of slots; while the story onboarding
// popup is the popup on top the slide-in waits, then a second more.
//
// Locks: the onboarding goals never; the others while progression is
// locked once the onboarding key is completed, and always before (a store
// without an onboarding key has no onboarding to wait for).
//
// Unlock: RefreshUnlockStatus (and every read of isUnlocked) unlocks the
// store's unlock asset once its unlock condition holds, and logs the
// feature unlock "DailyGoals"; a store without a condition is unlocked
// only by what unlocks its asset.

#include "economy/IDailyGoalsService.h"
#include "economy/IDailyGoalsServiceDebug.h"
#include "engine/reflect/Provider.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <set>
#include <string>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Analytics {
class IDailyMenuAnalytics;
class IFeatureUnlockAnalytics;
} // namespace Vellgate::Analytics
namespace Vellgate::Core::Logging {
class Log;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Online {
class IDateTimeProvider;
}
namespace Vellgate::Persistence::Save {
class ISaveGame;
}
namespace Vellgate::UI::Core {
class IUISystem;
}
namespace Vellgate::UI::Menu {
class SlideInRegistry;
}

namespace Vellgate::Economy {

class DailyGoalsObjectiveFactory;
class DailyGoalsParameterStore;
class IDailyGoalsSave;
class IUnlockService;

class DailyGoalsService final : public IDailyGoalsService, public IDailyGoalsServiceDebug {
public:
    static constexpr const char* DailyGoalsAnalyticsName = "DailyGoals";
    static constexpr const char* Source = "DailyGoalsService";

    // Fails: a null argument is ArgumentNullError.
    DailyGoalsService(std::shared_ptr<Localization::IStrings> strings,
                      std::shared_ptr<Persistence::Save::ISaveGame> saveGame,
                      std::shared_ptr<Online::IDateTimeProvider> dateTimeProvider,
                      std::shared_ptr<DailyGoalsParameterStore> parameterStore,
                      std::shared_ptr<Analytics::IDailyMenuAnalytics> dailyMenuAnalytics,
                      std::shared_ptr<UI::Core::IUISystem> uiSystem, std::shared_ptr<IUnlockService> unlockService,
                      std::shared_ptr<Analytics::IFeatureUnlockAnalytics> featureUnlockAnalytics);
    ~DailyGoalsService() override;
    DailyGoalsService(const DailyGoalsService&) = delete;
    DailyGoalsService& operator=(const DailyGoalsService&) = delete;

    int claimedCount() const override;
    Engine::EventView<> onClaimedCountChanged() override { return _onClaimedCountChanged.view(); }
    Engine::EventView<> onGoalCompleted() override { return _onGoalCompleted.view(); }
    int claimedMax() const override;
    bool isUnlocked() override;
    Engine::DateTime expireTime() const override;
    std::vector<std::optional<Loot>> goalRewards() const override;
    bool unclaimedObjectivesSeen() const override { return _unclaimedObjectivesSeen; }
    bool HasUnclaimedObjectives() const override;
    bool HasClaimedAllRewards() const override;
    const ObjectiveList& objectives() const override { return _objectives; }
    Engine::EventView<> objectivesChanged() override { return _objectivesChanged.view(); }
    bool TryClaim(DailyGoalsObjective& objective, std::optional<Loot>& reward) override;
    bool IsObjectiveLocked(const DailyGoalsObjective& objective) const override;
    void OnObjectiveCompleted(DailyGoalsObjective& objective) override;
    void RefreshUnlockStatus() override;
    void SetUnclaimedRewardsSeen() override { _unclaimedObjectivesSeen = true; }

    void Debug_ResetProgress() override;
    void Debug_IncrementProgressAll(int progress) override;
    void Debug_ShowSlideIn() override;

    // The slide-in registry the completion announcement goes to.
    static void InitializeType(Engine::Provider<UI::Menu::SlideInRegistry> slideIns);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<DailyGoalsService>& t);

private:
    struct Alive {};

    IDailyGoalsSave& save() const;
    void RebuildObjectivesIfNeeded();
    void SendReport();
    void DisposeObjectives();
    Engine::Routine CheckExpiry();
    // The slide-in waits while the story popup is on top, then a second more.
    bool ScreenBusy() const;
    Engine::Routine ShowSlideIn();

    std::shared_ptr<Localization::IStrings> _strings;
    std::shared_ptr<Persistence::Save::ISaveGame> _saveGame;
    std::shared_ptr<Online::IDateTimeProvider> _dateTimeProvider;
    std::shared_ptr<DailyGoalsParameterStore> _parameterStore;
    std::shared_ptr<Analytics::IDailyMenuAnalytics> _dailyMenuAnalytics;
    std::shared_ptr<UI::Core::IUISystem> _uiSystem;
    std::shared_ptr<IUnlockService> _unlockService;
    std::shared_ptr<Analytics::IFeatureUnlockAnalytics> _featureUnlockAnalytics;
    std::shared_ptr<Core::Logging::Log> _log;
    Engine::Event<> _onGoalCompleted;
    Engine::Event<> _onClaimedCountChanged;
    Engine::Event<> _objectivesChanged;
    bool _unclaimedObjectivesSeen = false;
    ObjectiveList _objectives;
    std::set<std::string> _claiming;
    Engine::RoutineHandle _expiryRoutine;
    std::shared_ptr<Alive> _alive = std::make_shared<Alive>();
};

} // namespace Vellgate::Economy
