// The small UI helpers: the hit outline, rect matching, the scroll fade and
// the plain tab collection.
#include "EffectsFixture.h"
#include "core/logging/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "ui/core/MatchRectBounds.h"
#include "ui/core/ScrollRectFadeCanvasGroup.h"
#include "ui/core/SimpleTabCollection.h"
#include "ui/core/UIPolygonCollider.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

class UIHelpersTest : public EffectsFixture {
protected:
    UIHelpersTest() {
        // Keeps the bare text of errors, without tag; warnings are left out, so a test can compare
        // the whole list.
        logged = Vellgate::Core::Logging::Log::messageLogged().Subscribe(
            [this](Vellgate::Core::Logging::LogLevel level, const std::string&, std::string_view message) {
                if (level >= Vellgate::Core::Logging::LogLevel::Error) errors.emplace_back(message);
            });
    }
    // The Element used here hands back the scene object, so its rectangle is looked up and must
    // exist.
    Engine::RectTransform& Rect(const std::string& name, Engine::Transform* parent = nullptr) {
        return *Engine::RectTransform::Of(Element(name, parent));
    }

    std::vector<std::string> errors;
    Engine::Subscription logged;
};

const std::vector<Engine::Vector2> UnitSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The rows fit a test that counts the edges to one side of the point and takes an edge as crossed
// when just one of its ends lies above the point. At (0.5, 0) the side x = 1 is crossed once,
// which is odd, so inside; at (0.5, 1) no end lies above, so nothing is crossed. Shapes stacked on
// a shared edge therefore do not both claim a point on it.
TEST_F(UIHelpersTest, ContainsPointFollowsTheEvenOddRuleWithHalfOpenEdges) {
    struct Row {
        Engine::Vector2 p;
        bool inside;
    };
    const Row rows[] = {
        {{0.5f, 0.5f}, true},    {{1.5f, 0.5f}, false}, {{0.5f, 0.0f}, true}, // the bottom edge counts
        {{0.5f, 1.0f}, false},                                                // the top edge does not
        {{-0.01f, 0.5f}, false},
    };
    for (const Row& row : rows)
        EXPECT_EQ(UIPolygonCollider::ContainsPoint(UnitSquare, row.p), row.inside) << row.p.x << ", " << row.p.y;
    // An outline without points contains nothing, so an unset collider takes no hits.
    EXPECT_FALSE(UIPolygonCollider::ContainsPoint({}, {0.5f, 0.5f}));
}

// The outline comes from the sprite's single shape, scaled from units of
// 100 sprite pixels to the rectangle; any other shape count is refused.
TEST_F(UIHelpersTest, TheOutlineComesFromTheSpritesOnlyPhysicsShape) {
    Engine::RectTransform& rect = Rect("Badge");
    rect.setSizeDelta({50, 100});
    Engine::Image* image = ImageOn(rect.sceneObject());
    image->setSprite("UI/Badge");
    image->setSpriteRect(Engine::Rect(0, 0, 200, 100));
    auto* collider = rect.sceneObject()->AddComponent<UIPolygonCollider>();
    collider->_graphic = image;

    image->setSpritePhysicsShapes({{{{-1, -0.5f}, {1, -0.5f}, {0, 0.5f}}}});
    collider->SetToPhysicsShape();
    // The 200 x 100 pixel sprite is 2 x 1 units and the rectangle 50 x 100, so x is scaled by 25
    // and y by 100: (-1, -0.5) becomes (-25, -50). The axes are scaled apart, and the shape
    // stretches with the rectangle.
    const std::vector<Engine::Vector2> scaled{{-25, -50}, {25, -50}, {0, 50}};
    EXPECT_EQ(collider->_points, scaled);

    // Two shapes are refused with one error, and the points from the earlier call stay in use.
    image->setSpritePhysicsShapes({{{{0, 0}, {1, 0}, {0, 1}}}, {{{0, 0}, {1, 1}, {0, 1}}}});
    collider->SetToPhysicsShape();
    EXPECT_EQ(collider->_points, scaled) << "left as it was";
    EXPECT_EQ(errors,
              (std::vector<std::string>{
                  "Unsupported Physics Shape on sprite 'UI/Badge'! Sprite must have exactly 1 physics shape!"}));
}

