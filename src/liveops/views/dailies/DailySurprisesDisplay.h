#pragma once
// The daily surprise series in a row: Init makes one item from
// _surpriseTemplate per reward of the service's series (days 1..n, the last
// without its arrow) under the layout and aligns it; the items are made
// once, from the series as it was then. Showing refreshes every item,
// Hid stops what they animate.

#include "engine/scene/Behaviour.h"

#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::UI::Core {
class BaseLayout;
}
namespace Vellgate::LiveOps::Progression {
class IDailySurpriseService;
}

namespace Vellgate::LiveOps::Views::Dailies {

class DailySurpriseDisplayItem;

class DailySurprisesDisplay : public Engine::Behaviour {
public:
    DailySurprisesDisplay() = default;
    // A copy (an instantiated template) takes the designer data only.
    DailySurprisesDisplay(const DailySurprisesDisplay& other)
        : Engine::Behaviour(other), _layout(other._layout), _surpriseTemplate(other._surpriseTemplate) {}

    // Designer data.
    UI::Core::BaseLayout* _layout = nullptr;
    DailySurpriseDisplayItem* _surpriseTemplate = nullptr;

    void Init(Progression::IDailySurpriseService* dailySurpriseService, const Localization::IStrings* strings);
    void Showing();
    void Hid();
    const std::vector<DailySurpriseDisplayItem*>& items() const { return _items; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<DailySurprisesDisplay>& t);

private:
    Progression::IDailySurpriseService* _dailySurpriseService = nullptr;
    std::vector<DailySurpriseDisplayItem*> _items;
};

} // namespace Vellgate::LiveOps::Views::Dailies
