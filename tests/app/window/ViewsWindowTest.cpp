// The game's views in the offscreen window through the real composition
// root, as a player sees and answers them: the main screen, the pause popup
// over the paused run, a death under
// the revive offer over the blurred run, and the game-over summary, each
// against its reference picture, with their texts read headless alike; the
// age and consent screens answered by keys and by clicks (Enter before the
// gate has ended starting nothing), and by the autopilot through the same
// keys on a first start; a start refused for want of energy telling why;
// the settings popup half way through its bounce-in and at rest;
// and the executable's --screenshot writing what its window showed.
#include "../../engine/window/WindowTestSupport.h"
#include "../root/DrawnLabels.h"
#include "../root/NetworkClockStandIn.h"
#include "../root/ViewsFlow.h"
#include "SdlEvents.h"
#include "SourceTree.h"
#include "app/states/AppLoadingStatePayload.h"
#include "app/states/AppMenuState.h"
#include "app/states/Autopilot.h"
#include "debug/SettingsPopup.h"
#include "economy/IEnergyService.h"
#include "economy/PurchaseData.h"
#include "economy/Wallet.h"
#include "engine/input/MergedInputSource.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/text/Label.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/window/GlRenderBackend.h"
#include "engine/window/PngFile.h"
#include "engine/window/ScreenshotComparison.h"
#include "engine/window/SdlInputSource.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/ISaveGame.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentPopup.h"
#include "shop/ConsentScreen.h"
#include "shop/ConsentToggle.h"
#include "shop/views/ShopContent.h"
#include "shop/views/ShopPopup.h"
#include "ui/core/BackBarManager.h"
#include "ui/core/DropdownController.h"
#include "ui/core/DropdownMenuItem.h"
#include "ui/core/IUISystemInternal.h"
#include "ui/core/LoadingScreen.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISystem.h"
#include "ui/menu/BottomBarBackButton.h"
#include "ui/menu/EnergyPlayButtonController.h"
#include "ui/menu/MainPage.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/NavigationButton.h"
#include "ui/menu/SettingsButton.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using Vellgate::App::Root::Service;
using Vellgate::Tests::DrawnTexts;
using Vellgate::Tests::ViewsFlow;
using WindowTest::Button;
using WindowTest::Key;

// Starts the app in a small offscreen window and plays it through SDL events, so that presses and
// taps enter where a player's would. Drive points the flow's press, tap and frame hooks at the
// window and, once the flow has started, builds the input system and pipeline on its loop; Undrive
// has to take these down before the flow goes. In between, a test steps until a condition holds,
// then checks the frame with Matches and the labels with DrawnTexts. The last test uses none of
// this and runs the executable as a separate process.
constexpr int Width = 270;
constexpr int Height = 480;

// Return and Escape are mapped by name. Other keys keep their number, which is right where the
// engine's code equals SDL's, as with the digits typed into the age screen; a key whose numbers
// differ needs its own case here.
SDL_Keycode SdlKey(Engine::KeyCode key) {
    switch (key) {
    case Engine::KeyCode::Return:
        return SDLK_RETURN;
    case Engine::KeyCode::Escape:
        return SDLK_ESCAPE;
    default:
        return static_cast<SDL_Keycode>(static_cast<int>(key));
    }
}

