// The simulated ad system through the real composition root: the switch
// binds it only in builds that install debug tools, and a play goes from
// the no-videos popup over the 2 s availability wait to the 3 s countdown
// in the background popup and the tap that closes it, on the frame clock.

#include "StartupHarness.h"
#include "app/root/BindingCatalogue.h"
#include "app/root/Service.h"
#include "engine/loop/Time.h"
#include "engine/text/Label.h"
#include "shop/AdBackgroundPopup.h"
#include "shop/AdNetworkAdSystem.h"
#include "shop/IAdSystem.h"
#include "shop/NoVideosPopup.h"
#include "shop/SimulatedAdSystem.h"
#include "ui/core/IUISystem.h"

#include <gtest/gtest.h>

#include <regex>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(SimulatedAdsStartup, TheSwitchBindsTheSimulatedSystemOnlyWhereDebugToolsAre) {
    StartupHarness game("simulated-ads-switch");
    game.settings.simulatedAds = true;
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto ads = Service::Get<Shop::IAdSystem>();
    const bool development = App::Root::BindingCatalogue::InstallsDebugTools();
    EXPECT_EQ(std::dynamic_pointer_cast<Shop::SimulatedAdSystem>(ads) != nullptr, development);
    EXPECT_EQ(std::dynamic_pointer_cast<Shop::AdNetworkAdSystem>(ads) != nullptr, !development);
}

TEST(SimulatedAdsStartup, APlayWaitsForAVideoCountsDownAndEndsWithTheTap) {
    StartupHarness game("simulated-ads-play");
    // As a development build binds it, in every build type.
    game.settings.adjustBindings = [](Core::Injection::Resolver& r) {
        r.Unbind<Shop::IAdSystem>();
        r.ResultOf([](std::shared_ptr<UI::Core::IUISystem> ui) {
             return std::make_shared<Shop::SimulatedAdSystem>(std::move(ui));
         }).Resolves<Shop::IAdSystem>();
    };
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto ads = std::dynamic_pointer_cast<Shop::SimulatedAdSystem>(Service::Get<Shop::IAdSystem>());
    ASSERT_NE(ads, nullptr);
    auto ui = Service::Get<UI::Core::IUISystem>();
    std::vector<bool> answers;
    auto record = [&answers](bool watched) { answers.push_back(watched); };

    ads->StartVideo("Test", record);
    game.Step(180);
    EXPECT_TRUE(answers.empty()) << "no video: StartVideo does nothing";
    EXPECT_EQ(ui->currentPopup(), nullptr);

    ads->TryPlayVideo("Test", record);
    int waited = 0;
    for (; waited < 30 && !dynamic_cast<Shop::NoVideosPopup*>(ui->currentPopup()); ++waited)
        game.Step();
    auto* noVideos = dynamic_cast<Shop::NoVideosPopup*>(ui->currentPopup());
    ASSERT_NE(noVideos, nullptr);
    for (; waited < 300 && !ads->IsVideoPlaying(); ++waited)
        game.Step();
    EXPECT_NEAR(waited, 120, 3) << "2 s of 1/60 s frames";
    game.StepUntil([&] { return dynamic_cast<Shop::AdBackgroundPopup*>(ui->currentPopup()) != nullptr; }, 60);
    auto* background = dynamic_cast<Shop::AdBackgroundPopup*>(ui->currentPopup());
    ASSERT_NE(background, nullptr);
    game.Step(30);
    EXPECT_TRUE(std::regex_match(background->_countdownText->text(), std::regex("[0-3]\\.[0-9]")))
        << background->_countdownText->text();

    // Neither a tap nor the back key ends the countdown; a stopped clock holds it.
    background->CloseClicked();
    ui->HandleBackButtonPressed();
    game.Step();
    EXPECT_EQ(ui->currentPopup(), background);
    const float left = ads->timeLeft();
    Engine::Time::setTimeScale(0.0f);
    game.Step(60);
    EXPECT_FLOAT_EQ(ads->timeLeft(), left);
    Engine::Time::setTimeScale(1.0f);

    game.StepUntil([&] { return !ads->IsVideoPlaying(); }, 300);
    EXPECT_EQ(background->_displayText->text(), "Tap to close");
    game.Step(30);
    EXPECT_TRUE(answers.empty()) << "answered only once the popup has closed";
    background->CloseClicked();
    game.StepUntil([&] { return !answers.empty(); }, 60);
    game.Step(10);
    EXPECT_EQ(answers, std::vector<bool>{true});
    EXPECT_EQ(noVideos->GetResultString(), "Watched Video");
    EXPECT_NE(ui->currentPopup(), noVideos);
    EXPECT_FALSE(ads->IsVideoAvailable()) << "the next play waits again";
}

} // namespace
} // namespace Vellgate::Tests
