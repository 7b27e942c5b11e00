/*
 * Writes the energy amount and its maximum to the label and switches the root container with the
 * energy's enabled state. Refresh reads the service and passes the amount to DisplayAmount, which
 * asks the service again for the maximum. Showing subscribes Refresh to capacity changes and
 * Hiding drops that subscription, so the two belong in pairs.
 */
#include "ui/menu/StatusLabelEnergy.h"

#include "economy/records/IEnergyAmounts.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "ui/core/ColorAsset.h"
#include "ui/menu/StatusLabelAnimator.h"

namespace Vellgate::UI::Menu {

namespace {
Engine::Provider<Economy::IEnergyAmounts> s_energy;

std::shared_ptr<Economy::IEnergyAmounts> Energy() { return s_energy ? s_energy() : nullptr; }
} // namespace

void StatusLabelEnergy::InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyService) {
    s_energy = std::move(energyService);
}

void StatusLabelEnergy::ResetForTests() { s_energy = nullptr; }

// The subscription is not copied, so a clone follows the energy only after its own Showing.
StatusLabelEnergy::StatusLabelEnergy(const StatusLabelEnergy& other)
    : StatusLabel(other), _labelAnimator(other._labelAnimator), _rootContainer(other._rootContainer),
      _normalColor(other._normalColor), _emptyColor(other._emptyColor) {}

void StatusLabelEnergy::Refresh() {
    std::shared_ptr<Economy::IEnergyAmounts> energy = Energy();
    if (!energy) return;
    const bool enabled = energy->enabled();
    if (_rootContainer) _rootContainer->SetActive(enabled);
    if (enabled) DisplayAmount(energy->energyAmount());
}

// Needs the service even though the amount is passed in, because the maximum comes from there. An
// amount of 3 with a maximum of 5 gives "3<style=turquoise>/5</style>".
void StatusLabelEnergy::DisplayAmount(int amount) {
    std::shared_ptr<Economy::IEnergyAmounts> energy = Energy();
    if (!_label || !energy) return;
    _label->setText(Engine::Format(TextFormat, amount, energy->maxEnergyAmount()));
    // Only exactly 0 picks the empty colour. If the chosen colour is not set, the label keeps the
    // colour it had.
    const Core::ColorAsset* color = amount == 0 ? _emptyColor : _normalColor;
    if (color) _label->setColor(color->value());
}

// This only subscribes; the text stays as it is until the next change or refresh.
void StatusLabelEnergy::Showing() {
    std::shared_ptr<Economy::IEnergyAmounts> energy = Energy();
    if (!energy) return;
    _capacityChanged = energy->capacityChanged().Subscribe([this] { Refresh(); });
}

void StatusLabelEnergy::Hiding() { _capacityChanged = {}; }

void StatusLabelEnergy::Animate() {
    if (_labelAnimator) _labelAnimator->BounceScale();
}

// The two colours are not mapped, so a clone shares them with its source.
void StatusLabelEnergy::OnCloned(const Engine::CloneMap& map) {
    StatusLabel::OnCloned(map);
    _labelAnimator = map.Map(_labelAnimator);
    _rootContainer = map.Map(_rootContainer);
}

void StatusLabelEnergy::Reflect(Engine::TypeBuilder<StatusLabelEnergy>& t) {
    t.Name("StatusLabelEnergy")
        .Base<StatusLabel>()
        .Field("_labelAnimator", &StatusLabelEnergy::_labelAnimator)
        .Field("_rootContainer", &StatusLabelEnergy::_rootContainer)
        .Field("_normalColor", &StatusLabelEnergy::_normalColor)
        .Field("_emptyColor", &StatusLabelEnergy::_emptyColor);
}

} // namespace Vellgate::UI::Menu