// On an overlay canvas a screen point is a world point of the element's
// plane; it is tested in the element's local units.
TEST_F(UIHelpersTest, ARaycastCountsOnlyInsideTheOutline) {
    Engine::RectTransform& rect = Rect("Badge");
    rect.setLocalPosition({100, 100, 0});
    auto* collider = rect.sceneObject()->AddComponent<UIPolygonCollider>();
    collider->_points = {{-10, -10}, {10, -10}, {10, 10}, {-10, 10}};
    // Less the element's position (100, 100), the point is (5, -5), within the square of 10 each
    // way; the next one is (15, -5) and misses. Taken without that conversion, both would lie
    // outside.
    EXPECT_TRUE(collider->IsRaycastLocationValid({105, 95}, nullptr));
    EXPECT_FALSE(collider->IsRaycastLocationValid({115, 95}, nullptr));
}

TEST_F(UIHelpersTest, MatchBoundsSpansFromTheParentsOriginToTheMatchedEdges) {
    struct Row {
        Engine::Vector2 offset;
        bool matchHeight;
        Engine::Vector2 size;
    };
    // The label starts 20 right of the parent's origin and is 80 wide, so its right edge is at
    // 100; an offset of 5 makes 105. The height is the label's 30 plus the offset's 2, or the
    // background's own 7 when matching is off.
    const Row rows[] = {
        {{0, 0}, true, {100, 30}}, {{5, 2}, true, {105, 32}}, {{0, 0}, false, {100, 7}}, // the height is left alone
    };
    for (const Row& row : rows) {
        // Each row builds its own group, so a background resized by one row does not affect the
        // next.
        Engine::RectTransform& parent = Rect("Group");
        Engine::RectTransform& label = Rect("Label", &parent);
        label.setPivot({0, 0.5f});
        label.setSizeDelta({80, 30});
        label.setAnchoredPosition({20, 0});
        Engine::RectTransform& background = Rect("Background", &parent);
        background.setSizeDelta({7, 7});
        auto* match = background.sceneObject()->AddComponent<MatchRectBounds>();
        match->_rectTransform = &background;
        match->_objectsToMatch = {&label};
        match->_sizeOffset = row.offset;
        match->_matchHeight = row.matchHeight;
        match->MatchBounds();
        EXPECT_FLOAT_EQ(background.rect().width, row.size.x);
        EXPECT_FLOAT_EQ(background.rect().height, row.size.y);
    }
}

// Content anchored and pivoted at the top of a 100-high viewport: the
// distance scrolled is its anchored y.
TEST_F(UIHelpersTest, TheScrollFadeFollowsTheDistanceFromTheTop) {
    Engine::RectTransform& view = Rect("List");
    view.setSizeDelta({100, 100});
    Engine::RectTransform& content = Rect("Content", &view);
    content.setAnchorMin({0.5f, 1});
    content.setAnchorMax({0.5f, 1});
    content.setPivot({0.5f, 1});
    content.setSizeDelta({100, 300});
    auto* scroll = view.sceneObject()->AddComponent<Engine::ScrollRect>();
    scroll->setContent(&content);
    auto* group = Element("Shadow")->AddComponent<Engine::CanvasGroup>();
    auto* fade = view.sceneObject()->AddComponent<ScrollRectFadeCanvasGroup>();
    fade->_targetGroup = group;
    Frame(0.0);
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f) << "applied at start";

    // The expected alpha is the distance divided by 20, held between 0 and 1: 10 gives 0.5, 35
    // stays at 1, and -5, content pulled below the top, stays at 0.
    const std::pair<float, float> rows[] = {{10, 0.5f}, {20, 1}, {35, 1}, {-5, 0}};
    for (const auto& [scrolled, alpha] : rows) {
        content.setAnchoredPosition({0, scrolled});
        // The position is set directly, so the test raises the change that the fade listens for.
        scroll->NotifyValueChanged();
        EXPECT_FLOAT_EQ(group->alpha(), alpha) << scrolled;
    }
}

