#pragma once
// The main menu screen: a horizontal strip of pages (_screenHorizontalScroll) with the
// navigation bar below; the play button is its main page's.
//
// Loaded, it builds its pages from _mainMenuScreens, in order: each page's
// template goes into the strip and is loaded, and a copy of
// _navigationButtonTemplate (named after the page's template) becomes its
// button on the bar, its dividers by place (the first page's on the
// right, the last page's on the left, the others' both) and its label the
// page's key; tapping it plays the select sound (_selectAudioDefinition)
// and moves the strip to the page at once. Unloaded, it
// unloads its pages. Pages can also be handed in (SetPages).
//
// Shown with a payload (MainScreenPayload), it opens on the first page of
// the class of the payload's startingPage; without one, or with a class it
// does not hold, on the start page (_startScreenIndex). The strip moves
// there when it is enabled (its RestartOnEnable setting). Navigation is on
// only once every tutorial of _requiredTutorialsForNavigation is complete;
// until then the status bar's mode is None, else the current page's mode
// (Default for pages handed in), set when the screen has shown, regains
// the focus or changes page.
//
// With a page strip the pages are its pages: page changes go through it
// (animated) and its current page is the screen's; SetNavigationActive
// locks or frees it and slides its bar; the screen's end of showing, its
// hiding and its focus reach it.
// Without a strip the navigation bar (_navigationBar, optional) is shown
// or hidden by SetNavigationActive at once, then onComplete, and page
// changes are immediate. HideMainPageButtons records its request and hands
// it to the main page (MainPage::HideAllButtons). A press of the play
// button while the main page blocks it (playButtonDisabled) does nothing.
//
// Events: onCurrentPageChanged(page) whenever the current page changes and
// when the screen is being shown (with the page it opens on); playPressed()
// when the play button is pressed (a click, or the key of its
// KeyShortcut). GetPage with an index outside the pages throws
// ArgumentOutOfRangeError("index") (callers that probe ask pageCount or use
// the class form); SetCurrentPage with such an index changes nothing;
// while allowPageChange is false GoToPage does nothing.
//
// The back key leads to the start page first, through the strip
// (animated), then asks whether to quit (the leave popup: "QuitAppPopup*"
// keys; leaving quits the application); it does nothing while navigation
// is switched off.
//
// From its class's sources (InitializeType, called by the composition
// root; without them these steps do nothing): loaded, it records the
// application's version on the device record; shown, it refreshes the
// menu features' unlocks and has the players' journey pay out rewards
// that are due; shown, and whenever the
// application resumes, it asks the online settings to refresh if they are
// older than their refresh interval (or have no age). While it is in the foreground, the
// application's focus reaches its strip (the current page regains or every
// page loses its focus).
//
// playPressed is raised once per run start: after a press, further presses
// (a second tap, the Return key in the same frame) are ignored until the
// screen is shown again, regains the focus or hears that the run stopped
// before it hid (RunStartAbandoned), so one run is started and one energy
// spent. A press that starts no run opens the energy offer
// above the screen, whose closing frees the button again.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/IUISound.h"
#include "ui/core/Screen.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/Page.h"
#include "ui/menu/StatusBarMode.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Level::Generation {
class TutorialData;
}

namespace Vellgate::LiveOps::Progression {
class IPlayersJourneyService;
}

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
struct SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::UI::Menu {

class MainMenuScreenData;
class NavigationButton;
class HorizontalScrollSnap;

// What the main screen opens on: the first of its pages of the class of
// startingPage (any page of that class); none, the start page.
struct MainScreenPayload {
    const Page* startingPage = nullptr;
};

class MainScreen : public Core::Screen, public IMainScreen {
public:
    MainScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    MainScreen(const MainScreen& other);

    Engine::SceneObject* _navigationBar = nullptr;
    HorizontalScrollSnap* _screenHorizontalScroll = nullptr;
    NavigationButton* _navigationButtonTemplate = nullptr;
    std::vector<MainMenuScreenData*> _mainMenuScreens;
    int _startScreenIndex = 0;
    std::vector<Level::Generation::TutorialData*> _requiredTutorialsForNavigation;
    bool allowPageChange = true;
    // The sound of a tap on a navigation button (an audio definition's name).
    std::string _selectAudioDefinition;

    // Shows the screen opening on the payload's page (nothing while it is
    // the current screen).
    void Show(MainScreenPayload payload);
    void Show() override { Show(MainScreenPayload{}); }
    // The payload the next showing opens with (Show sets it).
    void SetPayload(MainScreenPayload payload) { _payload = payload; }

