// When each kind of yield and callback resumes, as (frame, phase).
#include "engine/loop/Console.h"
#include "engine/loop/FrameLoop.h"
#include "engine/loop/Time.h"
#include "engine/routines/Routine.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/routines/WaitForSeconds.h"
#include "engine/routines/WaitUntil.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Checks when a suspended routine or a behaviour callback runs, by stamping each event with the
// current frame and phase and comparing whole entries. Routines log through a Recorder that the
// fixture holds beside a fresh Runtime; a test starts them, runs a fixed number of frames and then
// reads the log. StartRoutine runs a body up to its first wait before any frame, so such events
// carry frame 0 and phase 0. The table covers one kind of wait per case; the later tests cover
// order between routines, delayed calls, behaviour callbacks and exceptions.
struct Entry {
    int frame;
    int phase;
    std::string event;
    bool operator==(const Entry&) const = default;
};

// gtest picks this up to print a failed comparison as, say, (1, 6, resumed) instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Entry& e) {
    return os << "(" << e.frame << ", " << e.phase << ", " << e.event << ")";
}

struct Recorder {
    std::vector<Entry> log;
    void Add(const std::string& event) {
        // Frame and phase are read at the moment of the call, so Add has to be called from the
        // very code whose timing is being checked.
        log.push_back({Time::frameCount(), FrameLoop::active()->currentPhase(), event});
    }
};

// Has no wait, so it runs to its end inside the step that starts it. The co_return is what makes
// the function a coroutine.
Routine Ends(Recorder& r) {
    r.Add("nested");
    co_return;
}

// Suspends once per requested frame: with frames = 2, started before frame 1, it logs in frame 2.
// The name is taken by value so that the coroutine keeps its own copy after the caller's temporary
// is gone.
Routine WaitsFrames(Recorder& r, int frames, std::string name) {
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    r.Add(name + " done");
}

class FrameOrderTest : public ::testing::Test {
protected:
    void SetUp() override { Console::setEcho(false); }
    Recorder rec; // outlives the runtime
    Runtime runtime;
};

struct YieldCase {
    const char* name;
    // A factory rather than a finished routine, because the coroutine needs the recorder of the
    // fixture running the case, which does not exist yet when the table is built.
    std::function<Routine(Recorder&)> make;
    Entry expected; // when "resumed" is logged
};

class YieldTable : public FrameOrderTest, public ::testing::WithParamInterface<YieldCase> {};

// Each case logs "resumed" right after its wait, so that one entry gives the frame and phase of
// the resume.
TEST_P(YieldTable, ResumesInExpectedFrameAndPhase) {
    const auto& c = GetParam();
    runtime.routines().StartRoutine(c.make(rec));
    // The latest expected resume is in frame 3; the spare frames would show a routine that resumed
    // twice.
    runtime.RunFrames(5);
    std::vector<Entry> resumed;
    // Nested routines log "nested" or "inner done" as well, and those entries are not part of the
    // expectation.
    for (auto& e : rec.log)
        if (e.event == "resumed") resumed.push_back(e);
    // Stops the test here on a wrong count, so the next line cannot index an empty vector.
    ASSERT_EQ(resumed.size(), 1u) << c.name;
    EXPECT_EQ(resumed[0], c.expected) << c.name;
}

