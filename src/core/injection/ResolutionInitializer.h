#pragma once
// The initializer of a resolution, made by Initialized(allowSelfResolve).
// It attaches itself to the resolution with its first declared step (so
// Initialized() without steps leaves the resolution as it was) and from then
// on decides the resolution's selfResolving: with true, the object is handed
// out (to requests its own initialisation makes) before the remaining steps
// have run; with false such requests fail with the container's
// initializing-cycle error. A second initializer on one resolution fails on
// its first step with InvalidOperationError "Initializer already set".

#include "core/injection/InjectedInto.h"
#include "core/injection/TypedInitializer.h"

#include <memory>

namespace Vellgate::Core::Injection {

template <class TImpl, class TResolution>
class ResolutionInitializer;

// Chain record: more steps (And) or back to the resolution's chain.
template <class TImpl, class TResolution>
class ResolutionInitializerContext {
public:
    explicit ResolutionInitializerContext(ResolutionInitializer<TImpl, TResolution>& initializer)
        : _initializer(&initializer) {}

    ResolutionInitializer<TImpl, TResolution>& And() const { return *_initializer; }
    template <class T>
    Bound Resolves() const {
        return Resolution().template Resolves<T>();
    }
    Bound ResolvesOwnType() const { return Resolution().ResolvesOwnType(); }
    Bound ResolvesImplementedInterfaces() const { return Resolution().ResolvesImplementedInterfaces(); }
    template <class T>
    InjectedInto WhenInjectedInto() const {
        return Resolution().template WhenInjectedInto<T>();
    }
    std::shared_ptr<TImpl> Create() const { return Resolution().Create(); }

private:
    TResolution& Resolution() const { return _initializer->resolution(); }
    ResolutionInitializer<TImpl, TResolution>* _initializer;
};

template <class TImpl, class TResolution>
class ResolutionInitializer final : public TypedInitializer<TImpl, ResolutionInitializer<TImpl, TResolution>,
                                                            ResolutionInitializerContext<TImpl, TResolution>> {
public:
    using Context = ResolutionInitializerContext<TImpl, TResolution>;

    ResolutionInitializer(TResolution& resolution, bool allowSelfResolve)
        : TypedInitializer<TImpl, ResolutionInitializer, Context>(resolution.resolver(), resolution.implType()),
          _resolution(&resolution), _allowSelfResolve(allowSelfResolve) {}

    bool allowSelfResolve() const override { return _allowSelfResolve; }
    TResolution& resolution() const noexcept { return *_resolution; }

    Context Apply() override {
        if (!_attached) {
            _resolution->SetInitializer(*this);
            _attached = true;
        }
        return Context(*this);
    }

private:
    TResolution* _resolution;
    bool _attached = false;
    const bool _allowSelfResolve;
};

} // namespace Vellgate::Core::Injection
