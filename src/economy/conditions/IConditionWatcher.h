#pragma once
// Turns conditions into change notifications. A handler is known by its
// identity (the shared function object), so watching with the same one
// twice keeps one, and unwatching names the one to drop.

#include <functional>
#include <memory>

namespace Vellgate::Economy::Conditions {

class ICondition;

using ConditionChangedHandler = std::shared_ptr<const std::function<void(bool)>>;

class IConditionWatcher {
public:
    virtual ~IConditionWatcher() = default;
    virtual void Watch(const std::shared_ptr<ICondition>& condition, const ConditionChangedHandler& handler) = 0;
    virtual void Unwatch(const std::shared_ptr<ICondition>& condition, const ConditionChangedHandler& handler) = 0;
};

} // namespace Vellgate::Economy::Conditions
