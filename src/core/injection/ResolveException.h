#pragma once
// The container's error: a missing binding, a dependency cycle, or a failed
// construction or initialisation, which it carries as the inner error.

#include "engine/base/Errors.h"

namespace Vellgate::Core::Injection {

class ResolveException : public Engine::Exception {
public:
    explicit ResolveException(std::string message, std::exception_ptr inner = nullptr)
        : Engine::Exception(std::move(message), std::move(inner)) {}
    const char* kindName() const noexcept override { return "ResolveException"; }
};

} // namespace Vellgate::Core::Injection
