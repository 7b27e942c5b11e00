#pragma once
// A request was canceled by its caller or ran out of time.

#include "online/http/HttpException.h"

namespace Vellgate::Online::Http {

class HttpRequestCanceledException : public HttpException {
public:
    explicit HttpRequestCanceledException(std::string message) : HttpException(std::move(message)) {}
    const char* kindName() const noexcept override { return "HttpRequestCanceledException"; }
};

} // namespace Vellgate::Online::Http
