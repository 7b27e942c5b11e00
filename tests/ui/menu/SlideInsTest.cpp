// The menu's slide-ins through the UI system's queue: queued by name, each
// kind's texts, the piggy bank's widths, a payload slide-in queued without
// its payload, the piggy bank's hold on the layer cameras over a run, and
// the talent points' tiers and count-up.
#include "../core/UIFixture.h"
#include "crew/ITalentService.h"
#include "crew/RobotParameters.h"
#include "crew/TalentTier.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseTransition.h"
#include "ui/core/SlideInResources.h"
#include "ui/core/UIResources.h"
#include "ui/core/UISlider.h"
#include "ui/menu/MessageSlideIn.h"
#include "ui/menu/PiggyBankNoticeSlideIn.h"
#include "ui/menu/PurchaseFailedSlidein.h"
#include "ui/menu/RobotAddedSlideIn.h"
#include "ui/menu/SlideInRegistry.h"
#include "ui/menu/TalentPointSlideIn.h"
#include "ui/run/IIngameScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu {
namespace {

using Limits = TalentPointSlideIn::PointLimits;

// Common ground for the slide-in tests: known strings, one parent element for the views, and
// helpers that build a view with only the parts a test needs. Views and labels are components of
// scene objects, so the pointers and references handed out here do not own them.
class SlideInsTest : public Core::Testing::UIFixture {
protected:
    SlideInsTest() {
        // The assignment replaces the whole string table, so these five keys are the ones a
        // slide-in can find. A text expected below is either one of these values, a value with its
        // placeholder filled in, or a text passed in the payload.
        strings->texts = {{"PiggyBankFull", "full"},
                          {"PiggyBankReadyToOpen", "ready"},
                          {"PurchaseFailed", "failed"},
                          {"PurchaseTryAgain", "again"},
                          {"RobotSlideInDescription", "{0} joined"}};
        layer = &Element("SlideIns", false);
    }

    Engine::Label* AddLabel(Engine::RectTransform& parent, const std::string& name) {
        return Element(name, false, &parent).sceneObject()->AddComponent<Engine::Label>();
    }
    // A view of the kind under the slide-in layer, hidden until shown.
    template <class T>
    T& Make(const std::string& name) {
        // The transition is set before the view can be queued, and the object is then switched off
        // so that a test sees it become active only through being shown. A test that needs the
        // view to stay up replaces _transition afterwards.
        auto& e = Element(name, true, layer);
        auto* view = e.sceneObject()->AddComponent<T>();
        view->_transition = &instant;
        e.sceneObject()->SetActive(false);
        return *view;
    }

