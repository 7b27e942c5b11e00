#pragma once
// The backend's error record. Text form: "{category} error {code}:
// {message}", with " ({exception})" appended when there is one.

#include "engine/base/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online {

struct Error {
    static constexpr const char* HttpErrorCategory = "Http";

    std::string category;
    std::int32_t code = 0;
    std::string message;
    std::optional<std::string> exception;
    std::optional<Engine::OrderedMap<std::string, std::string>> info;

    std::string ToString() const;

    static void Reflect(Engine::TypeBuilder<Error>& t);
};

} // namespace Vellgate::Online
