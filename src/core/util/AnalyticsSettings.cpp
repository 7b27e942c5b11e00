#include "core/util/AnalyticsSettings.h"

namespace Vellgate::Core::Util {

std::string_view AnalyticsSettings::Salt()
{
    return "c04f19e3-pRq8vTz2k-6b7e0d95-e1c3a8b7f260";
}

} // namespace Vellgate::Core::Util
