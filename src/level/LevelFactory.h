#pragma once
// Makes levels for the game modes. Least form: the run core's chunkless
// level; the level-generation issue gives it the generator and chunks.

#include "level/ILevelFactory.h"
#include "run/level/Level.h"

namespace Vellgate::Level {

class LevelFactory final : public ILevelFactory {
public:
    std::shared_ptr<Run::Level::ILevel> CreateLevel() override { return std::make_shared<Run::Level::Level>(); }
};

} // namespace Vellgate::Level
