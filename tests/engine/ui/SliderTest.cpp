// A slider's value, where its handle sits and when it reports a change.
#include "engine/ui/Slider.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace Engine;

// Sends one slider a run of values and checks its value, the handle's anchors and the reports
// together. The slider keeps its state between cases, so their order decides which settings count
// as changes.
TEST(SliderTest, TheValueIsClampedPlacesTheHandleAndReportsOnlyChanges) {
    Runtime runtime;
    SceneObject* track = RectTransform::Create("Track");
    RectTransform* handle = RectTransform::Of(RectTransform::Create("Handle", RectTransform::Of(track)));
    // The y anchors differ from any value set below, so a write to the wrong axis would show.
    handle->setAnchorMin({0.0f, 0.2f});
    handle->setAnchorMax({0.0f, 0.8f});
    auto* slider = track->AddComponent<Slider>();
    slider->_handleRect = handle;
    std::vector<float> reported;
    Subscription sub = slider->onValueChanged().Subscribe([&](float v) { reported.push_back(v); });

    // Infinity reads as 0, not as the upper end that 2.0 is clamped to.
    const struct {
        float set;
        float value;
    } cases[] = {{0.5f, 0.5f},
                 {0.5f, 0.5f},
                 {2.0f, 1.0f},
                 {-1.0f, 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f},
                 {std::numeric_limits<float>::infinity(), 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        slider->setValue(c.set);
        EXPECT_EQ(slider->value(), c.value);
        EXPECT_EQ(handle->anchorMin().x, c.value);
        EXPECT_EQ(handle->anchorMax().x, c.value);
        EXPECT_EQ(handle->anchorMin().y, 0.2f) << "only the x anchors move";
    }
    // Six settings give three reports: the repeated 0.5 changes nothing, and NaN and infinity find
    // the value already at 0.
    EXPECT_EQ(reported, (std::vector<float>{0.5f, 1.0f, 0.0f}));
    slider->setValueWithoutNotify(0.75f);
    EXPECT_EQ(handle->anchorMax().x, 0.75f);
    EXPECT_EQ(reported.size(), 3u);
}
