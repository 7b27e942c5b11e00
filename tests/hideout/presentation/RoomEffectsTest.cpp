// A room state's visual effects: entering plays the undelayed effects at
// once and the delayed ones when their time comes on the state's tween
// sequence; leaving stops every effect and drops the starts still pending.

#include "engine/loop/HeadlessClock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "hideout/presentation/RoomEffectsStatePresentation.h"
#include "rendering/VFX.h"

#include <gtest/gtest.h>

#include <memory>

namespace Vellgate::Tests {
namespace {

// Remembers just whether it was last played or stopped; the play count and isPlaying that the test
// reads come from the base class.
class StandInEffect final : public Rendering::VFX {
public:
    bool isEffectActive() const override { return _active; }

protected:
    void OnPlay() override { _active = true; }
    void OnStop() override { _active = false; }

private:
    bool _active = false;
};

TEST(RoomEffectsTest, EnteringPlaysNowOrOnTheSequenceAndLeavingStopsAllAndDropsWhatIsPending) {
    Engine::Runtime runtime{std::make_unique<Engine::HeadlessClock>()};
    // The tweens are built on the runtime's loop, so RunFrames is what moves the enter sequence
    // forward.
    Engine::TweenManager tweens(&runtime.loop());
    Engine::SceneObject* model = Engine::SceneManager::active()->CreateObject("RoomModel");
    auto* now = model->AddComponent<StandInEffect>();
    auto* later = model->AddComponent<StandInEffect>();
    auto* presentation = model->AddComponent<Hideout::Presentation::RoomEffectsStatePresentation>();
    // The last pair of an entry sets its wait: zero starts at once, 0.5 waits. The entry without
    // an effect comes due at 0.2, so the sequence must get past it to reach the later one.
    presentation->_vfxCollection.vfx = {
        {now, {0.0f, 0.0f}, {0.0f, 0.0f}}, {nullptr, {0.0f, 0.0f}, {0.2f, 0.2f}}, {later, {0.0f, 0.0f}, {0.5f, 0.5f}}};

    presentation->OnEnteredState();
    EXPECT_EQ(now->playCount(), 1);
    EXPECT_EQ(later->playCount(), 0) << "waits for its time on the sequence";
    ASSERT_NE(presentation->_vfxCollection.enterSequence(), nullptr);
    runtime.RunFrames(40);
    EXPECT_EQ(later->playCount(), 1);

    // No frame runs between this entry and the leaving, so the later effect's second start is
    // still pending when the state is left.
    presentation->OnEnteredState();
    EXPECT_EQ(now->playCount(), 2);
    presentation->OnLeftState();
    EXPECT_FALSE(now->isPlaying());
    EXPECT_FALSE(later->isPlaying());
    EXPECT_EQ(presentation->_vfxCollection.enterSequence(), nullptr);
    // Forty frames were enough for the first delayed start, so a count that stays at 1 shows the
    // second was dropped, not merely late.
    runtime.RunFrames(40);
    EXPECT_EQ(later->playCount(), 1) << "the pending start was dropped";
}

} // namespace
} // namespace Vellgate::Tests
