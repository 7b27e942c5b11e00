#pragma once

#include <cstdint>

namespace Vellgate::Online::Http {

enum class ResponseCategory : std::int32_t {
    Unknown = 0,
    Informational = 1,
    Successful = 2,
    Redirection = 3,
    ClientError = 4,
    ServerError = 5,
};

// The hundreds of the status when that is 1 to 5, else Unknown.
inline ResponseCategory CategoryOf(std::int32_t status) {
    const std::int32_t hundreds = status / 100;
    return hundreds >= 1 && hundreds <= 5 ? static_cast<ResponseCategory>(hundreds) : ResponseCategory::Unknown;
}

} // namespace Vellgate::Online::Http
