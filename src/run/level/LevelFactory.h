#pragma once
// Makes levels for the game modes. Least form: the run core's chunkless
// level; the level-generation issue gives it the generator and chunks.

#include "run/level/ILevelFactory.h"
#include "run/level/Level.h"
#include "run/level/TutorialLevel.h"

namespace Vellgate::Run::Level {

class LevelFactory final : public ILevelFactory {
public:
    std::shared_ptr<ILevel> CreateLevel() override { return std::make_shared<Level>(); }
    std::shared_ptr<ILevel> CreateTutorialLevel() override { return std::make_shared<TutorialLevel>(); }
};

} // namespace Vellgate::Run::Level
