// The evolution stats flow's timeline: the panel starts on the old stats,
// shows the new ones at 1.0 s and again at 3.2 s (after the stats group's
// fade and grow), taps count from 3.7 s and the tap text is fully shown at
// 4.4 s; a payload without both snapshots logs and ends at once.

#include "ui/presentation/assignees/AssigneeEvolutionStatsFlow.h"

#include "AssigneeElementsFixture.h"
#include "crew/IAssigneeStats.h"
#include "engine/routines/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/core/ViewServices.h"
#include "ui/presentation/assignees/AssigneeStatsModule.h"

namespace Vellgate::UI::Presentation::Testing {
namespace {

// Runs the flow on a hand-advanced clock and checks what is on screen shortly before and after
// each scheduled moment. Two snapshots stand for the assignee before and after evolving, and the
// module's name label tells which one was written last. The fixture installs the service source
// and wires the flow's labels and groups, since the stats module reads its texts through those
// services. A test then calls Init, DoStart and moves the clock, in that order; the incomplete
// payload is instead stepped by hand through Flow.
class Snapshot final : public Crew::IAssigneeStats {
public:
    explicit Snapshot(std::string name) : name(std::move(name)) {}
    const std::string& id() const override { return name; }
    bool isUnlocked() const override { return true; }
    int level() const override { return 10; }
    bool hasNextLevel() const override { return true; }
    int maxLevel() const override { return 20; }
    int stars() const override { return 1; }
    int maxStars() const override { return 3; }
    bool canLevelUp() const override { return false; }
    Hideout::Assignments::IAssignment* currentAssignment() const override { return nullptr; }
    const std::string& displayName() const override { return name; }
    const Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }

    // Public so that a test can rename a snapshot the flow already holds; a second write of the
    // same snapshot then becomes visible.
    std::string name;
};

class AssigneeEvolutionStatsFlowTest : public AssigneeElementsFixture {
protected:
    AssigneeEvolutionStatsFlowTest() {
        // The stats panel reads its texts from the views' services.
        Core::ViewServices::SetSource([this](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
            // The type is compared by address, which relies on the registry handing out one
            // TypeInfo per type. The deleter does nothing because the fixture owns strings.
            if (&type == &Engine::TypeRegistry::Default().Get<Localization::IStrings>())
                return std::shared_ptr<Localization::IStrings>(&strings, [](Localization::IStrings*) {});
            // A request for another service throws, so a new dependency of the panel shows up here
            // by name.
            throw std::runtime_error("no test service " + type.fullName());
        });
        Engine::SceneObject* root = Object("Flow");
        flow = root->AddComponent<AssigneeEvolutionStatsFlow>();
        flow->_headlineText = LabelUnder("Headline", root->transform());
        flow->_tapToContinueText = LabelUnder("Tap", root->transform());
        Engine::SceneObject* group = Object("Stats", root->transform());
        flow->_statsGroup = group->AddComponent<Engine::CanvasGroup>();
        flow->_assigneeStatsModule = group->AddComponent<AssigneeStatsModule>();
        flow->_assigneeStatsModule->_characterNameText = LabelUnder("Name", group->transform());
        flow->_tapToContinueGroup = Object("Hint", root->transform())->AddComponent<Engine::CanvasGroup>();
    }
    // The source captures this and is held statically, so it has to go before the fixture does.
    ~AssigneeEvolutionStatsFlowTest() override { Core::ViewServices::ResetForTests(); }
    std::string Shown() const { return flow->_assigneeStatsModule->_characterNameText->text(); }
    // Advances to the time t after the start.
    void At(float t) {
        // Advance takes a step, while the tests name absolute times: At(1.05f) after At(0.95f)
        // advances by 0.10 s. Times must therefore be given in rising order.
        Advance(t - now);
        now = t;
    }

    AssigneeEvolutionStatsFlow* flow = nullptr;
    std::shared_ptr<Snapshot> before = std::make_shared<Snapshot>("Before");
    std::shared_ptr<Snapshot> after = std::make_shared<Snapshot>("After");
    float now = 0.0f;
};

TEST_F(AssigneeEvolutionStatsFlowTest, TheUpgradeShowsAtOneAndThreePointTwoSecondsAndTapsCountFromThreePointSeven) {
    flow->Init(std::make_shared<Onboarding::AssigneeEvolutionPresentationObject>(before, after));
    EXPECT_EQ(flow->_headlineText->text(), "CelebrationAssigneeEvolved");
    EXPECT_EQ(flow->_tapToContinueText->text(), "CelebrationModuleTapToContinue");
    EXPECT_EQ(Shown(), "Before") << "the old stats first";
    flow->DoStart();
    // DoStart leaves the group transparent and at 0.7 of its size, the state from which it later
    // fades and grows.
    EXPECT_EQ(flow->_statsGroup->alpha(), 0.0f);
    EXPECT_FLOAT_EQ(flow->_statsGroup->transform()->localScale().x, 0.7f);
    At(0.95f);
    EXPECT_EQ(Shown(), "Before");
    At(1.05f);
    EXPECT_EQ(Shown(), "After") << "the upgrade at 1.0 s";
    // The label keeps the old text until the module reads the name again. "After" at 3.15 s and
    // "After again" at 3.25 s therefore prove a second write in between.
    after->name = "After again";
    At(2.45f);
    EXPECT_EQ(flow->_statsGroup->alpha(), 0.0f) << "the group waits for 2.5 s";
    At(3.15f);
    EXPECT_EQ(Shown(), "After");
    // The early tap is dropped, not stored: canTap turning true later does not revive it, and a
    // fresh tap is needed at the end.
    flow->Tapped();
    EXPECT_FALSE(flow->isTapped()) << "a tap before 3.7 s is lost";
    At(3.25f);
    EXPECT_EQ(Shown(), "After again") << "shown again at 3.2 s";
    EXPECT_FLOAT_EQ(flow->_statsGroup->alpha(), 1.0f);
    At(3.65f);
    EXPECT_FALSE(flow->canTap());
    At(3.75f);
    EXPECT_TRUE(flow->canTap());
    At(4.35f);
    EXPECT_LT(flow->_tapToContinueGroup->alpha(), 1.0f);
    At(4.45f);
    EXPECT_FLOAT_EQ(flow->_tapToContinueGroup->alpha(), 1.0f) << "the tap text by 4.4 s";
    flow->Tapped();
    EXPECT_TRUE(flow->isTapped());
    flow->DoEnd();
}

TEST_F(AssigneeEvolutionStatsFlowTest, APayloadWithoutBothSnapshotsLogsAndEndsAtOnce) {
    flow->Init(std::make_shared<Onboarding::AssigneeEvolutionPresentationObject>(before, nullptr));
    // An ASSERT, because the next line reads journal[0].
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_NE(journal[0].find("error [Celebration]"), std::string::npos) << journal[0];
    flow->DoStart();
    // The routine is stepped by hand: false from the first MoveNext means that it finishes without
    // a single wait.
    Engine::Routine routine = flow->Flow();
    EXPECT_FALSE(routine.MoveNext()) << "ends at once";
}

} // namespace
} // namespace Vellgate::UI::Presentation::Testing
