/*
 * Plays scripted drags and direct page calls against a real strip and scroll view, then reads back
 * position, current page, enabled pages and reported events. The fixture builds the pager once per
 * test, and its frame helper is the only clock, so a speed or duration is simply units per frame
 * or a number of frames. Page changes are gathered through a subscription and compared as whole
 * lists, which catches an extra report as well as a lacking one. Tests that care about a clean
 * list clear it after bringing the strip to its starting page.
 */
#include "ui/menu/HorizontalScrollSnap.h"

#include "StatusBarFixture.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ScrollRect.h"
#include "ui/menu/Page.h"

#include <cmath>
#include <string>
#include <vector>

namespace Vellgate::UI::Menu::Testing {
namespace {

// Five pages on a 1000-unit strip, opening on page 2, with the designer
// values the main screen ships (threshold 0.2, 5 samples, 100 units/s,
// 1 s). Drags are scripted at the fixed frame delta (1/60 s) and go to the
// scroll view and then the strip, as the event system sends them.
class HorizontalScrollSnapDrags : public Core::Testing::UIFixture {
protected:
    static constexpr float Width = 1000.0f;

    HorizontalScrollSnapDrags() {
        // The providers are lambdas over the fixture rather than fixed values, so a test can flip
        // highQuality after the strip has been built and have the change picked up on a later
        // frame.
        ScrollSnapBase::InitializeType([this] { return highQuality; }, [this] { return analytics; });
        Engine::RectTransform& root = Element("Pager", false);
        root.setSizeDelta({Width, 600.0f});
        Engine::RectTransform& content = Element("Content", false, &root);
        content.setAnchorMin({0.0f, 0.0f});
        content.setAnchorMax({1.0f, 1.0f});
        content.setSizeDelta({0.0f, 0.0f});
        scroll = root.sceneObject()->AddComponent<Engine::ScrollRect>();
        scroll->setContent(&content);
        scroll->setVertical(false);
        strip = root.sceneObject()->AddComponent<HorizontalScrollSnap>();
        strip->MaskArea = &root;
        strip->StartingScreen = 2;
        for (int i = 0; i < 5; ++i) {
            // Pages are added in index order, so pages[i] is the strip's page i. The object names
            // matter too: the analytics checks expect them in strings such as "Page2>Page4".
            pages[i] = Element("Page" + std::to_string(i), false).sceneObject()->AddComponent<Page>();
            strip->AddChild(*pages[i], nullptr);
        }
        changed = strip->onCurrentPageChanged().Subscribe([this](int page) { changes.push_back(page); });
        // The strip takes up its starting page during this first frame and may report it. Clearing
        // afterwards leaves the list empty, so tests see only the changes they cause.
        Frames(1);
        changes.clear(); // the start on page 2
    }
    // The providers are set on the class, not on an instance, and capture this fixture. They must
    // be replaced before the fixture is gone, or a later call would reach a destroyed object.
    ~HorizontalScrollSnapDrags() override { ScrollSnapBase::InitializeType(nullptr, nullptr); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.RunFrame();
    }
    // Drags by each step (units per frame, negative towards later pages),
    // one step a frame, releases and waits for the strip to rest.
    void Drag(const std::vector<float>& steps) {
        Engine::PointerEventData data;
        data.position = {500.0f, 300.0f};
        data.pressPosition = data.position;
        scroll->OnBeginDrag(data);
        strip->OnBeginDrag(data);
        for (float step : steps) {
            // Both the delta and the running position are moved by the step, keeping the event
            // consistent. With one frame per step, a step of 15 units is a finger speed of 15 * 60
            // = 900 units/s.
            data.delta = {step, 0.0f};
            data.position.x += step;
            scroll->OnDrag(data);
            strip->OnDrag(data);
            Frames(1);
        }
        scroll->OnEndDrag(data);
        strip->OnEndDrag(data);
        // Waiting needs both conditions, settled and no longer moving. The limit of 200 frames,
        // over three seconds, makes a strip that never rests fail the caller's checks instead of
        // hanging the run.
        for (int i = 0; i < 200 && !(strip->settled() && !strip->moving()); ++i)
            Frames(1);
    }
    // The parentheses select the count-and-value constructor; braces would ask for a list holding
    // the two numbers.
    static std::vector<float> Steps(float perFrame, int frames) { return std::vector<float>(frames, perFrame); }
    static std::vector<float> Then(std::vector<float> a, const std::vector<float>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    std::vector<int> enabledPages() const {
        std::vector<int> out;
        for (int i = 0; i < 5; ++i)
            if (pages[i]->isEnabled()) out.push_back(i);
        return out;
    }

    bool highQuality = true;
    std::shared_ptr<RecordingUIAnalytics> analytics = std::make_shared<RecordingUIAnalytics>();
    Engine::ScrollRect* scroll = nullptr;
    HorizontalScrollSnap* strip = nullptr;
    Page* pages[5] = {};
    std::vector<int> changes;
    // Declared after the changes vector, so it is destroyed before the vector its callback writes
    // to.
    Engine::Subscription changed;
};

struct DragCase {
    const char* name;
    std::vector<float> steps;
    int page;
};

// Two rules decide a case: the distance, from a fifth of the width (200 units), and the release
// speed, from 100 units/s. 159 steps of 1.25 make 198.75 and snap back, while 160 make exactly 200
// and change the page. Sixty steps of 1.7 cover only 102 units but are fast enough. In the
// flicked-back case the net distance is still 350, yet the five reverse steps fill the five speed
// samples and cancel the change. From a full width on, the strip returns to its page.
TEST_F(HorizontalScrollSnapDrags, ADragChangesAtMostOnePageByItsDistanceAndItsFlick) {
    // 1.25 units a frame is 75 units/s; 1.6 is 96; 1.7 is 102; 15 is 900.
    const std::vector<DragCase> cases = {
        {"short and slow snaps back", Steps(-1.25f, 120), 2},
        {"just under a fifth, slow, snaps back", Steps(-1.25f, 159), 2},
        {"a fifth exactly changes", Steps(-1.25f, 160), 3},
        {"short at 96 units/s snaps back", Steps(-1.6f, 60), 2},
        {"short at 102 units/s changes", Steps(-1.7f, 60), 3},
        {"short and flicked changes", Steps(-15.0f, 10), 3},
        {"short flick the other way", Steps(15.0f, 10), 1},
        {"over a fifth, slow, changes", Steps(-1.25f, 240), 3},
        {"over a fifth towards earlier pages", Steps(1.25f, 240), 1},
        {"over a fifth flicked back snaps back", Then(Steps(-10.0f, 50), Steps(30.0f, 5)), 2},
        {"a whole width snaps back", Steps(-5.0f, 200), 2},
        {"past a whole width snaps back", Steps(-8.0f, 200), 2},
    };
    for (const DragCase& c : cases) {
        SCOPED_TRACE(c.name);
        // An earlier case may have left the strip on page 1 or 3, so each one returns to page 2
        // first. Seventy frames outlast the one-second change, and the clear then drops the report
        // of that return.
        strip->GoToScreen(2, true);
        Frames(70);
        changes.clear();
        Drag(c.steps);
        EXPECT_EQ(strip->currentPage(), c.page);
        // Compared exactly, not within a tolerance: at rest the content must stand on the page
        // position itself, without a remainder from the easing.
        EXPECT_EQ(strip->contentPosition(), strip->PagePosition(c.page));
        EXPECT_EQ(enabledPages(), std::vector<int>{c.page});
        EXPECT_TRUE(pages[c.page]->isFocused());
        EXPECT_EQ(changes, c.page == 2 ? std::vector<int>{} : std::vector<int>{c.page});
    }
}

TEST_F(HorizontalScrollSnapDrags, WithoutHighQualityTheContentStandsAndALongDragFlipsOnePageAtOnce) {
    highQuality = false;
    // The strip needs a frame to notice the changed setting; after it the scroll view is disabled,
    // so it cannot move the content during the drag.
    Frames(1);
    EXPECT_FALSE(scroll->enabled());
    Engine::PointerEventData data;
    data.position = {900.0f, 300.0f};
    scroll->OnBeginDrag(data);
    strip->OnBeginDrag(data);
    const float start = strip->contentPosition();
    // The steps are sent by hand, not through Drag, because the position is checked between them.
    // After 19 steps the finger has moved 190 units, and the 20th brings it to 200, a fifth of the
    // width, where the page flips without easing. The remaining 60 steps, up to 800 units, must
    // not flip a second page.
    for (int i = 0; i < 80; ++i) {
        data.delta = {-10.0f, 0.0f};
        data.position.x -= 10.0f;
        scroll->OnDrag(data);
        strip->OnDrag(data);
        Frames(1);
        if (i < 19) {
            EXPECT_EQ(strip->contentPosition(), start) << i; // not following the finger
        }
        if (i == 19) {
            EXPECT_EQ(strip->contentPosition(), strip->PagePosition(3)) << "jumps in the frame it flips";
        }
    }
    scroll->OnEndDrag(data);
    strip->OnEndDrag(data);
    // The release must not add a change of its own, neither a further page nor a return to page 2.
    Frames(5);
    EXPECT_EQ(strip->currentPage(), 3);
    EXPECT_EQ(changes, std::vector<int>{3});
    EXPECT_EQ(strip->contentPosition(), strip->PagePosition(3));
}

TEST_F(HorizontalScrollSnapDrags, APageChangeEasesOverItsDurationAndReportsTheMove) {
    std::vector<std::string> events;
    auto started = strip->OnSelectionChangeStartEvent().Subscribe([&] { events.push_back("start"); });
    auto chosen = strip->OnSelectionPageChangedEvent().Subscribe(
        [&](int page) { events.push_back("page " + std::to_string(page)); });
    auto ended = strip->OnSelectionChangeEndEvent().Subscribe(
        [&](int page) { events.push_back("end " + std::to_string(page)); });
    strip->GoToScreen(4, false);
    // Checked before any frame has run: the start and the chosen page are raised inside
    // GoToScreen, in that order, while the end waits for the movement to finish.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 4"}));
    // Thirty frames are half of the one-second duration. Two pages of 1000 units make roughly 33
    // units a frame, so the tolerance of one unit does not allow even one frame more or less.
    Frames(30);
    // Linear: half the time, half the way.
    EXPECT_NEAR(strip->contentPosition(), (strip->PagePosition(2) + strip->PagePosition(4)) / 2.0f, 1.0f);
    EXPECT_TRUE(strip->moving());
    // This makes 61 frames in total, one beyond the 60 of the duration, so the move has to end on
    // time and exactly on the page.
    Frames(31);
    EXPECT_FALSE(strip->moving());
    EXPECT_EQ(strip->contentPosition(), strip->PagePosition(4));
    // Page 3 is passed on the way but is not reported: a jump over two pages is one change and one
    // analytics entry.
    EXPECT_EQ(changes, std::vector<int>{4});
    EXPECT_EQ(analytics->pages, std::vector<std::string>{"Page2>Page4"});
    EXPECT_EQ(enabledPages(), std::vector<int>{4});
    EXPECT_TRUE(pages[4]->isFocused());
    EXPECT_FALSE(pages[2]->isFocused());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "page 4", "end 4"}));
    EXPECT_EQ(strip->CurrentPageObject(), pages[4]->transform());
}

