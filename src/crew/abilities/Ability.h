#pragma once
// An ability an assignee brings to an assignment: a designer data asset of
// one of a fixed set of kinds (NoAbility, BuffSameColorAbility, ...), applied
// at the efficiency of the assignee's tier (EffectiveAbility). ApplyAbility
// changes the calculation's per-slot records; the base changes nothing.
//
// Texts: the three keys are looked up through the caller's text lookup (the
// views hand in the text service); the description with efficiency gets
// {0} = efficiency × 100 with no decimals.
//
// Authoring: FindStringIdKeys fills the keys from the known text keys (the
// first that starts with the asset's name and ends with "DisplayName",
// "Description" or "DescriptionEfficiency"), warning of each one missing.

#include "crew/abilities/AbilityAssigneeData.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Crew::Abilities {

class Ability {
public:
    // The text of a key in the current language.
    using TextLookup = std::function<std::string(std::string_view key)>;

    virtual ~Ability() = 0;

    std::string _displayName;
    std::string _description;
    std::string _descriptionWithEfficiency;
    // The ability's icon (a sprite path).
    std::string _icon;

    // The asset's name (its file stem), given when the asset is loaded.
    const std::string& name() const { return _name; }
    void setName(std::string value) { _name = std::move(value); }

    virtual std::string GetDescription(const TextLookup& text, const Hideout::IAssignee* assignee) const;
    virtual std::string GetName(const TextLookup& text) const { return text(_displayName); }
    virtual std::string GetDescriptionWithEfficiency(const TextLookup& text, const Hideout::IAssignee* assignee,
                                                     float efficiency) const;
    virtual void ApplyAbility(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, float efficiency) const;

    void FindStringIdKeys(const std::vector<std::string>& knownKeys);

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("Ability")
            .Field("_displayName", &Ability::_displayName)
            .Field("_description", &Ability::_description)
            .Field("_descriptionWithEfficiency", &Ability::_descriptionWithEfficiency)
            .Field("_icon", &Ability::_icon);
    }

protected:
    // Efficiency × 100 with no decimals, as the descriptions show it.
    static std::string EfficiencyText(float efficiency);
    // round-half-even(value × efficiency).
    static int Scaled(float value, float efficiency);
    // Every filled slot other than mine.
    template <class F>
    static void ForEachOther(std::span<AbilityAssigneeData> assigneeData, int mySlotIndex, F&& visit) {
        for (std::size_t i = 0; i < assigneeData.size(); ++i)
            if (static_cast<int>(i) != mySlotIndex && !assigneeData[i].empty()) visit(assigneeData[i]);
    }

private:
    std::string _name;
};

} // namespace Vellgate::Crew::Abilities
