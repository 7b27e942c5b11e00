// Effects and components under a view's canvas follow whether that canvas
// and those above it are switched on.
#include "EffectsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/vfx/ParticleSystem.h"
#include "ui/core/CanvasVisibilityTrackerComponent.h"
#include "ui/core/CanvasVisibilityTrackerParticleSystem.h"

using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// These tests switch canvases on and off and check that tracked particle systems and components
// follow. The fixture nests a root canvas, a view canvas and an effect, with a tracker on the
// effect that looks at both canvases above it. Visibility is worked out when the tracker is
// enabled and again when a canvas changes, and the tracked object is touched only if the result
// differs from the last one.
class CanvasVisibilityTrackerTest : public EffectsFixture {
protected:
    CanvasVisibilityTrackerTest() {
        Engine::SceneObject* root = Element("Root");
        rootCanvas = root->AddComponent<Engine::Canvas>();
        Engine::SceneObject* view = Element("View", root->transform());
        viewCanvas = view->AddComponent<Engine::Canvas>();
        Engine::SceneObject* effect = Element("Effect", view->transform());
        // The effect is kept off until the tracker has its system, because the first evaluation
        // happens on enable and needs something to act on.
        effect->SetActive(false);
        system = effect->AddComponent<Engine::ParticleSystem>();
        // Looping keeps the systems from ending by themselves, so a stop seen in a test comes from
        // the tracker.
        system->looping = true;
        system->rateOverTime = 10.0f;
        // The child has no tracker of its own and is reached only through its parent system.
        child = Element("Sparks", effect->transform())->AddComponent<Engine::ParticleSystem>();
        child->looping = true;
        tracker = effect->AddComponent<CanvasVisibilityTrackerParticleSystem>();
        tracker->_trackComponent = system;
        effect->SetActive(true);
        Frames(3, 0.0);
    }

    Engine::Canvas* rootCanvas = nullptr;
    Engine::Canvas* viewCanvas = nullptr;
    Engine::ParticleSystem* system = nullptr;
    Engine::ParticleSystem* child = nullptr;
    CanvasVisibilityTrackerParticleSystem* tracker = nullptr;
};

TEST_F(CanvasVisibilityTrackerTest, ADisabledViewCanvasStopsItsEffectsAndEnablingPlaysThem) {
    ASSERT_TRUE(system->isPlaying()) << "visible on enable";
    EXPECT_TRUE(child->isPlaying()) << "with its children";
    viewCanvas->setEnabled(false);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    EXPECT_TRUE(system->IsAlive()) << "stopped emitting, not cleared";
    viewCanvas->setEnabled(true);
    EXPECT_TRUE(system->isPlaying());
    EXPECT_TRUE(child->isPlaying());
}

// Hidden by the root, then by the view as well: the second change keeps it
// hidden, so nothing is done (a system played by hand keeps playing).
TEST_F(CanvasVisibilityTrackerTest, AChangeThatKeepsTheVisibilityDoesNothing) {
    rootCanvas->setEnabled(false);
    EXPECT_FALSE(system->isPlaying()) << "a canvas further up";
    system->Play();
    viewCanvas->setEnabled(false);
    EXPECT_TRUE(system->isPlaying());
    // Visibility needs both canvases, so switching the root on while the view is off still counts
    // as hidden.
    rootCanvas->setEnabled(true);
    EXPECT_EQ(tracker->lastVisible(), false) << "the view is still off";
}

TEST_F(CanvasVisibilityTrackerTest, AComponentIsEnabledOnlyWhileVisible) {
    Engine::SceneObject* holder = Element("Holder", viewCanvas->transform());
    holder->SetActive(false);
    auto* tracked = holder->AddComponent<Engine::Image>();
    auto* componentTracker = holder->AddComponent<CanvasVisibilityTrackerComponent>();
    componentTracker->_trackComponent = tracked;
    // The canvas is switched off before the holder is enabled. No canvas changes after that, so
    // the image can only have been disabled by the evaluation on enable.
    viewCanvas->setEnabled(false);
    holder->SetActive(true);
    EXPECT_FALSE(tracked->enabled()) << "evaluated on enable";
    viewCanvas->setEnabled(true);
    EXPECT_TRUE(tracked->enabled());
}

} // namespace
