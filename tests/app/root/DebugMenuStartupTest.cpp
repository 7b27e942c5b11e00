// The debug menu in the running game (development builds): the start-up
// places the development tools (the console the back quote shows, the
// performance monitor and its toggle, the shortcuts), the debug shortcut
// opens the menu drawn on the debug GUI, and its "Add 100 coins" entry pays
// through the wallet and writes the save, so the coins are there exactly
// once, also after a restart; its "Debugging" entries open the sub-popups
// over the game's own services (the loading statistics' log, shown and
// copied to the clipboard; the log levels of the configuration).
#ifdef VG_DEVELOPMENT_BUILD

#include "StartupHarness.h"
#include "app/build/ILoadingStats.h"
#include "app/root/BindingCatalogue.h"
#include "debug/console/UtilityConsole.h"
#include "debug/menu/DebugMenu.h"
#include "debug/tools/FpsOverlayToggle.h"
#include "debug/tools/PerformanceMonitor.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/debug/GuiRecorder.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/loop/Time.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;
using namespace Debug::DebugPopupInternal;

int DebugMenuCoins() {
    for (const auto& [id, currency] : Economy::CurrencyParameters::allCurrencies())
        if (id == "coins") return Service::Get<Economy::Wallet>()->GetCurrencyAmount(*currency);
    return -1;
}

std::vector<std::string> WindowTitles(const Engine::GuiRecorder& gui) {
    std::vector<std::string> titles;
    for (const Engine::GuiRecord* window : gui.Find(Engine::GuiRecord::Kind::Window))
        titles.push_back(window->text);
    return titles;
}

TEST(DebugMenuStartup, TheShortcutOpensTheMenuWhoseEntryAddsOneHundredCoinsOnceAndTheSaveKeepsThem) {
    StartupHarness game("debug-menu");
    Engine::GuiRecorder gui;
    game.settings.debugGui = &gui;
    game.Start();
    Engine::ScriptedInputSource keys{160.0f};
    Engine::InputSystem input(game.runtime->loop(), &keys);
    ASSERT_GT(game.StepUntilMenu(600), 0);
    // The development tools' scene is placed beside the game's.
    auto* console = Engine::SceneObject::FindObjectOfType<Utility::Console>(true);
    ASSERT_NE(console, nullptr);
    EXPECT_NE(Engine::SceneObject::FindObjectOfType<Debug::FpsOverlayToggle>(true), nullptr);
    EXPECT_NE(Engine::SceneObject::FindObjectOfType<Debug::PerformanceMonitor>(true), nullptr);
    keys.Key(Engine::Time::frameCount() + 1, Engine::KeyCode::BackQuote);
    game.Step(2);
    EXPECT_TRUE(console->show);
    EXPECT_EQ(WindowTitles(gui), std::vector<std::string>{"Console"});
    console->show = false;
    const int before = DebugMenuCoins();
    ASSERT_GE(before, 0);

    keys.Key(Engine::Time::frameCount() + 1, App::Root::BindingCatalogue::DebugMenuKey);
    game.Step(2);
    auto menu = Service::Get<Debug::DebugMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->registry().errors().empty());
    ASSERT_TRUE(menu->isOpen());
    EXPECT_EQ(WindowTitles(gui), std::vector<std::string>{"Debug"});
    for (const char* button : {"MetaGame", "Currencies", "Add 100 coins"}) {
        gui.ClickButton(button);
        game.Step(2);
    }
    EXPECT_EQ(WindowTitles(gui), std::vector<std::string>{"MetaGame - Currencies"});
    EXPECT_EQ(DebugMenuCoins(), before + 100);
    keys.Key(Engine::Time::frameCount() + 1, App::Root::BindingCatalogue::DebugMenuKey);
    game.Step(2);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_TRUE(WindowTitles(gui).empty());
    EXPECT_EQ(DebugMenuCoins(), before + 100);

    const auto* loadingStats = dynamic_cast<const Debug::DebugMethodInfo*>(menu->Find("Loading stats"));
    ASSERT_NE(loadingStats, nullptr);
    EXPECT_EQ(loadingStats->group, "Debugging");
    loadingStats->onClicked();
    EXPECT_EQ(menu->openSubPopup(), Debug::DebugSubPopup::LoadingStats);
    const std::string log = Service::Get<App::Build::ILoadingStats>()->GetFormattedLog();
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(menu->loadingStatsPopup()->text(), log);
    menu->loadingStatsPopup()->CopyToClipboard();
    EXPECT_EQ(Service::Get<Engine::Clipboard>()->text(), log);
    dynamic_cast<const Debug::DebugMethodInfo&>(*menu->Find("Log levels")).onClicked();
    ASSERT_NE(menu->logSettingsPopup(), nullptr);
    EXPECT_FALSE(menu->logSettingsPopup()->rows().empty());
    menu->CloseSubPopup();
    menu->Close();
    menu.reset(); // this start's services end with it

    game.Restart(); // no save of its own: what the entry wrote is what is there
    ASSERT_GT(game.StepUntilMenu(600), 0);
    EXPECT_EQ(DebugMenuCoins(), before + 100);
}

} // namespace
} // namespace Vellgate::Tests

#endif // VG_DEVELOPMENT_BUILD
