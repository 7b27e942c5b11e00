#pragma once
// <color="#RRGGBB">…</color>; the colour's alpha is not written.

#include "core/util/TextTag.h"
#include "engine/base/Color.h"

namespace Vellgate::Core::Util {

class TextColorTag : public TextTag {
public:
    explicit TextColorTag(Engine::Color color);

    Engine::Color color() const { return _color; }
    std::string Apply(std::string_view input) const override;

private:
    Engine::Color _color;
    std::string _opening;
};

} // namespace Vellgate::Core::Util
