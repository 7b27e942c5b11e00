#include "liveops/progressionviews/SinglePlayerLeaderboardButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "liveops/progression/ISinglePlayerLeaderboardService.h"
#include "liveops/progressionviews/SinglePlayerLeaderboardPopup.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/View.h"

namespace Vellgate::LiveOps::ProgressionViews {

namespace {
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

void SinglePlayerLeaderboardButton::Awake() {
    if (_button) _clicked = _button->onClick().Subscribe([this] { OnClicked(); });
}

void SinglePlayerLeaderboardButton::OnEnable() { Refresh(); }

void SinglePlayerLeaderboardButton::Update() { Refresh(); }

void SinglePlayerLeaderboardButton::Refresh() {
    const auto leaderboard = LeaderboardProvider() ? LeaderboardProvider()() : nullptr;
    const bool shown = leaderboard && leaderboard->nextGoal();
    if (_visual && _visual->activeSelf() != shown) _visual->SetActive(shown);
}

void SinglePlayerLeaderboardButton::OnClicked() {
    if (auto* popup = dynamic_cast<SinglePlayerLeaderboardPopup*>(
            UI::Core::View::system().popups().TryGetBound("singlePlayerLeaderboardPopup")))
        popup->Show();
}

void SinglePlayerLeaderboardButton::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _button = map.Map(_button);
    _visual = map.Map(_visual);
}

void SinglePlayerLeaderboardButton::Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardButton>& t) {
    t.Name("SinglePlayerLeaderboardButton")
        .Base<Engine::Behaviour>()
        .Field("_button", &SinglePlayerLeaderboardButton::_button)
        .Field("_visual", &SinglePlayerLeaderboardButton::_visual)
        .Method("InitializeType", &SinglePlayerLeaderboardButton::InitializeType);
}

} // namespace Vellgate::LiveOps::ProgressionViews