// Gives each test its own window and holds what is built around a flow. The flow itself is a local
// of the test and so dies before these members, which is why tests that call Drive end with
// Undrive.
class ViewsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        window = OpenOffscreenWindow(Width, Height, whyNot);
        // A fatal failure here makes the framework skip the test's body but still run TearDown,
        // which therefore touches nothing of the window.
        ASSERT_NE(window, nullptr) << "no GL 3.3 core context under SDL's offscreen driver: " << whyNot;
        ConfigureScreen(Width, Height);
    }
    void TearDown() override { Engine::Screen::ResetForTests(); }

    // A flow whose presses and clicks are SDL's events in the window (a
    // press is down one frame, up the next), drawn by GL once it starts;
    // with alsoScripted the flow's own script is read after the window's
    // input. Start: start it now (else the flow's Play does).
    void Drive(ViewsFlow& flow, bool alsoScripted = false, bool start = true) {
        flow.scripted = false;
        flow.press = [](Engine::KeyCode key) {
            // Sends the key down and notes it; the release follows from onFrame, so a frame sees
            // the key held.
            Key(SdlKey(key), true);
            pendingUp = SdlKey(key);
        };
        flow.tap = [](Engine::Vector2 point) {
            // Logical points run up from the bottom; the window's down from the top.
            const int x = static_cast<int>(point.x), y = Height - static_cast<int>(point.y);
            // A tap at (135, 60) arrives at x 135, y 480 - 60 = 420. Down and up are sent
            // together, without the frame in between that a key gets.
            Button(true, x, y);
            Button(false, x, y);
        };
        flow.onFrame = [] {
            if (pendingUp != 0) Key(pendingUp, false);
            pendingUp = 0;
        };
        // Runs after start-up, which may be long after Drive has returned, so alsoScripted is
        // captured by value. The flow is captured by reference and must still be alive then.
        flow.afterStart = [this, &flow, alsoScripted] {
            window->Attach(flow.harness.runtime->loop());
            Engine::IInputSource* source = &window->input();
            if (alsoScripted) {
                // Merging keeps the window's input in use and adds the flow's scripted keys, which
                // is how the autopilot can act in a window. Without it the input system reads the
                // window alone.
                merged = std::make_unique<Engine::MergedInputSource>(window->input(), flow.keys);
                source = merged.get();
            }
            input = std::make_unique<Engine::InputSystem>(flow.harness.runtime->loop(), source);
            pipeline = std::make_unique<Engine::RenderPipeline>(flow.harness.runtime->loop(), &window->backend());
        };
        if (start) flow.Start();
    }
    // Taken down from the outside in: the pipeline and the input system work on the flow's loop,
    // and the input system may read from merged, so merged goes last. Resetting an empty pointer
    // does nothing, so it does not matter whether merged was made.
    void Undrive() {
        pipeline.reset();
        input.reset();
        merged.reset();
    }
    ::testing::AssertionResult Matches(const char* reference) {
        // Reads back what the window last drew and does not step, so the caller has to bring the
        // view to rest first. Returning an AssertionResult lets the caller add a message of its
        // own, and a failure names the renderer next to the difference found.
        const Engine::RgbaImage image{Width, Height, window->backend().ReadPixels()};
        const auto result = Engine::ScreenshotComparison::Compare(
            image, TestSupport::SourcePath("tests/app/window/reference") / reference, TestSupport::TestOutputFolder(),
            2, 0.005);
        if (result.matches) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << result.message << " (" << window->renderer() << ")";
    }

    // The key to release on the next frame, 0 for none. It is static so that the press and frame
    // hooks need no capture. There is room for one key: a second press before a frame has passed
    // would overwrite the first one's release.
    static inline SDL_Keycode pendingUp = 0;
    std::string whyNot;
    // Declared before the members that draw to it or read from it, since members are destroyed in
    // reverse order and the window has to go last.
    std::unique_ptr<Engine::GameWindow> window;
    std::unique_ptr<Engine::MergedInputSource> merged;
    std::unique_ptr<Engine::InputSystem> input;
    std::unique_ptr<Engine::RenderPipeline> pipeline;
};

// The entry scene's loading screen as start-up draws it in its second
// stage: the bar past the first stage's end on its slider shader, the
// spinner's dots over the background; it is gone once the menu is reached.
TEST_F(ViewsWindowTest, TheLoadingScreenIsDrawnInItsSecondStageAndClosedBeforeTheMenu) {
    ViewsFlow flow("views-loading");
    Drive(flow);
    using Vellgate::UI::Core::LoadingScreen;
    // Searched anew on each call, because the screen does not have to exist yet in the first
    // frames; the wait below therefore tests for null first. The true lets the search find it when
    // inactive, which the checks after the menu rely on.
    auto screen = [] { return Engine::SceneObject::FindObjectOfType<LoadingScreen>(true); };
    ASSERT_TRUE(flow.StepUntil([&] { return screen() && screen()->stage() == LoadingScreen::Stage::Second; }, 600));
    // Read in the very frame that reached the second stage, before any further step can move the
    // bar.
    const float bar = screen()->_progressSlider->value();
    EXPECT_GE(bar, 0.65f) << "past the first stage's end";
    EXPECT_LT(bar, 1.0f);
    EXPECT_TRUE(Matches("loading_second_stage.png"));
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    EXPECT_EQ(screen()->stage(), LoadingScreen::Stage::Closed);
    EXPECT_FALSE(screen()->sceneObject()->activeSelf());
    EXPECT_EQ(Engine::SceneObject::Find("LoadingUIRoot"), nullptr);
    Undrive();
}

