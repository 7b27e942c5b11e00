#pragma once
// The envelope of every backend answer: the payload in result, or the
// failure in error.

#include "engine/reflect/TypeBuilder.h"
#include "online/Error.h"

#include <optional>
#include <string>

namespace Vellgate::Online {

template <class T>
struct ServiceResponse {
    std::optional<T> result;
    std::optional<Error> error;

    static void Reflect(Engine::TypeBuilder<ServiceResponse<T>>& t) {
        t.Field("result", &ServiceResponse<T>::result).Field("error", &ServiceResponse<T>::error);
    }
};

} // namespace Vellgate::Online
