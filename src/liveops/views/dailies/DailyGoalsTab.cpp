/*
 * Builds the day's goal cells and reward boxes from the goals service and keeps them in step with
 * claims, resets and season pass changes. OnActiveChanged fetches the service when the tab first
 * shows, and UpdateState then picks the completed or the active look. ResetUI followed by SetupUI
 * replaces the whole content, while UpdateGoals and UpdateRewards refresh what is there.
 * _goalCells keeps the service's list order, so indices from DailyGoalsOrder apply to it directly;
 * sorting changes sibling indices only. TryClaimObjective drives a claim and, for the last box,
 * the delayed celebration that leads to OnBigCelebrationDone.
 */
#include "liveops/views/dailies/DailyGoalsTab.h"

#include "core/util/LocalDay.h"
#include "economy/DailyGoalsObjective.h"
#include "economy/IDailyGoalsService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/views/dailies/DailyGoalsGoalCell.h"
#include "liveops/views/dailies/DailyGoalsOrder.h"
#include "liveops/views/dailies/DailyGoalsRewardBox.h"
#include "localization/IStrings.h"
#include "onboarding/PresentationObject.h"
#include "onboarding/celebrations/CelebrationPopup.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

#include <algorithm>

namespace Vellgate::LiveOps::Views::Dailies {

namespace {
// Shared by all tabs, as the tabs are cloned from templates and get no constructor arguments. A
// provider may be empty, so each use tests it before calling it.
struct GoalsProviders {
    Engine::Provider<Economy::IDailyGoalsService> goals;
    Engine::Provider<UI::Core::IUISystem> ui;
    Engine::Provider<Localization::IStrings> strings;
    Engine::Provider<Progression::ISeasonPassService> seasonPass;
};
GoalsProviders& TheGoalsProviders() {
    static GoalsProviders providers;
    return providers;
}
// Null is allowed because _rewardBoxes holds null for a reward that is missing. The object is
// hidden before it is destroyed.
void Remove(Engine::Behaviour* part) {
    if (!part) return;
    part->sceneObject()->SetActive(false);
    Engine::Object::Destroy(part->sceneObject());
}
} // namespace

// Copies the template's references only. The service, the subscriptions and the cell and box lists
// start empty, so a copy fetches the service and subscribes for itself when it first shows. A new
// reference field needs an entry here, in OnCloned and in Reflect.
DailyGoalsTab::DailyGoalsTab(const DailyGoalsTab& other)
    : UI::Core::TabPage(other), _rewardBoxTemplate(other._rewardBoxTemplate),
      _lastRewardBoxTemplate(other._lastRewardBoxTemplate), _rewardBoxContainer(other._rewardBoxContainer),
      _goalCellTemplate(other._goalCellTemplate), _goalsLayout(other._goalsLayout), _touchGrab(other._touchGrab),
      _activeState(other._activeState), _completedState(other._completedState),
      _completedContainer(other._completedContainer), _resetCountdown(other._resetCountdown),
      _claimedLabel(other._claimedLabel) {}

void DailyGoalsTab::InitializeType(Engine::Provider<Economy::IDailyGoalsService> dailyGoalsServiceProvider,
                                   Engine::Provider<UI::Core::IUISystem> uiSystemProvider,
                                   Engine::Provider<Localization::IStrings> stringsProvider,
                                   Engine::Provider<Progression::ISeasonPassService> seasonPassServiceProvider) {
    TheGoalsProviders() = {std::move(dailyGoalsServiceProvider), std::move(uiSystemProvider),
                           std::move(stringsProvider), std::move(seasonPassServiceProvider)};
}

void DailyGoalsTab::ResetTypeForTests() { TheGoalsProviders() = {}; }

void DailyGoalsTab::OnLoaded() { UI::Core::TabPage::OnLoaded(); }

void DailyGoalsTab::OnActiveChanged(bool active) {
    if (!active) {
        // A hidden tab does not react to the end of the countdown; the next show subscribes again.
        // The _rebuilt subscription stays, so a change of the objectives still rebuilds a hidden
        // tab.
        _countdownFinished = {};
        return;
    }
    // The goals are built the first time the tab shows: the popup loads at
    // start-up, before the day's goals should be asked for.
    if (!_service && TheGoalsProviders().goals) {
        _service = TheGoalsProviders().goals();
        if (!_service) return;
        _rebuilt = _service->objectivesChanged().Subscribe([this] { OnObjectiveRebuild(); });
        if (!_service->HasClaimedAllRewards()) SetupUI();
        // Recorded after the first build so that the UpdateState below does not see a change and
        // build everything a second time.
        _lastSeasonPassActive = IsSeasonPassAvailable();
    }
    if (!_service) return;
    if (_touchGrab) _touchGrab->SetActive(false);
    if (_resetCountdown) {
        // The stored midnight is local wall-clock time marked UTC.
        _resetCountdown->setEnd(Core::Util::LocalDay::AsLocal(_service->expireTime()));
        // UpdateState comes first because its result decides the rest: with all rewards claimed
        // there is nothing to rebuild. Otherwise the content is built anew and the countdown gets
        // the service's expire time, read again at this point.
        _countdownFinished = _resetCountdown->finished().Subscribe([this](UI::Core::Countdown&) {
            if (UpdateState()) return;
            ResetUI();
            SetupUI();
            if (_resetCountdown) _resetCountdown->setEnd(Core::Util::LocalDay::AsLocal(_service->expireTime()));
        });
    }
    if (!UpdateState()) UpdateGoals();
}

// Without a service it returns false and leaves both looks as they are. The completed look returns
// early, so amounts and the season pass are checked in the active look only.
bool DailyGoalsTab::UpdateState() {
    if (!_service) return false;
    const bool completed = _service->HasClaimedAllRewards();
    if (_completedState) _completedState->SetActive(completed);
    if (_activeState) _activeState->SetActive(!completed);
    if (completed) return true;
    for (DailyGoalsRewardBox* box : _rewardBoxes)
        if (box) box->UpdateAmount();
    // The goals offered depend on whether the season pass counts.
    if (const bool available = IsSeasonPassAvailable(); available != _lastSeasonPassActive) {
        // Stored before the rebuild, so that the same change is not handled twice.
        _lastSeasonPassActive = available;
        OnObjectiveRebuild();
    }
    return false;
}

void DailyGoalsTab::OnObjectiveRebuild() {
    ResetUI();
    SetupUI();
    SortGoalCellsInHierarchy();
}

// Expects ResetUI to have run if cells or boxes exist: the lists are overwritten here without
// destroying what they point to.
void DailyGoalsTab::SetupUI() {
    if (!_service) return;
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    const int claimed = _service->claimedCount();
    const auto rewards = _service->goalRewards();
    // One slot per reward, null where there is no reward, so a box's index is its reward's index
    // and can be compared with the claimed count.
    _rewardBoxes.assign(rewards.size(), nullptr);
    int last = -1;
    // Finds the highest index that has a reward: for the rewards A, none, B it is 2. It stays -1
    // when there are none, and then no box uses the last template.
    for (int i = static_cast<int>(rewards.size()) - 1; i >= 0 && last < 0; --i)
        if (rewards[static_cast<std::size_t>(i)]) last = i;
    if (_rewardBoxContainer && _rewardBoxTemplate) {
        for (int i = 0; i < static_cast<int>(rewards.size()); ++i) {
            const auto& reward = rewards[static_cast<std::size_t>(i)];
            if (!reward) continue;
            DailyGoalsRewardBox* from =
                i == last && _lastRewardBoxTemplate ? _lastRewardBoxTemplate : _rewardBoxTemplate;
            DailyGoalsRewardBox* box = scenes->Instantiate(*from, _rewardBoxContainer->sceneObject()->transform());
            box->sceneObject()->SetActive(true);
            box->Init(*reward);
            // Must follow Init, which puts the box in the locked look. With a claimed count of 2,
            // boxes 0 and 1 are unlocked, without animation as they were earned earlier.
            if (i < claimed) box->SetUnlocked(true);
            _rewardBoxes[static_cast<std::size_t>(i)] = box;
        }
        _rewardBoxContainer->Align();
    }
    _goalCells.clear();
    if (_goalsLayout && _goalCellTemplate) {
        // Every objective gets a cell, also those not shown now, since a later state change can
        // bring them up through FilterInProgressCells without a rebuild.
        for (const auto& objective : _service->objectives()) {
            DailyGoalsGoalCell* cell =
                scenes->Instantiate(*_goalCellTemplate, _goalsLayout->sceneObject()->transform());
            cell->sceneObject()->SetActive(true);
            cell->Init(objective, this);
            _goalCells.push_back(cell);
        }
    }
    FilterInProgressCells();
    SortGoalCellsInHierarchy();
    UpdateClaimedLabel();
}

// Clearing the lists matters as much as removing the objects: UpdateState, UpdateRewards and
// UpdateGoals walk them and would otherwise reach destroyed parts.
void DailyGoalsTab::ResetUI() {
    for (DailyGoalsRewardBox* box : _rewardBoxes)
        Remove(box);
    for (DailyGoalsGoalCell* cell : _goalCells)
        Remove(cell);
    _rewardBoxes.clear();
    _goalCells.clear();
}

// Entry i describes _goalCells[i]; the filter and the sort both rely on this. Each cell must have
// been given its objective by Init, as it is dereferenced without a test.
std::vector<DailyGoalsOrder::Entry> DailyGoalsTab::OrderEntries() const {
    std::vector<DailyGoalsOrder::Entry> entries;
    entries.reserve(_goalCells.size());
    for (DailyGoalsGoalCell* cell : _goalCells) {
        const Economy::DailyGoalsObjective& o = *cell->objective();
        entries.push_back({o.state(), o.group(), o.progressCurrent(), o.progressMax()});
    }
    return entries;
}

void DailyGoalsTab::FilterInProgressCells() {
    const std::vector<bool> shown = DailyGoalsOrder::Shown(OrderEntries());
    for (std::size_t i = 0; i < _goalCells.size(); ++i)
        _goalCells[i]->sceneObject()->SetActive(shown[i]);
}

// Hidden cells are ordered too. The layout is aligned at the end, so call this after
// FilterInProgressCells to have it see both the new visibility and the new order.
void DailyGoalsTab::SortGoalCellsInHierarchy() {
    if (_goalCells.empty()) return;
    const std::vector<int> order = DailyGoalsOrder::Sorted(OrderEntries());
    // order[position] is the cell's index in the list: the order 2, 0, 1 puts the third cell
    // first. Filling from 0 upwards leaves the cells already placed where they are.
    for (std::size_t position = 0; position < order.size(); ++position)
        _goalCells[static_cast<std::size_t>(order[position])]->transform()->SetSiblingIndex(static_cast<int>(position));
    if (_goalsLayout) _goalsLayout->Align();
}

// A missing provider or service counts as not available.
bool DailyGoalsTab::IsSeasonPassAvailable() const {
    auto seasonPass = TheGoalsProviders().seasonPass ? TheGoalsProviders().seasonPass() : nullptr;
    return seasonPass && seasonPass->isActiveUnlockedAndOnboarded();
}

// The cells' looks, visibility and order all depend on the objectives' states, so they are
// refreshed together.
void DailyGoalsTab::UpdateGoals() {
    for (DailyGoalsGoalCell* cell : _goalCells)
        cell->UpdateVisualState();
    FilterInProgressCells();
    SortGoalCellsInHierarchy();
}

// Boxes below the claimed count are unlocked, the others locked. A box already in its state
// ignores the call, so after a claim only the box that changed animates.
void DailyGoalsTab::UpdateRewards(bool instant) {
    if (!_service) return;
    const int claimed = _service->claimedCount();
    for (std::size_t i = 0; i < _rewardBoxes.size(); ++i) {
        DailyGoalsRewardBox* box = _rewardBoxes[i];
        if (!box) continue;
        if (static_cast<int>(i) >= claimed) box->SetLocked(instant);
        else box->SetUnlocked(instant);
    }
}

void DailyGoalsTab::UpdateClaimedLabel() {
    // Clamped for display: 6 claimed of 5 shows "5/5". claimedMax must not be negative, as
    // std::clamp needs its bounds in order.
    if (_claimedLabel && _service)
        _claimedLabel->setText(std::to_string(std::clamp(_service->claimedCount(), 0, _service->claimedMax())) + "/" +
                               std::to_string(_service->claimedMax()));
}

// Sorts a copy, because _goalCells itself must keep the list order.
std::vector<DailyGoalsGoalCell*> DailyGoalsTab::CellsInOrder() const {
    std::vector<DailyGoalsGoalCell*> cells = _goalCells;
    std::sort(cells.begin(), cells.end(), [](DailyGoalsGoalCell* a, DailyGoalsGoalCell* b) {
        return a->transform()->siblingIndex() < b->transform()->siblingIndex();
    });
    return cells;
}

// Returns whether the service accepted the claim; a refused claim changes nothing on screen. A
// claim that pays no reward still returns true, but leads to no celebration.
bool DailyGoalsTab::TryClaimObjective(Economy::DailyGoalsObjective& objective) {
    if (!_service) return false;
    std::optional<Economy::Loot> reward;
    if (!_service->TryClaim(objective, reward)) return false;
    // Has to come before the search for the highest unlocked box below: SetUnlocked flips the
    // box's state at once, although its animation is still running.
    UpdateRewards(false);
    UpdateClaimedLabel();
    UpdateGoals();
    if (!reward) return true;
    int highest = -1;
    for (int i = static_cast<int>(_rewardBoxes.size()) - 1; i >= 0 && highest < 0; --i) {
        DailyGoalsRewardBox* box = _rewardBoxes[static_cast<std::size_t>(i)];
        if (box && !box->locked()) highest = i;
    }
    if (highest < 0) return true;
    // With 5 boxes this holds once box 4 is unlocked; for boxes 0 to 3 the unlock animation is all
    // there is.
    if (highest == static_cast<int>(_rewardBoxes.size()) - 1) {
        if (_touchGrab) _touchGrab->SetActive(true);
        // The callback runs after this method has returned, so it needs its own copy of the reward
        // and a handle that tells whether the tab still exists.
        auto paid = std::make_shared<const Economy::Loot>(*reward);
        Engine::Handle<DailyGoalsTab> self = this;
        if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active())
            scheduler->Invoke(
                [self, paid] {
                    if (!self) return;
                    auto ui = TheGoalsProviders().ui ? TheGoalsProviders().ui() : nullptr;
                    auto* popup =
                        ui ? dynamic_cast<Onboarding::CelebrationPopup*>(ui->popups().TryGetBound("celebrationPopup"))
                           : nullptr;
                    // With no popup to dismiss, the step that follows the dismissal runs at once.
                    if (!popup) {
                        self->OnBigCelebrationDone();
                        return;
                    }
                    Onboarding::CelebrationPopup::Payload payload;
                    payload.loot.push_back(std::make_shared<Onboarding::PresentationObject>(paid));
                    payload.dismissAction = [self] {
                        if (self) self->OnBigCelebrationDone();
                    };
                    popup->Open(*ui, std::move(payload));
                },
                LastRewardDelay, this);
    }
    return true;
}

