#pragma once
// Makes the level of a new run (its generation not yet started): a normal
// level, or the tutorial level of a player who has not finished the
// primary tutorial. With level data, a generator and a speed provider the
// level walks the generated track; without them it has none.

#include <memory>

namespace Vellgate::Level::Generation {
class ILevelGenerator;
}

namespace Vellgate::Run::Level {

class IGameSpeedProvider;
class ILevel;
class ILevelData;

class ILevelFactory {
public:
    virtual ~ILevelFactory() = default;
    virtual std::shared_ptr<ILevel> CreateLevel() = 0;
    virtual std::shared_ptr<ILevel> CreateTutorialLevel() = 0;
    virtual std::shared_ptr<ILevel> CreateLevel(const ILevelData& data,
                                                Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
                                                IGameSpeedProvider& gameSpeedProvider) {
        (void)data, (void)levelGenerator, (void)gameSpeedProvider;
        return CreateLevel();
    }
    virtual std::shared_ptr<ILevel> CreateTutorialLevel(const ILevelData& data,
                                                        Vellgate::Level::Generation::ILevelGenerator& levelGenerator,
                                                        IGameSpeedProvider& gameSpeedProvider) {
        (void)data, (void)levelGenerator, (void)gameSpeedProvider;
        return CreateTutorialLevel();
    }
};

} // namespace Vellgate::Run::Level
