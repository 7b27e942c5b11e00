#pragma once
// What the research views share: emptying a container they rebuild, and
// the first item of a price that is (or is not) a research token.

#include "economy/records/CurrencyItem.h"

#include <vector>

namespace Engine {
class Transform;
}

namespace Vellgate::UI::Menu::Research {

class ResearchViewParts {
public:
    ResearchViewParts() = delete;

    // Takes every child out of the container at once and destroys it.
    static void ClearChildren(Engine::Transform& container);
    // Null when the price holds no such item.
    static const Economy::CurrencyItem* FirstItem(const std::vector<Economy::CurrencyItem>& price, bool researchToken);
};

} // namespace Vellgate::UI::Menu::Research
