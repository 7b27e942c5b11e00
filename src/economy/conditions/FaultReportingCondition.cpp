/*
 * Gives derived conditions a shared log and a Fault call that they can return directly when
 * something they need is missing.
 */
#include "economy/conditions/FaultReportingCondition.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"

#include <memory>
#include <string>

namespace Vellgate::Economy::Conditions {

const Core::Logging::Log& FaultReportingCondition::ClassLog() {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("Condition");
    return *log;
}

bool FaultReportingCondition::Fault(std::string_view message) const {
    if (!_faultReported) {
        // The flag is mutable because isFulfilled is const. It belongs to the instance, so two
        // faulty conditions log once each.
        _faultReported = true;
        ClassLog().Error(std::string(message));
    }
    return false;
}

void FaultReportingCondition::Reflect(Engine::TypeBuilder<FaultReportingCondition>& t) {
    t.Name("FaultReportingCondition").Implements<ICondition>();
}

} // namespace Vellgate::Economy::Conditions
