#pragma once
// Makes the level of a new run (its generation not yet started): a normal
// level, or the tutorial level of a player who has not finished the
// primary tutorial.

#include <memory>

namespace Vellgate::Run::Level {

class ILevel;

class ILevelFactory {
public:
    virtual ~ILevelFactory() = default;
    virtual std::shared_ptr<ILevel> CreateLevel() = 0;
    virtual std::shared_ptr<ILevel> CreateTutorialLevel() = 0;
};

} // namespace Vellgate::Run::Level
