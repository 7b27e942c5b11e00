// The diagnostics popup through the real composition root: the menu's
// settings button, then three taps on the settings list's footer title
// open it on its game tab; its rows read
// the running game's facts; a tab tap replaces the cells; the copy button
// puts the 48 lines of the three tabs on the clipboard and rests for 5 s,
// and reopening the popup wakes it at once.
#include "SettingsPopupFlow.h"
#include "debug/SecretCells.h"
#include "debug/SecretPopup.h"
#include "debug/SettingsContent.h"
#include "debug/SettingsPopup.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "persistence/save/ChangeableStatsData.h"
#include "persistence/save/ChangeableUserData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/VerticalLayout.h"
#include "ui/presentation/TabButton.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

struct SecretFlow {
    SettingsPopupFlow settingsFlow{"secret-popup"};
    ViewsFlow& flow = settingsFlow.flow;
    std::shared_ptr<Debug::SecretPopup> popup;

    void Start() {
        settingsFlow.Start();
        popup = Service::Get<Debug::SecretPopup>();
    }
    // The menu's settings button, then three taps on the footer title.
    void Open() {
        settingsFlow.Open();
        if (testing::Test::HasFatalFailure()) return;
        // The compact list hides its footer; the taps are the footer title's handler.
        for (int i = 0; i < Debug::SecretPopup::ClicksToShow; ++i)
            settingsFlow.popup->_settingsContent->FooterTitleClicked();
        ASSERT_TRUE(flow.StepUntil(
            [this] { return flow.Ui().currentPopup() == popup.get() && ViewsFlow::Settled(popup.get()); }, 120));
    }
    // Back to the settings popup, then to the menu.
    void Close() {
        flow.Tap(ViewsFlow::CentreOf(*popup->_closeButton));
        Debug::SettingsPopup* settings = settingsFlow.popup.get();
        ASSERT_TRUE(flow.StepUntil(
            [this, settings] { return flow.Ui().currentPopup() == settings && ViewsFlow::Settled(settings); }, 120));
        settingsFlow.Close();
    }
    // Title and value of each shown cell, "title: value" (double cells as two).
    std::vector<std::string> Shown() {
        std::vector<std::string> rows;
        for (Debug::SecretCellBase* cell : popup->currentCells()) {
            if (auto* single = dynamic_cast<Debug::SecretSingleCell*>(cell)) {
                rows.push_back(single->_titleLabel->text() + ": " + single->_contentLabel->text());
            } else if (auto* pair = dynamic_cast<Debug::SecretDoubleCell*>(cell)) {
                rows.push_back(pair->_title1Label->text() + ": " + pair->_content1Label->text());
                rows.push_back(pair->_title2Label->text() + ": " + pair->_content2Label->text());
            }
        }
        return rows;
    }
    int SelectedTab() {
        int selected = -1, count = 0;
        for (std::size_t i = 0; i < popup->tabButtons().size(); ++i)
            if (popup->tabButtons()[i]->_selectedParent->activeSelf()) {
                selected = static_cast<int>(i);
                ++count;
            }
        return count == 1 ? selected : -1;
    }
};