// Does nothing while rewards are still open, as the cells and boxes are needed until all are
// claimed.
void DailyGoalsTab::OnBigCelebrationDone() {
    if (!_service || !_service->HasClaimedAllRewards()) return;
    if (_touchGrab) _touchGrab->SetActive(false);
    ResetUI();
    if (!_completedContainer) return;
    // Set before the tween is made, or the container could be seen at its old size during the
    // delay.
    _completedContainer->setLocalScale(Engine::Vector3(0.0f));
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    if (!tweens) {
        _completedContainer->setLocalScale(Engine::Vector3(1.0f));
        return;
    }
    // OnDestroy does not stop this tween, so its setter goes through a handle and skips a
    // container that is gone.
    Engine::Handle<Engine::Transform> target = _completedContainer;
    tweens
        ->To<Engine::Vector3>([] { return Engine::Vector3(0.0f); },
                              [target](Engine::Vector3 v) {
                                  if (target) target->setLocalScale(v);
                              },
                              Engine::Vector3(1.0f), CompletedPopSeconds)
        ->SetEase(Engine::Ease::OutBack)
        .SetDelay(CompletedPopDelay);
}

void DailyGoalsTab::OnDestroy() {
    // The celebration was scheduled with this tab as its owner, which lets it be cancelled here if
    // the tab goes within the delay.
    if (Engine::RoutineScheduler* scheduler = Engine::RoutineScheduler::active()) scheduler->CancelInvokes(this);
    UI::Core::TabPage::OnDestroy();
}

