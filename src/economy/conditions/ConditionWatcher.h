#pragma once
// Polls every watched condition once a frame on the global routine runner
// and calls its handlers when the value differs from the last one seen, so
// a condition that flips and flips back within a frame notifies nobody.
// Watching a condition already watched checks it at once (its existing
// handlers hear a change since the last poll). The poll stops when no
// watched condition has a handler left; conditions stay known with their
// last value for the watcher's life.
//
// A handler must not watch or unwatch the condition it is being told
// about.

#include "economy/conditions/IConditionWatcher.h"
#include "engine/base/OrderedMap.h"
#include "engine/routines/RoutineHandle.h"

#include <memory>
#include <vector>

namespace Engine {
class Routine;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy::Conditions {

class ConditionWatcher final : public IConditionWatcher {
public:
    ConditionWatcher() = default;
    ~ConditionWatcher() override;

    void Watch(const std::shared_ptr<ICondition>& condition, const ConditionChangedHandler& handler) override;
    void Unwatch(const std::shared_ptr<ICondition>& condition, const ConditionChangedHandler& handler) override;

    bool isWatching() const { return _watching; }

    static void Reflect(Engine::TypeBuilder<ConditionWatcher>& t);

private:
    struct ConditionState {
        std::shared_ptr<ICondition> condition;
        bool wasFulfilled = false;
        std::vector<ConditionChangedHandler> handlers;
    };

    static void Check(ConditionState& state);
    Engine::Routine WatchingRoutine();
    void StopWatching();

    Engine::OrderedMap<const ICondition*, ConditionState> _conditions;
    Engine::RoutineHandle _watchingRoutine;
    bool _watching = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Vellgate::Economy::Conditions
