#pragma once
// The dailies popup's daily goals tab: the day's goals as cells (shown and
// ordered as DailyGoalsOrder says), a row of reward boxes (one per goal
// reward, the last from its own template; those below the claimed count
// unlocked) and a countdown to the goals' reset (the stored local midnight
// re-marked local). All rewards claimed shows the completed look instead.
// The goals service is asked the first time the tab shows (the popup loads
// at start-up, and the day's goals are not asked for then).
//
// A goal's claim goes through the service (which pays the next reward of
// the row, source "DailyGoalsService"): the next box unlocks with its
// 0.2 s animation and the goals are ordered again. The reward of the last
// box blocks touches (touchGrab) for LastRewardDelay seconds, then shows
// the celebration popup with it; when that is dismissed with all rewards
// claimed the cells and boxes go and the completed container pops in
// (scale 0 to 1 over 0.3 s, out-back, after 1 s).
//
// The services come from InitializeType; without the goals service the tab
// stays as its template has it.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "liveops/views/dailies/DailyGoalsOrder.h"
#include "ui/core/TabPage.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class DailyGoalsObjective;
class IDailyGoalsService;
} // namespace Vellgate::Economy
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
class Countdown;
class IUISystem;
} // namespace Vellgate::UI::Core

namespace Vellgate::LiveOps::Views::Dailies {

class DailyGoalsGoalCell;
class DailyGoalsRewardBox;

class DailyGoalsTab : public UI::Core::TabPage {
public:
    static constexpr float LastRewardDelay = 0.7f;
    static constexpr float CompletedPopDelay = 1.0f;
    static constexpr float CompletedPopSeconds = 0.3f;

    DailyGoalsTab() = default;
    DailyGoalsTab(const DailyGoalsTab& other);

    DailyGoalsRewardBox* _rewardBoxTemplate = nullptr;
    DailyGoalsRewardBox* _lastRewardBoxTemplate = nullptr;
    UI::Core::BaseLayout* _rewardBoxContainer = nullptr;
    DailyGoalsGoalCell* _goalCellTemplate = nullptr;
    UI::Core::BaseLayout* _goalsLayout = nullptr;
    Engine::SceneObject* _touchGrab = nullptr;
    Engine::SceneObject* _activeState = nullptr;
    Engine::SceneObject* _completedState = nullptr;
    Engine::Transform* _completedContainer = nullptr;
    UI::Core::Countdown* _resetCountdown = nullptr;
    Engine::Label* _claimedLabel = nullptr;

    static void InitializeType(Engine::Provider<Economy::IDailyGoalsService> dailyGoalsServiceProvider,
                               Engine::Provider<UI::Core::IUISystem> uiSystemProvider,
                               Engine::Provider<Localization::IStrings> stringsProvider,
                               Engine::Provider<Progression::ISeasonPassService> seasonPassServiceProvider);
    static void ResetTypeForTests();

    void OnLoaded() override;
    void OnActiveChanged(bool active) override;
    bool TryClaimObjective(Economy::DailyGoalsObjective& objective);
    void OnBigCelebrationDone();
    void OnObjectiveRebuild();
    // True for the completed look.
    bool UpdateState();
    void UpdateGoals();
    void UpdateRewards(bool instant);
    void SetupUI();
    void ResetUI();
    // Hides the locked goals and all but one in-progress goal of a group.
    void FilterInProgressCells();
    // Claimable, then in progress by fraction, then completed.
    void SortGoalCellsInHierarchy();
    // The season pass is active, unlocked and onboarded.
    bool IsSeasonPassAvailable() const;

    // The goal cells in their hierarchy order, shown or not.
    std::vector<DailyGoalsGoalCell*> CellsInOrder() const;
    const std::vector<DailyGoalsRewardBox*>& rewardBoxes() const { return _rewardBoxes; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailyGoalsTab>& t);

protected:
    void OnDestroy() override;

private:
    std::vector<DailyGoalsOrder::Entry> OrderEntries() const;
    void ShowLastRewardCelebration();
    void UpdateClaimedLabel();

    std::shared_ptr<Economy::IDailyGoalsService> _service;
    std::vector<DailyGoalsRewardBox*> _rewardBoxes;
    std::vector<DailyGoalsGoalCell*> _goalCells;
    std::vector<std::shared_ptr<Economy::DailyGoalsObjective>> _lastPaidFor;
    bool _lastSeasonPassActive = false;
    Engine::Subscription _rebuilt;
    Engine::Subscription _countdownFinished;
};

} // namespace Vellgate::LiveOps::Views::Dailies
