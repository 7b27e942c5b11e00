// The views the game shows, through the real composition root headless:
// every text they draw is a text of the language's table looked up by key
// (a test language prefixes each text with its key, so a text drawn
// without a key shows), the menu starts no run before the age gate has
// ended, a start refused for want of energy says why, the tutorial run
// costs no energy, start-up logs no error and a device's safe area reaches
// the UI root.
#include "ContentJson.h"
#include "DrawnLabels.h"
#include "StartupHarness.h"
#include "ViewsFlow.h"
#include "app/device/SafeAreaHelper.h"
#include "economy/IEnergyService.h"
#include "engine/loop/Console.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "localization/StringID.h"
#include "shop/AgeGateScreen.h"
#include "shop/ConsentScreen.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/DropdownController.h"
#include "ui/core/DropdownMenuItem.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"
#include "ui/menu/MainScreen.h"
#include "ui/menu/challenges/BuyEnergyOrChallengeAttemptPopup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

constexpr const char* KeyOpen = "\xE2\x9F\xA6";  // ⟦
constexpr const char* KeyClose = "\xE2\x9F\xA7"; // ⟧

// The shipped content with every English text written "⟦Key⟧text".
std::filesystem::path TestLanguageContent(const std::filesystem::path& folder) {
    const auto content = folder / "content";
    std::filesystem::copy(TestSupport::ContentRoot(), content, std::filesystem::copy_options::recursive);
    Engine::Json::Value table = TestSupport::ReadContentJson(TestSupport::ContentRoot() / "Localization/en.json");
    for (auto& [key, text] : table.asDictionary())
        text = Engine::Json::Value(std::string(KeyOpen) + key + KeyClose + text.asString());
    TestSupport::WriteContentJson(content / "Localization/en.json", table);
    return content;
}