// The menu's icons as drawn: each navigation button's, then the play
// button's energy icon while it shows.
std::vector<std::string> MenuIcons() {
    auto& main = dynamic_cast<Vellgate::UI::Core::IUISystemInternal&>(*Service::Get<Vellgate::UI::Core::IUISystem>())
                     .mainScreen();
    std::vector<std::string> icons;
    // A button without an icon still adds an entry, so the others keep their places in the list.
    for (Vellgate::UI::Menu::NavigationButton* button : main.navigationButtons())
        icons.push_back(button->_buttonIcon ? button->_buttonIcon->sprite() : std::string("(none)"));
    auto* page = main.GetPage<Vellgate::UI::Menu::MainPage>();
    // Stays null when the page or its controller is missing, and the icon is then left out like a
    // hidden one.
    Engine::SceneObject* energy =
        page && page->_energyPlayButtonController ? page->_energyPlayButtonController->_energyIconContainer : nullptr;
    // Asks for the whole chain of parents and not just the object's own flag. The list has one
    // entry more while the icon shows: six with the five navigation buttons, five without it.
    if (energy && energy->activeInHierarchy())
        if (auto* image = energy->GetComponent<Engine::Image>()) icons.push_back(image->sprite());
    return icons;
}

// Plays the same flow twice, first through the window and then headless, and collects the texts at
// each stop under its name. The two collections must be equal, which ties what GL draws to what
// the headless tests read.
TEST_F(ViewsWindowTest, TheMenuTheReviveOfferAndTheGameOverAreDrawnAndReadHeadlessAlike) {
    std::vector<std::string> windowIcons, headlessIcons;
    std::map<std::string, std::vector<std::string>> inWindow;
    {
        // Kept in a block of its own, so the windowed game is gone before the headless one starts;
        // services are looked up globally, and the two must not overlap.
        ViewsFlow flow("views-window");
        Drive(flow, false, false);
        flow.Play([&](const std::string& stop) {
            inWindow[stop] = DrawnTexts();
            if (stop == "menu") windowIcons = MenuIcons();
            // Stops without an entry here have no picture, but their texts are still collected and
            // compared.
            const std::map<std::string, const char*> pictures = {{"menu", "views_menu.png"},
                                                                 {"pause", "views_pause.png"},
                                                                 {"revive", "views_revive.png"},
                                                                 {"gameOver", "views_game_over.png"}};
            // The revive offer half way through its countdown over the blurred run.
            if (auto picture = pictures.find(stop); picture != pictures.end()) {
                EXPECT_TRUE(Matches(picture->second)) << stop;
            }
        });
        Undrive();
        // Guards the comparison further down: a stop missed by both runs would leave the two maps
        // equal.
        for (const char* stop : {"menu", "pause", "revive", "gameOver"})
            EXPECT_TRUE(inWindow.count(stop)) << stop;
    }
    std::map<std::string, std::vector<std::string>> headless;
    ViewsFlow flow("views-headless");
    flow.Play([&](const std::string& stop) {
        headless[stop] = DrawnTexts();
        if (stop == "menu") headlessIcons = MenuIcons();
    });
    // Compared before the lookups below, since operator[] on a map adds an empty list for a
    // missing name and would change the headless side.
    EXPECT_EQ(inWindow, headless) << "the same views draw the same texts headless";
    EXPECT_EQ(windowIcons, headlessIcons);
    EXPECT_EQ(headlessIcons, (std::vector<std::string>{"Icons/Crew", "Icons/Talents", "Icons/Play", "Icons/Hideout",
                                                       "Icons/Shop", "Icons/Energy"}));
    EXPECT_EQ(headless["menu"],
              (std::vector<std::string>{"Tap to run", "Rank", "Players' journey", "Menu", "Score", "x1", "0", "0"}))
        << "the play button, the right column's leaderboard, the centre column's journey, the selected page's label, "
           "the status bar's multiplier, coins and keys";
    EXPECT_EQ(headless["pause"], (std::vector<std::string>{"Paused", "Tap to run", "0", "0"}))
        << "the pause popup's header and resume button over the blurred run, the status bar's coins and keys";
    EXPECT_EQ(headless["revive"],
              (std::vector<std::string>{"Keep running?", "Highscore", "0 points to go", "5", "Score", "x1", "0", "0"}));
}

