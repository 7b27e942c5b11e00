#pragma once
// <font="FONT">…</font>, or <font="FONT" material="MATERIAL">…</font> when
// a material is given (an empty one still writes the attribute).

#include "core/util/TextTag.h"

#include <optional>

namespace Vellgate::Core::Util {

class TextFontTag : public TextTag {
public:
    TextFontTag(std::string fontName, std::optional<std::string> materialName = std::nullopt);

    const std::string& fontName() const { return _fontName; }
    const std::optional<std::string>& materialName() const { return _materialName; }
    std::string Apply(std::string_view input) const override;

private:
    std::string _fontName;
    std::optional<std::string> _materialName;
};

} // namespace Vellgate::Core::Util
