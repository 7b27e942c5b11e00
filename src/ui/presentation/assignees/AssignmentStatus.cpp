/*
 * Works out a snapshot of an assignment by testing its concrete type, with the clock passed in so
 * that the result depends on nothing global.
 */
#include "ui/presentation/assignees/AssignmentStatus.h"

#include "hideout/ResearchAssignment.h"
#include "hideout/missions/MissionAssignment.h"
#include "hideout/upgrades/IVaultService.h"
#include "online/IDateTimeProvider.h"

namespace Vellgate::UI::Presentation {

AssignmentStatus AssignmentStatus::Of(Hideout::Assignments::IAssignment* assignment,
                                      const Online::IDateTimeProvider& clock) {
    AssignmentStatus status;
    // A null assignment fails each cast and comes out as the default status.
    if (auto* mission = dynamic_cast<Hideout::Missions::MissionAssignment*>(assignment)) {
        status.type = AssignmentType::Mission;
        status.mission = mission;
        const Engine::TimeSpan remaining = mission->timeRemaining();
        status.completed = remaining <= Engine::TimeSpan::Zero;
        // With 20 minutes left at 14:00 local time, the end is 14:20; a completed assignment keeps
        // an empty end.
        if (!status.completed) status.end = clock.now() + remaining;
    } else if (auto* research = dynamic_cast<Hideout::ResearchAssignment*>(assignment); research && research->state()) {
        status.type = AssignmentType::Research;
        // Compared in UTC, so the device's time zone cannot shift completion.
        const Engine::DateTime end = research->state()->endTime().ToUniversalTime();
        status.completed = end <= clock.utcNow();
        // The countdowns measure against the clock's local now.
        if (!status.completed) status.end = end.ToLocalTime();
    } else if (dynamic_cast<Hideout::Upgrades::IVaultService*>(assignment)) {
        status.type = AssignmentType::Hacking;
    }
    return status;
}

} // namespace Vellgate::UI::Presentation
