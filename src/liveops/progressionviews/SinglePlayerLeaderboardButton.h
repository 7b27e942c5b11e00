#pragma once
// The main page's leaderboard button: shown while the leaderboard has a
// next goal; a tap opens the leaderboard popup (the popup registry's
// singlePlayerLeaderboardPopup).

#include "engine/reflect/Provider.h"
#include "ui/menu/MainMenuButtonBase.h"

namespace Vellgate::LiveOps::Progression {
class ISinglePlayerLeaderboardService;
}

namespace Vellgate::LiveOps::ProgressionViews {

class SinglePlayerLeaderboardButton : public UI::Menu::MainMenuButtonBase {
public:
    SinglePlayerLeaderboardButton() = default;
    SinglePlayerLeaderboardButton(const SinglePlayerLeaderboardButton& other) = default;

    static void InitializeType(Engine::Provider<Progression::ISinglePlayerLeaderboardService> leaderboard);
    static void ResetTypeForTests();

    bool internalShouldShowButton() const override;
    void OnClicked() override;

    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardButton>& t);
};

} // namespace Vellgate::LiveOps::ProgressionViews
