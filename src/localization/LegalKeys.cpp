/*
 * Holds the one-entry table of legal term keys and hands it out by reference.
 */
#include "localization/LegalKeys.h"

namespace Vellgate::Localization {

const std::array<std::string_view, 1>& LegalKeys::entries() {
    static const std::array<std::string_view, 1> table = {LegalKeyExample};
    return table;
}

} // namespace Vellgate::Localization
