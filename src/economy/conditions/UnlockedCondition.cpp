/*
 * Leaves the decision to the unlock asset, which is asked directly, so unlike the service-backed
 * conditions this one has no InitializeType and depends only on its _unlock field.
 */
#include "economy/conditions/UnlockedCondition.h"

#include "economy/UnlockAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Economy::Conditions {

bool UnlockedCondition::isFulfilled() const {
    if (!_unlock) return Fault("UnlockedCondition has no unlock");
    return _unlock->isUnlocked();
}

std::string UnlockedCondition::ToString() const {
    // Without an unlock the text is "? is unlocked"; printing does not report a fault.
    return (_unlock ? _unlock->unlockKey() : std::string("?")) + " is unlocked";
}

void UnlockedCondition::Reflect(Engine::TypeBuilder<UnlockedCondition>& t) {
    t.Name("UnlockedCondition").Base<FaultReportingCondition>().Field("_unlock", &UnlockedCondition::_unlock);
}

} // namespace Vellgate::Economy::Conditions