    Engine::RectTransform* layer = nullptr;
};

// Each view is queued directly through its own Enqueue, and its labels are read straight
// afterwards without running a frame. That works because the queue is not blocked and the instant
// transition leaves nothing to wait for.
TEST_F(SlideInsTest, EachKindShowsItsTextsAndThePiggyBankItsWidth) {
    auto& message = Make<MessageSlideIn>("Message");
    message._titleLabel = AddLabel(*Engine::RectTransform::Of(message.sceneObject()), "Title");
    message._subTitleLabel = AddLabel(*Engine::RectTransform::Of(message.sceneObject()), "Sub");
    message.Enqueue({"<b>Pack</b>", "Restored"});
    EXPECT_EQ(message._titleLabel->text(), "<b>Pack</b>") << "ready texts shown unchanged";
    EXPECT_EQ(message._subTitleLabel->text(), "Restored");

    auto& failed = Make<PurchaseFailedSlidein>("Failed");
    failed._titleLabel = AddLabel(*Engine::RectTransform::Of(failed.sceneObject()), "Title");
    failed._subTitleLabel = AddLabel(*Engine::RectTransform::Of(failed.sceneObject()), "Sub");
    failed.Enqueue();
    EXPECT_EQ(failed._titleLabel->text(), "failed");
    EXPECT_EQ(failed._subTitleLabel->text(), "again");

    // The payload carries the address of this local, so it has to live until the slide-in has read
    // the name. The format "{0} joined" with "Bolt" gives "Bolt joined".
    Crew::RobotParameters robot;
    robot._displayName = "Bolt";
    auto& added = Make<RobotAddedSlideIn>("Robot");
    added._robotNameLabel = AddLabel(*Engine::RectTransform::Of(added.sceneObject()), "Name");
    added.Enqueue({&robot});
    EXPECT_EQ(added._robotNameLabel->text(), "Bolt joined");

    auto& piggy = Make<PiggyBankNoticeSlideIn>("Piggy");
    piggy._description = AddLabel(*Engine::RectTransform::Of(piggy.sceneObject()), "Description");
    auto* rect = Engine::RectTransform::Of(piggy.sceneObject());
    struct Row {
        bool isFull;
        float width;
        const char* text;
    };
    // Both rows go through the same view, the wide one first. A view that only set the width for a
    // full bank would still read 500 in the second row, where 400 is expected.
    for (const Row& row : {Row{true, 500.0f, "full"}, Row{false, 400.0f, "ready"}}) {
        SCOPED_TRACE(row.text);
        piggy.Enqueue({row.isFull});
        EXPECT_EQ(rect->sizeDelta().x, row.width);
        EXPECT_EQ(piggy._description->text(), row.text);
    }
}

#if !defined(VG_DEVELOPMENT_BUILD)
// The names passed to the registry must match the names given to Bind, since that is how a queued
// string leads to a view. The resource objects are locals passed by address, so they are declared
// ahead of the queue's work and last for the whole test.
TEST_F(SlideInsTest, ByNameTheQueueShowsEachInTurnAndSkipsAPayloadSlideInWithoutItsPayload) {
    Core::SlideInResources resources;
    resources.SetTemplateCache(slideInCache);
    auto& message = Make<MessageSlideIn>("Message");
    message._titleLabel = AddLabel(*Engine::RectTransform::Of(message.sceneObject()), "Title");
    auto& piggy = Make<PiggyBankNoticeSlideIn>("Piggy");
    resources._messageSlideInTemplate = &message;
    resources._piggyBankNoticeSlideIn = &piggy;
    resources.Bind<MessageSlideIn>("messageSlideIn");
    resources.Bind<PiggyBankNoticeSlideIn>("piggyBankNoticeSlideIn");
    Core::UIResources uiResources;
    uiResources.slideIns = &resources;
    ui->Init(&uiResources, nullptr);

    // Held while blocked, then shown in turn with their own payloads.
    ui->SetSlideInBlocked(true);
    SlideInRegistry registry;
    registry.Enqueue("messageSlideIn", MessageSlideInPayload{"first", ""});
    // This entry has no payload and the next has no bound view. Both sit between the two messages
    // on purpose: if the queue stopped at either of them, the title would still read "first" and
    // the last message would never appear.
    registry.Enqueue("piggyBankNoticeSlideIn");
    registry.Enqueue("noSuchSlideIn");
    registry.Enqueue("messageSlideIn", MessageSlideInPayload{"second", ""});
    // The view is looked up through its binding instead of reusing the local message, because the
    // object that gets shown is the one the binding yields, which need not be the template itself.
    auto* shown = resources.TryGetBound("messageSlideIn");
    ASSERT_NE(shown, nullptr);
    auto* view = dynamic_cast<MessageSlideIn*>(shown);
    // A missing label counts as nothing shown too, so the check holds whether or not the view has
    // its title label at this point.
    EXPECT_TRUE(view->_titleLabel == nullptr || view->_titleLabel->text().empty()) << "nothing shown while blocked";
    ui->SetSlideInBlocked(false);
    runtime.RunFrame();
    EXPECT_EQ(view->_titleLabel->text(), "second")
        << "on the first frame after unblocking, instantly one after the other, the skipped ones between";
    EXPECT_FALSE(ui->showingSlideIns()) << "the queue did not stall";
    // The registry's list records each requested name in order. It keeps the names that could not
    // be shown, and showing a slide-in does not remove its name.
    EXPECT_EQ(registry.queued(),
              (std::deque<std::string>{"messageSlideIn", "piggyBankNoticeSlideIn", "noSuchSlideIn", "messageSlideIn"}));
}
#endif

TEST(TalentPointLimits, FromTheTierAtOrBelowTheOldAmountThroughThePassedOnesToTheNext) {
    const std::vector<int> tiers{10, 20, 40};
    struct Row {
        std::vector<int> tiers;
        int from, to;
        Limits expected;
    };
    // Expected values read as lower bound, thresholds passed, upper bound. The lower bound is the
    // highest tier not above the old amount, or 0. Passed tiers lie above the old amount and up to
    // the new one. The upper bound is the first tier at or above the new amount, else the last
    // tier passed, else 0. For 5 to 35 that gives 0, then 10 and 20, then 40. For 35 to 45 no tier
    // reaches 45, so the passed 40 serves as the upper bound.
    const std::vector<Row> rows{
        {tiers, 5, 35, {0, {10, 20}, 40}},
        {tiers, 12, 18, {10, {}, 20}},
        {tiers, 12, 20, {10, {20}, 20}}, // the new amount on a threshold
        {tiers, 10, 15, {10, {}, 20}},   // the old amount on a threshold
        {tiers, 40, 45, {40, {}, 0}},    // beyond the last one
        {tiers, 35, 45, {20, {40}, 40}}, // past the last one
        {{}, 3, 5, {0, {}, 0}},          // no tiers
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
        EXPECT_EQ(TalentPointSlideIn::FindPointLimits(row.tiers, row.from, row.to), row.expected);
    }
}

// Supplies tier thresholds and nothing else: the point total stays 0, setting it has no effect,
// and the change event is never published. The amounts a count runs between therefore come from
// the payload.
class TiersStandIn final : public Crew::ITalentService {
public:
    explicit TiersStandIn(std::vector<int> thresholds) {
        for (int t : thresholds) {
            tiers.emplace_back();
            tiers.back()._pointsToUnlock = t;
        }
    }
    const TalentsById& talentsById() const override { return _talents; }
    const PerksById& perksById() const override { return _perks; }
    int numberOfTalentTiers() const override { return static_cast<int>(tiers.size()); }
    int talentPoints() const override { return 0; }
    void setTalentPoints(int) override {}
    Engine::EventView<const ITalentService&> talentPointsChanged() override { return _changed.view(); }
    // Indexes start at 0, and at() throws for one past the last tier, so a wrong index ends the
    // test with an exception instead of reading stray memory.
    const Crew::TalentTier& GetTalentTier(int index) const override { return tiers.at(index); }

