#pragma once
// A resolution that may carry an initializer (Initialized) and that can
// build fresh objects outside the container's tables (Create: Resolve, then
// Initialize; each call makes another object, allowed on a frozen
// container; failures reach the caller as raised).

#include "core/injection/Resolution.h"
#include "core/injection/ResolutionInitializer.h"

#include <memory>

namespace Vellgate::Core::Injection {

template <class TImpl, class TSelf>
class ConfigurableResolution : public Resolution {
public:
    using Resolution::Resolution;

    ResolutionInitializer<TImpl, TSelf>& Initialized(bool allowSelfResolve) {
        return Keep(
            std::make_unique<ResolutionInitializer<TImpl, TSelf>>(static_cast<TSelf&>(*this), allowSelfResolve));
    }

    std::shared_ptr<TImpl> Create() {
        return std::static_pointer_cast<TImpl>(CreateAs(registry().template Get<TImpl>()));
    }
};

} // namespace Vellgate::Core::Injection
