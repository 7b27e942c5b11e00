/*
 * Keeps the installed backend twice: as an atomic raw pointer, which Get reads without taking the
 * lock, and in a list of owning pointers, which keeps that raw pointer valid after a replacement.
 */
#include "app/root/Service.h"

#include "engine/base/Errors.h"

#include <atomic>
#include <mutex>
#include <vector>

namespace Vellgate::App::Root {

namespace {

struct Installed {
    std::atomic<IServiceResolver*> current{nullptr};
    std::mutex mutex;
    // Every backend ever installed: a Get on another thread may still be
    // inside one that was just replaced.
    std::vector<std::shared_ptr<IServiceResolver>> kept;
};

Installed& State() {
    static Installed state;
    return state;
}

} // namespace

void Service::SetServiceResolver(std::shared_ptr<IServiceResolver> resolver) {
    Installed& state = State();
    std::lock_guard lock(state.mutex);
    state.current.store(resolver.get(), std::memory_order_release);
    // A null resolver adds nothing here, but the store above has already uninstalled the current
    // one, so the next Get throws.
    if (resolver) state.kept.push_back(std::move(resolver));
}

std::shared_ptr<void> Service::Get(const Engine::TypeInfo& type) {
    IServiceResolver* resolver = State().current.load(std::memory_order_acquire);
    if (!resolver) throw Engine::InvalidOperationError("No service resolver is installed.");
    return resolver->Get(type);
}

void Service::ResetForTests() {
    Installed& state = State();
    std::lock_guard lock(state.mutex);
    state.current.store(nullptr, std::memory_order_release);
    // This can destroy the backends, so no other thread may still be inside Get.
    state.kept.clear();
}

} // namespace Vellgate::App::Root
