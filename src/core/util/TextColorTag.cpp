/*
 * Wraps text in a colour tag whose opening half is built once in the constructor, so Apply only
 * joins three strings.
 */
#include "core/util/TextColorTag.h"

#include "core/util/MiscExtensions.h"

namespace Vellgate::Core::Util {

TextColorTag::TextColorTag(Engine::Color color)
    : _color(color), _opening("<color=\"" + MiscExtensions::ToHex(color) + "\">") {}

std::string TextColorTag::Apply(std::string_view input) const {
    std::string out = _opening;
    out += input;
    out += "</color>";
    return out;
}

} // namespace Vellgate::Core::Util
