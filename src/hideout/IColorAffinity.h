#pragma once
// Anything that carries a colour affinity (crew characters, robots).

namespace Vellgate::Hideout {

class ColorAffinity;

class IColorAffinity {
public:
    virtual ~IColorAffinity() = default;
    // Null when the designer data gives none.
    virtual const ColorAffinity* colorAffinity() const = 0;
};

} // namespace Vellgate::Hideout
