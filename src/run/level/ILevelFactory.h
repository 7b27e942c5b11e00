#pragma once
// Makes the level of a new run (its generation not yet started).

#include <memory>

namespace Vellgate::Run::Level {

class ILevel;

class ILevelFactory {
public:
    virtual ~ILevelFactory() = default;
    virtual std::shared_ptr<ILevel> CreateLevel() = 0;
};

} // namespace Vellgate::Run::Level
