#pragma once
// The screen after a finished run: what the run earned and paid. Least
// form without graphics: Show keeps the payload it was shown with; the
// game-over UI issue gives it its widgets.

#include "engine/base/OrderedMap.h"
#include "hideout/upgrades/VaultType.h"
#include "level/generation/LevelWorld.h"
#include "level/generation/LevelZone.h"
#include "liveops/progression/PlayersJourneyLoot.h"
#include "ui/core/View.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vellgate::Crew {
class CharacterData;
}

namespace Vellgate::UI::Run {

class GameOverScreen : public Core::View {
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

    virtual void Show(Payload payload) {
        _lastPayload = std::move(payload);
        ++_timesShown;
    }

    const std::optional<Payload>& lastPayload() const { return _lastPayload; }
    int timesShown() const { return _timesShown; }

private:
    std::optional<Payload> _lastPayload;
    int _timesShown = 0;
};

} // namespace Vellgate::UI::Run
