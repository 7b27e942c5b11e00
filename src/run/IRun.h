#pragma once
// One run as the rest of the game sees it: its game mode, level and
// counters.

namespace Vellgate::Run {

class GameMode;
class IRunData;

namespace Level {
class ILevel;
}

class IRun {
public:
    virtual ~IRun() = default;
    virtual GameMode* gameMode() const = 0;
    // The run's level, or null.
    virtual Level::ILevel* level() const = 0;
    virtual IRunData* runData() const = 0;
};

} // namespace Vellgate::Run
