/*
 * Rejects a null inner client at construction, because the forwarding methods dereference it
 * unchecked.
 */
#include "online/http/WebClientWrapper.h"

#include "engine/base/Errors.h"

namespace Vellgate::Online::Http {

WebClientWrapper::WebClientWrapper(std::shared_ptr<IWebClient> inner) : _inner(std::move(inner)) {
    if (!_inner) throw Engine::ArgumentNullError("inner");
}

} // namespace Vellgate::Online::Http
