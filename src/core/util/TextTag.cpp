/*
 * Builds the escaped copy in one pass over the input, so the brackets it inserts are not escaped
 * again.
 */
#include "core/util/TextTag.h"

namespace Vellgate::Core::Util {

std::string TextTag::EscapeMarkup(std::string_view text) {
    static constexpr std::string_view EscapedOpen = "<noparse><</noparse>";
    std::string out;
    // Enough when nothing needs escaping; each bracket adds 19 more characters.
    out.reserve(text.size());
    for (const char c : text) {
        if (c == '<') {
            out += EscapedOpen;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace Vellgate::Core::Util
