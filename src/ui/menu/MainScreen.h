#pragma once
// The main menu screen: its pages side by side and the one shown now
// (currentPage), and the play button (designer reference _playButton).
// Least form: the page list and the current page with its change event,
// and the play button, whose press it reports (the menu state starts the
// run: what a run needs lies above the UI); the main-menu issue gives it
// its content and navigation.
//
// With a page strip (_pageStrip, optional) the pages are its pages: page
// changes go through it (animated) and its current page is the screen's;
// SetNavigationActive locks or frees it and slides its bar; the screen's
// end of showing, its hiding and its focus reach it.
// Without a strip the navigation bar (_navigationBar, optional) is shown
// or hidden by SetNavigationActive at once, then onComplete, and page
// changes are immediate. HideMainPageButtons only records its request until
// the page has its buttons.
//
// Events: onCurrentPageChanged(page) whenever SetCurrentPage shows another
// page; playPressed() when the play button is pressed (a click, or the
// key of its KeyShortcut). GetPage with an index outside the pages throws
// ArgumentOutOfRangeError("index") (callers that probe ask pageCount or use
// the class form); SetCurrentPage with such an index changes nothing.
//
// The back key leads to the start page (_startScreenIndex) first, through
// the strip (animated); it does nothing while navigation is switched off,
// nor on the start page (the quit prompt comes with the leave popup).
//
// Shown, and whenever it regains the focus (a popup above it closed), it
// sets the status bar to Default, animated.
//
// From its class's sources (InitializeType, called by the composition
// root; without them these steps do nothing): loaded, it records the
// application's version on the device record; shown, and whenever the
// application resumes, it asks the online settings to refresh if they are
// older than their refresh interval (or have no age). While it is in the foreground, the
// application's focus reaches its strip (the current page regains or every
// page loses its focus).
//
// playPressed is raised once per run start: after a press, further presses
// (a second tap, the Return key in the same frame) are ignored until the
// screen is shown again or regains the focus, so one run is started and
// one energy spent. A press that starts no run opens the energy offer
// above the screen, whose closing frees the button again.

#include "engine/base/Event.h"
#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/core/Screen.h"
#include "ui/menu/IMainScreen.h"
#include "ui/menu/Page.h"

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

namespace Vellgate::Online {
template <class T>
class IOnlineSettings;
class SettingsData;
} // namespace Vellgate::Online

namespace Vellgate::UI::Menu {

class PageStrip;

class MainScreen : public Core::Screen, public IMainScreen {
public:
    MainScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    MainScreen(const MainScreen& other);

    Engine::Button* _playButton = nullptr;
    Engine::SceneObject* _navigationBar = nullptr;
    PageStrip* _pageStrip = nullptr;
    int _startScreenIndex = 0;

    void SetNavigationActive(bool active, bool instant, std::function<void()> onComplete) override;
    void HideMainPageButtons(bool hideMainPageButtons, bool instant) override;
    bool navigationActive() const { return _navigationActive; }
    bool mainPageButtonsHidden() const { return _mainPageButtonsHidden; }

    // The current page's name, for the screen analytics; none without pages.
    std::optional<std::string> GetCurrentPageName() const override;
    int currentPage() const { return _currentPage; }
    Page* GetPage(int index) const;
    int pageCount() const { return static_cast<int>(_pages.size()); }
    // The pages in order (given to the strip, when there is one).
    void SetPages(std::vector<Page*> pages);
    void SetCurrentPage(int index);
    Engine::EventView<int> onCurrentPageChanged() { return _onCurrentPageChanged.view(); }
    Engine::EventView<> playPressed() { return _playPressed.view(); }
    bool runStarting() const { return _runStarting; }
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
    static void InitializeType(OnlineSettingsSource onlineSettings, std::function<void()> updateAppUpdateData);
    static void ResetTypeForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MainScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Showed() override;
    void Hid() override;
    void GainedFocus() override;
    void LostFocus() override;
    void BackButtonPressed() override;

private:
    void UpdateOnlineSettingsIfNecessary();
    void ApplicationFocusChanged(bool focused);

    std::vector<Page*> _pages;
    int _currentPage = 0;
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
