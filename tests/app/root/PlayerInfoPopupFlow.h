#pragma once
// The player profile as a player reaches it through the real composition
// root: a start up to the main screen, the status bar's profile button
// (Open, waiting until the popup has settled on top), its outfit and
// settings pages (OpenPage, its layouts aligned) and its close button
// (Close).
// The analytics events go to journal.

#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "debug/OutfitCollectionTab.h"
#include "debug/PlayerInfoPopup.h"
#include "debug/PlayerProfileTab.h"
#include "debug/SettingsTab.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/ui/Button.h"
#include "ui/core/TabPageCollection.h"
#include "ui/menu/StatusBar.h"
#include "ui/menu/StatusBarManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Vellgate::Tests {

struct ProfileFlow {
    explicit ProfileFlow(std::string name = "player-info-popup") : flow(std::move(name)) {}

    ViewsFlow flow;
    std::shared_ptr<Engine::PlatformJournal> journal = std::make_shared<Engine::PlatformJournal>();
    std::shared_ptr<Debug::PlayerInfoPopup> popup;

    void Start() {
        flow.harness.settings.analyticsJournal = journal;
        flow.Start();
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
        popup = App::Root::Service::Get<Debug::PlayerInfoPopup>();
    }
    void Open() {
        auto bars = App::Root::Service::Get<UI::Menu::StatusBarManager>();
        ASSERT_TRUE(flow.StepUntil(
            [&bars] {
                UI::Menu::StatusBar* b = bars->currentStatusBar();
                return b && b->allowButtonPresses() && !b->isSliding() && !bars->isAnimating();
            },
            300));
        UI::Menu::StatusBar* bar = bars->currentStatusBar();
        ASSERT_TRUE(bar->characterProfileButton());
        flow.Tap(ViewsFlow::CentreOf(*bar->characterProfileButton()->GetComponent<Engine::Button>()));
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    }
    void OpenPage(UI::Core::TabPage& page) {
        flow.Tap(ViewsFlow::CentreOf(*page.selectTabButton()));
        ASSERT_TRUE(flow.StepUntil([this, &page] { return Pages().activeTab() == &page; }, 60));
        flow.Step(2); // the layouts align at the end of the frame
    }
    void OpenSettingsPage() { OpenPage(Settings()); }
    void Close() {
        flow.Tap(ViewsFlow::CentreOf(*popup->_closeButton));
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 120));
    }
    UI::Core::TabPageCollection& Pages() { return *popup->_tabPageCollection; }
    Debug::PlayerProfileTab& Stats() { return *dynamic_cast<Debug::PlayerProfileTab*>(Pages()._tabs[0]); }
    Debug::OutfitCollectionTab& Outfits() { return PageOf<Debug::OutfitCollectionTab>(); }
    Debug::SettingsTab& Settings() { return PageOf<Debug::SettingsTab>(); }
    template <class Page>
    Page& PageOf() {
        for (UI::Core::TabPage* page : Pages()._tabs)
            if (auto* found = dynamic_cast<Page*>(page)) return *found;
        throw std::logic_error("the profile has no such page");
    }
    std::vector<std::vector<std::string>> TabsVisitedEvents() {
        std::vector<std::vector<std::string>> events;
        for (const auto& arguments : journal->CallsTo("EventSdk.logEvent"))
            if (!arguments.empty() && arguments[0] == "PlayerProfileTabsVisited") events.push_back(arguments);
        return events;
    }
};

} // namespace Vellgate::Tests
