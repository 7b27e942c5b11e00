// The small tools on their frame moments: delayed enabling, aligning a
// frame after enabling, switching components off after start, the rendered
// image's model per showing and the icon override table.
#include "EffectsFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/AlignOnEnable.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/DisableComponents.h"
#include "ui/core/EnableAfterDelay.h"
#include "ui/core/IconOverride.h"
#include "ui/core/LocalTrailRenderer.h"
#include "ui/core/RenderedImageSource.h"
#include "ui/core/View.h"
#include "ui/presentation/RenderedImage.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// Counts the calls instead of arranging anything, so a test can tell when and how often an
// alignment ran.
class CountingLayout : public BaseLayout {
public:
    int aligns = 0;

protected:
    void Align_Internal() override { ++aligns; }
};

class SmallToolsTest : public EffectsFixture {
protected:
    SmallToolsTest() : EffectsFixture(0.1) {}
};

TEST_F(SmallToolsTest, EnableAfterDelayFiresAtTheFirstFrameReachingTheDelay) {
    struct Row {
        float delay;
        int framesBefore; // frames that pass without firing
    };
    // Frames of 0.1 s: the timer reads the game time before each frame.
    const Row rows[] = {{0.0f, 0}, {0.5f, 5}};
    for (const Row& row : rows) {
        Engine::SceneObject* target = Element("Target");
        target->SetActive(false);
        Engine::SceneObject* holder = Element("Holder");
        // Kept inactive until the fields are set, so the delay and the targets are known when the
        // component is enabled.
        holder->SetActive(false);
        auto* delay = holder->AddComponent<EnableAfterDelay>();
        delay->_delayInSeconds = row.delay;
        delay->_sceneObjects = {target};
        auto* sparkle = Element("Sparkle")->AddComponent<Engine::ParticleSystem>();
        delay->_particleSystems = {sparkle};
        holder->SetActive(true);
        Frame(0.0); // Start
        // The frame that ran Start counts as one of the five, so four more follow. Frame n reads
        // (n - 1) x 0.1 s: the fifth sees 0.4 s and the sixth, run below, reaches 0.5 s.
        Frames(row.framesBefore - 1 > 0 ? row.framesBefore - 1 : 0, 0.0);
        // With a delay of 0 nothing is claimed about the time before the last frame.
        if (row.framesBefore > 0) {
            EXPECT_FALSE(target->activeSelf()) << row.delay;
            EXPECT_FALSE(sparkle->isPlaying()) << row.delay;
        }
        Frame(0.0);
        EXPECT_TRUE(target->activeSelf()) << row.delay;
        EXPECT_TRUE(sparkle->isPlaying()) << row.delay;
        EXPECT_FALSE(delay->delaying());
    }
}

