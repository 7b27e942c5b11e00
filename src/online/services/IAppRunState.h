#pragma once
// Whether the application state machine is in its run state, as the
// reminder redirect asks it; the application states answer it, so this
// module needs no view of them.

namespace Vellgate::Online {

class IAppRunState {
public:
    virtual ~IAppRunState() = default;
    virtual bool isRunStateCurrent() const = 0;
};

} // namespace Vellgate::Online