    std::vector<Crew::TalentTier> tiers;

private:
    TalentsById _talents;
    PerksById _perks;
    Engine::Event<const ITalentService&> _changed;
};

// Shows a view and keeps it shown until Release, then hides it at once
// (finished, then ready).
class HeldTransition final : public Core::BaseTransition {
public:
    bool Validate(Engine::RectTransform&) override { return true; }
    void Animate(Engine::RectTransform& rect, std::function<void()> ready, std::function<void()> finished,
                 bool forward) override {
        // Showing only stores the ready callback. The finished callback of this call is dropped
        // and the object is not activated here, so the caller has to have done that.
        if (forward) {
            _ready = std::move(ready);
            return;
        }
        // The object is switched off before either callback runs, so both already find the view
        // hidden.
        rect.sceneObject()->SetActive(false);
        if (finished) finished();
        if (ready) ready();
    }
    void SkipTransition(Engine::RectTransform&) override {}
    void GoToStart(Engine::RectTransform&) override {}
    void GoToEnd(Engine::RectTransform&) override {}
    void Release() {
        // The callback is moved out before it is called, so one that leads to another forward
        // Animate can store a new callback without destroying the one still running. If nothing
        // was stored, nothing happens. In these tests the call leads on to the backward Animate,
        // which hides the view.
        if (auto ready = std::move(_ready)) ready();
    }

private:
    std::function<void()> _ready;
};

// The real UI system behind a front that notes the layer-camera override
// and answers an in-run screen as the current one.
class CameraTracedUI final : public Core::IUISystem {
public:
    // Keeps references only, so the real system and the screen must outlive it.
    explicit CameraTracedUI(Core::UISystem& ui, Core::View& screen) : _ui(ui), _screen(screen) {}
    std::vector<std::string> trace;