// The age screen and the consent screen as a new player meets them.
struct GateAnswer {
    const char* name;
    // Chooses the route through both screens: digits and Enter, or taps on the centre of the
    // controls.
    bool byKeys;
    int age;
    // What the save must hold afterwards, not something sent to the screens. Enter on the consent
    // screen grants both; the clicks switch on the first toggle alone and then play, so the second
    // stays false.
    bool targetedAds;
    bool personalization;
};

// The consent rows' texts as both views draw them: header, text, details.
const std::vector<std::string> ConsentRows{"Tailored ads",  "Ads picked for you from how you play", "More",
                                           "Personal game", "Offers picked from how you play",      "More"};

// Lists the texts in the order in which they are drawn, as the comparison depends on it: the
// title, the six texts of the two rows, then the three buttons and the note, 11 in all.
std::vector<std::string> ConsentScreenTexts() {
    std::vector<std::string> texts{"Your choices"};
    texts.insert(texts.end(), ConsentRows.begin(), ConsentRows.end());
    texts.insert(texts.end(), {"Accept all", "Play", "Skip", "You can change these at any time in the settings."});
    return texts;
}

// Over the menu's status bar (its two balances).
std::vector<std::string> ConsentPopupTexts() {
    // The same six row texts as on the screen, so a change to ConsentRows reaches both lists; the
    // title and the closing entries differ.
    std::vector<std::string> texts{"Your privacy choices"};
    texts.insert(texts.end(), ConsentRows.begin(), ConsentRows.end());
    texts.insert(texts.end(), {"OK", "0", "0"});
    return texts;
}

