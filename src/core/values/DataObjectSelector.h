#pragma once
// The selector: the active provider is the override when one is set, else
// the provider registered last, else the default (possibly none). Every
// change re-chooses; activeDataProviderChanged is raised only when the
// choice differs from the current one. Providers are compared by identity
// and never read: a provider whose value changes while active notifies
// through its own dataObject.
//
// Setting a null override is ignored; removing an override that is not the
// current one, registering twice or deregistering an unknown provider does
// nothing. Main thread only; the providers must outlive their registration.

#include "core/values/IDataObjectSelector.h"

#include <algorithm>
#include <vector>

namespace Vellgate::Core::Values {

template <class T>
class DataObjectSelector : public IDataObjectSelector<T> {
public:
    using Provider = IDataObjectProvider<T>;

    void SetDefaultDataProvider(Provider* dataProvider) override {
        if (dataProvider == _defaultDataObjectProvider) return;
        _defaultDataObjectProvider = dataProvider;
        Choose();
    }
    void SetOverrideDataProvider(Provider* dataProvider) override {
        if (!dataProvider || dataProvider == _overrideDataObjectProvider) return;
        _overrideDataObjectProvider = dataProvider;
        Choose();
    }
    void RemoveAsOverrideDataProvider(Provider* dataProvider) override {
        if (!dataProvider || dataProvider != _overrideDataObjectProvider) return;
        _overrideDataObjectProvider = nullptr;
        Choose();
    }
    void RegisterDataProvider(Provider* dataProvider) override {
        if (std::find(_registeredDataProviders.begin(), _registeredDataProviders.end(), dataProvider) !=
            _registeredDataProviders.end())
            return;
        _registeredDataProviders.push_back(dataProvider);
        Choose();
    }
    void DeregisterDataProvider(Provider* dataProvider) override {
        auto it = std::find(_registeredDataProviders.begin(), _registeredDataProviders.end(), dataProvider);
        if (it == _registeredDataProviders.end()) return;
        _registeredDataProviders.erase(it);
        Choose();
    }
    void ClearRegisteredDataProviders() override {
        _registeredDataProviders.clear();
        Choose();
    }
    Provider* activeDataProvider() const override { return _activeDataProvider; }
    Engine::EventView<Provider*> activeDataProviderChanged() override { return _activeDataProviderChanged.view(); }

private:
    void Choose() {
        Provider* candidate = _overrideDataObjectProvider;
        if (!candidate && !_registeredDataProviders.empty()) candidate = _registeredDataProviders.back();
        if (!candidate) candidate = _defaultDataObjectProvider;
        if (candidate == _activeDataProvider) return;
        _activeDataProvider = candidate;
        _activeDataProviderChanged.Publish(candidate);
    }

    std::vector<Provider*> _registeredDataProviders;
    Provider* _defaultDataObjectProvider = nullptr;
    Provider* _overrideDataObjectProvider = nullptr;
    Provider* _activeDataProvider = nullptr;
    Engine::Event<Provider*> _activeDataProviderChanged;
};

} // namespace Vellgate::Core::Values