    Core::View* currentScreen() const override { return &_screen; }
    Core::InGameFeedbackResources& ingameFeedbacks() override { return _ui.ingameFeedbacks(); }
    void SetLayerCamerasActive(bool active) override { _ui.SetLayerCamerasActive(active); }
    void SetLayerCamerasOverride(bool setOverride, bool state) override {
        // Notes the call first and then forwards it, so a test can check both the sequence of
        // calls and the state the real system ends in. Setting with true reads "override on", and
        // releasing with false reads "release off".
        trace.push_back(std::string(setOverride ? "override " : "release ") + (state ? "on" : "off"));
        _ui.SetLayerCamerasOverride(setOverride, state);
    }
    Engine::EventView<Core::View*> popupShown() override { return _ui.popupShown(); }
    Engine::EventView<Core::View*> screenChanged() override { return _ui.screenChanged(); }
    Engine::EventView<Core::View*> popupClosed() override { return _ui.popupClosed(); }
    Engine::EventView<> lastPopupClosed() override { return _ui.lastPopupClosed(); }
    bool IsPopupActive() const override { return _ui.IsPopupActive(); }
    void HideCurrentScreen() override { _ui.HideCurrentScreen(); }
    void CloseCurrentPopup() override { _ui.CloseCurrentPopup(); }
    void KillIngameFeedback() override { _ui.KillIngameFeedback(); }
    void ShowPopup(Core::View& popup) override { _ui.ShowPopup(popup); }

private:
    Core::UISystem& _ui;
    Core::View& _screen;
};

// Needs no members: deriving from both bases lets it be returned as a screen and still be
// recognised as one that belongs to a run.
class RunScreenStandIn final : public Core::Screen, public Run::IIngameScreen {};

TEST_F(SlideInsTest, OverARunThePiggyBankNoticeHoldsTheLayerCamerasOnWhileShownAndReleasesThemOnce) {
    auto& piggy = Make<PiggyBankNoticeSlideIn>("Piggy");
    HeldTransition held;
    piggy._transition = &held;
    auto* run = Element("Run").sceneObject()->AddComponent<RunScreenStandIn>();
    auto traced = std::make_shared<CameraTracedUI>(*ui, *run);
    // Services are matched by the address of their type information in the default registry. The
    // public UI interface leads to the tracing front while the internal one leads to the real
    // system, so the real queue runs and camera calls made through the public interface are noted.
    Core::ViewServices::SetSource([&](const Engine::TypeInfo& type) -> std::shared_ptr<void> {
        auto& r = Engine::TypeRegistry::Default();
        if (&type == &r.Get<Core::TransitionResources>()) return resources;
        // The cast to the exact interface comes before the conversion to a void pointer. That
        // conversion forgets the type, and with several bases the interface's address can differ
        // from the object's, so reading it back as the interface would otherwise use a wrong
        // address.
        if (&type == &r.Get<Core::IUISystem>()) return std::static_pointer_cast<Core::IUISystem>(traced);
        if (&type == &r.Get<Core::IUISystemInternal>()) return std::static_pointer_cast<Core::IUISystemInternal>(ui);
        if (&type == &r.Get<Localization::IStrings>()) return strings;
        if (&type == &r.Get<Core::TemplateInstanceCache<Core::SlideInBase>>()) return slideInCache;
        // Names the requested type, so a slide-in that gains a new dependency fails here with a
        // readable cause.
        throw std::runtime_error("no test service " + type.fullName());
    });

    piggy.Enqueue({true});
    ASSERT_TRUE(piggy.sceneObject()->activeSelf());
    // The whole list is compared, so a repeated override would fail as surely as a missing one.
    EXPECT_EQ(traced->trace, (std::vector<std::string>{"override on"}));
    EXPECT_TRUE(ui->layerCameraOverride()) << "held on while shown";
    held.Release();
    EXPECT_FALSE(piggy.sceneObject()->activeSelf());
    EXPECT_EQ(traced->trace, (std::vector<std::string>{"override on", "release off"})) << "each call once";
    EXPECT_FALSE(ui->layerCameraOverride());
}

class TalentCountUpTest : public SlideInsTest {
protected:
    TalentCountUpTest() {
        // The getter is held by the type, not by the view, and it captures this fixture. The
        // destructor has to reset it, or it would refer to a destroyed object in later tests.
        TalentPointSlideIn::InitializeType([this] { return service; });
        view = &Make<TalentPointSlideIn>("Talent");
        // Replaces the instant transition from Make, which would let the view close before the
        // count has run.
        view->_transition = &held;
        auto& e = *Engine::RectTransform::Of(view->sceneObject());
        auto* slider = Element("Slider", false, &e).sceneObject()->AddComponent<Core::UISlider>();
        slider->_currentValueLabel = AddLabel(e, "Current");
        slider->_maxValueLabel = AddLabel(e, "Max");
        view->_pointSlider = slider;
        view->_talentTierText = AddLabel(e, "Tier");
        // The three count durations differ so that the measured time tells which of them was used.
        // The tier fade lasts 0.2 s, more than the 0.1 s tolerance of the checks, so a count that
        // waited for the fade would be noticed.
        view->_countUpPreFlashDuration = 1.0f;
        view->_countUpPostFlashDuration = 2.0f;
        view->_countUpNoFlashDuration = 4.0f;
        view->_flashDelay = 0.5f;
        view->_endDelay = 0.0f;
        view->_tierFadeDuration = 0.2f;
    }
    ~TalentCountUpTest() override { TalentPointSlideIn::ResetTypeForTests(); }

