#pragma once
// The settings popup as a player reaches it through the real composition
// root: a start up to the main screen, the main page's settings button
// (Open, waiting until the popup has settled on top) and its close button
// (Close, back to the main screen).

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "debug/SettingsPopup.h"
#include "engine/ui/Button.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/SettingsButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Vellgate::Tests {

struct SettingsPopupFlow {
    explicit SettingsPopupFlow(std::string name) : flow(std::move(name)) {}

    ViewsFlow flow;
    std::shared_ptr<Debug::SettingsPopup> popup;

    void Start() {
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        popup = App::Root::Service::Get<Debug::SettingsPopup>();
    }
    void Open() {
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainPageSettled(); }, 300));
        auto* main = dynamic_cast<UI::Menu::MainScreen*>(flow.Ui().currentScreen());
        ASSERT_NE(main, nullptr);
        auto* page = main->GetPage<UI::Menu::MainPage>();
        auto* settings = page ? page->sceneObject()->GetComponentInChildren<UI::Menu::SettingsButton>() : nullptr;
        ASSERT_TRUE(settings && settings->_button);
        flow.Tap(ViewsFlow::CentreOf(*settings->_button));
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    }
    void Close() {
        flow.Tap(ViewsFlow::CentreOf(*popup->_closeButton));
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 120));
    }
};

} // namespace Vellgate::Tests
