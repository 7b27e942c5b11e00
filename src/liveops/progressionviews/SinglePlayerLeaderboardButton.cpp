/*
 * Shows the button by asking the leaderboard service for a next goal and opens the popup on a tap.
 * All instances share one provider, set through InitializeType.
 */
#include "liveops/progressionviews/SinglePlayerLeaderboardButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
// A function-local static is built on first use, so it's ready however early InitializeType is
// called.
Engine::Provider<Progression::ISinglePlayerLeaderboardService>& LeaderboardProvider() {
    static Engine::Provider<Progression::ISinglePlayerLeaderboardService> provider;
    return provider;
}
} // namespace

void SinglePlayerLeaderboardButton::InitializeType(
    Engine::Provider<Progression::ISinglePlayerLeaderboardService> leaderboard) {
    LeaderboardProvider() = std::move(leaderboard);
}

void SinglePlayerLeaderboardButton::ResetTypeForTests() { LeaderboardProvider() = {}; }

bool SinglePlayerLeaderboardButton::internalShouldShowButton() const {
    // Both an unset provider and one that returns null hide the button.
    const auto leaderboard = LeaderboardProvider() ? LeaderboardProvider()() : nullptr;
    return leaderboard && leaderboard->nextGoal();
}

void SinglePlayerLeaderboardButton::OnClicked() {
    // The cast gives null for an unbound popup and for one of another type, and the tap then does
    // nothing.
    if (auto* popup = dynamic_cast<SinglePlayerLeaderboardPopup*>(
            UI::Core::View::system().popups().TryGetBound("singlePlayerLeaderboardPopup")))
        popup->Show();
}

void SinglePlayerLeaderboardButton::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardButton>& t) {
    t.Name("SinglePlayerLeaderboardButton")
        .Base<UI::Menu::MainMenuButtonBase>()
        .Method("InitializeType", &SinglePlayerLeaderboardButton::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
