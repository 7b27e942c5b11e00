/*
 * Keeps one set of borrowed service pointers and passes it to each level built from level data.
 * The overloads that take data construct the level, set its camera shaker and return it through
 * the ILevel interface; the overloads without arguments never touch the services. The tutorial
 * variants follow the same path with TutorialLevel, which also receives the tutorial analytics.
 */
#pragma once
// Makes levels for the game modes: with level data, generator and speed
// provider, a level on the generated track, given the services it was made
// with (each may be null); without them, the run core's trackless level.

#include "run/level/ILevelFactory.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"

namespace Vellgate::Run::Level {

class LevelFactory final : public ILevelFactory {
public:
    // Raw pointers that nothing here frees. Each level made from data gets the same ones, so the
    // services have to stay alive while those levels use them.
    struct Services {
        Interactables::PowerupHandler* powerupHandler = nullptr;
        Persistence::Save::ISaveGame* saveGame = nullptr;
        App::States::CameraMachineBehaviour* cameraMachineBehaviour = nullptr;
        GameData* gameData = nullptr;
        IGameTime* gameTime = nullptr;
        Crew::ICharacterDataService* characterDataService = nullptr;
        Camera::ICameraShaker* cameraShaker = nullptr;
        Analytics::ITutorialAnalytics* tutorialAnalytics = nullptr;
    };

    // Leaves every service null; levels can still be made, and those from data are then
    // constructed with null services.
    LevelFactory() = default;
    explicit LevelFactory(Services services) : _services(services) {}

    // Ignores _services altogether: even a factory that holds a camera shaker does not set it on
    // this level.
    std::shared_ptr<ILevel> CreateLevel() override { return std::make_shared<Level>(); }
    std::shared_ptr<ILevel> CreateTutorialLevel() override { return std::make_shared<TutorialLevel>(); }
    std::shared_ptr<ILevel> CreateLevel(const ILevelData& data,
                                        Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
                                        IGameSpeedProvider& gameSpeedProvider) override {
        auto level = std::make_shared<Level>(data, levelGenerator, gameSpeedProvider, _services.powerupHandler,
                                             _services.saveGame, _services.cameraMachineBehaviour, _services.gameData,
                                             _services.gameTime, _services.characterDataService);
        // The shaker is not a constructor argument, so it is set separately, before the caller
        // gets the level.
        level->setCameraShaker(_services.cameraShaker);
        return level;
    }
    std::shared_ptr<ILevel> CreateTutorialLevel(const ILevelData& data,
                                                Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
                                                IGameSpeedProvider& gameSpeedProvider) override {
        // Takes the same arguments in the same order as the normal level, with the analytics added
        // at the end; a service added to one call usually needs adding to the other.
        auto level = std::make_shared<TutorialLevel>(data, levelGenerator, gameSpeedProvider, _services.powerupHandler,
                                                     _services.saveGame, _services.cameraMachineBehaviour,
                                                     _services.gameData, _services.gameTime,
                                                     _services.characterDataService, _services.tutorialAnalytics);
        level->setCameraShaker(_services.cameraShaker);
        return level;
    }

private:
    Services _services;
};

} // namespace Vellgate::Run::Level
