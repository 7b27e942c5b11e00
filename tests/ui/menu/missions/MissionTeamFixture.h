#pragma once
// The mission team views over a real hideout in memory (the missions'
// kit: mission room with two mission slots, each mission of 30 minutes with
// a red and a blue slot and four rewards, the assignment service, the
// mission service and a wallet over a save game), with crew members of set power and colour, a
// hand-driven tween clock, and the views' services (texts read as their
// keys, a UI system that records what it was asked).

#include "../../../hideout/missions/MissionKit.h"
#include "../../presentation/assignees/AssigneeElementsFixture.h"
#include "crew/abilities/EffectiveAbility.h"
#include "crew/abilities/FasterMissionsAbility.h"
#include "crew/abilities/IAble.h"
#include "hideout/AssigneeExtensions.h"
#include "hideout/ColorAffinity.h"
#include "hideout/IColorAffinity.h"
#include "hideout/IMissionAssignee.h"
#include "hideout/assignments/IAssigneeTypeCriteria.h"
#include "onboarding/OnboardingSaveKey.h"
#include "ui/core/Popup.h"
#include "ui/core/View.h"
#include "ui/core/ViewServices.h"
#include "ui/menu/missions/MissionTeamCard.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <typeinfo>

namespace Vellgate::UI::Menu::Missions::Testing {

using Presentation::Testing::Journal;

class Member : public Hideout::IMissionAssignee, public Hideout::IColorAffinity, public Crew::Abilities::IAble {
public:
    Member(std::string id, int power, const Hideout::ColorAffinity* color)
        : _id(std::move(id)), _power(power), _color(color) {}
    const std::string& assigneeId() const override { return _id; }
    bool isUnlocked() const override { return unlocked; }
    bool isAssignable() const override { return unlocked && !(service && service->IsAssigned(_id)); }
    int stars() const override { return 1; }
    int maxStars() const override { return 5; }
    int missionPowerProvided() const override { return _power; }
    const Hideout::ColorAffinity* colorAffinity() const override { return _color; }
    const Crew::Abilities::EffectiveAbility* ability() const override { return effective.get(); }
    // An ability that makes missions faster by efficiency (its icon "Icons/Faster").
    void GiveFasterMissions(float efficiency) {
        faster._icon = "Icons/Faster";
        effective = std::make_unique<Crew::Abilities::EffectiveAbility>(&faster, efficiency);
    }

    bool unlocked = true;
    Hideout::Assignments::AssignmentService* service = nullptr;

private:
    std::string _id;
    int _power;
    const Hideout::ColorAffinity* _color;
    Crew::Abilities::FasterMissionsAbility faster;
    std::unique_ptr<Crew::Abilities::EffectiveAbility> effective;
};

// A robot stand-in: another concrete class, so the characters' rule does not see it.
class Robot final : public Member {
public:
    using Member::Member;
};

// The characters' rule: a group must leave at least one member of class
// Member free (robots are of another class).
class KeepOneFree final : public Hideout::Assignments::IAssigneeTypeCriteria {
public:
    explicit KeepOneFree(const std::deque<Member>& members) : _members(&members) {}
    bool CanAssign(Hideout::IAssignee&) override { return true; }
    bool CanAssign(std::span<Hideout::IAssignee* const> group) override {
        int free = 0;
        for (const Member& m : *_members)
            if (typeid(m) == typeid(Member) && m.isAssignable() &&
                std::find(group.begin(), group.end(), static_cast<const Hideout::IAssignee*>(&m)) == group.end())
                ++free;
        return free > 0;
    }

private:
    const std::deque<Member>* _members;
};

class MissionTeamFixture : public Presentation::Testing::AssigneeElementsFixture {
protected:
    MissionTeamFixture() {
        Hideout::AssigneeExtensions::InitializeType([this] { return kit.room; });
        Onboarding::OnboardingSaveKey::InitializeType(
            [this] { return std::static_pointer_cast<Persistence::Save::ISaveGame>(kit.saveGame); });
        kit.generator->_missionGenerators = {
            Tests::Missions::Entry("m", 1, 30, {{0, 10}, {10, 10}, {20, 10}, {40, 10}},
                                   {Hideout::Missions::SlotType::Red, Hideout::Missions::SlotType::Blue})};
        kit.Unlock();
        kit.assignees.clear();
        Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            auto& r = Engine::TypeRegistry::Default();
            if (&type == &r.Get<Core::IUISystem>()) return std::shared_ptr<Core::IUISystem>(&ui, [](auto*) {});
            if (&type == &r.Get<Localization::IStrings>())
                return std::shared_ptr<Localization::IStrings>(&strings, [](auto*) {});
            if (&type == &r.Get<Persistence::Save::ISaveGame>())
                return std::static_pointer_cast<Persistence::Save::ISaveGame>(kit.saveGame);
            throw std::runtime_error("no test service " + type.fullName());
        });
        yellow.displayName = "Yellow";
        yellow.icon = "Icons/Yellow";
        yellow.missionGlowColor = Engine::Color(1.0f, 0.9f, 0.0f, 1.0f);
        yellow.affinityColor = Engine::Color(0.9f, 0.8f, 0.0f, 1.0f);
        blue.displayName = "Blue";
        red.displayName = "Red";
    }
    ~MissionTeamFixture() override {
        MissionTeamCard::SetServices(nullptr, nullptr);
        MissionTeamCard::inventoryService = nullptr;
        Core::ViewServices::ResetForTests();
        Core::View::ResetServicesForTests();
        Core::Popup::ResetForTests();
        Hideout::AssigneeExtensions::ResetTypeForTests();
        Onboarding::OnboardingSaveKey::ResetTypeForTests();
    }

    Member& Add(std::string id, int power, const Hideout::ColorAffinity* color) {
        members.emplace_back(std::move(id), power, color);
        kit.assignees.push_back(&members.back());
        return members.back();
    }
    Robot& AddRobot(std::string id, int power, const Hideout::ColorAffinity* color) {
        robots.emplace_back(std::move(id), power, color);
        kit.assignees.push_back(&robots.back());
        return robots.back();
    }
    // The missions and the assignment service over the members added so far.
    void Build() {
        kit.Build();
        for (Member& m : members)
            m.service = kit.assignments.get();
        for (Robot& m : robots)
            m.service = kit.assignments.get();
    }

    Tests::Missions::MissionKit kit{{2, 2}, {3, 3}, false};
    Hideout::ColorAffinity yellow, blue, red;
    std::deque<Member> members;
    std::deque<Robot> robots;
};

} // namespace Vellgate::UI::Menu::Missions::Testing
