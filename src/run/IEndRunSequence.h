#pragma once
// What happens between the runner's death (or the getaway drone's
// take-off) and the end of the run or a revive.

namespace Vellgate::Run {

class IRun;

class IEndRunSequence {
public:
    virtual ~IEndRunSequence() = default;
    virtual void StartSequence(IRun& run) = 0;
    // Stops a waiting sequence; nothing when none waits.
    virtual void Stop() = 0;
};

} // namespace Vellgate::Run
