/*
 * Registers the service together with its interface; the condition flag is not reflected.
 */
#include "online/ReviewAppService.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Online {

void ReviewAppService::Reflect(Engine::TypeBuilder<ReviewAppService>& t) {
    t.Name("ReviewAppService").Implements<IReviewAppService>();
}

} // namespace Vellgate::Online
