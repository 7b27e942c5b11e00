// Sequences: placement of parts on the timeline, completion and misuse.
#include "engine/base/Errors.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// Drives sequences by hand: tweens go in as parts, Update moves the clock by a chosen step, and
// the floats and the log show what has run. The floats belong to the fixture because the tweens
// write to them by reference. Callbacks append to the log, so it records their order as well.
class SequenceTest : public ::testing::Test {
protected:
    // The ease is linear so that values follow the elapsed share of the duration and can be worked
    // out in the head.
    std::shared_ptr<Tween> Linear(float& value, float end, float duration) {
        auto t = tweens.To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    TweenManager tweens;
    float a = 0.0f, b = 0.0f, c = 0.0f;
    std::string log;
};

TEST_F(SequenceTest, PartsRunWhereTheyArePlaced) {
    auto seq = tweens.CreateSequence();
    // On the timeline a runs 0 to 1, the pause lasts until 1.5, b runs 1.5 to 2.5, and c joins b's
    // start and ends at 2. "q" falls at 0.25 and "end" at 2.5.
    seq->Append(Linear(a, 1.0f, 1.0f))
        .AppendInterval(0.5f)
        .Append(Linear(b, 2.0f, 1.0f))
        .Join(Linear(c, 4.0f, 0.5f))
        .InsertCallback(0.25f, [&] { log += "q"; })
        .AppendCallback([&] { log += "end"; });
    seq->OnComplete([&] { log += "!"; });
    EXPECT_FLOAT_EQ(seq->duration(), 2.5f);
    // The parts no longer count by themselves; the sequence is the one active tween.
    EXPECT_EQ(tweens.activeCount(), 1);

    tweens.Update(0.5f, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_FLOAT_EQ(b, 0.0f);
    EXPECT_EQ(log, "q");
    tweens.Update(1.25f, 1.25f); // 1.75: a done, b and c a quarter and a half in
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 0.5f);
    EXPECT_FLOAT_EQ(c, 2.0f);
    tweens.Update(5.0f, 5.0f);
    EXPECT_FLOAT_EQ(b, 2.0f);
    EXPECT_FLOAT_EQ(c, 4.0f);
    EXPECT_EQ(log, "qend!");
    EXPECT_TRUE(seq->isComplete());
}

TEST_F(SequenceTest, CompletingFinishesEveryPartOnce) {
    int completed = 0;
    auto seq = tweens.CreateSequence();
    auto first = Linear(a, 1.0f, 1.0f);
    first->OnComplete([&] { ++completed; });
    seq->Append(first).Append(Linear(b, 3.0f, 2.0f)).AppendCallback([&] { ++completed; });
    seq->SetLoops(3); // ignored: a sequence plays once
    tweens.Update(0.5f, 0.5f);
    seq->Complete();
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 3.0f);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(seq->loops(), 1);
    // Parts belong to the sequence, not to target kills.
    EXPECT_EQ(tweens.KillAll(), 0);
}

TEST_F(SequenceTest, RejectsPartsItCannotPlay) {
    auto running = Linear(b, 1.0f, 1.0f);
    // This update starts the tween, which is what bars it from a sequence.
    tweens.Update(0.1f, 0.1f);
    auto seq = tweens.CreateSequence();
    EXPECT_THROW(seq->Append(running), InvalidOperationError);
    EXPECT_THROW(seq->Append(nullptr), ArgumentNullError);
    auto forever = Linear(a, 1.0f, 1.0f);
    forever->SetLoops(-1);
    EXPECT_THROW(seq->Append(forever), InvalidOperationError);
    auto fresh = Linear(c, 1.0f, 1.0f);
    seq->Append(fresh);
    EXPECT_THROW(tweens.CreateSequence()->Append(fresh), InvalidOperationError);
    EXPECT_THROW(seq->AppendInterval(-1.0f), ArgumentOutOfRangeError);
    // Once the sequence itself has begun to play, its timeline is closed to new parts.
    tweens.Update(0.1f, 0.1f);
    EXPECT_THROW(seq->AppendCallback([] {}), InvalidOperationError);
}

} // namespace
