#pragma once
// One lazily resolved service of the season pass views: asked of its
// provider once (a provider that throws or answers null counts as not
// bound), then kept. Reset hands in a new provider and forgets the service.

#include "engine/reflect/Provider.h"

#include <exception>
#include <memory>
#include <utility>

namespace Vellgate::LiveOps::Views {

template <class T>
class LazyService {
public:
    void Reset(Engine::Provider<T> provider) {
        _provider = std::move(provider);
        _value.reset();
        _resolved = false;
    }
    T* Get() {
        if (!_resolved && _provider) {
            try {
                _value = _provider();
            } catch (const std::exception&) {
                _value.reset();
            }
            _resolved = _value != nullptr;
        }
        return _value.get();
    }

private:
    Engine::Provider<T> _provider;
    std::shared_ptr<T> _value;
    bool _resolved = false;
};

} // namespace Vellgate::LiveOps::Views