TEST_F(SmallToolsTest, EnableAfterDelayRestartsAfterADisable) {
    Engine::SceneObject* target = Element("Target");
    target->SetActive(false);
    Engine::SceneObject* holder = Element("Holder");
    holder->SetActive(false);
    auto* delay = holder->AddComponent<EnableAfterDelay>();
    delay->_delayInSeconds = 0.5f;
    delay->_sceneObjects = {target};
    holder->SetActive(true);
    Frames(4, 0.0); // 0.3 s counted
    // With 0.3 s already counted, a timer that merely went on would fire within the five frames
    // below. Starting again, those frames read 0 to 0.4 s and only the sixth reaches the delay.
    delay->setEnabled(false);
    delay->setEnabled(true);
    Frames(5, 0.0);
    EXPECT_FALSE(target->activeSelf()) << "counting from 0 again";
    Frame(0.0);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(SmallToolsTest, AlignOnEnableAlignsTheNextFrameAndDisableComponentsSwitchesOffAfterStart) {
    Engine::SceneObject* row = Element("Row");
    auto* layout = row->AddComponent<CountingLayout>();
    Engine::SceneObject* holder = Element("Holder");
    holder->SetActive(false);
    holder->AddComponent<AlignOnEnable>()->_layout = layout;
    // Both components act on the same layout, so the second frame must show both effects: one
    // alignment done and the layout switched off.
    holder->AddComponent<DisableComponents>()->_components = {layout};
    holder->SetActive(true);
    EXPECT_EQ(layout->aligns, 0) << "not in the frame of the enabling";
    Frame(0.0);
    EXPECT_TRUE(layout->enabled()) << "switched off only a frame after start";
    Frame(0.0);
    EXPECT_EQ(layout->aligns, 1);
    EXPECT_FALSE(layout->enabled());

    holder->SetActive(false);
    holder->SetActive(true);
    // No frame runs between switching on and off, so the pending alignment has to be dropped, not
    // kept for the frames that follow.
    holder->SetActive(false);
    Frames(2, 0.0);
    EXPECT_EQ(layout->aligns, 1) << "dropped when deactivated before the next frame";
}

TEST_F(SmallToolsTest, RenderedImageSourceAddsOneModelPerShowing) {
    Engine::SceneObject* model = Element("Model");
    model->SetActive(false);
    Engine::SceneObject* element = Element("Portrait");
    auto* image = element->AddComponent<Vellgate::UI::Presentation::RenderedImage>();
    auto* source = element->AddComponent<RenderedImageSource>();
    // Neither a template nor an added model exists yet, and the call must cope with both missing.
    source->Hiding();
    EXPECT_EQ(image->addedCount(), 0) << "hiding without a model does nothing";
    source->_template = model;
    source->Showing();
    // A second showing without a hiding in between must not add another model.
    source->Showing();
    EXPECT_EQ(image->addedCount(), 1);
    Engine::SceneObject* first = source->addedObject();
    source->Hiding();
    EXPECT_EQ(source->addedObject(), nullptr);
    EXPECT_EQ(image->addedCount(), 0);
    source->Showing();
    // Only the addresses are compared. The first model is no longer the source's, so the old
    // pointer must not be followed.
    EXPECT_NE(source->addedObject(), first) << "a fresh model each showing";
}

TEST_F(SmallToolsTest, IconOverrideTakesTheFirstEntryOfTheSameAsset) {
    // Identity only: two distinct addresses stand for two loot assets.
    alignas(8) static const char assets[2] = {};
    // These pointers lead to no real asset and must never be dereferenced. That works only while
    // the lookup compares addresses and reads nothing from the asset.
    auto* coins = reinterpret_cast<const Vellgate::Economy::LootParameters*>(&assets[0]);
    auto* gems = reinterpret_cast<const Vellgate::Economy::LootParameters*>(&assets[1]);
    IconOverride table;
    table._iconOverrideData = {{coins, "Icons/CoinsA"}, {coins, "Icons/CoinsB"}};
    EXPECT_EQ(table.GetIconOverride(coins), "Icons/CoinsA");
    EXPECT_EQ(table.GetIconOverride(gems), std::nullopt);
    // Null is treated like an asset without an entry: no override and no error.
    EXPECT_EQ(table.GetIconOverride(nullptr), std::nullopt);
}

TEST_F(SmallToolsTest, TrailShortensFromItsOldEndOnceTheTargetStops) {
    Engine::SceneObject* target = Element("Target");
    Engine::SceneObject* holder = Element("Trail");
    holder->SetActive(false);
    auto* line = holder->AddComponent<Engine::LineRenderer>();
    auto* trail = holder->AddComponent<LocalTrailRenderer>();
    trail->_lineRenderer = line;
    trail->_targetRectTransform = Engine::RectTransform::Of(target);
    // Lies between four and five frames of 0.1 s, so a rounding error in the sum can't change the
    // frame in which a point ends.
    trail->_lifetime = 0.45f;
    holder->SetActive(true);
    EXPECT_FALSE(line->useWorldSpace);
    // Recorded on enabling, before any frame has run. With one point for each of the three moves
    // below, the line has four.
    EXPECT_EQ(trail->pointCount(), 1u) << "the start position";

    for (int i = 1; i <= 3; ++i) {
        target->transform()->setLocalPosition(Engine::Vector3(static_cast<float>(i), 0.0f, 0.0f));
        Frame(0.0);
    }
    ASSERT_EQ(line->positionCount(), 4);
    EXPECT_EQ(line->GetPosition(0).x, 3.0f) << "newest first";
    EXPECT_EQ(line->GetPosition(3).x, 0.0f);
    // Each point loses 0.1 s from the frame after it was recorded.
    Frames(3, 0.0);
    // Six frames have run. The point at x 1 has lost 0.5 s and is gone, like the start point
    // before it; x 2 has lost 0.4 s and x 3 0.3 s, so both remain.
    EXPECT_EQ(line->positionCount(), 2) << "the two oldest have lived their 0.45 s";
    EXPECT_EQ(line->GetPosition(1).x, 2.0f);
    // After two more frames x 3 has lost 0.5 s as well, which empties the line.
    Frames(2, 0.0);
    EXPECT_EQ(line->positionCount(), 0);

    // Only 0.05 from x 3, where the last point was recorded. That point is gone from the line, yet
    // a step this small still starts no new trail.
    target->transform()->setLocalPosition(Engine::Vector3(3.05f, 0.0f, 0.0f));
    Frame(0.0);
    EXPECT_EQ(line->positionCount(), 0) << "within the minimum distance";
    target->transform()->setLocalPosition(Engine::Vector3(3.2f, 0.0f, 0.0f));
    Frame(0.0);
    EXPECT_EQ(line->positionCount(), 1) << "a new trail";
    // The new point has its full lifetime, as nothing is taken off in the frame that records it.
    EXPECT_FLOAT_EQ(trail->point(0).lifeTime, 0.45f);
}

} // namespace
