#pragma once
// One method or function step of an initializer: the described method and
// its argument list, requested from the container on first use and kept for
// every later run (a failed fill is retried). For a function step the first
// parameter takes the instance and is not requested. Safe to share between
// threads.

#include "engine/reflect/MethodInfo.h"

#include <memory>
#include <mutex>
#include <vector>

namespace Vellgate::Core::Injection {

class Resolver;

class MethodParameters {
public:
    MethodParameters(Engine::MethodInfo method, bool firstTakesInstance)
        : _method(std::move(method)), _firstTakesInstance(firstTakesInstance) {}

    const Engine::MethodInfo& method() const noexcept { return _method; }
    // The kept argument list (the instance's slot left null); each parameter
    // requested with Get(parameter type, context) — defaults are not used.
    std::vector<std::shared_ptr<void>> Arguments(Resolver& resolver, const Engine::TypeInfo* context);

private:
    Engine::MethodInfo _method;
    bool _firstTakesInstance;
    std::mutex _mutex;
    bool _filled = false;
    std::vector<std::shared_ptr<void>> _arguments;
};

} // namespace Vellgate::Core::Injection
