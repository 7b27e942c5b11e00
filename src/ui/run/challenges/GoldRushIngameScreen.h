#pragma once
// The HUD of a gold-rush run (the screen registry's goldRushIngame, the
// mode's in-run screen, shown when the challenge intro ends): the coins
// collected (plain digits up to 9999, then grouped with thin spaces; the
// row re-aligned whenever the text's length changes), the coin-bag widget
// of the normal HUD, the goal panel with the event's coin goals and the
// mini map. Pause button, notifications and the back key are the base's;
// losing the application's focus pauses the run as in a normal run.
//
// At the end of the track the panel celebrates the count; on a fatal hit
// the count reads "0" (a crashed gold rush pays no coins), the panel hides
// with its animation and later coins no longer reach the label or the
// panel. Every subscription made for a showing is removed when the screen
// hides.
//
// Init (the mode's, each prepared run) takes the event; a null event
// throws ArgumentNullError("challengeEvent"); showing the screen without
// it throws InvalidOperationError("Init must be called before showing
// screen"). The game controller comes from the class's provider.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "run/IGoldRushIngameScreen.h"
#include "ui/run/IngameScreenBase.h"

#include <memory>
#include <string>

namespace Engine {
class Label;
}

namespace Vellgate::Economy {
class CurrencyData;
}

namespace Vellgate::Run {
class IGameController;
class IRunData;
namespace Character {
class ICharacter;
}
} // namespace Vellgate::Run

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Run {
class CoinBagUI;
}

namespace Vellgate::UI::Run::Challenges {

class InGameCountChallengeGoalPanel;
class MiniMapElement;

class GoldRushIngameScreen final : public IngameScreenBase, public Vellgate::Run::IGoldRushIngameScreen {
public:
    static constexpr const char* InitMissingMessage = "Init must be called before showing screen";

    CoinBagUI* _coinBagUI = nullptr;
    Engine::Label* _coinsCollectedLabel = nullptr;
    Core::BaseLayout* _coinsCollectedLayout = nullptr;
    Economy::CurrencyData* _currencyData = nullptr;
    InGameCountChallengeGoalPanel* _inGameChallengeGoalPanel = nullptr;
    MiniMapElement* _miniMapElement = nullptr;

    GoldRushIngameScreen() = default;
    GoldRushIngameScreen(const GoldRushIngameScreen& other);

    static void InitializeType(Engine::Provider<Vellgate::Run::IGameController> gameControllerProvider);
    static void ResetForTests();

    void Init(LiveOps::Events::ICountChallengeEvent* challengeEvent) override;
    bool subscribedForCoins() const { return _subscribedForCoins; }
    // How often the row was re-aligned (a changed text length).
    int rowAlignments() const { return _rowAlignments; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<GoldRushIngameScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void Hiding() override;

private:
    void RefreshCollectedCoins(int coins, bool animateGoal);
    void OnRunCompleted();
    void OnCharacterDeath();
    void UnsubscribeEvents();
    int CoinsCollected() const;

    std::shared_ptr<Vellgate::Run::IGameController> _gameController;
    LiveOps::Events::ICountChallengeEvent* _challengeEvent = nullptr;
    Vellgate::Run::IRunData* _currentRunData = nullptr;
    Vellgate::Run::Character::ICharacter* _currentCharacter = nullptr;
    int _rowAlignments = 0;
    bool _subscribedForCoins = false;
    Engine::Subscription _death;
    Engine::Subscription _coins;
    Engine::Subscription _unfocused;
    Engine::Subscription _coinBags;
    Engine::Subscription _runCompleted;
};

} // namespace Vellgate::UI::Run::Challenges
