#pragma once
// The season pass in the running game for the root tests: the local
// backend serves one Tokyo season (1 May to 29 May 2026), the network clock
// is the test's (6 May 12:00 until moved), and the game starts, or restarts
// on its save, to the main screen in front. Helpers unlock the pass and
// wait for a popup to settle on top or to leave the stack.

#include "NetworkClockStandIn.h"
#include "StartupHarness.h"
#include "SuiteBackend.h"
#include "ViewsFlow.h"
#include "app/states/AppLoadingStatePayload.h"
#include "economy/records/IUnlockService.h"
#include "liveops/progression/ISeasonPassService.h"
#include "liveops/services/progression/SeasonPassParameters.h"
#include "ui/core/IUISystem.h"

#include <memory>
#include <string>
#include <utility>

namespace Vellgate::Tests {

class SeasonPassFlowTest : public SuiteBackendTest {
protected:
    explicit SeasonPassFlowTest(std::string name) : flow(std::move(name)) {}

    void SetUp() override {
        SuiteBackendTest::SetUp();
        backend->Script("/api/v2/settings", SettingsAnswer(R"({"result": {"seasonPassSeasons": [{"city": "Tokyo",
            "schedules": [{"start": "2026-05-01T00:00:00Z", "end": "2026-05-29T00:00:00Z"}]}]}})"));
        flow.harness.settings.adjustBindings = [clock = clock](Core::Injection::Resolver& r) {
            BindNetworkClock(r, clock);
        };
        flow.harness.settings.UseBackend(backend->httpUrl("/"));
        flow.harness.settings.offline = false;
        BeforeStart();
        StartToTheMenu(false);
    }
    // For a fixture that gives the game more (a store) before it starts.
    virtual void BeforeStart() {}
    void StartToTheMenu(bool restart) {
        if (restart) {
            // The scripted input belongs to the runtime that ends here.
            flow.input.reset();
            flow.harness.Restart();
            flow.input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), &flow.keys);
        } else {
            flow.Start();
        }
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        ASSERT_TRUE(flow.StepUntil([this] { return flow.MainScreenInFront(); }, 300));
    }
    static std::shared_ptr<LiveOps::Progression::ISeasonPassService> Pass() {
        return App::Root::Service::Get<LiveOps::Progression::ISeasonPassService>();
    }
    static void UnlockThePass() {
        auto payload = App::Root::Service::Get<App::States::AppLoadingStatePayload>();
        App::Root::Service::Get<Economy::IUnlockService>()->Unlock(*payload->seasonPassParameters->unlock());
    }
    bool ShownAndSettled(UI::Core::View* view) {
        return flow.StepUntil([&] { return flow.Ui().currentPopup() == view && ViewsFlow::Settled(view); }, 300);
    }
    bool Closed(UI::Core::View* view) {
        return flow.StepUntil([&] { return !flow.Ui().IsPopupShown(view->internalCallbacks()); }, 300);
    }

    std::shared_ptr<NetworkClockStandIn> clock = std::make_shared<NetworkClockStandIn>();
    ViewsFlow flow;
};

} // namespace Vellgate::Tests
