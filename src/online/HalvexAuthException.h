#pragma once
// A failure of the account client: a refused preparation of an
// authenticated request, or an authentication that failed.

#include "online/HalvexBackendException.h"

namespace Vellgate::Online {

class HalvexAuthException : public HalvexBackendException {
public:
    explicit HalvexAuthException(const std::string& message) : HalvexBackendException(message) {}
    explicit HalvexAuthException(Error error) : HalvexBackendException(std::move(error)) {}
};

} // namespace Vellgate::Online