TEST_F(ViewsWindowTest, TheAgeAndConsentScreensAreAnsweredByKeysAndByClicks) {
    // Both cases run the whole way from a fresh start to a run, each with a flow named after it,
    // and the trace adds that name to a failure's message.
    for (const GateAnswer& c :
         {GateAnswer{"keys", true, 30, true, true}, GateAnswer{"clicks", false, 20, true, false}}) {
        SCOPED_TRACE(c.name);
        ViewsFlow flow(std::string("gate-") + c.name);
        // Leaves the age question open for the test to answer; the flow would otherwise not stop
        // at it.
        flow.harness.answerAgeGate = false;
        // The menu's world behind the consent popup is drawn from the seed.
        Engine::Random::ResetShared(7);
        Drive(flow);
        ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
        auto age = Service::Get<Vellgate::Shop::AgeGateScreen>();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentScreen() == age.get() && ViewsFlow::Settled(age.get()); }, 120));
        // Enter (and a click beside the controls) before the gate has ended.
        flow.Press(Engine::KeyCode::Return);
        flow.Tap({135.0f, 60.0f});
        flow.Step(5);
        EXPECT_FALSE(flow.InRun()) << "nothing starts a run while the gate is open";
        EXPECT_EQ(flow.Ui().currentScreen(), age.get()) << "OK waits for an age";
        // The unanswered state is read in the key case, before the first digit replaces the
        // placeholder.
        if (c.byKeys) {
            EXPECT_EQ(DrawnTexts(),
                      (std::vector<std::string>{"How old are you?",
                                                "<style=DropdownPlaceholder>--</style=DropdownPlaceholder>", "Next"}))
                << "the question, the closed list and OK";
            // The digits are typed one after the other and make up the age: 3, then 0, gives 30.
            flow.Press(Engine::KeyCode::Alpha3);
            flow.Press(Engine::KeyCode::Alpha0);
        } else {
            // The list opens on its button; the row of 20 is on screen.
            flow.Tap(ViewsFlow::CentreOf(*age->_dropdownButton));
            flow.Step(2);
            ASSERT_TRUE(age->_dropdown->isShowing());
            EXPECT_TRUE(Matches("age_list.png")) << "the open list from 14, rows light and dark";
            // The list's first item is age 3, so an age sits at its value minus 3: 20 is item 17.
            // The picture shows the list scrolled further down, which does not change the index.
            Engine::Button* row = age->_dropdown->items()[20 - 3]->sceneObject()->GetComponent<Engine::Button>();
            flow.Tap(ViewsFlow::CentreOf(*row));
            EXPECT_FALSE(age->_dropdown->isShowing()) << "a chosen row closes the list";
        }
        // Both routes meet here: however the age was given, the screen must hold the same number
        // and show it in the closed list.
        EXPECT_EQ(age->selectedAge(), c.age);
        EXPECT_EQ(age->_dropdown->_selectedLabel->text(), std::to_string(c.age) + " years old");
        if (c.byKeys) {
            EXPECT_TRUE(Matches("age_gate.png"));
            flow.Press(Engine::KeyCode::Return);
        } else {
            flow.Tap(ViewsFlow::CentreOf(*age->_okButton));
        }
        auto consent = Service::Get<Vellgate::Shop::ConsentScreen>();
        ASSERT_TRUE(flow.StepUntil(
            [&] { return flow.Ui().currentScreen() == consent.get() && ViewsFlow::Settled(consent.get()); }, 120));
        if (c.byKeys) {
            EXPECT_TRUE(Matches("consent_screen.png")) << "both toggles off, the play button's two lines";
            EXPECT_EQ(DrawnTexts(), ConsentScreenTexts());
            // Enter with both toggles still off accepts both consents, which is why this case
            // expects true twice.
            flow.Press(Engine::KeyCode::Return);
        } else {
            // Switches on the first consent and leaves the second, so the saved answers have to
            // differ from each other; a mix-up of the two would show.
            flow.Tap(ViewsFlow::CentreOf(*consent->_consentToggles[0].toggle->toggle()));
            flow.Tap(ViewsFlow::CentreOf(*consent->_playButton));
        }
        ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300)) << "the gate has ended";
        // Read from the save and not from the screens, which shows that the answers were handed
        // on.
        auto& user = Service::Get<Vellgate::Persistence::Save::ISaveGame>()->user();
        EXPECT_EQ(user.userAge(), c.age);
        EXPECT_EQ(user.targetedAdsAllowed(), c.targetedAds);
        EXPECT_EQ(user.gamePersonalizationAllowed(), c.personalization);
        if (c.byKeys) {
            // Later, from the settings: the consent popup with the answers given.
            auto& popup = flow.Ui().popups().Get<Vellgate::Shop::ConsentPopup>("consentPopup");
            popup.Show();
            ASSERT_TRUE(flow.StepUntil(
                [&] { return flow.Ui().currentPopup() == &popup && flow.SettledWithItsBar(&popup); }, 120));
            flow.Step(10);
            EXPECT_TRUE(Matches("consent_popup.png")) << "both consents on, over the blurred menu";
            EXPECT_EQ(DrawnTexts(), ConsentPopupTexts());
            // The popup is opened after the gate has ended, so its toggles can be on only through
            // the answers given there.
            EXPECT_TRUE(popup._consentToggles[0].toggle->value());
            EXPECT_TRUE(popup._consentToggles[1].toggle->value());
            flow.Tap(ViewsFlow::CentreOf(*popup._okButton));
            ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 120));
        }
        // The same key that did nothing while the gate was open, so the earlier refusal came from
        // the gate and not from a key that never arrived.
        flow.Press(Engine::KeyCode::Return);
        EXPECT_TRUE(flow.StepUntil([&flow] { return flow.InRun(); }, 30)) << "now Enter starts the run";
        // Inside the loop, because the flow ends with each case and the next Drive builds
        // everything anew.
        Undrive();
    }
}