// A balance or a count ("10,000", "3<style=turquoise>/5</style>"): a number
// the game writes, with no key behind it.
bool IsAmount(const std::string& text) {
    bool inTag = false;
    for (char c : text) {
        if (c == '<') inTag = true;
        else if (c == '>') inTag = false;
        else if (!inTag && std::isalpha(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The drawn labels at each stop of the flow, by stop and path.
std::map<std::string, std::vector<DrawnLabel>> PlayTheFlow(const std::filesystem::path& content) {
    ViewsFlow flow("drawn-texts");
    flow.harness.contentRoot = content;
    std::map<std::string, std::vector<DrawnLabel>> stops;
    flow.Play([&stops](const std::string& stop) { stops[stop] = DrawnLabels(); });
    for (const char* stop : {"menu", "run", "revive", "gameOver"})
        EXPECT_NE(std::find(flow.stopsReached.begin(), flow.stopsReached.end(), stop), flow.stopsReached.end()) << stop;
    return stops;
}

TEST(ViewsStartup, EveryDrawnTextIsItsKeysTextInTheMenuTheRunTheReviveAndTheGameOver) {
    const auto english = PlayTheFlow(TestSupport::ContentRoot());
    TestSupport::TestTempFolder folder("vellgate-test-language");
    const auto swapped = PlayTheFlow(TestLanguageContent(folder.path()));
    ASSERT_EQ(english.size(), swapped.size());
    for (const auto& [stop, labels] : english) {
        SCOPED_TRACE(stop);
        const auto& other = swapped.at(stop);
        ASSERT_EQ(labels.size(), other.size()) << "the same labels are drawn";
        EXPECT_FALSE(labels.empty());
        for (std::size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(labels[i].path);
            ASSERT_EQ(labels[i].path, other[i].path);
            if (IsAmount(labels[i].text)) {
                EXPECT_EQ(other[i].text, labels[i].text) << "an amount reads alike in every language";
                continue;
            }
            // The swapped text holds one key's marker; without it, it is the
            // English text: the label's words are that key's text.
            const std::string& text = other[i].text;
            const auto open = text.find(KeyOpen);
            const auto close = text.find(KeyClose);
            ASSERT_NE(open, std::string::npos) << "a text drawn without a key: " << labels[i].text;
            ASSERT_NE(close, std::string::npos);
            const std::string key = text.substr(open + 3, close - open - 3);
            EXPECT_TRUE(Localization::StringID::Contains(key)) << key;
            EXPECT_EQ(text.substr(0, open) + text.substr(close + 3), labels[i].text);
            EXPECT_NE(text, labels[i].text) << "the language changed it";
        }
    }
    // The rows name what the English table says.
    auto texts = [&english](const std::string& stop) {
        std::vector<std::string> out;
        for (const auto& label : english.at(stop))
            out.push_back(label.text);
        return out;
    };
    // The status bar's multiplier and balances follow each view's texts.
    EXPECT_EQ(texts("menu"),
              (std::vector<std::string>{"Tap to run", "Rank", "Players' journey", "Menu", "Score", "x1", "0", "0"}));
    // The first key offer: no free revive, no ad; the best score is the goal.
    EXPECT_EQ(texts("revive"),
              (std::vector<std::string>{"Keep running?", "Highscore", "0 points to go", "5", "Score", "x1", "0", "0"}));
    const auto gameOver = texts("gameOver");
    // Behind the screen the status bar's energy mode: its two balances and
    // the energy.
    // A run without coins reveals no coin row.
    ASSERT_EQ(gameOver.size(), 7u) << testing::PrintToString(gameOver);
    EXPECT_EQ((std::vector<std::string>{gameOver[4], gameOver[5]}), (std::vector<std::string>{"0", "0"}));
    EXPECT_NE(gameOver[6].find("/5"), std::string::npos) << gameOver[6];
    EXPECT_EQ(gameOver[0].rfind("Score ", 0), 0u);
    EXPECT_EQ(gameOver[1].back(), 'm');
    EXPECT_EQ((std::vector<std::string>{gameOver[2], gameOver[3]}), (std::vector<std::string>{"Run", "Menu"}));
}

TEST(ViewsStartup, NoRunStartsBeforeTheAgeGateHasEnded) {
    ViewsFlow flow("gate-first");
    flow.harness.answerAgeGate = false;
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    flow.Step(5);
    auto* menu = dynamic_cast<App::States::AppMenuState*>(flow.harness.machine()->currentState());
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->ageGateFlowEnded());
    EXPECT_FALSE(menu->Play()) << "the play button's call is refused while the gate is open";
    flow.Press(Engine::KeyCode::Return);
    flow.Tap({540.0f, 300.0f});
    flow.Step(10);
    EXPECT_TRUE(flow.harness.inMenu()) << "neither Enter nor a press started a run";
}

// A first start, stepped until the age screen is in front (null if it
// never is).
std::shared_ptr<Shop::AgeGateScreen> StartAtTheAgeScreen(ViewsFlow& flow) {
    flow.harness.answerAgeGate = false;
    flow.Start();
    if (flow.harness.StepUntilMenu(600) <= 0) return nullptr;
    auto age = Service::Get<Shop::AgeGateScreen>();
    if (!flow.StepUntil([&] { return flow.Ui().currentScreen() == age.get() && ViewsFlow::Settled(age.get()); }, 120))
        return nullptr;
    return age;
}

// The age screen's keys: digits make the age as in a field, the arrows step
// through the list (kept inside it), Backspace takes a digit back.
TEST(ViewsStartup, TheAgeScreensKeysChooseAnAgeInsideTheList) {
    using Engine::KeyCode;
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        std::optional<int> age;
    };
    const std::vector<Case> cases = {
        {"two digits", {KeyCode::Alpha1, KeyCode::Alpha8}, 18},
        {"the youngest", {KeyCode::Alpha3}, 3},
        {"below the list waits", {KeyCode::Alpha2}, std::nullopt},
        {"the oldest", {KeyCode::Alpha1, KeyCode::Alpha1, KeyCode::Alpha0}, 110},
        {"beyond the list starts again", {KeyCode::Alpha1, KeyCode::Alpha1, KeyCode::Alpha1}, std::nullopt},
        {"backspace", {KeyCode::Alpha4, KeyCode::Alpha5, KeyCode::Backspace}, 4},
        {"a step from nothing", {KeyCode::DownArrow}, 18},
        {"no step below the youngest", {KeyCode::Alpha3, KeyCode::DownArrow}, 3},
        {"no step above the oldest", {KeyCode::Alpha1, KeyCode::Alpha1, KeyCode::Alpha0, KeyCode::UpArrow}, 110},
    };
    ViewsFlow flow("age-keys");
    auto age = StartAtTheAgeScreen(flow);
    ASSERT_TRUE(age);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown again, the screen forgets the last choice.
        age->internalCallbacks().showInstant();
        for (KeyCode key : c.keys)
            flow.Press(key);
        EXPECT_EQ(age->selectedAge(), c.age);
        EXPECT_EQ(age->_okButton->interactable(), c.age.has_value());
    }
}

// The age list: one row per age from 3 to 110, "{age} years old", light
// rows for odd ages and dark for even; OK waits for a row, a row chosen
// closes the list and hides the question, back leaves the screen in front,
// and the age and consent screens show the loading background's image.
TEST(ViewsStartup, TheAgeListHoldsEveryAgeInAlternatingRowsAndOkWaitsForAPick) {
    ViewsFlow flow("age-list");
    auto age = StartAtTheAgeScreen(flow);
    ASSERT_TRUE(age);
    const auto& rows = age->_dropdown->items();
    ASSERT_EQ(rows.size(), 108u);
    for (const auto& [index, text, light] :
         {std::tuple{0, "3 years old", true}, {1, "4 years old", false}, {107, "110 years old", false}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(rows[index]->text(), text);
        EXPECT_EQ(rows[index]->value(), index + 3);
        EXPECT_EQ(rows[index]->_backgroundImage->color(),
                  light ? age->_lightBackgroundColor : age->_darkBackgroundColor);
    }
    EXPECT_FALSE(age->_okButton->interactable());
    EXPECT_TRUE(age->_selectYourAgeLabel->activeSelf());
    EXPECT_FALSE(age->_dropdown->isShowing());
    auto* list = dynamic_cast<Engine::RectTransform*>(age->_dropdown->_layout->transform());
    EXPECT_EQ(list->anchoredPosition().y, age->_dropdownStartPositionY);

    flow.Tap(ViewsFlow::CentreOf(*age->_dropdownButton));
    flow.Step(2);
    ASSERT_TRUE(age->_dropdown->isShowing());
    flow.Tap(ViewsFlow::CentreOf(*rows[25 - 3]->sceneObject()->GetComponent<Engine::Button>()));
    EXPECT_EQ(age->selectedAge(), 25);
    EXPECT_FALSE(age->_dropdown->isShowing());
    EXPECT_TRUE(age->_okButton->interactable());
    EXPECT_FALSE(age->_selectYourAgeLabel->activeSelf());

    flow.Press(Engine::KeyCode::Escape);
    flow.Step(10);
    EXPECT_EQ(flow.Ui().currentScreen(), age.get()) << "back does nothing";

    // The gate's screens stand on the city's loading background.
    const std::string background = "Loading/Backgrounds/";
    EXPECT_EQ(age->_backgroundImage->sprite().rfind(background, 0), 0u) << age->_backgroundImage->sprite();
    flow.Press(Engine::KeyCode::Return);
    auto consent = Service::Get<Shop::ConsentScreen>();
    ASSERT_TRUE(flow.StepUntil([&] { return flow.Ui().currentScreen() == consent.get(); }, 120));
    EXPECT_EQ(consent->_backgroundImage->sprite().rfind(background, 0), 0u) << consent->_backgroundImage->sprite();
}

TEST(ViewsStartup, ATutorialRunCostsNoEnergyTheNextRunOneAndNoEnergyIsTold) {
    ViewsFlow flow("energy");
    flow.Start();
    ASSERT_GT(flow.harness.StepUntilMenu(600), 0);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    auto energy = Service::Get<Economy::IEnergyService>();
    const int full = energy->energyAmount();
    ASSERT_GT(full, 1);
    // A new player's first run is the tutorial.
    flow.Press(Engine::KeyCode::Return);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 120));
    EXPECT_TRUE(flow.InTutorial());
    EXPECT_EQ(energy->energyAmount(), full) << "the tutorial run spends nothing";
    ASSERT_TRUE(flow.harness.MarkPrimaryTutorialCompleted());
    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.MainPageSettled(); }, 300));
    flow.Press(Engine::KeyCode::Return);
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.RunUnderway(); }, 120));
    EXPECT_FALSE(flow.InTutorial());
    EXPECT_EQ(energy->energyAmount(), full - 1) << "the next run spends one";

    Service::Get<Run::IGameController>()->StopRun();
    ASSERT_TRUE(flow.StepUntil([&flow] { return flow.PlayButtonFree(); }, 300));
    while (energy->TryConsumeEnergy()) {
    }
    flow.Press(Engine::KeyCode::Return);
    flow.Step(40);
    EXPECT_TRUE(flow.harness.inMenu()) << "no energy, no run";
    auto ui = Service::Get<UI::Core::IUISystem>();
    EXPECT_NE(dynamic_cast<UI::Menu::Challenges::BuyEnergyOrChallengeAttemptPopup*>(ui->currentPopup()), nullptr);
    // Over the small status bar with the balances and the empty energy.
    EXPECT_EQ(DrawnTexts(),
              (std::vector<std::string>{"Not enough to play", "Your energy refills over time.", "+1", "+5", "2",
                                        "Next energy in", "9m 59s", "0", "0", "0<style=turquoise>/5</style>"}));
    flow.Press(Engine::KeyCode::Escape);
    flow.Step(40);
    EXPECT_EQ(ui->currentPopup(), nullptr) << "the back key closes the offer";
}

