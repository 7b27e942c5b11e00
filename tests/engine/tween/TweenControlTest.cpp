// What transitions rely on: the elapsed fraction, goto and rewind, complete
// against kill, per-target complete, the back ease's overshoot, and the
// scaled and unscaled clocks, each on a hand-driven manager.
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Easing.h"
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Drives tweens by hand through the manager's Update and checks the values written and the
// callbacks made after each control. FloatTo builds a linear float tween whose getter, setter and
// callbacks point into a Probe, so a test reads the probe for effects and the tween for its state.
// A table covers the controls of a single tween; separate tests cover sequences, scene object
// links and the back ease. Probes are captured by reference and must outlive the updates of their
// tween.
struct Probe {
    float value = 0.0f;
    int updates = 0;
    int completes = 0;
};

// With linear easing and a probe at 0, the expected value is simply end * elapsed / duration. A
// later SetEase replaces the linear one, which the back ease test relies on.
std::shared_ptr<Tween> FloatTo(TweenManager& m, Probe& p, float end, float duration) {
    auto t = m.To<float>([&p] { return p.value; }, [&p](float v) { p.value = v; }, end, duration);
    t->SetEase(Ease::Linear).OnUpdate([&p] { ++p.updates; }).OnComplete([&p] { ++p.completes; });
    return t;
}