TEST_F(ViewsWindowTest, OnAFirstStartTheAutopilotAnswersTheGateThroughItsControls) {
    ViewsFlow flow("gate-autopilot");
    flow.harness.answerAgeGate = false;
    // The pilot plays through the flow's own keys, so these have to be read next to the window's
    // input.
    Drive(flow, true);
    // Kept across scene loads, so the pilot is still there when the app moves on from the menu
    // into the run.
    Engine::SceneObject* object = flow.harness.runtime->scenes().CreateObject("Autopilot");
    flow.harness.runtime->scenes().DontDestroyOnLoad(object);
    auto* pilot = object->AddComponent<Vellgate::App::States::Autopilot>();
    pilot->steeringInput = &flow.keys;
    std::vector<std::string> acted;
    // The list is declared before the subscription that writes to it, so it is destroyed after it.
    Engine::Subscription actions = pilot->acted().Subscribe([&acted](const std::string& a) { acted.push_back(a); });
    // What the age screen showed the player on the way.
    std::set<std::string> shownAges;
    // Replaces the hook that Drive set for releasing keys. That does no harm here, since this test
    // sends no press through the flow; a test that does would leave its key held down.
    flow.onFrame = [&] {
        if (auto* age = dynamic_cast<Vellgate::Shop::AgeGateScreen*>(flow.Ui().currentScreen()))
            if (age->selectedAge()) shownAges.insert(age->_dropdown->_selectedLabel->text());
    };
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.InRun(); }, 1200));
    // The order matters, the age before the consent before the run. Later actions are left out of
    // the comparison, so what the pilot does during the run does not count.
    EXPECT_EQ(std::vector<std::string>(acted.begin(), acted.begin() + 3),
              (std::vector<std::string>{"answer age", "accept consent", "start run"}));
    // The label was collected while the screen was up, as the screen is no longer in front once
    // the run has begun.
    EXPECT_TRUE(shownAges.count("30 years old")) << "the age was typed into the screen";
    auto& user = Service::Get<Vellgate::Persistence::Save::ISaveGame>()->user();
    EXPECT_EQ(user.userAge(), 30);
    EXPECT_EQ(user.targetedAdsAllowed(), true);
    Undrive();
}

TEST_F(ViewsWindowTest, WithoutEnergyTheMenuTellsWhyNoRunStarts) {
    ViewsFlow flow("no-energy");
    // Prepared before Drive, which starts the flow at once; the seed is set before it for the same
    // reason.
    ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
    Engine::Random::ResetShared(7);
    Drive(flow);
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    auto energy = Service::Get<Vellgate::Economy::IEnergyService>();
    // Uses up energy until the service refuses, so the test need not know how much the player
    // starts with. The loop has no body because the call in its condition does the work.
    while (energy->TryConsumeEnergy()) {
    }
    // The key that otherwise starts a run; here it has to lead to the popup instead.
    flow.Press(Engine::KeyCode::Return);
    auto popup = Service::Get<Vellgate::UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup>();
    ASSERT_TRUE(flow.StepUntil(
        [&] { return flow.Ui().currentPopup() == popup.get() && flow.SettledWithItsBar(popup.get()); }, 120));
    EXPECT_FALSE(flow.InRun());
    EXPECT_TRUE(Matches("energy_refused.png")) << "the reason over the blurred menu";
    // Texts are compared as the labels hold them, markup included: the last one is the 0 that is
    // left, followed by a styled "/5".
    EXPECT_EQ(DrawnTexts(),
              (std::vector<std::string>{"Not enough to play", "Your energy refills over time.", "+1", "+5", "2",
                                        "Next energy in", "9m 59s", "0", "0", "0<style=turquoise>/5</style>"}));
    Undrive();
}