TEST(SecretPopupStartup, ThreeFooterTapsOpenTheGameTabAndATabTapReplacesTheCells) {
    SecretFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;

    ASSERT_EQ(s.popup->tabButtons().size(), 3u);
    EXPECT_EQ(s.popup->tabButtons()[1]->_unselectedButtonTitle->text(), "Device");
    EXPECT_EQ(s.SelectedTab(), 0);
    EXPECT_EQ(s.popup->currentCells().size(), 10u);
    const std::vector<std::string> game = s.Shown();
    ASSERT_EQ(game.size(), 13u);
    EXPECT_EQ(game[0], "Version: 1.0.0 (0)") << "the build number of the content's build information";
    EXPECT_EQ(game[7], "Debug: No");
    EXPECT_EQ(game[8], "Installer: Unknown");
    EXPECT_EQ(game[9], "B.F.: DefaultStore");
    EXPECT_EQ(game[12].rfind("U.Version: ", 0), 0u);
    EXPECT_EQ(s.popup->_copyButtonLabel->text(), "Copy all");

    // Each showing reads the values afresh.
    auto save = Service::Get<Persistence::Save::ISaveGame>();
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    save->device().previousVersion = "0.9.9";
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.Shown()[4], "Previous Version: 0.9.9");

    // The device tab: the old cells go, exactly one tab is selected.
    std::vector<Engine::SceneObject*> before;
    for (Debug::SecretCellBase* cell : s.popup->currentCells())
        before.push_back(cell->sceneObject());
    s.popup->tabButtons()[1]->GetComponent<Engine::Button>()->Click();
    EXPECT_EQ(s.SelectedTab(), 1);
    EXPECT_EQ(s.popup->currentCells().size(), 21u);
    EXPECT_EQ(s.popup->_scrollListContent->transform()->childCount(), 21);
    for (Engine::SceneObject* old : before)
        EXPECT_FALSE(old->alive());
    const std::vector<std::string> device = s.Shown();
    ASSERT_EQ(device.size(), 27u);
    EXPECT_EQ(device[1], "Device Type: PC");
    EXPECT_TRUE(std::regex_match(device[22], std::regex(R"(Uptime: \d+d \d+h \d+m \d+s)"))) << device[22];
    EXPECT_TRUE(std::regex_match(device[23], std::regex(R"(DTP: \d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)"))) << device[23];

    // The user tab reads the save as it is at each showing.
    s.popup->tabButtons()[2]->GetComponent<Engine::Button>()->Click();
    const std::vector<std::string> user = s.Shown();
    ASSERT_EQ(user.size(), 8u);
    EXPECT_EQ(user[5], "Total Runs: " + std::to_string(save->stats().totalRuns()));
    EXPECT_EQ(user[7], "AID: " + save->user().analyticsUserId()) << "the saved id, a hash";
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.SelectedTab(), 2) << "reopened on the tab shown last";
    EXPECT_EQ(s.popup->currentCells().size(), 8u);
}

TEST(SecretPopupStartup, TheCopyButtonCopiesEveryRowAndRestsFiveSeconds) {
    SecretFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;

    s.popup->_copyButton->Click();
    const std::string text = Service::Get<Engine::Clipboard>()->text();
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
        lines.push_back(text.substr(from, end - from));
    EXPECT_EQ(from, text.size()) << "the last line ends with a line feed too";
    ASSERT_EQ(lines.size(), 48u) << text;
    EXPECT_EQ(lines[0], "Version: 1.0.0 (0)");
    EXPECT_EQ(lines[13].rfind("Operating System: ", 0), 0u) << "device rows after the 13 game lines";
    EXPECT_EQ(lines[40].rfind("Locale: ", 0), 0u) << "user rows last, from a tab never opened";
    EXPECT_EQ(lines[47].rfind("AID: ", 0), 0u);
    EXPECT_EQ(text, s.popup->CopyText());

    EXPECT_FALSE(s.popup->_copyButton->interactable());
    EXPECT_EQ(s.popup->_copyButtonLabel->text(), "Copied!");
    const float clicked = Engine::Time::unscaledTime();
    ASSERT_TRUE(s.flow.StepUntil([&] { return s.popup->_copyButton->interactable(); }, 600));
    const float rested = Engine::Time::unscaledTime() - clicked;
    EXPECT_GE(rested, 5.0f);
    EXPECT_LT(rested, 5.2f);
    EXPECT_EQ(s.popup->_copyButtonLabel->text(), "Copy all");

    // Copied again and closed: the next opening wakes the button at once.
    s.popup->_copyButton->Click();
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(s.popup->_copyButton->interactable());
    EXPECT_EQ(s.popup->_copyButtonLabel->text(), "Copy all");
}

} // namespace
} // namespace Vellgate::Tests
