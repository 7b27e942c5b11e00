#pragma once
// The main page's leaderboard button: shown while the leaderboard has a
// next goal (it looks again every frame); a tap opens the leaderboard popup
// (the popup registry's singlePlayerLeaderboardPopup).

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Button;
class CloneMap;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class ISinglePlayerLeaderboardService;
}

namespace Vellgate::LiveOps::ProgressionViews {

class SinglePlayerLeaderboardButton : public Engine::Behaviour {
public:
    SinglePlayerLeaderboardButton() = default;
    // A copy (an instantiated template) takes the designer data only.
    SinglePlayerLeaderboardButton(const SinglePlayerLeaderboardButton& other)
        : Engine::Behaviour(other), _button(other._button), _visual(other._visual) {}

    Engine::Button* _button = nullptr;
    Engine::SceneObject* _visual = nullptr;

    static void InitializeType(Engine::Provider<Progression::ISinglePlayerLeaderboardService> leaderboard);
    static void ResetTypeForTests();

    void Refresh();
    void OnClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SinglePlayerLeaderboardButton>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Subscription _clicked;
};

} // namespace Vellgate::LiveOps::ProgressionViews
