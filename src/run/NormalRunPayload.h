#pragma once
// The normal run's designer data: its level data (the track's chunks and
// runner), the highscore celebration's reward kind,
// the unlock that opens the players' journey (until it is unlocked a run
// counts as the first run), the rewards of the first run and of the first
// vault brought home, and the onboarding steps those depend on. Every
// field may be null; what a null field would pay or decide is skipped.

#include "economy/Loot.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Economy {
class HighscoreLoot;
class UnlockAsset;
} // namespace Vellgate::Economy

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Run::Level {
class LevelData;
}

namespace Vellgate::Run {

class NormalRunPayload {
public:
    Level::LevelData* _levelData = nullptr;
    Economy::HighscoreLoot* _highscoreLoot = nullptr;
    Economy::UnlockAsset* _playersJourneyUnlock = nullptr;
    Economy::Loot _playersJourneyUnlockLoot;
    Economy::Loot _firstRunCelebrationLoot;
    Economy::Loot _vaultRoomUnlockLoot;
    Onboarding::OnboardingSaveKey* _hideoutOnboardingSaveKey = nullptr;
    Onboarding::OnboardingSaveKey* _characterTokenOnboardingSaveKey = nullptr;

    Level::LevelData* levelData() const { return _levelData; }
    Economy::HighscoreLoot* highscoreLoot() const { return _highscoreLoot; }
    Economy::UnlockAsset* playersJourneyUnlock() const { return _playersJourneyUnlock; }
    const Economy::Loot& playersJourneyUnlockLoot() const { return _playersJourneyUnlockLoot; }
    const Economy::Loot& firstRunCelebrationLoot() const { return _firstRunCelebrationLoot; }
    const Economy::Loot& vaultRoomUnlockLoot() const { return _vaultRoomUnlockLoot; }
    Onboarding::OnboardingSaveKey* hideoutOnboardingSaveKey() const { return _hideoutOnboardingSaveKey; }
    Onboarding::OnboardingSaveKey* characterTokenOnboardingSaveKey() const { return _characterTokenOnboardingSaveKey; }

    static void Reflect(Engine::TypeBuilder<NormalRunPayload>& t);
};

} // namespace Vellgate::Run
