#pragma once
// Small steps the assignee elements share on their optional designer
// parts: a part that is not set is skipped.

namespace Engine {
class SceneObject;
}
namespace Vellgate::Economy {
class CurrencyItem;
}

namespace Vellgate::UI::Presentation {

class AssigneeParts {
public:
    static void SetActive(Engine::SceneObject* part, bool active);
    // True when the part's shown state changed.
    static bool Show(Engine::SceneObject* part, bool shown);
    // The item's kind is the coin currency (or derived from it); an item
    // without a kind is not.
    static bool IsCoin(const Economy::CurrencyItem& item);
};

} // namespace Vellgate::UI::Presentation
