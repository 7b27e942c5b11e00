#pragma once
// The services a crew character calls, as journals: a wallet of one
// balance (the counts of a price are summed, whatever their kind), the
// meta multiplier's tokens, the two analytics, the assignment service
// over in-memory links, and a mission room of three levels boosting mission
// power by 0, 25 and 12.5 per cent. Install hands them to CharacterData and the
// mission power; the destructor takes them back.

#include "../hideout/AssignmentStandIns.h"
#include "../hideout/JournalStandIns.h"
#include "../hideout/RoomStandIns.h"
#include "CrewStandIn.h"
#include "crew/CharacterData.h"
#include "crew/ICrewAnalytics.h"
#include "crew/IScoreMultiplierTokens.h"
#include "hideout/AssigneeExtensions.h"
#include "hideout/MissionRoom.h"
#include "hideout/assignments/AssignmentService.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vellgate::Tests {

class JournalTokens final : public Crew::IScoreMultiplierTokens {
public:
    explicit JournalTokens(Journal& journal) : _journal(&journal) {}
    void AddScoreMultiplierTokens(int tokens) override { _journal->push_back("tokens " + std::to_string(tokens)); }

private:
    Journal* _journal;
};

class JournalCrewAnalytics final : public Crew::ICrewAnalytics {
public:
    explicit JournalCrewAnalytics(Journal& journal) : _journal(&journal) {}
    void LogCharacterUnlocked(std::string_view name) override { _journal->push_back("unlocked " + std::string(name)); }
    void LogCharacterChanged(std::string_view from, std::string_view to) override {
        _journal->push_back("changed " + std::string(from) + " " + std::string(to));
    }
    void LogCharacterLevelUp(std::string_view name, std::string_view evolution, int level) override {
        _journal->push_back("CharacterLevelUp CharacterName=" + std::string(name) +
                            " NewEvolution=" + std::string(evolution) + " NewLevel=" + std::to_string(level));
    }

private:
    Journal* _journal;
};

struct CrewServices {
    CrewServices() {
        Crew::CharacterData::InitializeType([this] { return wallet; }, [this] { return assignments; },
                                            [this] { return tokens; }, [this] { return crewAnalytics; },
                                            [this] { return snapshots; });
        Hideout::AssigneeExtensions::InitializeType([this] { return missionRoom; });
    }
    ~CrewServices() {
        Crew::CharacterData::ResetTypeForTests();
        Hideout::AssigneeExtensions::ResetTypeForTests();
    }
    // Links the assignee to a registered mission.
    void Assign(const std::string& assigneeId) { links->SetAssigned(assigneeId, mission.assignmentId(), 0); }

    Journal journal;
    std::shared_ptr<JournalWallet> wallet = std::make_shared<JournalWallet>(journal);
    std::shared_ptr<JournalTokens> tokens = std::make_shared<JournalTokens>(journal);
    std::shared_ptr<JournalCrewAnalytics> crewAnalytics = std::make_shared<JournalCrewAnalytics>(journal);
    std::shared_ptr<JournalSnapshots> snapshots = std::make_shared<JournalSnapshots>(journal);
    std::shared_ptr<MemoryAssignmentsSave> links = std::make_shared<MemoryAssignmentsSave>();
    NamedAssignment mission{"MissionA"};
    std::shared_ptr<Hideout::Assignments::AssignmentService> assignments = [this] {
        auto service =
            std::make_shared<Hideout::Assignments::AssignmentService>(links, std::vector<Hideout::IAssignee*>{});
        service->Register(&mission);
        return service;
    }();
    RoomKit rooms;
    Hideout::MissionRoomData& missionRoomData = [this]() -> Hideout::MissionRoomData& {
        auto& data = rooms.Data<Hideout::MissionRoomData>({{}, {}, {}});
        for (std::size_t level = 0; level < 3; ++level)
            data._upgrades[level]._powerBoost = std::array{0.0f, 25.0f, 12.5f}[level];
        return data;
    }();
    std::shared_ptr<Hideout::MissionRoom> missionRoom = rooms.Make<Hideout::MissionRoom>(missionRoomData);
};

} // namespace Vellgate::Tests