// One row per control: what the tween reads and reports after it.
TEST(TweenControlTest, SemanticsTable) {
    struct Row {
        std::string name;
        // Runs on a fresh 0 -> 10 linear tween over 2 s.
        void (*act)(TweenManager&, Tween&);
        float value;
        // Measured within the current loop, and 1 after completion even when a backwards run ended
        // at value 0.
        float fraction;
        // Counts OnUpdate calls: one for a manager update that moves the tween, however many loops
        // it crosses, and one for Complete. Rewind and a goto short of the end add none.
        int updates;
        int completes;
        // Pausing or rewinding leaves a tween active; completing or killing it does not.
        bool active;
    };
    // A goto to 1.5 s gives 10 * 1.5 / 2 = 7.5. A goto to 5 s lies past the 2 s end, so it lands
    // on 10 and completes with both callbacks.
    const Row rows[] = {
        {"half way", [](TweenManager& m, Tween&) { m.Update(1.0f, 1.0f); }, 5.0f, 0.5f, 1, 0, true},
        {"fraction ignores loops",
         [](TweenManager& m, Tween& t) {
             // 2.5 s is one full loop of 2 s plus 0.5 s, so the fraction is 0.5 / 2 = 0.25 and not
             // 2.5 / 6.
             t.SetLoops(3);
             m.Update(2.5f, 2.5f);
         },
         2.5f, 0.25f, 1, 0, true},
        {"complete fires callbacks", [](TweenManager&, Tween& t) { t.Complete(); }, 10.0f, 1.0f, 1, 1, false},
        {"kill fires nothing",
         [](TweenManager& m, Tween& t) {
             m.Update(0.5f, 0.5f);
             t.Kill();
         },
         2.5f, 0.25f, 1, 0, false},
        {"goto moves without callbacks", [](TweenManager&, Tween& t) { t.Goto(1.5f); }, 7.5f, 0.75f, 0, 0, true},
        {"goto the end completes", [](TweenManager&, Tween& t) { t.Goto(5.0f); }, 10.0f, 1.0f, 1, 1, false},
        {"rewind goes to the start and pauses",
         [](TweenManager& m, Tween& t) {
             m.Update(1.0f, 1.0f);
             t.Rewind();
             // Rewind left the tween paused, so this second step neither moves it nor adds an
             // update.
             m.Update(1.0f, 1.0f);
         },
         0.0f, 0.0f, 1, 0, true},
        {"rewound then played replays",
         [](TweenManager& m, Tween& t) {
             m.Update(1.5f, 1.5f);
             t.Rewind();
             t.Play();
             m.Update(0.5f, 0.5f);
         },
         2.5f, 0.25f, 2, 0, true},
        {"per-target complete",
         [](TweenManager& m, Tween& t) {
             // The tween's own address serves as the target key here; the count returned by Kill
             // is the number of tweens it matched.
             t.SetTarget(&t);
             EXPECT_EQ(m.Kill(&t, true), 1);
         },
         10.0f, 1.0f, 1, 1, false},
        {"unscaled clock ignores the scaled delta",
         [](TweenManager& m, Tween& t) {
             t.SetIgnoreTimeScale(true);
             m.Update(0.0f, 0.5f);
         },
         2.5f, 0.25f, 1, 0, true},
        {"scaled clock ignores the unscaled delta", [](TweenManager& m, Tween&) { m.Update(0.5f, 2.0f); }, 2.5f, 0.25f,
         1, 0, true},
        {"paused at once never moves",
         [](TweenManager& m, Tween& t) {
             t.Pause();
             m.Update(1.0f, 1.0f);
         },
         0.0f, 0.0f, 0, 0, true},
        {"rewind brings its delay back",
         [](TweenManager& m, Tween& t) {
             t.SetDelay(1.0f);
             // 1 s of delay and 1 s of running: the value reaches 5 and one update is counted
             // before the rewind.
             m.Update(2.0f, 2.0f);
             t.Rewind();
             t.Play();
             m.Update(0.5f, 0.5f); // within the delay again
         },
         0.0f, 0.0f, 1, 0, true},
        {"backwards from half way",
         [](TweenManager& m, Tween& t) {
             m.Update(1.0f, 1.0f);
             t.PlayBackwards();
             m.Update(0.5f, 0.5f);
         },
         2.5f, 0.25f, 2, 0, true},
        {"backwards reaching the start completes",
         [](TweenManager& m, Tween& t) {
             m.Update(1.0f, 1.0f);
             t.PlayBackwards();
             // Only 1 s lies behind the tween, so the 1.5 s step stops at the start and completes
             // there.
             m.Update(1.5f, 1.5f);
         },
         0.0f, 1.0f, 2, 1, false},
        {"backwards before moving starts at the end",
         [](TweenManager& m, Tween& t) {
             t.Pause();
             // PlayBackwards also lifts the pause. Nothing has played yet, so it runs from the
             // end: 2 - 0.5 = 1.5 s, which is 7.5.
             t.PlayBackwards();
             m.Update(0.5f, 0.5f);
         },
         7.5f, 0.75f, 1, 0, true},
        {"complete of a backwards tween ends at the end",
         [](TweenManager& m, Tween& t) {
             t.PlayBackwards();
             m.Update(0.5f, 0.5f);
             // Complete goes to the end value whatever the direction, here from 7.5 back up to 10.
             t.Complete();
         },
         10.0f, 1.0f, 2, 1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A second live TweenManager throws, so this one has to leave scope at the end of each
        // row.
        TweenManager m;
        Probe p;
        auto t = FloatTo(m, p, 10.0f, 2.0f);
        row.act(m, *t);
        EXPECT_NEAR(p.value, row.value, 1e-4f);
        EXPECT_NEAR(t->elapsedPercentage(), row.fraction, 1e-4f);
        EXPECT_EQ(p.updates, row.updates);
        EXPECT_EQ(p.completes, row.completes);
        EXPECT_EQ(t->isActive(), row.active);
    }
}

TEST(TweenControlTest, SequencePlayedBackwardsReturnsItsPartsToTheirStart) {
    TweenManager m;
    Probe a, b;
    auto seq = m.CreateSequence();
    auto first = m.To<float>([&a] { return a.value; }, [&a](float v) { a.value = v; }, 4.0f, 1.0f);
    auto second = m.To<float>([&b] { return b.value; }, [&b](float v) { b.value = v; }, 2.0f, 1.0f);
    first->SetEase(Ease::Linear);
    second->SetEase(Ease::Linear);
    seq->Append(first).Append(second);
    // The first part has run its full second and the second part half of its own, giving 4 and 2 *
    // 0.5 = 1.
    m.Update(1.5f, 1.5f);
    EXPECT_NEAR(a.value, 4.0f, 1e-4f);
    EXPECT_NEAR(b.value, 1.0f, 1e-4f);
    seq->PlayBackwards();
    // Going back from 1.5 s to 0.5 s crosses the second part's start, so that part must be put
    // back to exactly 0 while the first is at 4 * 0.5 = 2.
    m.Update(1.0f, 1.0f); // timeline at 0.5 s
    EXPECT_NEAR(a.value, 2.0f, 1e-4f);
    EXPECT_NEAR(b.value, 0.0f, 1e-4f);
    m.Update(1.0f, 1.0f);
    EXPECT_NEAR(a.value, 0.0f, 1e-4f);
    EXPECT_TRUE(seq->isComplete());
}

TEST(TweenControlTest, ALinkedTweenDiesWithItsObject) {
    Runtime runtime;
    TweenManager m;
    Probe p;
    SceneObject* object = SceneObject::Create("Target");
    auto t = FloatTo(m, p, 10.0f, 2.0f);
    t->SetLink(object);
    m.Update(1.0f, 1.0f);
    Object::Destroy(object);
    // This manager was built without the runtime's loop, so the frame does not advance the tween;
    // it runs between the destroy and the next tween step.
    runtime.RunFrame();
    m.Update(0.5f, 0.5f);
    EXPECT_FALSE(t->isActive());
    EXPECT_FALSE(t->isComplete());
    // Still the value from 1 s. Had the tween survived its object, the last step would have
    // written 7.5.
    EXPECT_NEAR(p.value, 5.0f, 1e-4f);
    EXPECT_EQ(p.completes, 0);
}

TEST(TweenControlTest, BackEaseOutTakesItsOvershoot) {
    // Peak of back-out: larger overshoot, higher peak; both end at 1.
    float peakDefault = 0.0f, peakHigh = 0.0f, peakLow = 0.0f;
    // Samples the curve in steps of 0.01 to find each peak, since back-out rises above 1 before it
    // settles.
    for (int i = 0; i <= 100; ++i) {
        const float t = i / 100.0f;
        peakDefault = std::max(peakDefault, Easing::Evaluate(Ease::OutBack, t));
        peakHigh = std::max(peakHigh, Easing::Evaluate(Ease::OutBack, t, 3.0f));
        peakLow = std::max(peakLow, Easing::Evaluate(Ease::OutBack, t, 1.3f));
    }
    EXPECT_GT(peakHigh, peakDefault);
    EXPECT_LT(peakLow, peakDefault);
    EXPECT_GT(peakLow, 1.0f);
    EXPECT_EQ(Easing::Evaluate(Ease::OutBack, 1.0f, 1.3f), 1.0f);

    TweenManager m;
    Probe p;
    auto t = FloatTo(m, p, 1.0f, 1.0f);
    t->SetEase(Ease::OutBack, 1.3f);
    // The tween runs 0 to 1 over 1 s, so its value equals the eased fraction. This shows that
    // SetEase passes the overshoot on and does not fall back to the default.
    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(p.value, Easing::Evaluate(Ease::OutBack, 0.5f, 1.3f), 1e-5f);
}

TEST(TweenControlTest, RewoundSequenceReplaysItsPartsAndCallbacks) {
    TweenManager m;
    Probe a;
    std::vector<std::string> trace;
    auto seq = m.CreateSequence();
    auto part = m.To<float>([&a] { return a.value; }, [&a](float v) { a.value = v; }, 4.0f, 1.0f);
    part->SetEase(Ease::Linear);
    seq->Append(part).InsertCallback(0.5f, [&] { trace.push_back("mid"); });
    m.Update(0.75f, 0.75f);
    EXPECT_NEAR(a.value, 3.0f, 1e-4f);
    EXPECT_NEAR(seq->elapsedPercentage(), 0.75f, 1e-4f);

    seq->Rewind();
    // Checked before any update: Rewind itself writes the start value back through the setter.
    EXPECT_EQ(a.value, 0.0f);
    seq->Play();
    m.Update(0.75f, 0.75f);
    EXPECT_NEAR(a.value, 3.0f, 1e-4f);
    // The rewind also rearms the callback at 0.5 s, so the replay notes it a second time.
    EXPECT_EQ(trace, (std::vector<std::string>{"mid", "mid"}));

    seq->Goto(0.25f);
    EXPECT_NEAR(a.value, 1.0f, 1e-4f);
    seq->Complete();
    EXPECT_EQ(a.value, 4.0f);
    // Going back past 0.5 s with the goto and forward over it with Complete may together add just
    // one note.
    EXPECT_EQ(trace.size(), 3u);
}

} // namespace
