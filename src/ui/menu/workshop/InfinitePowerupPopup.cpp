/*
 * Keeps the cells in step with the service through two passes. UpdatePowerupList, run on showing,
 * is the full one: it reads the open windows, sorts them, sizes the popup and places the cells.
 * RefreshTimers, run from Update, only rewrites the timers of visible cells and calls the full
 * pass when a window has ended. Both reach the service through a provider at file scope, so
 * InitializeType must have run before a popup can list anything.
 */
#include "ui/menu/workshop/InfinitePowerupPopup.h"

#include "core/util/MiscExtensions.h"
#include "engine/base/AsciiText.h"
#include "engine/base/TimeSpan.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "interactables/IInfinitePowerupService.h"
#include "run/IGameController.h"
#include "ui/core/IUISystem.h"
#include "ui/core/ScreenResources.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/MainScreen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Vellgate::UI::Menu::Workshop {

namespace {
Engine::Provider<Interactables::IInfinitePowerupService> popupInfinitePowerupsProvider;
Engine::Provider<::Vellgate::Run::IGameController> popupGameControllerProvider;

// Asks the provider again on each call and gives null when it is unset, so callers test the result
// before use.
std::shared_ptr<Interactables::IInfinitePowerupService> Service() {
    return popupInfinitePowerupsProvider ? popupInfinitePowerupsProvider() : nullptr;
}
} // namespace

const std::string& InfinitePowerupCell::powerUpName() const {
    // The lower-case name is cached at the first call; _powerupName has to be set before then, as
    // a later change is not picked up.
    if (_lowerCaseName.empty()) _lowerCaseName = Engine::AsciiText::ToLower(_powerupName);
    return _lowerCaseName;
}

void InfinitePowerupCell::SetTimer(float timeLeftSeconds) {
    // Times of 59.9 and 59.1 both floor to 59, so the label is written once for that second.
    // _shownSecond starts at -1, which lets a first time of zero or more through.
    const auto second = static_cast<long long>(std::floor(timeLeftSeconds));
    if (_timerLabel && second != _shownSecond) {
        _shownSecond = second;
        _timerLabel->setText(::Vellgate::Core::Util::MiscExtensions::FormatToHoursAndMinutes(
            Engine::TimeSpan::FromSeconds(static_cast<double>(timeLeftSeconds))));
    }
    // The icon is placed on every call, even when the label is left alone. Only x changes, and
    // exactly 3600 seconds still takes the smaller window's offset.
    if (_watchIcon) {
        const float offset = timeLeftSeconds > LongWindowSeconds ? _watchMaxOffset : _watchMinOffset;
        _watchIcon->setAnchoredPosition(Engine::Vector2(-offset, _watchIcon->anchoredPosition().y));
    }
}

void InfinitePowerupCell::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    // The copy constructor took over the template's pointers; mapping them makes this cell drive
    // the clone's own label and icon.
    _timerLabel = map.Map(_timerLabel);
    _watchIcon = map.Map(_watchIcon);
}

void InfinitePowerupCell::Reflect(Engine::TypeBuilder<InfinitePowerupCell>& t) {
    using C = InfinitePowerupCell;
    t.Name("InfinitePowerupCell")
        .Base<Engine::Behaviour>()
        .Field("_powerupName", &C::_powerupName)
        .Field("_timerLabel", &C::_timerLabel)
        .Field("_watchIcon", &C::_watchIcon)
        .Field("_watchMaxOffset", &C::_watchMaxOffset)
        .Field("_watchMinOffset", &C::_watchMinOffset);
}

void InfinitePowerupPopup::InitializeType(Engine::Provider<Interactables::IInfinitePowerupService> infinitePowerups,
                                          Engine::Provider<::Vellgate::Run::IGameController> gameController) {
    // The providers are shared by all popup instances, and a second call replaces both.
    popupInfinitePowerupsProvider = std::move(infinitePowerups);
    popupGameControllerProvider = std::move(gameController);
}

// With empty providers the list pass sees no open windows and the play button sees no run.
void InfinitePowerupPopup::ResetTypeForTests() { InitializeType({}, {}); }

void InfinitePowerupPopup::Loaded() {
    Core::Popup::Loaded();
    if (_energyButton) _energyButton->Init(strings());
    // The callback captures this and must not outlive the popup, so its subscription is kept as a
    // member.
    if (_playButton) _playClicked = _playButton->onClick().Subscribe([this] { PlayButtonClicked(); });
}

void InfinitePowerupPopup::Showing() {
    Core::Popup::Showing();
    if (_energyButton) _energyButton->UpdateVisuals();
    UpdatePowerupList();
}

