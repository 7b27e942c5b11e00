/*
 * Joins the stored style name and the unchanged input into one style tag.
 */
#include "core/util/TextStyleTag.h"

namespace Vellgate::Core::Util {

std::string TextStyleTag::Apply(std::string_view input) const {
    std::string out = "<style=" + _styleName + ">";
    out += input;
    out += "</style>";
    return out;
}

} // namespace Vellgate::Core::Util
