#pragma once
// A constructor argument that must be given: the value, or
// ArgumentNullError naming the parameter.

#include "engine/base/Errors.h"

#include <memory>

namespace Vellgate::Economy {

template <class T>
std::shared_ptr<T> Required(std::shared_ptr<T> value, const char* name) {
    if (!value) throw Engine::ArgumentNullError(name);
    return value;
}

} // namespace Vellgate::Economy
