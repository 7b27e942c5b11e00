#pragma once
// A running research: its level and when it started and ends. Immutable:
// built through its constructor (also when read from the save) and
// replaced, never changed. The times are instants kept in UTC.

#include "engine/base/DateTime.h"

namespace Vellgate::Hideout::Upgrades {

class ResearchAssignmentState {
public:
    ResearchAssignmentState() = default;
    ResearchAssignmentState(int level, Engine::DateTime startTime, Engine::DateTime endTime)
        : _level(level), _startTime(startTime), _endTime(endTime) {}

    int level() const { return _level; }
    Engine::DateTime startTime() const { return _startTime; }
    Engine::DateTime endTime() const { return _endTime; }

    friend bool operator==(const ResearchAssignmentState&, const ResearchAssignmentState&) = default;

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("ResearchAssignmentState")
            .template Constructor<int, Engine::DateTime, Engine::DateTime>({"level", "startTime", "endTime"})
            .Property("level", &ResearchAssignmentState::level)
            .Property("startTime", &ResearchAssignmentState::startTime)
            .Property("endTime", &ResearchAssignmentState::endTime);
    }

private:
    int _level = 0;
    Engine::DateTime _startTime = Engine::DateTime::MinValue;
    Engine::DateTime _endTime = Engine::DateTime::MinValue;
};

} // namespace Vellgate::Hideout::Upgrades