TEST(ViewsStartup, StartUpOnShippedContentLogsNoError) {
    StartupHarness game("no-error");
    std::vector<std::string> errors;
    Engine::Subscription console = Engine::Console::messageReceived().Subscribe([&errors](const std::string& message,
                                                                                          const std::string&,
                                                                                          Engine::LogType type) {
        // The network time's start-up is the time subsystem's to mend; a
        // game started without a store says so once; offline no settings
        // bring the ad placements, which the ad system reports as its
        // contract says.
        if ((type == Engine::LogType::Error || type == Engine::LogType::Exception) &&
            message.find("[UptimeDateTimeProvider]") == std::string::npos &&
            message.find("[InAppPurchaseService] Failed to initialize: PurchasingUnavailable") == std::string::npos &&
            message.find("Missing placementId") == std::string::npos)
            errors.push_back(message);
    });
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(30);
    EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
}

TEST(ViewsStartup, TheSafeAreaOfADeviceReachesTheUIRoot) {
    // A notched phone: 100 pixels of the top and 60 of the bottom are not safe.
    const Engine::Rect notch(0.0f, 60.0f, 1080.0f, 1760.0f);
    Engine::Screen::Device device;
    device.safeArea = &notch;
    StartupHarness game("safe-area");
    Engine::Screen::Configure(device);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    game.Step(2);
    auto helper = Service::Get<App::Device::SafeAreaHelper>();
    auto* root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->safeAreaHelper(), helper.get()) << "the UI root's content gives the helper";
    EXPECT_TRUE(helper->enabled());
    EXPECT_EQ(helper->safeAreaInsets().top(), 100);
    EXPECT_EQ(helper->safeAreaInsets().bottom(), 60);
    // The views' layers sit in the fitted safe area.
    auto* safe = Engine::RectTransform::Of(root->screens()->transform()->parent()->sceneObject());
    ASSERT_NE(safe, nullptr);
    EXPECT_NEAR(safe->anchorMin().y, 60.0f / 1920.0f, 1e-5f);
    EXPECT_NEAR(safe->anchorMax().y, 1820.0f / 1920.0f, 1e-5f);
    Engine::Screen::ResetForTests();
}

} // namespace
} // namespace Vellgate::Tests
