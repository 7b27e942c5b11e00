/*
 * Keeps a set of powerup cells in step with the run's powerups. The constructor takes the powerup
 * list from the sources InitializeType has stored, empties the layout and creates the cells;
 * afterwards the cells are reused, switched on and off as powerups start and end. HookEvents leads
 * powerup events to OnPowerupStateChanged and OnPowerupRestarted, whose handlers look the cell up
 * through Displayed. _uiElements and _sortingCache are filled together, and SortPowerupElements
 * uses both to bring the cells into order.
 */
#include "ui/run/IngamePowerupUI.h"

#include "core/logging/Log.h"
#include "core/timing/Timer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeDescriber.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "interactables/DurationPowerup.h"
#include "interactables/ShieldPowerup.h"
#include "interactables/UnlockablePowerUpData.h"
#include "ui/core/VerticalLayout.h"
#include "ui/run/ActivePowerupCell.h"
#include "ui/run/ShieldCoinCounterUI.h"

#include <algorithm>
#include <typeinfo>

namespace Vellgate::UI::Run {

namespace {

// Shared by all columns. The functions in it are empty until InitializeType, so each is tested
// before it is called.
IngamePowerupUI::Sources& ClassSources() {
    static IngamePowerupUI::Sources sources;
    return sources;
}

const Vellgate::Core::Logging::Log& ColumnLog() {
    static const std::shared_ptr<Vellgate::Core::Logging::Log> log =
        Vellgate::Core::Logging::Log::Create("IngamePowerupUI");
    return *log;
}

// Paused, then active, then inactive.
int StateRank(Interactables::Powerup::State state) {
    switch (state) {
    case Interactables::Powerup::State::Paused:
        return 0;
    case Interactables::Powerup::State::Active:
        return 1;
    // Inactive leaves the switch and takes the last rank, as would a value outside the
    // enumeration.
    case Interactables::Powerup::State::Inactive:
        break;
    }
    return 2;
}

} // namespace

// The two templates are not mapped: they serve only as sources for Instantiate.
void IngamePowerupUI::Payload::Map(const Engine::CloneMap& map) {
    powerupContainer = map.Map(powerupContainer);
    verticalLayout = map.Map(verticalLayout);
}

void IngamePowerupUI::Payload::Reflect(Engine::TypeBuilder<Payload>& t) {
    t.Name("IngamePowerupUIPayload")
        .Field("powerupContainer", &Payload::powerupContainer)
        .Field("verticalLayout", &Payload::verticalLayout)
        .Field("durationPowerupTemplate", &Payload::durationPowerupTemplate)
        .Field("shieldCoinCounterTemplate", &Payload::shieldCoinCounterTemplate);
}

// Reaches only columns constructed afterwards, as the constructor copies the powerup list and
// keeps none of the functions.
void IngamePowerupUI::InitializeType(Sources sources) { ClassSources() = std::move(sources); }

void IngamePowerupUI::ResetForTests() { ClassSources() = Sources{}; }

IngamePowerupUI::IngamePowerupUI(const Payload& payload, IngameScreen* screen) : _payload(payload) {
    if (ClassSources().powerups) _powerups = ClassSources().powerups();
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (_payload.verticalLayout && scenes) {
        Engine::Transform* column = _payload.verticalLayout->transform();
        // The children are collected before any is destroyed, so the index loop does not depend on
        // when Destroy takes a child out of its parent.
        std::vector<Engine::SceneObject*> placeholders;
        for (int i = 0; i < column->childCount(); ++i)
            placeholders.push_back(column->GetChild(i)->sceneObject());
        for (Engine::SceneObject* placeholder : placeholders)
            scenes->Destroy(placeholder);
    }
    // Must follow both steps above: it walks _powerups, and cells created earlier under the layout
    // would be collected as placeholders and destroyed.
    PreloadElements(screen);
}

// The event handlers and delayed calls capture this, so they have to end with the column.
IngamePowerupUI::~IngamePowerupUI() { UnhookEvents(); }

void IngamePowerupUI::PreloadElements(IngameScreen* screen) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return;
    const Sources& sources = ClassSources();
    // Both pointers are only compared with list entries, to tell which powerup is which.
    const Interactables::Powerup* microMission = sources.microMissionPowerup ? sources.microMissionPowerup() : nullptr;
    const Interactables::Powerup* scoreBoost = sources.scoreBoostPowerup ? sources.scoreBoostPowerup() : nullptr;
    for (Interactables::Powerup* powerup : _powerups) {
        if (!powerup) continue;
        auto* duration = dynamic_cast<Interactables::DurationPowerup*>(powerup);
        if (!duration) {
            // typeid on the dereferenced pointer gives the object's actual class, not Powerup.
            if (powerup != microMission)
                ColumnLog().Error("Unable to display powerup '" +
                                  Engine::Detail::DemangleTypeName(typeid(*powerup).name()) + "'");
            continue;
        }
        // Skipped without a log entry. Such a powerup is in neither container, so its later events
        // find no cell and end there.
        if (!duration->powerupData() || !_payload.durationPowerupTemplate || !_payload.powerupContainer) continue;
        ActivePowerupCell* cell = scenes->Instantiate(*_payload.durationPowerupTemplate, _payload.powerupContainer);
        if (auto* shield = dynamic_cast<Interactables::ShieldPowerup*>(duration);
            shield && _payload.shieldCoinCounterTemplate) {
            // The counter is a child of the shield's cell; it has no provider until
            // OnPowerupStarted hands it the shield.
            _shieldCoinCounterUI = scenes->Instantiate(*_payload.shieldCoinCounterTemplate, cell->transform());
            _shieldCoinCounterUI->Initialize(screen);
            _shieldCoinCounterUI->SetProvider(nullptr);
        }
        const Hideout::Upgrades::Upgrade* upgrade =
            powerup == scoreBoost && sources.scoreBoostUpgrade ? sources.scoreBoostUpgrade() : nullptr;
        cell->Setup(duration->powerupData(), upgrade);
        // The only place that fills the two containers. Both hold plain pointers, so the powerups
        // must outlive the column.
        _uiElements[powerup] = cell;
        _sortingCache.push_back(duration);
    }
}

