/*
 * Builds the main screen's pages and navigation buttons from the designer's entries, tracks the
 * current page and passes on presses of the play button. With a scroll strip, page changes are
 * requested from it and come back through CurrentPageChanged; without one, SetCurrentPage changes
 * the index itself. _pages and _pageModes share their indexes, which is how RefreshStatusBar finds
 * the mode of the current page. _runStarting is set by a play press and swallows further ones
 * until the start is abandoned or the screen is shown or focused again. Services come from one
 * static set by InitializeType, and users check each source before calling it.
 */
#include "ui/menu/MainScreen.h"

#include "core/app/ApplicationState.h"
#include "engine/base/Errors.h"
#include "engine/loop/Application.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "level/generation/TutorialData.h"
#include "level/generation/TutorialDataExtensions.h"
#include "liveops/progression/IPlayersJourneyService.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"
#include "online/IOnlineSettings.h"
#include "online/OnlineSettingsRefresh.h"
#include "online/SettingsData.h"
#include "ui/core/IUISystem.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/menu/HorizontalScrollSnap.h"
#include "ui/menu/IBuyEnergyOrChallengeAttemptPopup.h"
#include "ui/menu/MainMenuScreenData.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/StatusBarManager.h"
#include "ui/run/LeavePopup.h"

#include <typeinfo>

