/*
 * Shows the talent points on the label, on refresh and whenever the talent service reports a
 * change. Both ways go through Refresh, which asks the provider for the service and passes its
 * points to DisplayAmount.
 */
#include "ui/menu/StatusLabelTalentPoints.h"

#include "crew/ITalentService.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Menu {

namespace {
Engine::Provider<Crew::ITalentService> s_talents;

std::shared_ptr<Crew::ITalentService> Talents() { return s_talents ? s_talents() : nullptr; }
} // namespace

void StatusLabelTalentPoints::InitializeType(Engine::Provider<Crew::ITalentService> talentService) {
    s_talents = std::move(talentService);
}

void StatusLabelTalentPoints::ResetForTests() { s_talents = nullptr; }

void StatusLabelTalentPoints::Refresh() {
    if (std::shared_ptr<Crew::ITalentService> talents = Talents()) DisplayAmount(talents->talentPoints());
}

void StatusLabelTalentPoints::DisplayAmount(int amount) {
    if (_label) _label->setText(GetCurrencyFormatted(amount));
}

void StatusLabelTalentPoints::Showing() {
    std::shared_ptr<Crew::ITalentService> talents = Talents();
    if (!talents) return;
    // The service handed to the callback is ignored, since Refresh fetches it from the provider
    // again. The callback holds this, so the subscription is kept in a member that Hiding clears.
    _talentPointsChanged = talents->talentPointsChanged().Subscribe([this](const Crew::ITalentService&) { Refresh(); });
}

void StatusLabelTalentPoints::Reflect(Engine::TypeBuilder<StatusLabelTalentPoints>& t) {
    t.Name("StatusLabelTalentPoints").Base<StatusLabel>();
}

} // namespace Vellgate::UI::Menu