// The settings popup as the main page's settings button opens it: the four
// switches with their texts and knobs over the blurred menu.
TEST_F(ViewsWindowTest, TheMenusSettingsButtonOpensTheFourSwitches) {
    ViewsFlow flow("settings-window");
    ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
    Engine::Random::ResetShared(7);
    Drive(flow);
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    auto* main = dynamic_cast<Vellgate::UI::Menu::MainScreen*>(flow.Ui().currentScreen());
    ASSERT_NE(main, nullptr);
    // Found by searching below the main page, so the test does not depend on where in the page the
    // button sits.
    auto* settings = main->GetPage<Vellgate::UI::Menu::MainPage>()
                         ->sceneObject()
                         ->GetComponentInChildren<Vellgate::UI::Menu::SettingsButton>();
    ASSERT_NE(settings, nullptr);
    flow.Tap(ViewsFlow::CentreOf(*settings->_button));
    auto popup = Service::Get<Vellgate::Debug::SettingsPopup>();
    // The registry's default popup transition: from half its size it
    // bounces in; half way through (0.1 s of 0.2) it is fully faded in and
    // past its own size.
    auto scale = [&] { return popup->transform()->localScale().x; };
    // The first frame above 0.5 is the first in which the bounce has moved, so the steps that
    // follow are counted from the animation's start and not from the tap.
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentPopup() == popup.get() && scale() > 0.5f; }, 120));
    flow.Step(6); // 0.1 s into the bounce at 60 frames a second
    // An out-back ease runs past its goal and comes back, so halfway through the popup is larger
    // than at rest. The picture and the unsettled state belong to this same frame.
    EXPECT_GT(scale(), 1.0f) << "overshooting on its out-back ease";
    EXPECT_FALSE(ViewsFlow::Settled(popup.get()));
    EXPECT_TRUE(Matches("settings_popup_half_bounced.png")) << "the popup past its own size over the blurred menu";
    // Waits for the return from the overshoot; only then is the scale its final 1 and the second
    // picture repeatable.
    ASSERT_TRUE(flow.StepUntil([&] { return flow.SettledWithItsBar(popup.get()); }, 120));
    EXPECT_FLOAT_EQ(scale(), 1.0f);
    flow.Step(10);
    EXPECT_TRUE(Matches("settings_popup.png")) << "four switches over the blurred menu";
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Settings", "Sound effects", "Music", "High-quality graphics",
                                                      "Sharper picture, more battery", "High frame rate",
                                                      "Smoother motion, more battery", "0", "0"}));
    flow.Tap(ViewsFlow::CentreOf(*popup->_closeButton));
    EXPECT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 120));
    Undrive();
}

