/*
 * Registers the storeless review service by name and as an IReviewService.
 */
#include "online/NoReviewService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void NoReviewService::Reflect(Engine::TypeBuilder<NoReviewService>& t) {
    t.Name("NoReviewService").Implements<IReviewService>();
}

} // namespace Vellgate::Online
