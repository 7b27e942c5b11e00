#pragma once
// The base of the challenge modes (TimeTrialGameMode, GoldRushMode; the
// hack ball's joins them): a GameMode without revives whose track is its
// payload's chunk list. Init builds the mode's generation stack once, over
// that list, through the level-generator factory; every run then gets new
// sequential rules over it (GameMode::CreateLevelGenerationRules), so each
// run spawns the list's chunks in list order from the first, starts again
// at the first after the last, and never draws a milestone or tutorial
// chunk. Its levels are made from the payload's level data with the mode's
// own speed provider. Without level data or chunk list (or factory) the
// mode's levels have no track.
//
// It keeps the track's mini map, and the challenge intro's parameters the
// concrete mode sets (its event's name key and icon with its payload's
// intro description key). It sits beside the game mode because the run
// core lies above the challenge events, which name it by declaration only.

#include "run/ChallengeIntroParameters.h"
#include "run/GameMode.h"
#include "run/MiniMapInfo.h"

#include <memory>
#include <optional>

namespace Vellgate::Level::Generation {
class LevelChunkTemplatesData;
}

namespace Vellgate::UI::Core {
class IUISystem;
}

namespace Vellgate::Run::Level {
class ILevelGeneratorFactory;
}

namespace Vellgate::Run {

class ChallengeGameMode : public GameMode {
public:
    // levelData and chunkTemplatesData are designer assets that outlive the
    // mode (the content keeps them); either may be null.
    ChallengeGameMode(std::shared_ptr<GameOverSequence> gameOverSequence, const Level::ILevelData* levelData,
                      const Vellgate::Level::Generation::LevelChunkTemplatesData* chunkTemplatesData,
                      std::shared_ptr<Level::ILevelGeneratorFactory> levelGeneratorFactory,
                      std::shared_ptr<Level::ILevelFactory> levelFactory,
                      std::shared_ptr<Level::IGameSpeedProviderAdmin> gameSpeedProvider, MiniMapInfo miniMapInfo,
                      RunFactory runFactory);
    ~ChallengeGameMode() override;

    bool canRevive() const override { return false; }
    const ChallengeIntroParameters* challengeIntroParameters() const override {
        return _challengeIntroParameters ? &*_challengeIntroParameters : nullptr;
    }
    const MiniMapInfo& miniMapInfo() const { return _miniMapInfo; }

protected:
    void InitInternal() override;
    void SetChallengeIntroParameters(ChallengeIntroParameters parameters) {
        _challengeIntroParameters = std::move(parameters);
    }
    // The in-run screen bound to the screen registry's property, as the
    // modes' in-run screens are; null without a UI system, registry or
    // bound class.
    static UI::Run::IngameScreenBase* IngameScreenOf(UI::Core::IUISystem* ui, const char* property);

private:
    const Level::ILevelData* _challengeLevelData;
    const Vellgate::Level::Generation::LevelChunkTemplatesData* _chunkTemplatesData;
    std::shared_ptr<Level::ILevelGeneratorFactory> _levelGeneratorFactory;
    MiniMapInfo _miniMapInfo;
    std::optional<ChallengeIntroParameters> _challengeIntroParameters;
};

} // namespace Vellgate::Run
