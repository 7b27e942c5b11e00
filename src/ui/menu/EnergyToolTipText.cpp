/*
 * Builds the energy tooltip's text from two shared providers, which InitializeType stores and
 * GetText calls anew on each request. Amount and maximum choose one of three localized formats,
 * and the remaining time is asked for only when the energy is below its maximum. Before
 * InitializeType, or after ResetTypeForTests, GetText gives an empty string.
 */
#include "ui/menu/EnergyToolTipText.h"

#include "core/util/MiscExtensions.h"
#include "economy/records/IEnergyAmounts.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "localization/StringID.h"
#include "localization/StringIDKey.h"

#include <memory>

namespace Vellgate::UI::Menu {

namespace {
// A function-local static is built at its first use, so storing a provider does not depend on the
// order of static initialisation.
Engine::Provider<Economy::IEnergyAmounts>& Energy() {
    static Engine::Provider<Economy::IEnergyAmounts> energy;
    return energy;
}
std::function<Engine::TimeSpan()>& TimeToNext() {
    static std::function<Engine::TimeSpan()> timeToNext;
    return timeToNext;
}
} // namespace

void EnergyToolTipText::InitializeType(Engine::Provider<Economy::IEnergyAmounts> energyService,
                                       std::function<Engine::TimeSpan()> regenerationTimeRemaining) {
    Energy() = std::move(energyService);
    TimeToNext() = std::move(regenerationTimeRemaining);
}

void EnergyToolTipText::ResetTypeForTests() {
    Energy() = nullptr;
    TimeToNext() = nullptr;
}

std::string EnergyToolTipText::GetText() {
    std::shared_ptr<Economy::IEnergyAmounts> energy = Energy() ? Energy()() : nullptr;
    if (!energy) return {};
    using Localization::StringID;
    using Localization::StringIDKey;
    const int amount = energy->energyAmount();
    const int maximum = energy->maxEnergyAmount();
    // An amount above the maximum lands here too: 7 of 5 is formatted as full.
    if (amount >= maximum) return Engine::Format(TextOf(StringIDKey(StringID::EnergyTooltipFull)), amount, maximum);
    const std::string next =
        Vellgate::Core::Util::MiscExtensions::NicifyTimeString(TimeToNext() ? TimeToNext()() : Engine::TimeSpan());
    if (amount > 0)
        return Engine::Format(TextOf(StringIDKey(StringID::EnergyTooltipLessThanFive)), amount, maximum, next);
    // Takes the time alone, so here it is {0} and not {2}.
    return Engine::Format(TextOf(StringIDKey(StringID::EnergyTooltipOutOfEnergy)), next);
}

void EnergyToolTipText::Reflect(Engine::TypeBuilder<EnergyToolTipText>& t) {
    t.Name("EnergyToolTipText").Base<DynamicToolTipText>();
}

} // namespace Vellgate::UI::Menu
