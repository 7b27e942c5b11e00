// The effect contract: delays and timed stops on the effect's own clock,
// cancelled by a later Play or Stop or by the effect's destruction, and
// the composite and segmented kinds that drive other effects.
#include "VFXFixture.h"
#include "engine/scene/Object.h"
#include "rendering/CompositeVFX.h"
#include "rendering/SegmentedVFX.h"

#include <functional>

namespace Vellgate::Rendering::Testing {
namespace {

// Runs from OnPlay until OnStop, noting the clock at each.
class ProbeVFX : public VFX {
public:
    // The effect's own word on whether it still runs. After Finish it is false although OnStop was
    // never called.
    bool isEffectActive() const override { return _running; }
    void Finish() { _running = false; } // ends by itself, raising nothing

    // Borrowed, and needed before the first Play because both callbacks write through it. The
    // clock may stay empty, in which case 0 is noted.
    ProbeLog* log = nullptr;
    std::function<double()> clock;

protected:
    // Can run while the probe is already playing: a second Play restarts it, and the log counts
    // two plays with no stop between them.
    void OnPlay() override {
        _running = true;
        ++log->plays;
        log->playedAt.push_back(clock ? clock() : 0.0);
    }
    void OnStop() override {
        _running = false;
        ++log->stops;
        log->stoppedAt.push_back(clock ? clock() : 0.0);
    }

private:
    bool _running = false;
};

// Runs each test once per time mode with the other clock frozen, so an effect that counted on the
// wrong clock would never leave its delay or reach its timed stop.
class VFXContractTest : public VFXTest, public ::testing::WithParamInterface<TimeMode> {
protected:
    void SetUp() override {
        VFXTest::SetUp();
        // Follows the base set-up, which resets Time and would undo a time scale set earlier.
        CountOn(GetParam());
    }
    // Builds a probe in the mode under test. It keeps the log's address, so the log has to stay in
    // place for as long as the probe can play or stop.
    ProbeVFX* Probe(ProbeLog& log, float delay = 0.0f, Engine::SceneObject* parent = nullptr) {
        auto* probe = Object("Probe", parent)->AddComponent<ProbeVFX>();
        probe->_delay = delay;
        probe->_timeMode = GetParam();
        probe->log = &log;
        probe->clock = [this] { return Now(GetParam()); };
        return probe;
    }
};

// With frames of 0.25 seconds, three frames reach 0.75 and nothing has started; two more pass the
// delay of 1. The start and stop times may each be a frame off, but the gap between them has to be
// 2 exactly, as the duration is counted from the actual start and not from the call to Play.
TEST_P(VFXContractTest, ADelayedTimedPlayStartsAfterTheDelayAndStopsAfterTheDuration) {
    ProbeLog log;
    ProbeVFX* effect = Probe(log, 1.0f);
    int stopped = 0;
    auto subscription = effect->stopped().Subscribe([&] { ++stopped; });
    effect->Play(2.0f);
    EXPECT_TRUE(effect->isPlaying()) << "waiting to start counts as playing";
    EXPECT_FALSE(effect->isStopped());
    Seconds(0.75);
    EXPECT_EQ(log.plays, 0);
    Seconds(0.5);
    ASSERT_EQ(log.plays, 1);
    EXPECT_NEAR(log.playedAt[0], 1.0, Delta);
    Seconds(3.0);
    ASSERT_EQ(log.stops, 1);
    EXPECT_NEAR(log.stoppedAt[0], 3.0, Delta);
    EXPECT_NEAR(log.stoppedAt[0] - log.playedAt[0], 2.0, 1e-9) << "the duration counts from the start";
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(effect->isStopped());
}

TEST_P(VFXContractTest, StopDuringTheDelayStopsOnceAndStopWhenIdleDoesNothing) {
    ProbeLog log;
    ProbeVFX* effect = Probe(log, 1.0f);
    int stopped = 0;
    auto subscription = effect->stopped().Subscribe([&] { ++stopped; });

    effect->Stop();
    EXPECT_EQ(log.stops, 0) << "an idle effect ignores Stop";
    EXPECT_EQ(stopped, 0);
    EXPECT_TRUE(effect->isStopped());

    effect->Play(0.0f);
    Seconds(0.5);
    effect->Stop();
    // OnStop runs and the event is raised although OnPlay never did: cancelling a waiting effect
    // counts as a stop.
    EXPECT_EQ(log.stops, 1);
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(effect->isStopped());
    EXPECT_FALSE(effect->isPlaying());
    Seconds(2.0);
    EXPECT_EQ(log.plays, 0) << "the cancelled delay never starts the effect";

    effect->Play(0.0f);
    Seconds(1.5);
    // Finish clears just the probe's own flag. The Stop after it finds nothing active, so both
    // counts stay at 1.
    effect->Finish();
    effect->Stop();
    EXPECT_EQ(log.stops, 1) << "an effect that ended by itself is not stopped again";
    EXPECT_EQ(stopped, 1);
}

TEST_P(VFXContractTest, ALaterPlayCancelsTheEarlierTimedStop) {
    ProbeLog log;
    ProbeVFX* effect = Probe(log);
    effect->Play(5.0f);
    Seconds(2.0);
    effect->Play(0.0f);
    EXPECT_EQ(log.plays, 2) << "Play restarts a running effect";
    // Ends at 8 seconds, past the first play's stop at 5 and past 7, where a stop counted again
    // from the second play would fall.
    Seconds(6.0);
    EXPECT_EQ(log.stops, 0);
    EXPECT_TRUE(effect->isPlaying());
}

TEST_P(VFXContractTest, AnEffectDestroyedDuringItsDelayNeverFires) {
    ProbeLog log;
    ProbeVFX* effect = Probe(log, 1.0f);
    effect->Play(2.0f);
    Seconds(0.5);
    Engine::Object::Destroy(effect->sceneObject());
    // Runs to 4.5 seconds, beyond both the start due at 1 and the stop due at 3, so anything left
    // pending would show up in the log.
    Seconds(4.0);
    EXPECT_EQ(log.plays, 0);
    EXPECT_EQ(log.stops, 0);
}

TEST_P(VFXContractTest, SetActiveSkipsMissingEffects) {
    ProbeLog log;
    ProbeVFX* effect = Probe(log);
    VFX::SetActive(nullptr, true);
    VFX::SetActive(effect, true);
    EXPECT_EQ(log.plays, 1);
    VFX::SetActive(effect, false);
    EXPECT_EQ(log.stops, 1);
    Engine::Object::Destroy(effect->sceneObject());
    // A destroyed effect is treated like a null one from the moment Destroy returns; no frame is
    // run in between.
    VFX::SetActive(effect, true);
    EXPECT_EQ(log.plays, 1);
}

TEST_P(VFXContractTest, ACompositeEndsOnceWhenItsLastChildEnds) {
    Engine::SceneObject* root = Object("Composite");
    ProbeLog childLog;
    ProbeVFX* a = Probe(childLog, 0.0f, root);
    ProbeVFX* b = Probe(childLog, 0.0f, root);
    // Added after the children, which it collects from its object in child order.
    auto* composite = root->AddComponent<CompositeVFX>();
    ASSERT_EQ(composite->effects(), (std::vector<VFX*>{a, b}));
    int stopped = 0;
    auto subscription = composite->stopped().Subscribe([&] { ++stopped; });

    composite->Play(0.0f);
    // Both children write to one log, so its counts are sums: two plays for each play of the
    // composite, and four stops after the two rounds.
    EXPECT_EQ(childLog.plays, 2);
    a->Stop();
    EXPECT_EQ(stopped, 0) << "one child still plays";
    EXPECT_TRUE(composite->isPlaying());
    b->Stop();
    EXPECT_EQ(stopped, 1);
    EXPECT_TRUE(composite->isStopped());
    composite->Stop();
    EXPECT_EQ(stopped, 1);

    composite->Play(0.0f);
    // Stopping from outside also stops both children, yet their endings must not raise the
    // composite's event a second time.
    composite->Stop();
    EXPECT_EQ(stopped, 2) << "an outside stop raises it once too";
    EXPECT_EQ(childLog.stops, 4);
}

// Inherits the time mode and the probes. Its segments are reached by index: the first is the
// start, the last the end, and those between are loops.
class SegmentedTest : public VFXContractTest {
protected:
    // Children in order; their logs are logs[0..n).
    SegmentedVFX* Segmented(int children) {
        Engine::SceneObject* root = Object("Segmented");
        // Sized in full before a probe is made: each probe keeps a pointer into this vector, and
        // growing it later would leave those pointers dangling.
        logs.resize(static_cast<std::size_t>(children));
        for (int i = 0; i < children; ++i)
            segments.push_back(Probe(logs[static_cast<std::size_t>(i)], 0.0f, root));
        return root->AddComponent<SegmentedVFX>();
    }
    std::vector<ProbeLog> logs;
    std::vector<ProbeVFX*> segments;
};

// With no loops between them, the first segment's ending leads straight to the last. The effect
// already counts as stopped when the end segment starts, not when that segment finishes.
TEST_P(SegmentedTest, TwoSegmentsPlayTheStartThenTheEnd) {
    SegmentedVFX* effect = Segmented(2);
    int stopped = 0;
    auto subscription = effect->stopped().Subscribe([&] { ++stopped; });
    effect->Play(0.0f);
    EXPECT_EQ(logs[0].plays, 1);
    EXPECT_EQ(logs[1].plays, 0);
    segments[0]->Stop();
    EXPECT_EQ(logs[1].plays, 1) << "the sequence ran out by itself";
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(effect->state(), SegmentedVFX::PlayState::Stopped);
}

TEST_P(SegmentedTest, LoopsPlayInOrderAndAnOutsideStopNeverPlaysTheEnd) {
    // Segment 0 is the start, 1 and 2 are the loops and 3 is the end. PlayNextLoop moves from 1 to
    // 2; a loop that ends by itself moves on in the same way, and after 2 comes 3.
    SegmentedVFX* effect = Segmented(4);
    effect->Play(0.0f);
    segments[0]->Stop();
    EXPECT_EQ(effect->state(), SegmentedVFX::PlayState::Looping);
    EXPECT_EQ(logs[1].plays, 1);
    effect->PlayNextLoop();
    EXPECT_EQ(logs[2].plays, 1);
    effect->Stop();
    EXPECT_EQ(logs[3].plays, 0);
    EXPECT_FALSE(segments[2]->isPlaying());

    effect->Play(0.0f);
    segments[0]->Stop();
    segments[1]->Stop();
    segments[2]->Stop();
    EXPECT_EQ(logs[3].plays, 1) << "the last loop ending plays the end";
}

// The single segment is the start and is not played again as the end.
TEST_P(SegmentedTest, OneSegmentHasNothingAfterIt) {
    SegmentedVFX* effect = Segmented(1);
    effect->Play(0.0f);
    segments[0]->Stop();
    EXPECT_EQ(logs[0].plays, 1);
    EXPECT_TRUE(effect->isStopped());
}

const auto BothClocks = ::testing::Values(TimeMode::GameSeconds, TimeMode::ScaledSeconds);
// GoogleTest builds test names from this, so the results have to be distinct and free of spaces
// and punctuation.
std::string ClockName(const ::testing::TestParamInfo<TimeMode>& info) {
    return info.param == TimeMode::GameSeconds ? "GameSeconds" : "ScaledSeconds";
}
INSTANTIATE_TEST_SUITE_P(Clocks, VFXContractTest, BothClocks, ClockName);
// Needed besides the line above, because GoogleTest instantiates each suite separately; deriving
// from VFXContractTest does not carry its parameters over.
INSTANTIATE_TEST_SUITE_P(Clocks, SegmentedTest, BothClocks, ClockName);

} // namespace
} // namespace Vellgate::Rendering::Testing
