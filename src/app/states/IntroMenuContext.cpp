/*
 * Folds popup, page and application state changes into the single menuChanged event, and answers
 * on demand whether the main menu shows. The event carries no answer, so a listener has to call
 * isMainMenuShowing(), which reads the UI system and the state machine afresh each time. Either
 * service may be null: its subscriptions then stay empty and the answer is false.
 */
#include "app/states/IntroMenuContext.h"

#include "app/states/AppMenuState.h"
#include "app/states/AppState.h"
#include "core/states/IStateMachine.h"
#include "ui/core/IUISystem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"

namespace Vellgate::App::States {

IntroMenuContext::IntroMenuContext(std::shared_ptr<UI::Core::IUISystem> ui,
                                   std::shared_ptr<Core::States::IStateMachine<AppState>> machine)
    : _ui(std::move(ui)), _machine(std::move(machine)) {
    if (_ui) {
        _popupShown = _ui->popupShown().Subscribe([this](UI::Core::View*) { _menuChanged.Publish(); });
        _popupClosed = _ui->popupClosed().Subscribe([this](UI::Core::View*) { _menuChanged.Publish(); });
        // Page changes come through the internal interface. A UI system that does not implement it
        // gives no page notifications, while the popup and state ones still arrive.
        if (auto* internal = dynamic_cast<UI::Core::IUISystemInternal*>(_ui.get()))
            _pageChanged =
                internal->mainScreen().onCurrentPageChanged().Subscribe([this](int) { _menuChanged.Publish(); });
    }
    if (_machine)
        _stateChanged = _machine->onStateChanged().Subscribe([this](AppState*, AppState*) { _menuChanged.Publish(); });
}

// Members are destroyed in reverse order of declaration, so the subscriptions go before
// _menuChanged, which their callbacks publish.
IntroMenuContext::~IntroMenuContext() = default;

bool IntroMenuContext::isMainMenuShowing() const {
    if (!_ui || !_machine) return false;
    auto* screen = dynamic_cast<UI::Menu::MainScreen*>(_ui->currentScreen());
    if (!screen || _ui->IsPopupActive()) return false;
    // A screen without pages counts as its main page.
    if (screen->pageCount() == 0) return dynamic_cast<AppMenuState*>(_machine->currentState()) != nullptr;
    UI::Menu::Page* page = screen->GetPage(screen->currentPage());
    const bool mainPage = dynamic_cast<UI::Menu::MainPage*>(page) != nullptr;
    return mainPage && dynamic_cast<AppMenuState*>(_machine->currentState()) != nullptr;
}

} // namespace Vellgate::App::States
