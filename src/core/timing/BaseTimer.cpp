#include "core/timing/BaseTimer.h"

#include "core/timing/StaticUpdater.h"

#include <algorithm>
#include <vector>

namespace Vellgate::Core::Timing {
namespace {

// Every running timer, so that the updater's end can stop its own.
std::vector<BaseTimer*>& Running() {
    static std::vector<BaseTimer*> running;
    return running;
}

void Forget(BaseTimer* timer) {
    auto& running = Running();
    running.erase(std::remove(running.begin(), running.end(), timer), running.end());
}

} // namespace

void BaseTimer::BeginRunning(IUpdate& update, std::shared_ptr<BaseTimer> self) {
    _running = true;
    _self = std::move(self);
    StaticUpdater& updater = StaticUpdater::instance();
    _updater = &updater;
    Running().push_back(this);
    updater.RegisterForUpdate(&update);
}

std::shared_ptr<BaseTimer> BaseTimer::EndRunning(IUpdate& update) {
    _running = false;
    _updater = nullptr;
    Forget(this);
    if (auto* updater = StaticUpdater::existing()) updater->DeregisterUpdate(&update);
    return std::move(_self);
}

void BaseTimer::StopAllOf(const StaticUpdater* updater) {
    // One at a time, looked up afresh: letting one go may end others (a
    // timer held by its action), which take themselves off the list.
    for (;;) {
        auto& running = Running();
        auto it =
            std::find_if(running.begin(), running.end(), [updater](BaseTimer* t) { return t->_updater == updater; });
        if (it == running.end()) return;
        BaseTimer* timer = *it;
        running.erase(it);
        timer->_running = false;
        timer->_updater = nullptr;
        auto self = std::move(timer->_self);
    }
}

} // namespace Vellgate::Core::Timing