namespace Vellgate::UI::Menu {

namespace {
struct TypeState {
    MainScreen::OnlineSettingsSource onlineSettings;
    std::function<void()> updateAppUpdateData;
    std::function<bool(bool)> tryStartNewRun;
    std::function<void()> refreshUnlocks;
    MainScreen::JourneySource playersJourney;
};
TypeState& State() {
    static TypeState state;
    return state;
}
} // namespace

void MainScreen::InitializeType(OnlineSettingsSource onlineSettings, std::function<void()> updateAppUpdateData,
                                std::function<bool(bool)> tryStartNewRun, std::function<void()> refreshUnlocks,
                                JourneySource playersJourney) {
    State() = {std::move(onlineSettings), std::move(updateAppUpdateData), std::move(tryStartNewRun),
               std::move(refreshUnlocks), std::move(playersJourney)};
}

// Tries to start a run and returns whether it began. The flag is handed on inverted: an ordinary
// run passes true, a tutorial run false. An unset source counts as a refusal and leads to the
// offer as well. On success the screen goes back to its start page. _runStarting is not touched
// here.
bool MainScreen::StartNewRun(bool isTutorialRun) {
    if (State().tryStartNewRun && State().tryStartNewRun(!isTutorialRun)) {
        if (_screenHorizontalScroll) _screenHorizontalScroll->GoToScreen(_startScreenIndex, true);
        else SetCurrentPage(_startScreenIndex);
        return true;
    }
    // The energy offer (no challenge event: the energy's).
    if (auto* offer = dynamic_cast<IBuyEnergyOrChallengeAttemptPopup*>(
            system().popups().TryGetBound("buyEnergyOrChallengeAttemptPopup")))
        offer->ShowFor(nullptr);
    return false;
}

void MainScreen::ResetTypeForTests() { State() = {}; }

// Pages, subscriptions, the sound instance and the current page are left out: Loaded and Showing
// set them up for each copy. A designer field missing from this list would take its default in the
// copy.
MainScreen::MainScreen(const MainScreen& other)
    : Core::Screen(other), IMainScreen(other), _navigationBar(other._navigationBar),
      _screenHorizontalScroll(other._screenHorizontalScroll),
      _navigationButtonTemplate(other._navigationButtonTemplate), _mainMenuScreens(other._mainMenuScreens),
      _startScreenIndex(other._startScreenIndex),
      _requiredTutorialsForNavigation(other._requiredTutorialsForNavigation), allowPageChange(other.allowPageChange),
      _selectAudioDefinition(other._selectAudioDefinition) {}

void MainScreen::Show(MainScreenPayload payload) {
    // The UI system ignores a show of its current screen: its payload is
    // not kept for a later one.
    if (system().currentScreen() == this) return;
    // Stored before the base call because Showing reads the payload and then clears it.
    _payload = payload;
    Core::Screen::Show();
}

// The strip's own state decides when there is one; _navigationActive is read only without it.
bool MainScreen::isNavigationBarVisible() const {
    return _screenHorizontalScroll ? _screenHorizontalScroll->currentlyActive() : _navigationActive;
}

void MainScreen::SetPages(std::vector<Page*> pages) {
    _pages = std::move(pages);
    // Pages given this way have no modes, so once the tutorials are complete RefreshStatusBar
    // falls back to Default for them.
    _pageModes.clear();
    if (_screenHorizontalScroll)
        for (Page* page : _pages)
            if (page) _screenHorizontalScroll->AddChild(*page, nullptr);
}

// Without a strip the bar switches at once whatever instant says, and onComplete runs before the
// call returns. With one, the callback is handed to the strip.
void MainScreen::SetNavigationActive(bool active, bool instant, std::function<void()> onComplete) {
    _navigationActive = active;
    if (_screenHorizontalScroll) {
        _screenHorizontalScroll->ToggleNavigation(active, instant, std::move(onComplete));
        return;
    }
    if (_navigationBar) _navigationBar->SetActive(active);
    if (onComplete) onComplete();
}

// Takes back what a play press set in motion: the press latch, the hidden buttons, the navigation
// and the status bar. The navigation returns only if the required tutorials are complete.
void MainScreen::RunStartAbandoned() {
    _runStarting = false;
    HideMainPageButtons(false, false);
    SetNavigationActive(RequiredTutorialsComplete(), false, {});
    RefreshStatusBar(false);
}

void MainScreen::HideMainPageButtons(bool hideMainPageButtons, bool instant) {
    _mainPageButtonsHidden = hideMainPageButtons;
    if (auto* mainPage = GetPage<MainPage>()) mainPage->HideAllButtons(hideMainPageButtons, instant);
}

std::optional<std::string> MainScreen::GetCurrentPageName() const {
    // A missing current page is an ordinary case here and gives nullopt, whereas GetPage throws on
    // an index out of range.
    if (_currentPage < 0 || _currentPage >= pageCount() || !_pages[static_cast<std::size_t>(_currentPage)])
        return std::nullopt;
    return _pages[static_cast<std::size_t>(_currentPage)]->name();
}

Page* MainScreen::GetPage(int index) const {
    if (index < 0 || index >= pageCount()) throw Engine::ArgumentOutOfRangeError("index");
    return _pages[static_cast<std::size_t>(index)];
}

void MainScreen::SetCurrentPage(int index) {
    // The request is dropped for an index out of range, an empty page or the page already current,
    // so no change is published for these.
    if (index < 0 || index >= pageCount() || !_pages[static_cast<std::size_t>(index)] || index == _currentPage) return;
    if (_screenHorizontalScroll) {
        _screenHorizontalScroll->ChangePage(index); // its page change comes back through onCurrentPageChanged
        return;
    }
    _currentPage = index;
    _onCurrentPageChanged.Publish(index);
}

// Finds the page by its exact class, so a template or another instance can stand for the spawned
// page. If several pages share a class, the first wins. allowPageChange is checked here but not in
// SetCurrentPage.
void MainScreen::GoToPage(const Page* page) {
    if (!page || !allowPageChange) return;
    for (std::size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i] && typeid(*_pages[i]) == typeid(*page)) {
            SetCurrentPage(static_cast<int>(i));
            return;
        }
}

void MainScreen::UpdateOnlineSettingsIfNecessary() {
    if (!State().onlineSettings) return;
    // The source may also return null. The result of the refresh is dropped on purpose; no caller
    // waits for it.
    if (auto settings = State().onlineSettings())
        (void)Online::OnlineSettingsRefresh::UpdateOnlineSettingsIfNecessary(*settings);
}

