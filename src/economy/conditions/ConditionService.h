#pragma once
// The service provider a condition leaf class keeps, one per leaf class
// TLeaf: installed by the leaf's InitializeType, asked on every evaluation
// (never kept), cleared by its ResetTypeForTests.

#include "engine/reflect/Provider.h"

#include <memory>

namespace Vellgate::Economy::Conditions {

template <class TLeaf, class TService>
class ConditionService {
public:
    ConditionService() = delete;

    static void Set(Engine::Provider<TService> provider) { Provider() = std::move(provider); }
    // Null without a provider or when the provider has none.
    static std::shared_ptr<TService> Get() { return Provider() ? Provider()() : nullptr; }

private:
    static Engine::Provider<TService>& Provider() {
        static Engine::Provider<TService> provider;
        return provider;
    }
};

} // namespace Vellgate::Economy::Conditions