// Null means the powerup has no cell, which the callers take as nothing to do.
ActivePowerupCell* IngamePowerupUI::CellOf(const Interactables::Powerup& powerup) const {
    const auto found = _uiElements.find(&powerup);
    return found == _uiElements.end() ? nullptr : found->second;
}

void IngamePowerupUI::Refresh() {
    for (const auto& [powerup, cell] : _uiElements)
        if (cell) cell->Refresh();
}

void IngamePowerupUI::HookEvents(PickupAnnouncer announce, float delayForNew) {
    // A second call replaces the earlier subscriptions instead of doubling them, and drops starts
    // still waiting for their delay.
    UnhookEvents();
    for (Interactables::Powerup* powerup : _powerups) {
        // Powerups without a cell are followed too, so their starts are still offered to the
        // announcer.
        if (!powerup) continue;
        _subscriptions.push_back(
            powerup->restarted().Subscribe([this](Interactables::Powerup& p, Origin o) { OnPowerupRestarted(p, o); }));
        _subscriptions.push_back(powerup->stateChanged().Subscribe(
            [this, announce, delayForNew](Interactables::Powerup& p, State newState, State oldState, Origin o) {
                // Only a change out of Inactive is offered. Without an announcer, or when it
                // declines, the cell changes at once.
                if (oldState == State::Inactive && announce && announce(p, o)) {
                    // Announced by the banner: its cell follows a moment later.
                    _delayed.push_back(
                        Vellgate::Core::Timing::Timer::ExecuteWithDelay(delayForNew, [this, &p, newState, oldState, o] {
                            // The states are those of the original event and may be out of date by
                            // now, so OnPowerupStarted reads the current state again. With a delay
                            // of 1.0, a powerup that ends after 0.5 is Inactive here and gets no
                            // cell.
                            OnPowerupStateChanged(p, newState, oldState, o);
                        }));
                    return;
                }
                OnPowerupStateChanged(p, newState, oldState, o);
            }));
    }
}

void IngamePowerupUI::UnhookEvents() {
    _subscriptions.clear();
    // Fired timers are in the list too, since entries leave it only here.
    for (const auto& timer : _delayed)
        if (timer) timer->Stop();
    _delayed.clear();
}

// Gives the cell and, through the parameter, the powerup as a DurationPowerup. A non-null cell
// implies a non-null duration, so callers test only the cell.
ActivePowerupCell* IngamePowerupUI::Displayed(Interactables::Powerup& powerup,
                                              Interactables::DurationPowerup*& duration) const {
    duration = dynamic_cast<Interactables::DurationPowerup*>(&powerup);
    return duration ? CellOf(powerup) : nullptr;
}