TEST_F(ViewsWindowTest, WithoutKeysAKeyPriceOpensTheShopOverTheBlurredMenuWithTheBackBar) {
    ViewsFlow flow("shop-window");
    // One fixed flash-deal period: the same deals and countdown each time.
    auto clock = std::make_shared<Vellgate::Tests::NetworkClockStandIn>();
    // The lambda holds its own share of the clock, which keeps it alive for as long as the
    // settings keep the hook. It has to be set before the flow starts, when the bindings are made.
    flow.harness.settings.adjustBindings = [clock](Vellgate::Core::Injection::Resolver& r) {
        Vellgate::Tests::BindNetworkClock(r, clock);
    };
    ASSERT_TRUE(flow.harness.PrepareReturningPlayer());
    // The menu's world behind the blur is drawn from the shared random.
    Engine::Random::ResetShared(7);
    Drive(flow);
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 300));
    auto wallet = Service::Get<Vellgate::Economy::Wallet>();
    const auto& slot = Service::Get<Vellgate::App::States::AppLoadingStatePayload>()->purchaseData->vaultHackingSlot();
    // Empties the currency that the slot's price asks for first, so the purchase below is refused
    // whatever the prepared player owned.
    wallet->SetCurrencyAmount({slot.price().front().type(), 0});
    // The shop is opened as the answer to a refused purchase and not directly. Were the spending
    // to succeed, no popup would come and the wait below would run out.
    if (!wallet->TrySpend("Test", slot.id(), slot.price())) flow.Ui().HandleNotEnoughCurrency(slot.price(), nullptr);
    auto shop = Service::Get<Vellgate::Shop::ShopPopup>();
    // The concrete type is needed for root(), which leads to the back bar.
    auto& ui = dynamic_cast<Vellgate::UI::Core::UISystem&>(flow.Ui());
    Vellgate::UI::Core::BackBarManager* bar = ui.root()->backBarManager();
    ASSERT_TRUE(flow.StepUntil(
        [&] {
            // Fetched again in each step because the scroll may not have begun; it is tested for
            // null before it is asked whether it is complete. A settled popup is not enough here:
            // the bar slides and the content scrolls on their own, and the picture needs all three
            // at rest.
            const auto& scroll = shop->_shopContent->scrollTween();
            return flow.Ui().currentPopup() == shop.get() && flow.SettledWithItsBar(shop.get()) && !bar->isSliding() &&
                   scroll && scroll->isComplete();
        },
        120))
        << "settled, and scrolled to the keys";
    EXPECT_TRUE(Matches("views_shop.png")) << "the shop scrolled to its key packs, over the tinted menu; the bar below";
    // The three escaped bytes are a thin space in UTF-8, grouping the thousands from five digits
    // on: 20 000, but 1500. The literal is split after them because a hex escape takes in all the
    // hex digits that follow, and the zeros would become part of it.
    EXPECT_EQ(DrawnTexts(), (std::vector<std::string>{"Shop",
                                                      "Special offer",
                                                      "30",
                                                      "20\xE2\x80\x89"
                                                      "000",
                                                      "25",
                                                      "Price unknown",
                                                      "Flash deals",
                                                      "New deals in",
                                                      "4h 0m",
                                                      "1",
                                                      "Free",
                                                      "3",
                                                      "Watch",
                                                      "10",
                                                      "1500",
                                                      "Vault deals",
                                                      "Vaults opened on the spot",
                                                      "1",
                                                      "25",
                                                      "2",
                                                      "60",
                                                      "Keys",
                                                      "20",
                                                      "Price unknown",
                                                      "60",
                                                      "Price unknown",
                                                      "150",
                                                      "Price unknown",
                                                      "2",
                                                      "Watch",
                                                      "3",
                                                      "Free for a video",
                                                      "Coins",
                                                      "1000",
                                                      "10",
                                                      "5000",
                                                      "45",
                                                      "10\xE2\x80\x89"
                                                      "000",
                                                      "80",
                                                      "250",
                                                      "Watch",
                                                      "3",
                                                      "Free for a video",
                                                      "0",
                                                      "0"}));
    // The bar's button does what the back key does.
    flow.Tap(ViewsFlow::CentreOf(*bar->_backBar->_button));
    // Both are asked for: the main screen is back in front, and no other popup is left underneath
    // the shop.
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainScreenInFront(); }, 120));
    EXPECT_FALSE(flow.Ui().IsPopupActive());
    Undrive();
}

// make run's window (the logical 1080 x 1920 screen at 540 x 960) drawn at
// its own size, and what it showed last written by --screenshot.
TEST(VellgateScreenshotTest, TheExecutableWritesTheLastFrameItsWindowDrew) {
    const std::filesystem::path folder = TestSupport::TestOutputFolder() / "screenshot-run";
    // Clears what an earlier run left behind, so an old picture cannot pass for a new one.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::filesystem::path picture = folder / "last.png";
    // Written for a POSIX shell: the variable before the program applies to this one process, and
    // the single quotes keep paths with spaces whole. The data folder lies in the test's output,
    // and both output streams go to out.txt, which a failure points to.
    const std::string command = "SDL_VIDEODRIVER=offscreen '" + std::string(VG_VELLGATE_EXE) +
                                "' --window --frames 90 --data-dir '" + (folder / "data").string() +
                                "' --screenshot '" + picture.string() + "' > '" + (folder / "out.txt").string() +
                                "' 2>&1";
    // Fatal, because without a clean exit there may be no picture to read.
    ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (folder / "out.txt");
    const Engine::RgbaImage image = Engine::PngFile::Read(picture);
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    bool lit = false;
    // Stops at the first pixel with a colour channel above 40; alpha is not looked at. So (10, 41,
    // 0) counts as lit and (40, 40, 40) does not. The i + 3 in the condition keeps the reads
    // inside the last whole pixel.
    for (std::size_t i = 0; i + 3 < image.pixels.size() && !lit; i += 4)
        lit = image.pixels[i] > 40 || image.pixels[i + 1] > 40 || image.pixels[i + 2] > 40;
    EXPECT_TRUE(lit) << "the picture shows the game, not an empty window";
}

} // namespace