// The generated test names use the case index, since gtest does not accept names with spaces such
// as those in the table.
INSTANTIATE_TEST_SUITE_P(Yields, YieldTable,
                         ::testing::Values(YieldCase{"null waits for next frame's routine phase",
                                                     [](Recorder& r) -> Routine {
                                                         co_yield nullptr;
                                                         r.Add("resumed");
                                                     },
                                                     {1, 6, "resumed"}},
                                           YieldCase{"NextFrame tag is the same",
                                                     [](Recorder& r) -> Routine {
                                                         co_yield Yield::NextFrame;
                                                         r.Add("resumed");
                                                     },
                                                     {1, 6, "resumed"}},
                                           YieldCase{"end of frame resumes in phase 12",
                                                     [](Recorder& r) -> Routine {
                                                         // Started before frame 1, so the first end of frame
                                                         // it can meet is that of frame 1, after the routine
                                                         // phase 6 has passed.
                                                         co_yield Yield::EndOfFrame;
                                                         r.Add("resumed");
                                                     },
                                                     {1, 12, "resumed"}},
                                           YieldCase{"nested routine that ends at once costs no frame",
                                                     [](Recorder& r) -> Routine {
                                                         // The nested body ends within the outer routine's
                                                         // first step, and the outer one goes on in that same
                                                         // step, still before any frame.
                                                         co_yield Ends(r);
                                                         r.Add("resumed");
                                                     },
                                                     {0, 0, "resumed"}},
                                           YieldCase{"nested routine waiting one frame",
                                                     [](Recorder& r) -> Routine {
                                                         // The inner routine ends in the routine pass of
                                                         // frame 1 and the outer one resumes in that pass, so
                                                         // returning from a nested routine adds no frame of
                                                         // its own.
                                                         co_yield WaitsFrames(r, 1, "inner");
                                                         r.Add("resumed");
                                                     },
                                                     {1, 6, "resumed"}},
                                           YieldCase{"custom wait asked once a frame",
                                                     [](Recorder& r) -> Routine {
                                                         // Elapsed time is about 0.033 s at frame 2 and 0.05
                                                         // s at frame 3, the first to reach 0.04 s.
                                                         co_yield WaitForSeconds(
                                                             0.04f); // 1/60 s frames: true at frame 3
                                                         r.Add("resumed");
                                                     },
                                                     {3, 6, "resumed"}},
                                           YieldCase{"wait for a routine that already ended",
                                                     [](Recorder& r) -> Routine {
                                                         // This routine has already ended when StartRoutine
                                                         // returns, so waiting on its handle does not suspend
                                                         // past the current step.
                                                         RoutineHandle h =
                                                             RoutineScheduler::active()->StartRoutine(Ends(r));
                                                         co_yield h;
                                                         r.Add("resumed");
                                                     },
                                                     {0, 0, "resumed"}},
                                           YieldCase{"wait for a routine started later resumes the pass after it ends",
                                                     [](Recorder& r) -> Routine {
                                                         // The child starts during the outer routine's first
                                                         // step and so comes after it in each pass. It ends
                                                         // in frame 2, when the outer one has already been
                                                         // asked in that pass, so the outer one resumes in
                                                         // frame 3.
                                                         RoutineHandle h = RoutineScheduler::active()->StartRoutine(
                                                             WaitsFrames(r, 2, "child"));
                                                         co_yield h;
                                                         r.Add("resumed");
                                                     },
                                                     {3, 6, "resumed"}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The mirror of the table's last case: the waiter was started second, so in frame 2 it is asked
// just after the first routine has ended.
TEST_F(FrameOrderTest, WaitingForAnEarlierRoutineResumesInTheSamePass) {
    RoutineHandle first = runtime.routines().StartRoutine(WaitsFrames(rec, 2, "first"));
    // The lambda captures nothing and takes its data as parameters, which are stored in the
    // coroutine. Captures would live in the temporary lambda, which is gone before the routine
    // resumes.
    runtime.routines().StartRoutine([](Recorder& r, RoutineHandle h) -> Routine {
        co_yield h;
        r.Add("resumed");
    }(rec, first));
    runtime.RunFrames(4);
    EXPECT_EQ(rec.log, (std::vector<Entry>{{2, 6, "first done"}, {2, 6, "resumed"}}));
}

// No frame is run, so the wait is still pending at the check and "after" must be absent.
TEST_F(FrameOrderTest, StartRoutineStepsAtOnceToTheFirstWait) {
    runtime.routines().StartRoutine([](Recorder& r) -> Routine {
        r.Add("body");
        co_yield nullptr;
        r.Add("after");
    }(rec));
    EXPECT_EQ(rec.log, (std::vector<Entry>{{0, 0, "body"}}));
}

TEST_F(FrameOrderTest, DelayedCallFiresAfterRoutinesOnScaledTime) {
    // Registered before the routine below yet expected after it: within phase 6, delayed calls
    // come after routines whatever the order of registration. At 1/60 s a frame, 0.03 s is reached
    // in frame 2 (0.033 s).
    runtime.routines().Invoke([&] { rec.Add("invoke"); }, 0.03f);
    runtime.routines().StartRoutine([](Recorder& r) -> Routine {
        for (;;) {
            co_yield nullptr;
            if (Time::frameCount() == 2) r.Add("routine");
        }
    }(rec));
    runtime.RunFrames(3);
    EXPECT_EQ(rec.log, (std::vector<Entry>{{2, 6, "routine"}, {2, 6, "invoke"}}));
}

// Frames are still counted at time scale zero, but the delay does not run down. After ten such
// frames the full 0.01 s is left, and one normal frame of 0.0167 s covers it, hence frame 11.
TEST_F(FrameOrderTest, DelayedCallStandsStillWhileTimeScaleIsZero) {
    Time::setTimeScale(0.0f);
    runtime.routines().Invoke([&] { rec.Add("invoke"); }, 0.01f);
    runtime.RunFrames(10);
    EXPECT_TRUE(rec.log.empty());
    Time::setTimeScale(1.0f);
    runtime.RunFrames(1);
    EXPECT_EQ(rec.log, (std::vector<Entry>{{11, 6, "invoke"}}));
}

// Behaviour callbacks and routines started from them.
class Probe : public Behaviour {
public:
    explicit Probe(Recorder* r) : rec(r) {}
    Recorder* rec;
    bool startRoutines = true;

protected:
    void Awake() override { rec->Add("Awake"); }
    void OnEnable() override { rec->Add("OnEnable"); }
    void Start() override { rec->Add("Start"); }
    // Limited to the first two frames to keep the log short.
    void FixedUpdate() override {
        if (Time::frameCount() <= 2) rec->Add("FixedUpdate");
    }
    void Update() override {
        if (Time::frameCount() != 1) return;
        rec->Add("Update");
        if (!startRoutines) return;
        // Update runs in phase 5, ahead of the routine phase of the same frame, yet a null wait
        // begun here skips that pass and resumes in phase 6 of frame 2.
        StartRoutine([](Recorder& r) -> Routine {
            co_yield nullptr;
            r.Add("started in Update, null");
        }(*rec));
        // Unlike the null wait, this one is met in the same frame, at phase 12 of frame 1.
        StartRoutine([](Recorder& r) -> Routine {
            co_yield Yield::EndOfFrame;
            r.Add("started in Update, end of frame");
        }(*rec));
    }
    void LateUpdate() override {
        if (Time::frameCount() == 1) rec->Add("LateUpdate");
    }
};

// Adding the component to an active object wakes and enables it at once, before any frame, while
// Start is put off to phase 5 of frame 1, just ahead of the first Update. Time adds up to 0.0167 s
// after frame 1 and 0.033 s after frame 2, which is when the 0.02 s step fits.
TEST_F(FrameOrderTest, BehaviourCallbacksRunInTheirPhases) {
    runtime.scenes().CreateObject("probe")->AddComponent<Probe>(&rec);
    runtime.RunFrames(2);
    // Frame 1 (1/60 s) holds no 0.02 s fixed step; frame 2 holds one.
    EXPECT_EQ(rec.log, (std::vector<Entry>{{0, 0, "Awake"},
                                           {0, 0, "OnEnable"},
                                           {1, 5, "Start"},
                                           {1, 5, "Update"},
                                           {1, 9, "LateUpdate"},
                                           {1, 12, "started in Update, end of frame"},
                                           {2, 3, "FixedUpdate"},
                                           {2, 6, "started in Update, null"}}));
}

TEST_F(FrameOrderTest, ExceptionInARoutineIsLoggedAndEndsOnlyThatRoutine) {
    std::vector<std::string> errors;
    auto sub = Console::messageReceived().Subscribe([&](const std::string& m, const std::string&, LogType t) {
        if (t == LogType::Exception) errors.push_back(m);
    });
    // Started ahead of the healthy routine, so the throw in frame 1 comes earlier in the pass and
    // would show if it cut the pass short.
    RoutineHandle bad = runtime.routines().StartRoutine([]() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("boom");
    }());
    runtime.routines().StartRoutine(WaitsFrames(rec, 2, "other"));
    // The scheduler has to turn the exception into a console message; it must not leave the frame
    // loop.
    EXPECT_NO_THROW(runtime.RunFrames(3));
    EXPECT_EQ(errors, std::vector<std::string>{"boom"});
    EXPECT_FALSE(bad.IsRunning());
    EXPECT_EQ(rec.log, (std::vector<Entry>{{2, 6, "other done"}}));
}

} // namespace
