// The assignment service's lookups: a saved link counts only while its
// assignment is registered, a second assignment under a registered id is
// refused with an error, and the assignees are known by their ids. The
// checks, assigns and repairs with real characters are the crew's tests.

#include "hideout/assignments/AssignmentService.h"

#include "AssignmentStandIns.h"
#include "core/logging/Log.h"
#include "engine/base/Errors.h"
#include "hideout/IAssignee.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vellgate::Tests {
namespace {

using Assignee = StandInAssignee;

TEST(AssignmentServiceTest, ALinkCountsWhileItsAssignmentIsRegisteredAndADuplicateIdIsRefused) {
    std::vector<std::string> errors;
    Engine::Subscription logged = Core::Logging::Log::messageLogged().Subscribe(
        [&](Core::Logging::LogLevel level, const std::string&, std::string_view message) {
            if (level >= Core::Logging::LogLevel::Error) errors.emplace_back(message);
        });
    auto links = std::make_shared<MemoryAssignmentsSave>();
    Assignee aria("CharAria"), bo("CharBo");
    Hideout::Assignments::AssignmentService service(links, {&aria, &bo});
    NamedAssignment mission("MissionA"), twin("MissionA");

    Hideout::Assignments::IAssignment* found = &mission;
    EXPECT_FALSE(service.TryGetAssignment(aria, found));
    EXPECT_EQ(found, nullptr);
    links->SetAssigned("CharAria", "MissionA", 2);
    EXPECT_TRUE(service.IsAssigned("CharAria"));
    EXPECT_FALSE(service.TryGetAssignment(aria, found)) << "not registered yet";
    service.Register(&mission);
    service.Register(&mission); // the same object again: nothing
    EXPECT_TRUE(errors.empty());
    service.Register(&twin);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "Duplicate assignment for id 'MissionA', skipping registration of MissionA");
    EXPECT_TRUE(service.TryGetAssignment(aria, found));
    EXPECT_EQ(found, &mission) << "the first registration stays";
    EXPECT_FALSE(service.TryGetAssignment(bo, found));
    service.Deregister(&mission);
    EXPECT_FALSE(service.TryGetAssignment(aria, found));

    Hideout::IAssignee* assignee = nullptr;
    EXPECT_TRUE(service.TryGetAssignee("CharBo", assignee));
    EXPECT_EQ(assignee, &bo);
    EXPECT_FALSE(service.TryGetAssignee("Stranger", assignee));
    EXPECT_THROW(Hideout::Assignments::AssignmentService(nullptr, {}), Engine::ArgumentNullError);
}

} // namespace
} // namespace Vellgate::Tests