    // The bar's texts and value after each step of the clock, with the
    // moments the tier text changed.
    struct Sample {
        std::string current, max, tier;
        float value;
    };
    Sample Read() const {
        return {view->_pointSlider->_currentValueLabel->text(), view->_pointSlider->_maxValueLabel->text(),
                view->_talentTierText->text(), view->_pointSlider->value()};
    }
    // Shows the view and counts up, stepping the clock until it ends; the
    // tiers the tier text showed, in order, and the time it took.
    std::vector<std::string> Run(int from, int to, float& took) {
        payload.startPointAmount = from;
        payload.newPointAmount = to;
        view->Enqueue(payload);
        view->StartCountUp();
        std::vector<std::string> tiersShown{Read().tier};
        took = 0.0f;
        // The 20 s cap ends a count that never finishes. The longest expected count takes 5 s,
        // which is 200 steps of 0.025 s.
        while (view->isCountingUp() && took < 20.0f) {
            Advance(0.025f);
            runtime.RunFrame();
            took += 0.025f;
            // A tier is added only when the text differs from the last one noted, so the many
            // steps within one segment leave a single entry.
            if (Read().tier != tiersShown.back()) tiersShown.push_back(Read().tier);
        }
        // Lets the view hide, so that the next row's Enqueue finds the queue free.
        held.Release();
        return tiersShown;
    }

    HeldTransition held;
    std::shared_ptr<TiersStandIn> service = std::make_shared<TiersStandIn>(std::vector<int>{10, 20, 40});
    TalentPointSlideIn* view = nullptr;
    TalentPointSlideInPayload payload;
};

TEST_F(TalentCountUpTest, TheCountRunsThroughEachPassedTierToTheNewAmount) {
    struct Row {
        int from, to;
        std::vector<std::string> tiers;
        float seconds;
        Sample end;
    };
    // From 5 to 35 the count passes 10 and 20: two segments of 1 s, each followed by a 0.5 s
    // flash, then 2 s for the rest, 5 s in all. The bar ends at (35 - 20) / (40 - 20) = 0.75. From
    // 12 to 18 no tier is passed, so the single 4 s duration applies and the bar ends at (18 - 10)
    // / (20 - 10) = 0.8.
    const std::vector<Row> rows{
        {5, 35, {"10", "20", "40"}, 1.0f + 0.5f + 1.0f + 0.5f + 2.0f, {"35", "/40", "40", 0.75f}},
        {12, 18, {"20"}, 4.0f, {"18", "/20", "20", 0.8f}},
        // On the threshold: a flash, then nothing counts; the segment of no
        // length is drawn full.
        {12, 20, {"20"}, 1.0f + 0.5f, {"20", "/20", "20", 1.0f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.from) + " -> " + std::to_string(row.to));
        logs.clear();
        float took = 0.0f;
        EXPECT_EQ(Run(row.from, row.to, took), row.tiers);
        EXPECT_NEAR(took, row.seconds, 0.1f);
        const Sample end = Read();
        EXPECT_EQ(end.current, row.end.current);
        EXPECT_EQ(end.max, row.end.max);
        EXPECT_EQ(end.tier, row.end.tier);
        EXPECT_NEAR(end.value, row.end.value, 1e-4f);
        // The message after the check is evaluated only when the check fails, so front() is never
        // called on an empty log.
        EXPECT_TRUE(logs.empty()) << logs.front();
    }
}

TEST_F(TalentCountUpTest, TapsCompoundAndShortenTheRest) {
    payload.startPointAmount = 12;
    payload.newPointAmount = 18;
    view->Enqueue(payload);
    view->StartCountUp();
    Advance(0.025f);
    runtime.RunFrame();
    view->SpeedUpCountUp();
    view->SpeedUpCountUp();
    EXPECT_EQ(view->playSpeed(), 4.0f) << "two taps of 2 run four times as fast";
    // Starts at one step because a frame has already run at normal speed. The remaining 3.975 s at
    // four times the speed take about 0.99 s, so roughly 1.02 s is expected. With a single
    // doubling it would be about 2.01 s, well outside the tolerance.
    float took = 0.025f;
    while (view->isCountingUp() && took < 20.0f) {
        Advance(0.025f);
        runtime.RunFrame();
        took += 0.025f;
    }
    EXPECT_NEAR(took, 0.025f + (4.0f - 0.025f) / 4.0f, 0.1f) << "the 4 s count's rest at four times the speed";
    EXPECT_EQ(Read().current, "18");
}

} // namespace
} // namespace Vellgate::UI::Menu