void MainScreen::ApplicationFocusChanged(bool focused) {
    // Changes of the application's focus reach the strip only while this screen is active and in
    // the foreground.
    if (!_screenHorizontalScroll || !inForeground() || !isActiveAndEnabled()) return;
    if (focused) _screenHorizontalScroll->Focused();
    else _screenHorizontalScroll->Unfocused();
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
    _currentStartPage = _startScreenIndex;
    if (!_selectAudioDefinition.empty()) _selectAudioInstance = system().CreateSound(_selectAudioDefinition);
    // Subscribed before SpawnPages fills the strip, so a page change reported while pages are
    // being added is not missed.
    if (_screenHorizontalScroll)
        _stripPageChanged =
            _screenHorizontalScroll->onCurrentPageChanged().Subscribe([this](int index) { CurrentPageChanged(index); });
    SpawnPages();
    // Needs the pages, so it follows SpawnPages. Without a MainPage, _playButton keeps the value
    // it had.
    if (auto* mainPage = GetPage<MainPage>()) _playButton = mainPage->_playButton;
    if (_playButton)
        _playClicked = _playButton->onClick().Subscribe([this] {
            if (_runStarting) return;
            // Checked before the latch is set: a press during the page's block is lost and does
            // not stop the next one.
            if (auto* mainPage = GetPage<MainPage>(); mainPage && mainPage->playButtonDisabled()) return;
            // Set before publishing, so that a subscriber calling RunStartAbandoned during the
            // event leaves the latch cleared.
            _runStarting = true;
            _playPressed.Publish();
        });
}

// Each entry's page goes into the strip with its button (entries without
// a page template are skipped, so pages and buttons stay in step).
void MainScreen::SpawnPages() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // Returning here leaves _pages as it was, including pages given through SetPages.
    if (!scenes || _mainMenuScreens.empty()) return;
    Engine::Transform* container = _screenHorizontalScroll && _screenHorizontalScroll->screensContainer()
                                       ? static_cast<Engine::Transform*>(_screenHorizontalScroll->screensContainer())
                                       : transform();
    // Filtered first, so that i and n count real pages only. Of four entries with the second
    // lacking a template, three remain with indexes 0, 1 and 2, and their buttons get the dividers
    // Right, Both and Left.
    std::vector<MainMenuScreenData*> entries;
    for (MainMenuScreenData* entry : _mainMenuScreens)
        if (entry && entry->pageTemplate()) entries.push_back(entry);
    std::vector<Page*> pages;
    const int n = static_cast<int>(entries.size());
    for (int i = 0; i < n; ++i) {
        MainMenuScreenData& entry = *entries[static_cast<std::size_t>(i)];
        Page* page = scenes->Instantiate(*entry.pageTemplate(), container);
        page->Load();
        pages.push_back(page);
        // Added for every page, before the button template is checked, so a mode's index stays
        // that of its page even when no buttons are made.
        _pageModes.push_back(entry.statusBarMode());
        if (!_navigationButtonTemplate) continue;
        // Made on the bar, so that its placement is the bar's from the start.
        Engine::RectTransform* anchor =
            _screenHorizontalScroll ? _screenHorizontalScroll->NavigationButtonAnchor : nullptr;
        NavigationButton* button = scenes->Instantiate(*_navigationButtonTemplate,
                                                       anchor ? static_cast<Engine::Transform*>(anchor) : container);
        // Named after both templates: a page template \"Shop\" and a button template \"Tab\" give
        // \"Shop_Tab\".
        button->sceneObject()->setName(entry.pageTemplate()->name() + "_" + _navigationButtonTemplate->name());
        const auto dividers = i == 0       ? NavigationButton::DividerStyle::Right
                              : i == n - 1 ? NavigationButton::DividerStyle::Left
                                           : NavigationButton::DividerStyle::Both;
        button->Initialize(i, entry.buttonContent(), anchor ? anchor->rect().height : 0.0f,
                           entry.buttonContent()._buttonBreadcrumbs, strings(), dividers);
        // index is the number passed to Initialize above, that is the page's place in _pages. The
        // sound plays even if the page is already current.
        _navigationClicks.push_back(button->onButtonClicked().Subscribe([this](int index) {
            if (_selectAudioInstance) _selectAudioInstance->Play();
            if (_screenHorizontalScroll) _screenHorizontalScroll->GoToScreen(index, true);
            else SetCurrentPage(index);
        }));
        _navigationButtons.push_back(button);
    }
    _pages = pages;
    // The strip gets its children only after all pages and buttons exist and _pages is set.
    // Without a button template each page is added with a null button.
    if (_screenHorizontalScroll)
        for (std::size_t i = 0; i < _pages.size(); ++i)
            _screenHorizontalScroll->AddChild(*_pages[i],
                                              i < _navigationButtons.size() ? _navigationButtons[i] : nullptr);
}

