#pragma once
// The cache entry of one fetch: whether it may be served without asking
// the server, the validators it adds, and what it does with the outcome.

namespace Vellgate::Online::Http {

class IRequestCache {
public:
    virtual ~IRequestCache() = default;
    virtual bool valid() const = 0;
    virtual void PrepareRequest() = 0;
    virtual void CompleteRequest() = 0;
};

} // namespace Vellgate::Online::Http
