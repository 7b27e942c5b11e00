// The mini map on a 1000-unit track with exits at 250 and 500 and a map
// 400 units high: where the markers sit, which exits react as the distance
// grows (each once, all of them on a jump), and the idempotent clean-up.

#include "ui/run/challenges/MiniMapElement.h"

#include "ChallengeHudFixture.h"
#include "core/values/EventVariable.h"
#include "engine/ui/Image.h"

namespace Vellgate::Tests {
namespace {

using UI::Run::Challenges::MiniMapElement;

// Wires a MiniMapElement by hand from plain elements, then drives it through one event variable
// standing for the runner's distance. Init takes the level info and that variable; each later
// setValue moves the runner's marker and may set off exits, without a frame having to run. The
// tests read results from the scene itself: marker heights from the exit container's children,
// reactions from the tween manager. Frames are run where tweens must play out or where markers are
// counted after being remade or removed.
class MiniMapElementTest : public ChallengeHudFixture {
protected:
    MiniMapElementTest() {
        Engine::RectTransform& root = Element("MiniMap");
        root.setAnchorMin({0.5f, 0.5f});
        root.setAnchorMax({0.5f, 0.5f});
        root.setSizeDelta({20.0f, 400.0f});
        map = root.sceneObject()->AddComponent<MiniMapElement>();
        map->_root = &root;
        map->_playerContainer = &Element("Runner", &root);
        Engine::RectTransform& exits = Element("Exits", &root);
        // Anchors at 0 and 1 with no size delta give the container the root's full 20 × 400, so a
        // marker's height in it is measured on the same scale as the runner's.
        exits.setAnchorMin({0.0f, 0.0f});
        exits.setAnchorMax({1.0f, 1.0f});
        exits.setSizeDelta({0.0f, 0.0f});
        map->_exitContainer = &exits;
        // The template hangs under the root and not in the exit container, so the container's
        // child i is exit i and its child count is the number of exits.
        Engine::RectTransform& exitTemplate = Element("ExitTemplate", &root);
        exitTemplate.sceneObject()->SetActive(false);
        map->_exitTemplate = exitTemplate.sceneObject()->AddComponent<Engine::Image>();
        info._totalLevelLength = 1000.0f;
        info._additionalExits = std::vector<float>{250.0f, 500.0f};
    }
    std::vector<float> ExitPositions() const {
        std::vector<float> ys;
        for (int i = 0; i < map->_exitContainer->childCount(); ++i)
            ys.push_back(
                Engine::RectTransform::Of(map->_exitContainer->GetChild(i)->sceneObject())->anchoredPosition().y);
        return ys;
    }
    // A reaction shows as a running tween on the marker's transform, so this holds only from the
    // moment the exit is reached until its tweens end.
    bool Reacting(int exitIndex) const { return tweens.IsTweening(map->_exitContainer->GetChild(exitIndex)); }
    float RunnerY() const { return map->_playerContainer->anchoredPosition().y; }

    MiniMapElement* map = nullptr;
    Run::MiniMapInfo info;
    Core::Values::EventVariable<int> distance{0};
};

TEST_F(MiniMapElementTest, ExitsSitAtTheirShareOfTheHeightAndReactOnceWhenReached) {
    map->Init(info, &distance);
    // An exit's share of the level times the map's height: 250 / 1000 × 400 = 100 and 500 / 1000 ×
    // 400 = 200.
    EXPECT_EQ(ExitPositions(), (std::vector<float>{100.0f, 200.0f}));
    EXPECT_EQ(RunnerY(), 0.0f);

    struct Step {
        int distance;
        float runnerY;
        std::size_t exitsAhead;
    };
    // The runner's distance in order; each exit reacts exactly at its own.
    const Step steps[] = {{1, 0.4f, 2},     {249, 99.6f, 2},  {250, 100.0f, 1},
                          {499, 199.6f, 1}, {500, 200.0f, 0}, {1200, 480.0f, 0}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.distance);
        distance.setValue(s.distance);
        EXPECT_NEAR(RunnerY(), s.runnerY, 1e-3f);
        // The list holds the exits still ahead, so it shrinks as they are passed while their
        // markers stay in the container.
        EXPECT_EQ(map->exits().size(), s.exitsAhead);
        if (s.distance == 250) {
            EXPECT_TRUE(Reacting(0));
            EXPECT_FALSE(Reacting(1));
        }
        if (s.distance == 500) EXPECT_TRUE(Reacting(1));
    }
    // No frame ran during the steps above, so both exits' tweens play out here.
    Frames(FramesOf(0.5f));
    auto* first = map->_exitContainer->GetChild(0)->sceneObject()->GetComponent<Engine::Image>();
    EXPECT_NEAR(first->color().a, 0.5f, 1e-4f) << "a passed exit fades to half";
    EXPECT_NEAR(first->sceneObject()->transform()->localScale().x, 1.0f, 1e-4f) << "the punch ends where it began";
}

TEST_F(MiniMapElementTest, AJumpPastSeveralExitsMakesThemAllReactInOneChange) {
    map->Init(info, &distance);
    // 600 is past both 250 and 500, so a single change has to work through every exit reached and
    // not just the next one.
    distance.setValue(600);
    EXPECT_TRUE(map->exits().empty());
    EXPECT_TRUE(Reacting(0));
    EXPECT_TRUE(Reacting(1));
}

TEST_F(MiniMapElementTest, CleanupRemovesTheMarkersAndStopsFollowingOnlyOnce) {
    map->Cleanup(); // before any Init: nothing to do
    EXPECT_FALSE(map->following());
    map->Init(info, &distance);
    map->Init(info, &distance); // a second showing makes the markers anew
    // The count is read after a frame, so the first Init's markers have to be gone by then; if
    // they stayed there would be four.
    Frames(1);
    EXPECT_EQ(map->_exitContainer->childCount(), 2);
    map->Cleanup();
    map->Cleanup();
    Frames(1);
    EXPECT_EQ(map->_exitContainer->childCount(), 0);
    EXPECT_FALSE(map->following());
    distance.setValue(600);
    // Distance 600 would put a following runner at 240.
    EXPECT_EQ(RunnerY(), 0.0f) << "no longer following the run";
}

} // namespace
} // namespace Vellgate::Tests
