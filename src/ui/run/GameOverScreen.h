#pragma once
// The screen after a finished run (the screen registry's gameOver): what
// the run earned and paid. Least form: Show keeps the payload it was shown
// with and shows the screen through the UI system; it shows the run's
// score, distance and coins (designer references _scoreLabel,
// _distanceLabel, _coinLabel; "Score" and "CurrencyCoins" before their
// numbers, the distance through the loaded meter format) and two buttons:
// Go (_goButton, the next run) and the main menu (_mainMenuButton, also the
// back key). It reports the presses; the menu state acts on them (starting
// a run lies above the UI). The game-over UI issue gives it its reveal,
// rows and journey bar.
//
// Events: goPressed() and mainMenuPressed() on those presses.

#include "engine/base/Event.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Subscription.h"
#include "hideout/upgrades/VaultType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/Screen.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Crew {
class CharacterData;
}

namespace Vellgate::UI::Run {

class GameOverScreen : public Core::Screen {
public:
    struct Payload {
        int coinsEarned = 0;
        int bonusCoins = 0;
        bool didGetVault = false;
        bool isTutorialVault = false;
        int tokensEarned = 0;
        int hammersEarned = 0;
        std::uint64_t playersJourneyProgressBefore = 0;
        std::vector<LiveOps::Progression::PlayersJourneyLoot> playersJourneyLoot;
        const Crew::CharacterData* associatedCharacter = nullptr;
        Hideout::Upgrades::VaultType pickedUpVaultType{};
        int score = 0;
        int runLength = 0;
        std::vector<std::string> powerupsPickedUp;
        Engine::OrderedMap<Vellgate::Level::LevelWorld, std::set<Vellgate::Level::LevelZone>> visitedAreas;
        int baseXp = 0;
        int multiplierXp = 0;
        bool firstToken = false;
        bool isTutorialRun = false;
    };

    GameOverScreen() = default;
    // A copy (an instantiated template) takes the designer data only.
    GameOverScreen(const GameOverScreen& other);

    Engine::Label* _scoreLabel = nullptr;
    Engine::Label* _distanceLabel = nullptr;
    Engine::Label* _coinLabel = nullptr;
    Engine::Button* _goButton = nullptr;
    Engine::Button* _mainMenuButton = nullptr;

    virtual void Show(Payload payload);

    const std::optional<Payload>& lastPayload() const { return _lastPayload; }
    int timesShown() const { return _timesShown; }
    Engine::EventView<> goPressed() { return _goPressed.view(); }
    Engine::EventView<> mainMenuPressed() { return _mainMenuPressed.view(); }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<GameOverScreen>& t);

protected:
    void Loaded() override;
    void Showing() override;
    void BackButtonPressed() override { _mainMenuPressed.Publish(); }

private:
    std::optional<Payload> _lastPayload;
    int _timesShown = 0;
    Engine::Event<> _goPressed;
    Engine::Event<> _mainMenuPressed;
    Engine::Subscription _goClicked;
    Engine::Subscription _mainMenuClicked;
};

} // namespace Vellgate::UI::Run
