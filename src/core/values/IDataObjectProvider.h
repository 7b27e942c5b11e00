#pragma once
// A source of one presentation value (camera theme, camera transform data,
// mixer snapshot), published as an observable value.

#include "core/values/IEventVariable.h"

namespace Vellgate::Core::Values {

template <class T>
class IDataObjectProvider {
public:
    virtual ~IDataObjectProvider() = default;
    virtual const IEventVariable<T>& dataObject() const = 0;
};

} // namespace Vellgate::Core::Values
