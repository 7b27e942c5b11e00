// The debug menu in the running game (development builds): the start-up
// binds it with the game's entries, and its "Add 100 coins" entry pays
// through the wallet and writes the save, so the coins are there exactly
// once, also after a restart; its "Debugging" entries open the sub-popups
// over the game's own services (the loading statistics' log, shown and
// copied to the clipboard; the log levels of the configuration).
#ifdef VG_DEVELOPMENT_BUILD

#include "StartupHarness.h"
#include "app/build/ILoadingStats.h"
#include "debug/menu/DebugMenu.h"
#include "economy/CurrencyParameters.h"
#include "economy/Wallet.h"
#include "engine/platform/Clipboard.h"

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

TEST(DebugMenuStartup, AnEntryAddsOneHundredCoinsOnceAndTheSaveKeepsThem) {
    StartupHarness game("debug-menu");
    game.Start();
    ASSERT_GT(game.StepUntilMenu(600), 0);
    auto menu = Service::Get<Debug::DebugMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->registry().errors().empty());
    const int before = DebugMenuCoins();
    ASSERT_GE(before, 0);

    menu->Open();
    auto& popup = menu->popup();
    GroupHeader* currencies = popup.FindOrCreateHeader("MetaGame/Currencies");
    currencies->parentHeader->OnHeaderClicked();
    currencies->OnHeaderClicked();
    EXPECT_EQ(popup.title(), "MetaGame - Currencies");
    ButtonContainer* add = nullptr;
    for (DebugContainerBase* c : popup.visibleContainers())
        if (c->title() == "Add 100 coins") add = dynamic_cast<ButtonContainer*>(c);
    ASSERT_NE(add, nullptr);
    add->Click();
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
