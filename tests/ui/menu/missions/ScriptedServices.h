/*
 * Wraps another mission services object and passes calls through to it, so a view under test runs
 * on real behaviour except where the test has set one of the public fields. A set price or reward
 * count replaces the real answer, and refuseStart stops a start before it reaches the wrapped
 * object. Calls about money are forwarded untouched, so a spend made before a refused start still
 * goes through the real service.
 */
#pragma once
// The game's mission view services over the kit, with a start the test can
// make the mission service refuse (after the spend) and a revealed reward
// count it can set.

#include "hideout/missions/MissionAssignment.h"
#include "ui/menu/missions/MissionDetailsServices.h"

#include <memory>
#include <optional>

namespace Vellgate::UI::Menu::Missions::Testing {

class ScriptedServices final : public IMissionDetailsServices {
public:
    // The pointer must not be null, since the forwarding calls dereference it without a check.
    explicit ScriptedServices(std::shared_ptr<IMissionDetailsServices> real) : _real(std::move(real)) {}

    Crew::Abilities::MissionAbilityCalculation
    CalculateAssignment(const Hideout::Missions::MissionAssignment& a) const override {
        return _real->CalculateAssignment(a);
    }
    Economy::CurrencyItem GetMissionStartPrice(const Hideout::Missions::MissionAssignment& a) const override {
        // Replaces the quoted price only; CanSpend and TrySpend act on whatever list the caller
        // hands them.
        return price ? *price : _real->GetMissionStartPrice(a);
    }
    bool TryStartMission(Hideout::Missions::MissionAssignment& a) override {
        // Counted before the refusal is looked at, so a refused attempt counts too.
        ++starts;
        return !refuseStart && _real->TryStartMission(a);
    }
    // Tests whether a value is present, so a set 0 counts as an override.
    int visibleRewardCount() const override { return visible ? *visible : _real->visibleRewardCount(); }
    bool IsCurrentMission(const Hideout::Missions::MissionAssignment& a) const override {
        return _real->IsCurrentMission(a);
    }
    bool CanAssignPendingTeam(Hideout::Missions::MissionAssignment& a) const override {
        return _real->CanAssignPendingTeam(a);
    }
    bool CanSpend(std::span<const Economy::CurrencyItem> p) const override { return _real->CanSpend(p); }
    bool TrySpend(std::string_view s, std::string_view n, std::span<const Economy::CurrencyItem> p) override {
        return _real->TrySpend(s, n, p);
    }
    void Earn(std::string_view s, std::span<const Economy::CurrencyItem> items) override { _real->Earn(s, items); }

    bool refuseStart = false;
    std::optional<int> visible;
    std::optional<Economy::CurrencyItem> price;
    int starts = 0;

private:
    std::shared_ptr<IMissionDetailsServices> _real;
};

} // namespace Vellgate::UI::Menu::Missions::Testing
