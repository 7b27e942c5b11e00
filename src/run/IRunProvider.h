#pragma once
// Gives the in-run states the run of the moment (implemented by the
// application's run state).

namespace Vellgate::Run {

class Run;

class IRunProvider {
public:
    virtual ~IRunProvider() = default;
    // The prepared or running run, or null between runs.
    virtual Run* GetCurrentRun() const = 0;
};

} // namespace Vellgate::Run
