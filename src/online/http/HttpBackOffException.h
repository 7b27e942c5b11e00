#pragma once
// The target host is in back-off: the request was refused without traffic.

#include "online/http/HttpException.h"

namespace Vellgate::Online::Http {

class HttpBackOffException : public HttpException {
public:
    explicit HttpBackOffException(std::string message, std::exception_ptr inner = nullptr)
        : HttpException(std::move(message), inner) {}
    const char* kindName() const noexcept override { return "HttpBackOffException"; }
};

} // namespace Vellgate::Online::Http
