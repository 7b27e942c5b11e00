#pragma once
// A failure of an HTTP exchange or of turning a body into an object; it is
// recorded on the request, never thrown to a fetch's caller.

#include "engine/base/Errors.h"

namespace Vellgate::Online::Http {

class HttpException : public Engine::Exception {
public:
    explicit HttpException(std::string message, std::exception_ptr inner = nullptr)
        : Engine::Exception(std::move(message), inner) {}
    const char* kindName() const noexcept override { return "HttpException"; }
};

} // namespace Vellgate::Online::Http
