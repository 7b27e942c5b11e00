#pragma once
// Chooses the active source of a presentation value among an override, the
// registered area sources and a default, and announces each change of the
// active source through activeDataProviderChanged (possibly with null).

#include "core/values/IDataObjectProvider.h"
#include "engine/base/Event.h"

namespace Vellgate::Core::Values {

template <class T>
class IDataObjectSelector {
public:
    using Provider = IDataObjectProvider<T>;

    virtual ~IDataObjectSelector() = default;
    virtual void SetDefaultDataProvider(Provider* dataProvider) = 0;
    virtual void SetOverrideDataProvider(Provider* dataProvider) = 0;
    virtual void RemoveAsOverrideDataProvider(Provider* dataProvider) = 0;
    virtual void RegisterDataProvider(Provider* dataProvider) = 0;
    virtual void DeregisterDataProvider(Provider* dataProvider) = 0;
    virtual void ClearRegisteredDataProviders() = 0;
    virtual Provider* activeDataProvider() const = 0;
    virtual Engine::EventView<Provider*> activeDataProviderChanged() = 0;
};

} // namespace Vellgate::Core::Values
