#include "core/timing/IUpdate.h"

#include "core/timing/StaticUpdater.h"

namespace Vellgate::Core::Timing {

IUpdate::~IUpdate() { StaticUpdater::Forget(this); }

} // namespace Vellgate::Core::Timing
