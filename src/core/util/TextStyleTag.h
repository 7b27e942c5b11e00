/*
 * Holds one style name for wrapping many texts; the constructor takes it by value and moves it in,
 * so a temporary is not copied.
 */
#pragma once
// <style=STYLE>…</style>, the style name unquoted.

#include "core/util/TextTag.h"

namespace Vellgate::Core::Util {

class TextStyleTag : public TextTag {
public:
    explicit TextStyleTag(std::string styleName) : _styleName(std::move(styleName)) {}

    const std::string& styleName() const { return _styleName; }
    std::string Apply(std::string_view input) const override;

private:
    std::string _styleName;
};

} // namespace Vellgate::Core::Util