void InfinitePowerupPopup::UpdatePowerupList() {
    auto service = Service();
    const std::vector<std::string> names = service ? service->activeInfinitePowerups() : std::vector<std::string>{};
    // A missing service counts as no open window. Returning here leaves the size and cells as they
    // were, and lets the code below rely on a service and at least one pair.
    if (names.empty()) {
        ToggleShow();
        return;
    }
    std::vector<std::pair<std::string, double>> pairs;
    pairs.reserve(names.size());
    // Each time is read once before sorting, so the comparison works on fixed values and the cells
    // show the same times that set their order.
    for (const std::string& name : names)
        pairs.emplace_back(name, service->GetTimeLeft(name).totalSeconds());
    std::stable_sort(pairs.begin(), pairs.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    if (auto* rect = Engine::RectTransform::Of(sceneObject())) {
        const Engine::Vector2 size = rect->sizeDelta();
        // The width is kept; two open windows give 258 + 72 * 2 = 402.
        rect->setSizeDelta(Engine::Vector2(size.x, BaseHeight + RowHeight * static_cast<float>(pairs.size())));
    }
    for (InfinitePowerupCell* cell : _powerupCells) {
        if (!cell) continue;
        const std::string& name = cell->powerUpName();
        // The comparison is exact, which is why the cell offers its name in lower case. Each name
        // from the service takes a row in the height and the indexes, whether or not a cell
        // matches it.
        auto found = std::find_if(pairs.begin(), pairs.end(), [&name](const auto& pair) { return pair.first == name; });
        if (found == pairs.end()) {
            cell->sceneObject()->SetActive(false);
            continue;
        }
        cell->sceneObject()->SetActive(true);
        // The row comes from the sorted pairs, not from the cell's place in _powerupCells: the
        // third soonest to end has index 2 and sits at 166 + 144 = 310.
        const auto index = static_cast<float>(found - pairs.begin());
        if (auto* rect = Engine::RectTransform::Of(cell->sceneObject()))
            rect->setAnchoredPosition(Engine::Vector2(0.0f, FirstRowY + RowHeight * index));
        cell->SetTimer(static_cast<float>(found->second));
    }
}

void InfinitePowerupPopup::RefreshTimers() {
    auto service = Service();
    if (!service) return;
    bool removed = false;
    for (InfinitePowerupCell* cell : _powerupCells) {
        // Cells hidden by the list pass are skipped, so they cost no service call.
        if (!cell || !cell->sceneObject()->activeInHierarchy() || !cell->enabled()) continue;
        const double left = service->GetTimeLeft(cell->powerUpName()).totalSeconds();
        if (left <= 0.0) {
            cell->sceneObject()->SetActive(false);
            // The new layout waits until the loop is done, since it touches all cells and may
            // close the popup. Two windows ending in the same frame then cause one layout, not
            // two.
            removed = true;
        } else {
            cell->SetTimer(static_cast<float>(left));
        }
    }
    if (removed) UpdatePowerupList();
}

void InfinitePowerupPopup::Update() { RefreshTimers(); }

void InfinitePowerupPopup::PlayButtonClicked() {
    // The popup toggles before any check, so a click during a run still dismisses it and does
    // nothing more.
    ToggleShow();
    auto controller = popupGameControllerProvider ? popupGameControllerProvider() : nullptr;
    if (controller && controller->isInRun()) return;
    Core::ScreenResources& screens = system().screens();
    // The main screen is fetched only once it is known to be bound.
    if (!screens.IsBound("main")) return;
    screens.Get<MainScreen>("main").StartNewRun(false);
}

void InfinitePowerupPopup::OnCloned(const Engine::CloneMap& map) {
    Core::Popup::OnCloned(map);
    _energyButton = map.Map(_energyButton);
    _playButton = map.Map(_playButton);
    // The loop variable is a reference to the pointer, so the assignment replaces the entry in the
    // vector itself.
    for (InfinitePowerupCell*& cell : _powerupCells)
        cell = map.Map(cell);
}

void InfinitePowerupPopup::Reflect(Engine::TypeBuilder<InfinitePowerupPopup>& t) {
    using P = InfinitePowerupPopup;
    t.Name("InfinitePowerupPopup")
        .Base<Core::Popup>()
        .Field("_energyButton", &P::_energyButton)
        .Field("_playButton", &P::_playButton)
        .Field("_powerupCells", &P::_powerupCells)
        .Method("InitializeType", &P::InitializeType);
}

} // namespace Vellgate::UI::Menu::Workshop
