#pragma once
// The energy's tooltip, refreshed every second while open:
//   amount >= maximum:   "EnergyTooltipFull" with {0} amount, {1} maximum
//   0 < amount < max:    "EnergyTooltipLessThanFive" with {0} amount,
//                        {1} maximum, {2} the time until the next energy
//   amount 0:            "EnergyTooltipOutOfEnergy" with {0} that time
// The time is written in two units ("12m 5s"). The energy and the time
// until the next one come from the class's providers (InitializeType);
// without the energy the text is empty, without the time it reads 0s.

#include "engine/base/TimeSpan.h"
#include "engine/reflect/Provider.h"
#include "ui/menu/DynamicToolTipText.h"

#include <functional>

namespace Vellgate::Economy {
class IEnergyAmounts;
}

namespace Vellgate::UI::Menu {

class EnergyToolTipText : public DynamicToolTipText {
public:
    EnergyToolTipText() = default;
    EnergyToolTipText(const EnergyToolTipText& other) = default;

    std::string GetText() override;

    static void InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyService,
                               std::function<Engine::TimeSpan()> regenerationTimeRemaining);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<EnergyToolTipText>& t);
};

} // namespace Vellgate::UI::Menu
