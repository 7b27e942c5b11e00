/*
 * Defines a plain value type in which each colour is its own public member and starts as white, so
 * an object works as soon as it is built and an entry nobody has set shows white, whatever its
 * name says. The string constants carry the group labels, and the fields follow in the same group
 * order. No entry is computed from another, so each can be changed alone. Reflect takes a type
 * builder for the class, which is the one use this header has for the forward-declared template.
 */
#pragma once
// The UI's palette: one colour per entry, set by the designer, grouped as
// the labels below say. Features read the colours they need by name.

#include "engine/base/Color.h"

namespace Engine {
// Declared and not included, because Reflect only takes a reference to it; code that calls into
// the builder needs engine/reflect/TypeBuilder.h.
template <class T>
class TypeBuilder;
}

namespace Vellgate::UI::Core {

class ColorData {
public:
    // The labels belong to the class and add nothing to the size of an object. Compare them by
    // content, since equal text may sit at different addresses.
    static constexpr const char* NeutralPalette = "Neutral Palette";
    static constexpr const char* ContrastPalette = "Contrast Palette";
    static constexpr const char* SpecificValues = "Specific Values";
    static constexpr const char* TeamColors = "Team Colors";
    static constexpr const char* SeasonPass = "SeasonPass";
    static constexpr const char* Other = "Other";

    // Neutral Palette
    Engine::Color black = Engine::Color::White;
    // With no constructor and no private data the class is an aggregate: values given by position
    // in braces follow declaration order, so a field inserted in the middle would shift the ones
    // after it.
    Engine::Color anchor = Engine::Color::White;
    Engine::Color slate = Engine::Color::White;
    Engine::Color flint = Engine::Color::White;
    Engine::Color flannel = Engine::Color::White;
    Engine::Color silverfox = Engine::Color::White;
    Engine::Color eggplant = Engine::Color::White;
    Engine::Color midnight = Engine::Color::White;
    Engine::Color navy = Engine::Color::White;
    Engine::Color cobalt = Engine::Color::White;
    Engine::Color royal = Engine::Color::White;
    Engine::Color cornflower = Engine::Color::White;
    Engine::Color white = Engine::Color::White;
    // Contrast Palette
    Engine::Color indigo = Engine::Color::White;
    // The fields share one type, so the compiler can't catch a mix-up of near names such as aqua
    // and aquamarine here, or silver and silverfox in other groups.
    Engine::Color sky = Engine::Color::White;
    Engine::Color turquoise = Engine::Color::White;
    Engine::Color celeste = Engine::Color::White;
    Engine::Color ice = Engine::Color::White;
    Engine::Color persian = Engine::Color::White;
    Engine::Color mint = Engine::Color::White;
    Engine::Color aquamarine = Engine::Color::White;
    Engine::Color forest = Engine::Color::White;
    Engine::Color clover = Engine::Color::White;
    Engine::Color lime = Engine::Color::White;
    Engine::Color berry = Engine::Color::White;
    Engine::Color fuchsia = Engine::Color::White;
    Engine::Color spice = Engine::Color::White;
    Engine::Color lemon = Engine::Color::White;
    Engine::Color ruby = Engine::Color::White;
    Engine::Color watermelon = Engine::Color::White;
    Engine::Color ocean = Engine::Color::White;
    Engine::Color peacock = Engine::Color::White;
    Engine::Color aqua = Engine::Color::White;
    Engine::Color leaf = Engine::Color::White;
    Engine::Color pine = Engine::Color::White;
    Engine::Color cadbury = Engine::Color::White;
    Engine::Color violet = Engine::Color::White;
    // Specific Values
    Engine::Color megacorp = Engine::Color::White;
    Engine::Color kiko = Engine::Color::White;
    Engine::Color jet = Engine::Color::White;
    Engine::Color vermilion = Engine::Color::White;
    Engine::Color flash = Engine::Color::White;
    Engine::Color wren = Engine::Color::White;
    Engine::Color zola = Engine::Color::White;
    Engine::Color popupTop = Engine::Color::White;
    Engine::Color silver = Engine::Color::White;
    Engine::Color bronze = Engine::Color::White;
    Engine::Color gold = Engine::Color::White;
    Engine::Color score = Engine::Color::White;
    // Team Colors
    Engine::Color bubblegum = Engine::Color::White;
    Engine::Color taffy = Engine::Color::White;
    Engine::Color pool = Engine::Color::White;
    Engine::Color baby = Engine::Color::White;
    Engine::Color honey = Engine::Color::White;
    Engine::Color corn = Engine::Color::White;
    Engine::Color seafoam = Engine::Color::White;
    Engine::Color celery = Engine::Color::White;
    Engine::Color coral = Engine::Color::White;
    Engine::Color ochre = Engine::Color::White;
    // SeasonPass
    Engine::Color seasonPassHeaderColorNewYork = Engine::Color::White;
    // Nothing here maps a city to its header colour; the caller picks the member itself, and a
    // further city needs a further field.
    Engine::Color seasonPassHeaderColorLondon = Engine::Color::White;
    Engine::Color seasonPassHeaderColorRio = Engine::Color::White;
    Engine::Color seasonPassHeaderColorTokyo = Engine::Color::White;
    // Other
    Engine::Color tangerine = Engine::Color::White;
    Engine::Color carrot = Engine::Color::White;
    Engine::Color orchid = Engine::Color::White;
    Engine::Color iris = Engine::Color::White;
    Engine::Color amethyst = Engine::Color::White;
    Engine::Color apple = Engine::Color::White;
    Engine::Color pigeon = Engine::Color::White;
    Engine::Color bluebell = Engine::Color::White;
    Engine::Color sapphire = Engine::Color::White;
    Engine::Color cream = Engine::Color::White;
    Engine::Color lavender = Engine::Color::White;
    Engine::Color tea = Engine::Color::White;
    Engine::Color steel = Engine::Color::White;
    Engine::Color wood = Engine::Color::White;
    Engine::Color hackBallHeader = Engine::Color::White;

    // Static, so the type can be described without an object of it.
    static void Reflect(Engine::TypeBuilder<ColorData>& t);
};

} // namespace Vellgate::UI::Core
