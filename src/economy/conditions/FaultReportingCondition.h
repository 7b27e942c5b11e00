#pragma once
// The base of the conditions that can find their data or service missing
// (a leaf without its asset, popup or character; a reference without its
// asset). Badges poll every frame, so such a condition answers false and
// logs the fault once for its own life instead of failing on every read.

#include "economy/conditions/ICondition.h"

#include <string_view>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Core::Logging {
class Log;
}

namespace Vellgate::Economy::Conditions {

class FaultReportingCondition : public ICondition {
public:
    static const Core::Logging::Log& ClassLog();
    static void Reflect(Engine::TypeBuilder<FaultReportingCondition>& t);

protected:
    FaultReportingCondition() = default;
    FaultReportingCondition(const FaultReportingCondition&) {}
    FaultReportingCondition& operator=(const FaultReportingCondition&) { return *this; }

    // Logs the message at error level the first time only; answers false.
    bool Fault(std::string_view message) const;

private:
    mutable bool _faultReported = false;
};

} // namespace Vellgate::Economy::Conditions
