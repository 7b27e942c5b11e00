#pragma once
// A handle to one service, usually a field: resolves through Service on
// first use and keeps the instance; retries while the result is empty. No
// lock: two threads racing on an empty handle both resolve and receive the
// same single instance (the container keeps one), and the handle's slot is
// written atomically.

#include "app/root/Service.h"

#include <atomic>
#include <memory>

namespace Vellgate::App::Root {

template <class T>
class ServiceHandle {
public:
    ServiceHandle() = default;
    ServiceHandle(const ServiceHandle& other) : _instance(other._instance.load()) {}
    ServiceHandle& operator=(const ServiceHandle& other) {
        _instance.store(other._instance.load());
        return *this;
    }

    std::shared_ptr<T> instance() const {
        std::shared_ptr<T> held = _instance.load(std::memory_order_acquire);
        if (held) return held;
        held = Service::Get<T>();
        if (held) _instance.store(held, std::memory_order_release);
        return held;
    }
    operator std::shared_ptr<T>() const { return instance(); }
    T* operator->() const { return instance().get(); }

private:
    mutable std::atomic<std::shared_ptr<T>> _instance;
};

} // namespace Vellgate::App::Root
