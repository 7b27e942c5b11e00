/*
 * Builds the font tag anew on each Apply from the two stored names, with the material attribute
 * only when the optional holds a value; the input goes in unchanged.
 */
#include "core/util/TextFontTag.h"

namespace Vellgate::Core::Util {

TextFontTag::TextFontTag(std::string fontName, std::optional<std::string> materialName)
    : _fontName(std::move(fontName)), _materialName(std::move(materialName)) {}

std::string TextFontTag::Apply(std::string_view input) const {
    std::string out = "<font=\"" + _fontName + "\"";
    if (_materialName) {
        out += " material=\"" + *_materialName + "\"";
    }
    out += ">";
    out += input;
    out += "</font>";
    return out;
}

} // namespace Vellgate::Core::Util
