// The milestone manager's feedback-animator provider: the remembered one's
// animator, forgotten only by the provider itself.
#include "MilestoneFixture.h"
#include "ui/run/IMilestoneFeedbackAnimator.h"
#include "ui/run/IMilestoneFeedbackAnimatorProvider.h"

namespace MilestoneTest {
namespace {

// Does nothing at all; the test only compares its address.
struct NoAnimation final : UI::Run::IMilestoneFeedbackAnimator {
    void Start(UI::Core::MilestoneIngameFeedbackReferences&, const UI::Run::IMilestoneFeedbackSettings&,
               std::function<void()>) override {}
    void Stop() override {}
    void Pause() override {}
    void Resume() override {}
};

// Each Hud hands out its own animator, so the pointer that comes back tells which provider the
// manager asked.
struct Hud final : UI::Run::IMilestoneFeedbackAnimatorProvider {
    UI::Run::IMilestoneFeedbackAnimator* milestoneFeedbackAnimator() override { return &animator; }
    NoAnimation animator;
};

class MilestoneFeedbackProviderTest : public MilestoneFixture {};

TEST_F(MilestoneFeedbackProviderTest, TheRememberedProvidersAnimatorUntilThatProviderLeaves) {
    Make();
    Hud first, second;
    EXPECT_EQ(manager->GetFeedbackAnimator(), nullptr);
    manager->SetFeedbackAnimatorProvider(&first);
    EXPECT_EQ(manager->GetFeedbackAnimator(), &first.animator);
    // The second provider takes over before the first has left, as when one HUD replaces another;
    // the late removal of the first must not clear the second.
    manager->SetFeedbackAnimatorProvider(&second);
    manager->RemoveFeedbackAnimatorProvider(&first);
    EXPECT_EQ(manager->GetFeedbackAnimator(), &second.animator) << "only the remembered one forgets it";
    // Leaves the manager without a provider before both local Huds go out of scope, as the manager
    // lives on in the fixture.
    manager->RemoveFeedbackAnimatorProvider(&second);
    EXPECT_EQ(manager->GetFeedbackAnimator(), nullptr);
}

} // namespace
} // namespace MilestoneTest
