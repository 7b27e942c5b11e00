#pragma once
// A backend failure; made from an Error its message is the error's text.

#include "online/Error.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Vellgate::Online {

class HalvexBackendException : public std::runtime_error {
public:
    explicit HalvexBackendException(const std::string& message) : std::runtime_error(message) {}
    explicit HalvexBackendException(Error error) : std::runtime_error(error.ToString()), _error(std::move(error)) {}

    const std::optional<Error>& backendError() const { return _error; }

private:
    std::optional<Error> _error;
};

} // namespace Vellgate::Online