void DailyGoalsTab::OnCloned(const Engine::CloneMap& map) {
    UI::Core::TabPage::OnCloned(map);
    _rewardBoxTemplate = map.Map(_rewardBoxTemplate);
    _lastRewardBoxTemplate = map.Map(_lastRewardBoxTemplate);
    _rewardBoxContainer = map.Map(_rewardBoxContainer);
    _goalCellTemplate = map.Map(_goalCellTemplate);
    _goalsLayout = map.Map(_goalsLayout);
    _touchGrab = map.Map(_touchGrab);
    _activeState = map.Map(_activeState);
    _completedState = map.Map(_completedState);
    _completedContainer = map.Map(_completedContainer);
    _resetCountdown = map.Map(_resetCountdown);
    _claimedLabel = map.Map(_claimedLabel);
}

void DailyGoalsTab::Reflect(Engine::TypeBuilder<DailyGoalsTab>& t) {
    t.Name("DailyGoalsTab")
        .Base<UI::Core::TabPage>()
        .Field("_rewardBoxTemplate", &DailyGoalsTab::_rewardBoxTemplate)
        .Field("_lastRewardBoxTemplate", &DailyGoalsTab::_lastRewardBoxTemplate)
        .Field("_rewardBoxContainer", &DailyGoalsTab::_rewardBoxContainer)
        .Field("_goalCellTemplate", &DailyGoalsTab::_goalCellTemplate)
        .Field("_goalsLayout", &DailyGoalsTab::_goalsLayout)
        .Field("_touchGrab", &DailyGoalsTab::_touchGrab)
        .Field("_activeState", &DailyGoalsTab::_activeState)
        .Field("_completedState", &DailyGoalsTab::_completedState)
        .Field("_completedContainer", &DailyGoalsTab::_completedContainer)
        .Field("_resetCountdown", &DailyGoalsTab::_resetCountdown)
        .Field("_claimedLabel", &DailyGoalsTab::_claimedLabel)
        .Method("InitializeType", &DailyGoalsTab::InitializeType);
}

} // namespace Vellgate::LiveOps::Views::Dailies
