// Normalised positions of a scroll view and when it reports them.
#include "engine/ui/ScrollRect.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine;

namespace {

class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject* view = RectTransform::Create("View");
        viewport = RectTransform::Of(view);
        viewport->setSizeDelta({100, 100});
        content = RectTransform::Of(RectTransform::Create("Content", viewport));
        // A column hanging from the top of the view, 300 tall.
        content->setAnchorMin({0, 1});
        content->setAnchorMax({1, 1});
        content->setPivot({0.5f, 1});
        content->setSizeDelta({0, 300});
        scroll = view->AddComponent<ScrollRect>();
        scroll->setContent(content);
        sub = scroll->onValueChanged().Subscribe([this](Vector2 v) { reported.push_back(v); });
    }

    Runtime runtime;
    RectTransform* viewport = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> reported;
    Subscription sub;
};

TEST_F(ScrollRectTest, VerticalPositionAndContentOffset) {
    // 1 is the top; the 200 hidden units scroll the content up by 200.
    const struct {
        float normalized;
        float contentY;
    } cases[] = {{1.0f, 0.0f}, {0.0f, 200.0f}, {0.25f, 150.0f}, {1.5f, -100.0f}};
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.normalized);
        scroll->setVerticalNormalizedPosition(c.normalized);
        EXPECT_FLOAT_EQ(content->anchoredPosition().y, c.contentY);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), c.normalized, 1e-5f);
    }
}

TEST_F(ScrollRectTest, ContentNoLargerThanTheViewReadsAsAnEdge) {
    // Same width as the view: nothing is hidden across.
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    content->setAnchoredPosition({-10, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.0f);
    // A short column at the top: the view's bottom is below the content's.
    content->setSizeDelta({0, 50});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    content->setAnchoredPosition({-10, -100});
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectTest, HorizontalScrollWithAWideContent) {
    content->setAnchorMin({0, 0});
    content->setAnchorMax({0, 1});
    content->setPivot({0, 0.5f});
    content->setSizeDelta({500, 0});
    content->setAnchoredPosition({0, 0});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);
    scroll->setHorizontalNormalizedPosition(1.0f);
    EXPECT_FLOAT_EQ(content->anchoredPosition().x, -400.0f);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(1.0f, 0.0f));
}

TEST_F(ScrollRectTest, EachChangeIsReportedOnce) {
    runtime.RunFrame(); // records the starting position
    EXPECT_TRUE(reported.empty());

    scroll->setVerticalNormalizedPosition(0.5f);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_NEAR(reported[0].y, 0.5f, 1e-6f);
    runtime.RunFrame();
    EXPECT_EQ(reported.size(), 1u);
    scroll->setVerticalNormalizedPosition(0.5f); // no move, no report
    EXPECT_EQ(reported.size(), 1u);

    // A move made elsewhere is picked up after the frame's behaviours.
    content->setAnchoredPosition({0, 200});
    runtime.RunFrame();
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported[1].y, 0.0f, 1e-6f);

    scroll->NotifyValueChanged();
    EXPECT_EQ(reported.size(), 3u);
    runtime.RunFrame();
    EXPECT_EQ(reported.size(), 3u);
}

TEST_F(ScrollRectTest, DestroyedContentReadsAsZero) {
    Object::Destroy(content->sceneObject());
    EXPECT_EQ(scroll->content(), nullptr);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0, 0));
    scroll->setVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(reported.empty());
}

} // namespace