// With a gap and its templates: a spacer in the gap before every page and
// one after the last, each as wide as the gap and as tall as the mask, and
// the two backgrounds beyond the first and the last page.
TEST_F(HorizontalScrollSnapDrags, SpacersFillTheGapsAndBackgroundsReachBeyondTheEnds) {
    Engine::RectTransform& root = Element("SpacedPager", false);
    root.setSizeDelta({Width, 600.0f});
    Engine::RectTransform& content = Element("SpacedContent", false, &root);
    Engine::RectTransform& anchor = Element("Spacings", false, &root);
    Engine::RectTransform& spacer = Element("Spacer", false);
    Engine::RectTransform& background = Element("Background", false);
    auto* view = root.sceneObject()->AddComponent<Engine::ScrollRect>();
    view->setContent(&content);
    auto* spaced = root.sceneObject()->AddComponent<HorizontalScrollSnap>();
    spaced->MaskArea = &root;
    spaced->PageSpacingWidth = 20.0f;
    spaced->PageSpacingTemplate = &spacer;
    spaced->ScrollBackgroundTemplate = &background;
    spaced->PageSpacingAnchorTransform = &anchor;
    for (int i = 0; i < 3; ++i)
        spaced->AddChild(*Element("Spaced" + std::to_string(i), false).sceneObject()->AddComponent<Page>(), nullptr);
    Frames(1);
    // Pitch 1020; page centres -1020, 0, 1020 (and 2040 past the last).
    std::vector<float> xs;
    // The list runs from left to right. A spacer's centre lies half a pitch, 510, from the page
    // centres beside it: -1020 - 510 = -1530 before the first page and 1020 + 510 = 1530 after the
    // last. Three pages therefore have four spacers.
    for (const Engine::RectTransform* s : spaced->contentSpacings()) {
        xs.push_back(s->anchoredPosition().x);
        EXPECT_EQ(s->sizeDelta(), Engine::Vector2(20.0f, 600.0f));
        EXPECT_EQ(s->parent(), &anchor);
    }
    EXPECT_EQ(xs, (std::vector<float>{-1530.0f, -510.0f, 510.0f, 1530.0f}));
    ASSERT_NE(spaced->leftBackground(), nullptr);
    ASSERT_NE(spaced->rightBackground(), nullptr);
    // The width is one and a half pitches, 1.5 * 1020 = 1530, and half of it, 765, leads from an
    // inner edge to the centre. That puts the centres at -2275 and 2315.
    EXPECT_EQ(spaced->leftBackground()->sizeDelta(), Engine::Vector2(1530.0f, 600.0f));
    // Centred pivots: the left one ends at -1510, the right one starts at 1550.
    EXPECT_EQ(spaced->leftBackground()->anchoredPosition().x, -1510.0f - 765.0f);
    EXPECT_EQ(spaced->rightBackground()->anchoredPosition().x, 1550.0f + 765.0f);
    EXPECT_EQ(root.GetChild(root.childCount() - 1), &anchor) << "the spacings over the pages";
}