void MainScreen::Unloaded() {
    // The pages are unloaded before the base class, the reverse of Loaded, where the base comes
    // first. SetPages can leave null entries, hence the check.
    for (Page* page : _pages)
        if (page) page->Unload();
    Core::Screen::Unloaded();
}

bool MainScreen::RequiredTutorialsComplete() const {
    std::vector<const Level::Generation::BaseTutorialData*> tutorials;
    for (const Level::Generation::TutorialData* tutorial : _requiredTutorialsForNavigation)
        if (tutorial) tutorials.push_back(tutorial);
    return Level::Generation::TutorialDataExtensions::IsCompleted(tutorials);
}

// Until the required tutorials are complete the mode is None, whatever the page. After that the
// current page's mode applies, or Default when the index has no entry in _pageModes, as with a
// negative index.
void MainScreen::RefreshStatusBar(bool instant) {
    StatusBarMode mode = StatusBarMode::Default;
    if (!RequiredTutorialsComplete()) mode = StatusBarMode::None;
    else if (_currentPage >= 0 && _currentPage < static_cast<int>(_pageModes.size()))
        mode = _pageModes[static_cast<std::size_t>(_currentPage)];
    statusBarManager().SetStatusBarMode(mode, instant, false);
}

void MainScreen::CurrentPageChanged(int index) {
    // Updated first, since RefreshStatusBar reads it and subscribers to the event may ask for the
    // current page.
    _currentPage = index;
    RefreshStatusBar(false);
    _onCurrentPageChanged.Publish(index);
}

// Chooses the page to start on and prepares the strip before the screen is visible. A page in the
// payload is matched by exact class; without a match the designer's start index stands.
void MainScreen::Showing() {
    Core::Screen::Showing();
    _runStarting = false;
    if (State().refreshUnlocks) State().refreshUnlocks();
    int start = _startScreenIndex;
    if (_payload.startingPage)
        for (std::size_t i = 0; i < _pages.size(); ++i)
            if (_pages[i] && typeid(*_pages[i]) == typeid(*_payload.startingPage)) {
                start = static_cast<int>(i);
                break;
            }
    // The payload serves one showing only; a later one that brings none starts from the designer's
    // page.
    _payload = {};
    _currentStartPage = start;
    const bool canScroll = RequiredTutorialsComplete();
    // An index out of range leaves _currentPage unchanged, while the strip and the event below
    // still receive it.
    if (start >= 0 && start < pageCount()) _currentPage = start;
    if (_screenHorizontalScroll) {
        // Set before Showed tells the strip that it is shown.
        _screenHorizontalScroll->StartingScreen = start;
        _screenHorizontalScroll->ToggleNavigation(canScroll, false, nullptr);
    } else {
        _navigationActive = canScroll;
    }
    UpdateOnlineSettingsIfNecessary();
    // Published on every showing, even when the page is the same as before, unlike in
    // SetCurrentPage.
    _onCurrentPageChanged.Publish(_currentStartPage);
    // The repair pass: rewards of the road already passed that were never
    // paid are paid now, and the journey's changed notice tells the player.
    if (State().playersJourney)
        if (auto journey = State().playersJourney(); journey && !journey->EnsureRewardsArePayedOut().empty())
            if (auto* changed = dynamic_cast<Core::Popup*>(system().popups().TryGetBound("playersJourneyChangedPopup")))
                changed->Show();
}

