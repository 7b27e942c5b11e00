#pragma once
// The status label of the talent points (GetCurrencyFormatted form).
// Between the bar's Showing and Hiding it follows talentPointsChanged;
// otherwise it changes on refreshes only. The talent service comes from
// the class's provider (InitializeType); without one nothing is shown.

#include "engine/base/Subscription.h"
#include "engine/reflect/Provider.h"
#include "ui/menu/StatusLabel.h"

namespace Vellgate::Crew {
class ITalentService;
}

namespace Vellgate::UI::Menu {

class StatusLabelTalentPoints : public StatusLabel {
public:
    StatusLabelTalentPoints() = default;
    StatusLabelTalentPoints(const StatusLabelTalentPoints& other) : StatusLabel(other) {}

    void Refresh() override;
    void DisplayAmount(int amount) override;
    void Showing() override;
    void Hiding() override { _talentPointsChanged = {}; }

    static void InitializeType(Engine::Provider<Crew::ITalentService> talentService);
    static void ResetForTests();
    static void Reflect(Engine::TypeBuilder<StatusLabelTalentPoints>& t);

private:
    Engine::Subscription _talentPointsChanged;
};

} // namespace Vellgate::UI::Menu
