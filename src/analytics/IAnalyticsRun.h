#pragma once
// The run as its analytics read it, answered by the run (which sits above
// this module): the analytics suffix of its game mode, appended to the run
// events' names (empty for the normal run, the challenge event's id for a
// challenge mode), and the chunk data of that mode, whose tagged chunks the
// chunk-completion reports list (none when the mode has no provider).

#include <string>

namespace Vellgate::Level::Generation {
class ILevelChunkDataProvider;
}

namespace Vellgate::Analytics {

class IAnalyticsRun {
public:
    virtual ~IAnalyticsRun() = default;
    virtual std::string analyticsAppendString() const = 0;
    virtual const Level::Generation::ILevelChunkDataProvider* levelChunkDataProvider() const = 0;
};

} // namespace Vellgate::Analytics