void IngamePowerupUI::OnPowerupStateChanged(Interactables::Powerup& powerup, State newState, State oldState,
                                            Origin origin) {
    // Leaving Inactive counts as a start whatever the new state is.
    if (oldState == State::Inactive) {
        OnPowerupStarted(powerup, origin);
        return;
    }
    // Other pairs, such as Active to Active, change nothing.
    if (newState == State::Paused) OnPowerupPaused(powerup);
    else if (newState == State::Inactive) OnPowerupEnded(powerup);
    else if (newState == State::Active && oldState == State::Paused) OnPowerupResumed(powerup);
}

void IngamePowerupUI::OnPowerupStarted(Interactables::Powerup& powerup, Origin origin) {
    Interactables::DurationPowerup* duration = nullptr;
    ActivePowerupCell* cell = Displayed(powerup, duration);
    if (!cell) return;
    auto* shield = dynamic_cast<Interactables::ShieldPowerup*>(duration);
    if ((shield && origin == Origin::ShieldButton) || powerup.state() == State::Inactive) return;
    cell->SetActive(true);
    if (shield && _shieldCoinCounterUI) _shieldCoinCounterUI->SetProvider(shield);
    const float timeLeft = duration->timeLeft();
    const float length = duration->duration();
    // With a duration of 10, an Infinite start with 30 left, or exactly 10, is shown as infinite;
    // with 8 left it is shown as a normal one.
    const bool infinite = origin == Origin::Infinite && timeLeft >= length;
    if (infinite) {
        cell->EnableInfiniteEffect();
        cell->Follow(*duration, true);
        cell->SetProgressForInfinite(*duration, timeLeft, length);
    } else {
        // Cells are reused, so an effect left from an earlier infinite start must be switched off.
        cell->DisableInfiniteEffect();
        cell->Follow(*duration, false);
        cell->SetProgress(*duration, timeLeft, length);
    }
    SortPowerupElements();
    // Clears the paused look a cell keeps when its powerup was paused and then ended.
    cell->Resume();
}

// The cell stays in both containers, ready for the next start.
void IngamePowerupUI::OnPowerupEnded(Interactables::Powerup& powerup) {
    Interactables::DurationPowerup* duration = nullptr;
    ActivePowerupCell* cell = Displayed(powerup, duration);
    if (!cell) return;
    SortPowerupElements();
    cell->SetActive(false);
    cell->Unfollow();
}

void IngamePowerupUI::OnPowerupPaused(Interactables::Powerup& powerup) {
    Interactables::DurationPowerup* duration = nullptr;
    ActivePowerupCell* cell = Displayed(powerup, duration);
    if (!cell) return;
    SortPowerupElements();
    cell->Pause();
}

void IngamePowerupUI::OnPowerupResumed(Interactables::Powerup& powerup) {
    Interactables::DurationPowerup* duration = nullptr;
    ActivePowerupCell* cell = Displayed(powerup, duration);
    if (!cell) return;
    SortPowerupElements();
    cell->Resume();
}

void IngamePowerupUI::OnPowerupRestarted(Interactables::Powerup& powerup, Origin origin) {
    Interactables::DurationPowerup* duration = nullptr;
    ActivePowerupCell* cell = Displayed(powerup, duration);
    if (!cell) return;
    // An inactive cell also belongs to a shield that was started from its button, or to a powerup
    // still waiting for its delay; a restart can bring either into view.
    if (!cell->isActive()) {
        OnPowerupStarted(powerup, origin);
        return;
    }
    cell->Restart();
    // A restart can change the time left, and with it the place among cells of the same state.
    SortPowerupElements();
}

void IngamePowerupUI::SortPowerupElements() {
    // Paused with 5 left, Active with 12 and Active with 20 become Paused 5, Active 20, Active 12.
    // The stable sort keeps equal entries in their former order, so tied cells do not swap places.
    std::stable_sort(_sortingCache.begin(), _sortingCache.end(),
                     [](const Interactables::DurationPowerup* a, const Interactables::DurationPowerup* b) {
                         if (a->state() == b->state()) return a->timeLeft() > b->timeLeft();
                         return StateRank(a->state()) < StateRank(b->state());
                     });
    // Goes upward from 0, so each move leaves the places already settled below it alone, and cells
    // already in place are not touched.
    for (std::size_t i = 0; i < _sortingCache.size(); ++i) {
        ActivePowerupCell* cell = CellOf(*_sortingCache[i]);
        if (cell && cell->transform()->siblingIndex() != static_cast<int>(i))
            cell->transform()->SetSiblingIndex(static_cast<int>(i));
    }
    // Comes last, so that the layout sees the final order.
    if (_payload.verticalLayout) _payload.verticalLayout->Align();
}

} // namespace Vellgate::UI::Run
