/*
 * Supplies the default texts, the empty effect and the rounding that concrete abilities can build
 * on, plus the authoring step that fills the text keys by name.
 */
#include "crew/abilities/Ability.h"

#include "core/logging/Log.h"
#include "core/util/NumberExtensions.h"
#include "engine/base/TextFormat.h"

namespace Vellgate::Crew::Abilities {

// Pure virtual in the class, yet derived destructors call it, so it needs this body.
Ability::~Ability() = default;

std::string Ability::GetDescription(const TextLookup& text, const Hideout::IAssignee*) const {
    return text(_description);
}

std::string Ability::GetDescriptionWithEfficiency(const TextLookup& text, const Hideout::IAssignee*,
                                                  float efficiency) const {
    return Engine::Format(text(_descriptionWithEfficiency), EfficiencyText(efficiency));
}

void Ability::ApplyAbility(std::span<AbilityAssigneeData>, int, float) const {}

void Ability::FindStringIdKeys(const std::vector<std::string>& knownKeys) {
    static const std::shared_ptr<Core::Logging::Log> log = Core::Logging::Log::Create("Ability");
    auto find = [&](std::string& key, std::string_view suffix) {
        for (const std::string& known : knownKeys) {
            // The first match wins, so the order of knownKeys matters. A key ending in
            // DescriptionEfficiency does not end in Description, which keeps the two searches
            // apart. Without a match the field keeps its old value.
            if (known.starts_with(_name) && known.ends_with(suffix)) {
                key = known;
                return;
            }
        }
        log->Warning(std::string(suffix) + " not found for " + _name);
    };
    find(_displayName, "DisplayName");
    find(_description, "Description");
    find(_descriptionWithEfficiency, "DescriptionEfficiency");
}

std::string Ability::EfficiencyText(float efficiency) { return Engine::Format("{0:0}", efficiency * 100.0f); }

int Ability::Scaled(float value, float efficiency) {
    // Rounds once, after multiplying: 7 at 0.25 is 1.75 and gives 2.
    return Core::Util::NumberExtensions::RoundToInt(value * efficiency);
}

} // namespace Vellgate::Crew::Abilities