TEST_F(HorizontalScrollSnapDrags, OutOfRangeTheSamePageOrALockedStripChangeNothing) {
    // Valid indexes are 0 to 4, so -1 and 5 lie just outside, and 2 is the page already shown. The
    // 70 frames give a wrongly started move time to show itself.
    for (int bad : {-1, 5, 2}) {
        strip->GoToScreen(bad, false);
        Frames(70);
        EXPECT_EQ(strip->currentPage(), 2) << bad;
    }
    int completions = 0;
    // The second call asks for the state the strip is already in. Its completion must still run,
    // since a caller waiting for it would otherwise never continue.
    strip->ToggleNavigation(false, true, [&] { ++completions; });
    strip->ToggleNavigation(false, true, [&] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(scroll->horizontal());
    // Requests made while locked are dropped, not kept for later. The single change and single
    // analytics entry at the end show that unlocking did not replay them.
    strip->GoToScreen(3, false);
    strip->NextScreen();
    Frames(70);
    EXPECT_EQ(strip->currentPage(), 2);
    strip->ToggleNavigation(true, true, nullptr);
    EXPECT_TRUE(scroll->horizontal());
    strip->GoToScreen(3, false);
    Frames(70);
    EXPECT_EQ(strip->currentPage(), 3);
    EXPECT_EQ(changes, std::vector<int>{3});
    EXPECT_EQ(analytics->pages, std::vector<std::string>{"Page2>Page3"});
}

TEST_F(HorizontalScrollSnapDrags, HidingTheScreenDisablesEveryPageAndShowingBringsTheCurrentBack) {
    EXPECT_EQ(enabledPages(), std::vector<int>{2});
    strip->Shown();
    EXPECT_TRUE(pages[2]->isFocused());
    // Hiding takes away both the enabled state and the focus, but the strip remembers its current
    // page, so the next Shown restores page 2 without a new GoToScreen.
    strip->Hidden();
    EXPECT_EQ(enabledPages(), std::vector<int>{});
    EXPECT_FALSE(pages[2]->isFocused());
    strip->Shown();
    EXPECT_EQ(enabledPages(), std::vector<int>{2});
    EXPECT_TRUE(pages[2]->isFocused());
    strip->Unfocused();
    EXPECT_FALSE(pages[2]->isFocused());
    strip->Focused();
    EXPECT_TRUE(pages[2]->isFocused());
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