class SimpleTabsTest : public UIHelpersTest {
protected:
    SimpleTabsTest() {
        // Filled in before it wakes, as content fills it.
        Engine::SceneObject* holder = Element("Tabs");
        // An inactive holder keeps the component from waking in AddComponent, when its tab list
        // would still be empty.
        holder->SetActive(false);
        collection = holder->AddComponent<SimpleTabCollection>();
        for (int i = 0; i < 3; ++i) {
            SimpleTab tab;
            tab._inactiveTabButton = Element("Button" + std::to_string(i))->AddComponent<Engine::Button>();
            tab._activeTab = Element("Selected" + std::to_string(i));
            tab._content = {Element("Page" + std::to_string(i))};
            collection->_simpleTabs.push_back(tab);
        }
        // Subscribed before the holder is switched on, so the collection's own choice of the first
        // tab is recorded too.
        subscription = collection->onTabChanged().Subscribe([this](ITab* tab) { changes.push_back(tab); });
        collection->sceneObject()->SetActive(true);
        Frame(0.0);
    }
    // Returns the record inside the collection's list. Its address serves as the tab's identity in
    // changes and activeTab, so the list must not grow after set-up.
    SimpleTab& Tab(int i) { return collection->_simpleTabs[static_cast<std::size_t>(i)]; }
    // The active tab shows its page and its marker and hides its button; the others do the
    // reverse. Passing -1 matches no tab, so all must be off.
    void ExpectShown(int active) {
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Tab(i)._content[0]->activeSelf(), i == active);
            EXPECT_EQ(Tab(i)._activeTab->activeSelf(), i == active);
            EXPECT_EQ(Tab(i)._inactiveTabButton->sceneObject()->activeSelf(), i != active);
        }
    }

    SimpleTabCollection* collection = nullptr;
    std::vector<ITab*> changes;
    Engine::Subscription subscription;
};

TEST_F(SimpleTabsTest, TheFirstTabStartsActiveAndAButtonSwitches) {
    ExpectShown(0);
    Tab(2)._inactiveTabButton->Click();
    ExpectShown(2);
    EXPECT_EQ(collection->activeTab(), &Tab(2));
    // The first entry comes from the start in the constructor, the second from the click.
    EXPECT_EQ(changes, (std::vector<ITab*>{&Tab(0), &Tab(2)}));
}

TEST_F(SimpleTabsTest, ReselectingRaisesNothingAndNoneSwitchesAllOff) {
    collection->SetActiveTab(&Tab(0));
    EXPECT_EQ(changes.size(), 1u) << "the active tab again";
    collection->SetActiveTab(nullptr);
    ExpectShown(-1);
    EXPECT_EQ(collection->activeTab(), nullptr);
    // Switching all tabs off counts as a change and is announced with null.
    EXPECT_EQ(changes, (std::vector<ITab*>{&Tab(0), nullptr}));
}

// The holder is active from the start, so the collection wakes with an empty list and must not
// reach for a first tab.
TEST_F(UIHelpersTest, ACollectionWithoutTabsActivatesNothing) {
    auto* collection = Element("Tabs")->AddComponent<SimpleTabCollection>();
    Frame(0.0);
    EXPECT_EQ(collection->activeTab(), nullptr);
}

// A copy (an instantiated template) owns its own tab records, pointing at
// the copied objects.
TEST_F(SimpleTabsTest, ACopyKeepsItsOwnTabs) {
    Engine::SceneObject* holder = Element("Holder");
    // The tab objects were made apart from the collection. Gathering all under one holder lets a
    // single Instantiate copy them together, so that the copied records can point at copied
    // objects.
    collection->transform()->SetParent(holder->transform(), false);
    for (int i = 0; i < 3; ++i) {
        Tab(i)._content[0]->transform()->SetParent(holder->transform(), false);
        Tab(i)._activeTab->transform()->SetParent(holder->transform(), false);
        Tab(i)._inactiveTabButton->transform()->SetParent(holder->transform(), false);
    }
    Engine::SceneObject* copy = runtime.scenes().Instantiate(*holder);
    auto* copied = copy->GetComponentInChildren<SimpleTabCollection>();
    ASSERT_NE(copied, nullptr);
    Frame(0.0);
    ASSERT_EQ(copied->_simpleTabs.size(), 3u);
    EXPECT_NE(copied->_simpleTabs[1]._content[0], Tab(1)._content[0]);
    copied->_simpleTabs[1]._inactiveTabButton->Click();
    EXPECT_EQ(copied->activeTab(), &copied->_simpleTabs[1]);
    EXPECT_TRUE(copied->_simpleTabs[1]._content[0]->activeSelf());
    // The click in the copy leaves the first collection on its own first tab.
    ExpectShown(0);
}

} // namespace
