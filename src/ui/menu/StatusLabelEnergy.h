#pragma once
// The status label of the energy: "<amount><style=turquoise>/<max></style>"
// in the empty colour at 0, else in the normal colour. Its root container is
// active exactly while energy is enabled; while it is off the text is left
// as it was. Between the bar's Showing and Hiding it follows the energy's
// capacityChanged event; otherwise it changes on refreshes only.
//
// The energy comes from the class's provider (InitializeType); without one
// the root container is left alone and nothing is shown.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/menu/StatusLabel.h"

namespace Engine {
class SceneObject;
}

namespace Vellgate::Economy {
class IEnergyAmounts;
}

namespace Vellgate::UI::Core {
class ColorAsset;
}

namespace Vellgate::UI::Menu {

class StatusLabelAnimator;

class StatusLabelEnergy : public StatusLabel {
public:
    static constexpr const char* TextFormat = "{0}<style=turquoise>/{1}</style>";

    StatusLabelEnergy() = default;
    StatusLabelEnergy(const StatusLabelEnergy& other);

    StatusLabelAnimator* _labelAnimator = nullptr;
    Engine::SceneObject* _rootContainer = nullptr;
    Core::ColorAsset* _normalColor = nullptr;
    Core::ColorAsset* _emptyColor = nullptr;

    void Refresh() override;
    void DisplayAmount(int amount) override;
    void Showing() override;
    void Hiding() override;
    void Animate();
    bool followsEnergy() const { return _capacityChanged.active(); }

    static void InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyService);
    static void ResetForTests();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<StatusLabelEnergy>& t);

private:
    Engine::Subscription _capacityChanged;
};

} // namespace Vellgate::UI::Menu