    // Starts a run from the menu (spending energy unless it is the tutorial
    // run): the strip goes to the start page at once. Without the energy
    // it shows the energy offer, changes nothing else and answers false.
    bool StartNewRun(bool isTutorialRun);
    // A run that stopped before this screen hid (while the bar was still
    // sliding out, say): the navigation and the main page's buttons come
    // back, the status bar takes the page's mode again and the play button
    // is free.
    void RunStartAbandoned();
    void SetNavigationActive(bool active, bool instant, std::function<void()> onComplete) override;
    void HideMainPageButtons(bool hideMainPageButtons, bool instant) override;
    bool navigationActive() const { return _navigationActive; }
    bool mainPageButtonsHidden() const { return _mainPageButtonsHidden; }

    // The current page's name, for the screen analytics; none without pages.
    std::optional<std::string> GetCurrentPageName() const override;
    int currentPage() const { return _currentPage; }
    // The page this showing opened on.
    int currentStartPage() const { return _currentStartPage; }
    bool isNavigationBarVisible() const;
    const std::vector<NavigationButton*>& navigationButtons() const { return _navigationButtons; }
    Page* GetPage(int index) const;
    int pageCount() const { return static_cast<int>(_pages.size()); }
    // The pages in order (given to the strip, when there is one).
    void SetPages(std::vector<Page*> pages);
    void SetCurrentPage(int index);
    Engine::EventView<int> onCurrentPageChanged() { return _onCurrentPageChanged.view(); }
    Engine::EventView<> playPressed() { return _playPressed.view(); }
    bool runStarting() const { return _runStarting; }
    // The main page's play button (null without a main page).
    Engine::Button* playButton() const { return _playButton; }
    // The navigation buttons' tap sound, made when the screen loads (null
    // without one the UI system can make).
    Core::IUISound* selectAudioInstance() const { return _selectAudioInstance.get(); }
    // The first page of that type, or null.
    template <class T>
    T* GetPage() const {
        for (Page* page : _pages)
            if (auto* match = dynamic_cast<T*>(page)) return match;
        return nullptr;
    }
    // Moves the pager to the first page of the class of page (another
    // instance of a page class finds the screen's own); a class the screen
    // does not hold changes nothing.
    void GoToPage(const Page* page);

    using OnlineSettingsSource = Engine::Provider<Online::IOnlineSettings<Online::SettingsData>>;
    using JourneySource = Engine::Provider<LiveOps::Progression::IPlayersJourneyService>;
    // tryStartNewRun(consumeEnergy) starts a normal run, false when there
    // is no energy to spend; refreshUnlocks refreshes the menu features'
    // unlocks.
    static void InitializeType(OnlineSettingsSource onlineSettings, std::function<void()> updateAppUpdateData,
                               std::function<bool(bool)> tryStartNewRun = {}, std::function<void()> refreshUnlocks = {},
                               JourneySource playersJourney = {});
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainScreen>& t);

protected:
    void Loaded() override;
    void Unloaded() override;
    void Showing() override;
    void Showed() override;
    void Hid() override;
    void GainedFocus() override;
    void LostFocus() override;
    void BackButtonPressed() override;

private:
    void SpawnPages();
    bool RequiredTutorialsComplete() const;
    void RefreshStatusBar(bool instant);
    void CurrentPageChanged(int index);
    void UpdateOnlineSettingsIfNecessary();
    void ApplicationFocusChanged(bool focused);

    std::vector<Page*> _pages;
    Engine::Button* _playButton = nullptr;
    std::unique_ptr<Core::IUISound> _selectAudioInstance;
    std::vector<NavigationButton*> _navigationButtons;
    std::vector<StatusBarMode> _pageModes;
    std::vector<Engine::Subscription> _navigationClicks;
    MainScreenPayload _payload;
    int _currentPage = 0;
    int _currentStartPage = 0;
    bool _navigationActive = true;
    bool _mainPageButtonsHidden = false;
    bool _runStarting = false;
    Engine::Event<int> _onCurrentPageChanged;
    Engine::Event<> _playPressed;
    Engine::Subscription _playClicked;
    Engine::Subscription _stripPageChanged;
    Engine::Subscription _applicationFocused;
    Engine::Subscription _applicationUnfocused;
    Engine::Subscription _applicationResumed;
};

} // namespace Vellgate::UI::Menu