void MainScreen::Showed() {
    Core::Screen::Showed();
    if (_screenHorizontalScroll) _screenHorizontalScroll->Shown();
    RefreshStatusBar(false);
}

void MainScreen::Hid() {
    Core::Screen::Hid();
    if (_screenHorizontalScroll) _screenHorizontalScroll->Hidden();
}

void MainScreen::GainedFocus() {
    Core::Screen::GainedFocus();
    // Regaining the focus ends a pending press, so the play button answers again even if
    // RunStartAbandoned was not called.
    _runStarting = false;
    if (_screenHorizontalScroll) _screenHorizontalScroll->Shown();
    RefreshStatusBar(false);
    if (_screenHorizontalScroll) _screenHorizontalScroll->ToggleNavigation(true, false, nullptr);
}

void MainScreen::LostFocus() {
    Core::Screen::LostFocus();
    if (_screenHorizontalScroll) _screenHorizontalScroll->Hidden();
}

// Goes back in two steps: from another page to the start page, and from there to the quit
// question. While the navigation bar is hidden the button does nothing.
void MainScreen::BackButtonPressed() {
    if (!isNavigationBarVisible()) return;
    if (_currentPage != _startScreenIndex) {
        SetCurrentPage(_startScreenIndex);
        return;
    }
    // Without a bound popup the press has no effect; the check comes first because Get below is
    // used without testing its result.
    if (!system().popups().IsBound("leavePopup")) return;
    // The general leave popup is reused with the texts for quitting; its leave button ends the
    // application through leaveClicked.
    Run::LeavePopup::Payload payload;
    payload.headerKey = Localization::StringIDKey(Localization::StringID::QuitAppPopupTitle);
    payload.descriptionKey = Localization::StringIDKey(Localization::StringID::QuitAppPopupDescription);
    payload.leaveKey = Localization::StringIDKey(Localization::StringID::QuitAppPopupQuitButton);
    payload.stayKey = Localization::StringIDKey(Localization::StringID::QuitAppPopupStayButton);
    payload.leaveClicked = [] { Engine::Application::Quit(); };
    system().popups().Get<Run::LeavePopup>("leavePopup").Show(std::move(payload));
}

// Only references into the screen's own hierarchy are redirected. The page entries and tutorials
// are not mapped, so copies share them with the template.
void MainScreen::OnCloned(const Engine::CloneMap& map) {
    Core::Screen::OnCloned(map);
    _navigationBar = map.Map(_navigationBar);
    _screenHorizontalScroll = map.Map(_screenHorizontalScroll);
    _navigationButtonTemplate = map.Map(_navigationButtonTemplate);
}

void MainScreen::Reflect(Engine::TypeBuilder<MainScreen>& t) {
    t.Name("MainScreen")
        .Base<Core::Screen>()
        .Field("_navigationBar", &MainScreen::_navigationBar)
        .Field("_screenHorizontalScroll", &MainScreen::_screenHorizontalScroll)
        .Field("_navigationButtonTemplate", &MainScreen::_navigationButtonTemplate)
        .Field("_mainMenuScreens", &MainScreen::_mainMenuScreens)
        .Field("_startScreenIndex", &MainScreen::_startScreenIndex)
        .Field("_requiredTutorialsForNavigation", &MainScreen::_requiredTutorialsForNavigation)
        .Field("allowPageChange", &MainScreen::allowPageChange)
        .Field("_selectAudioDefinition", &MainScreen::_selectAudioDefinition);
}

} // namespace Vellgate::UI::Menu
