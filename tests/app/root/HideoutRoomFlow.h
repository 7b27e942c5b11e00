#pragma once
// Reaching a room's screen as a player does: from the menu in front, page
// to the hideout page, wait for the rooms' states (polled once a second)
// and press the room's button; true once the screen is in front.
#include "ViewsFlow.h"
#include "engine/ui/Button.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/menu/HideoutPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/hideout/HideoutRoomButton.h"

namespace Vellgate::Tests {

inline bool OpenRoomFromTheHideoutPage(ViewsFlow& flow,
                                       UI::Menu::HideoutMenu::HideoutRoomButton* UI::Menu::HideoutPage::*button,
                                       UI::Core::View* screen) {
    if (!flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300)) return false;
    flow.Step(5);
    auto& main = dynamic_cast<UI::Core::IUISystemInternal&>(flow.Ui()).mainScreen();
    auto* page = main.GetPage<UI::Menu::HideoutPage>();
    if (!page) return false;
    main.navigationButtons()[3]->_button->Click();
    if (!flow.StepUntil([page] { return page->isFocused(); }, 300)) return false;
    flow.Step(70);
    UI::Menu::HideoutMenu::HideoutRoomButton* room = page->*button;
    if (!room || room->_lockedOverlay->activeSelf()) return false;
    room->_thisButton->Click();
    return flow.StepUntil([&] { return flow.Ui().currentScreen() == screen && ViewsFlow::Settled(screen); }, 120);
}

} // namespace Vellgate::Tests
