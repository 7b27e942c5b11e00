#include "ui/menu/MainScreen.h"

#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "online/IOnlineSettings.h"
#include "online/OnlineSettingsRefresh.h"
#include "online/SettingsData.h"
#include "ui/menu/PageStrip.h"
#include "ui/menu/StatusBarManager.h"

#include <typeinfo>

namespace Vellgate::UI::Menu {

namespace {
struct TypeState {
    MainScreen::OnlineSettingsSource onlineSettings;
    std::function<void()> updateAppUpdateData;
};
TypeState& State() {
    static TypeState state;
    return state;
}
} // namespace

void MainScreen::InitializeType(OnlineSettingsSource onlineSettings, std::function<void()> updateAppUpdateData) {
    State() = {std::move(onlineSettings), std::move(updateAppUpdateData)};
}

void MainScreen::ResetTypeForTests() { State() = {}; }

MainScreen::MainScreen(const MainScreen& other)
    : Core::Screen(other), IMainScreen(other), _playButton(other._playButton), _navigationBar(other._navigationBar),
      _pageStrip(other._pageStrip), _startScreenIndex(other._startScreenIndex) {}

void MainScreen::SetPages(std::vector<Page*> pages) {
    _pages = std::move(pages);
    if (_pageStrip)
        for (Page* page : _pages)
            if (page) _pageStrip->AddChild(*page, nullptr);
}

void MainScreen::SetNavigationActive(bool active, bool instant, std::function<void()> onComplete) {
    _navigationActive = active;
    if (_pageStrip) {
        _pageStrip->ToggleNavigation(active, instant, std::move(onComplete));
        return;
    }
    if (_navigationBar) _navigationBar->SetActive(active);
    if (onComplete) onComplete();
}

void MainScreen::HideMainPageButtons(bool hideMainPageButtons, bool instant) {
    (void)instant;
    _mainPageButtonsHidden = hideMainPageButtons;
}

std::optional<std::string> MainScreen::GetCurrentPageName() const {
    if (_currentPage < 0 || _currentPage >= pageCount() || !_pages[static_cast<std::size_t>(_currentPage)])
        return std::nullopt;
    return _pages[static_cast<std::size_t>(_currentPage)]->name();
}

Page* MainScreen::GetPage(int index) const {
    if (index < 0 || index >= pageCount()) throw Engine::ArgumentOutOfRangeError("index");
    return _pages[static_cast<std::size_t>(index)];
}

void MainScreen::SetCurrentPage(int index) {
    if (index < 0 || index >= pageCount() || !_pages[static_cast<std::size_t>(index)] || index == _currentPage) return;
    if (_pageStrip) {
        _pageStrip->ChangePage(index); // its page change comes back through onCurrentPageChanged
        return;
    }
    _currentPage = index;
    _onCurrentPageChanged.Publish(index);
}

void MainScreen::GoToPage(const Page* page) {
    if (!page) return;
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i] && typeid(*_pages[i]) == typeid(*page)) {
            SetCurrentPage(static_cast<int>(i));
            return;
        }
}

void MainScreen::UpdateOnlineSettingsIfNecessary() {
    if (!State().onlineSettings) return;
    if (auto settings = State().onlineSettings())
        (void)Online::OnlineSettingsRefresh::UpdateOnlineSettingsIfNecessary(*settings);
}

void MainScreen::ApplicationFocusChanged(bool focused) {
    if (!_pageStrip || !inForeground() || !isActiveAndEnabled()) return;
    if (focused) _pageStrip->Focused();
    else _pageStrip->Unfocused();
}

void MainScreen::Loaded() {
    Core::Screen::Loaded();
    if (State().updateAppUpdateData) State().updateAppUpdateData();
    _applicationFocused =
        Vellgate::Core::App::ApplicationState::focused().Subscribe([this] { ApplicationFocusChanged(true); });
    _applicationUnfocused =
        Vellgate::Core::App::ApplicationState::unfocused().Subscribe([this] { ApplicationFocusChanged(false); });
    _applicationResumed =
        Vellgate::Core::App::ApplicationState::resumed().Subscribe([this] { UpdateOnlineSettingsIfNecessary(); });
    if (_pageStrip)
        _stripPageChanged = _pageStrip->onCurrentPageChanged().Subscribe([this](int index) {
            _currentPage = index;
            _onCurrentPageChanged.Publish(index);
        });
    if (_playButton)
        _playClicked = _playButton->onClick().Subscribe([this] {
            if (_runStarting) return;
            _runStarting = true;
            _playPressed.Publish();
        });
}

void MainScreen::Showing() {
    Core::Screen::Showing();
    _runStarting = false;
    statusBarManager().SetStatusBarMode(StatusBarMode::Default, false, false);
    UpdateOnlineSettingsIfNecessary();
}

void MainScreen::Showed() {
    Core::Screen::Showed();
    if (_pageStrip) _pageStrip->Shown();
}

void MainScreen::Hid() {
    Core::Screen::Hid();
    if (_pageStrip) _pageStrip->Hidden();
}

void MainScreen::GainedFocus() {
    Core::Screen::GainedFocus();
    _runStarting = false;
    if (_pageStrip) _pageStrip->Shown();
    statusBarManager().SetStatusBarMode(StatusBarMode::Default, false, false);
    if (_pageStrip) _pageStrip->ToggleNavigation(true, false, nullptr);
}

void MainScreen::LostFocus() {
    Core::Screen::LostFocus();
    if (_pageStrip) _pageStrip->Hidden();
}

void MainScreen::BackButtonPressed() {
    const bool canScroll = _pageStrip ? _pageStrip->currentlyActive() : _navigationActive;
    if (!canScroll) return;
    if (_currentPage != _startScreenIndex) SetCurrentPage(_startScreenIndex);
}

void MainScreen::OnCloned(const Engine::CloneMap& map) {
    Core::Screen::OnCloned(map);
    _playButton = map.Map(_playButton);
    _navigationBar = map.Map(_navigationBar);
    _pageStrip = map.Map(_pageStrip);
}

void MainScreen::Reflect(Engine::TypeBuilder<MainScreen>& t) {
    t.Name("MainScreen")
        .Base<Core::Screen>()
        .Field("_playButton", &MainScreen::_playButton)
        .Field("_navigationBar", &MainScreen::_navigationBar)
        .Field("_pageStrip", &MainScreen::_pageStrip)
        .Field("_startScreenIndex", &MainScreen::_startScreenIndex);
}

} // namespace Vellgate::UI::Menu
