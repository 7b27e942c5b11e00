// The vault display on 1/64 s frames: hidden after Init, the box's slides
// to -118 and back over 0.3 s, the count from the owned vaults shown and
// counted up by one after the collected pulse, nothing on a hidden display.
#include "ui/run/VaultDisplay.h"

#include "HudFixture.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"

#include <algorithm>

namespace Vellgate::Tests {
namespace {

using Hideout::Upgrades::VaultType;
using UI::Run::VaultDisplay;

// Wires a display to a box, label, icon and target made by hand. The vault's sprite name and owned
// count come from type-wide providers, which capture the fixture and so are reset in its
// destructor.
class VaultDisplayTest : public HudFixture {
protected:
    VaultDisplayTest() {
        auto& box = Element("VaultDisplay");
        display = box.sceneObject()->AddComponent<VaultDisplay>();
        display->_rootTransform = &box;
        // The hidden X position. The shown one is -118, so each slide covers 200 units.
        display->_boxOutPosition = 82.0f;
        display->_label = Element("Label", &box).sceneObject()->AddComponent<Engine::Label>();
        auto& icon = Element("Icon", &box);
        display->_vaultIcon = &icon;
        display->_vaultImage = icon.sceneObject()->AddComponent<Engine::Image>();
        // The overlay's strength is read back from this material, so the image needs one before
        // the display is used.
        display->_vaultImage->setMaterial(std::make_shared<Engine::Material>("UIOverlay"));
        display->_vaultTargetTransform = &Element("Target", &box);
        // Sprite names are built from the type's number, and only Tier2 has a count. A display
        // that asked for another type would show 0 instead of the owned number.
        VaultDisplay::InitializeType([](VaultType type) { return "Vault" + std::to_string(static_cast<int>(type)); },
                                     [this](VaultType type) { return type == VaultType::Tier2 ? owned : 0; });
    }
    ~VaultDisplayTest() override { VaultDisplay::ResetForTests(); }

    float X() const { return display->_rootTransform->anchoredPosition().x; }
    // Reads the alpha from the material itself and not from the display's overlayAlpha, which
    // proves that the value got as far as what is drawn.
    float OverlayInMaterial() const {
        return display->_vaultImage->material()
            ->GetColor(Engine::Shader::PropertyToID(VaultDisplay::OverlayColorProperty))
            .a;
    }

    VaultDisplay* display = nullptr;
    int owned = 0;
};

TEST_F(VaultDisplayTest, InitHidesTheBoxAndAHiddenDisplayCountsNothing) {
    // Starts at the shown position with an odd Y, so that Init has to move X to 82 and can be seen
    // to leave Y alone.
    display->_rootTransform->setAnchoredPosition(Engine::Vector2(-118.0f, 7.0f));
    display->Init();
    EXPECT_FALSE(display->sceneObject()->activeSelf());
    EXPECT_EQ(X(), 82.0f);
    EXPECT_EQ(display->_rootTransform->anchoredPosition().y, 7.0f) << "only X moves";
    EXPECT_EQ(OverlayInMaterial(), 0.0f);

    display->AddVault();
    EXPECT_FALSE(display->isAnimating());
    // Forty frames are 0.625 s, longer than the pulse's three 0.1 s stages, so a count that had
    // started late would have shown up.
    runtime.RunFrames(40);
    EXPECT_FALSE(display->sceneObject()->activeSelf());
}

TEST_F(VaultDisplayTest, SlidesInCountsUpFromTheOwnedCountAndSlidesOut) {
    struct Row {
        int owned;
        const char* before;
        const char* after;
    };
    // Both rows use the same display, so the second one also proves that a full show and hide
    // leaves it ready to start again.
    for (const Row& row : {Row{0, "0", "1"}, Row{4, "4", "5"}}) {
        SCOPED_TRACE(row.owned);
        // Set before Init and SetVaultType, because the label is checked right after them with no
        // frame in between.
        owned = row.owned;
        display->Init();
        display->SetVaultType(VaultType::Tier2);
        EXPECT_EQ(display->_vaultImage->sprite(), "Vault" + std::to_string(static_cast<int>(VaultType::Tier2)));
        EXPECT_EQ(display->_label->text(), row.before);

        display->ShowDisplay();
        EXPECT_TRUE(display->sceneObject()->activeSelf());
        EXPECT_TRUE(display->isAnimating());
        runtime.RunFrames(10);
        // Ten frames are 0.15625 s of 0.3 s, about 0.52 of the way, so X is about 82 - 104.2 =
        // -22.2.
        EXPECT_NEAR(X(), 82.0f - 200.0f * (10.0f / 64.0f / 0.3f), 1e-3f) << "linear over 0.3 s";
        runtime.RunFrames(FramesOf(0.3f) - 10);
        EXPECT_EQ(X(), -118.0f);
        EXPECT_TRUE(display->isAnimating()) << "held until the next hide";

        display->AddVault();
        // Peaks are gathered inside the condition below, as they last only some frames. The -1 of
        // firstFlash means that no flash has been seen yet.
        float biggest = 1.0f;
        float firstFlash = -1.0f;
        const int frames = FramesUntil([&] {
            biggest = std::max(biggest, display->_vaultIcon->localScale().x);
            if (firstFlash < 0.0f && display->overlayAlpha() > 0.0f) firstFlash = OverlayInMaterial();
            return display->_label->text() == row.after;
        });
        // A stage of 0.1 s is 6.4 frames, so it ends on a whole frame of its own. That is why the
        // stages are counted one by one and not as a single 0.3 s.
        EXPECT_EQ(frames, 3 * FramesOf(0.1f)) << "grow, shrink and flash of 0.1 s each";
        EXPECT_GT(biggest, 1.3f) << "the shrink's back ease swings past the jump";
        EXPECT_LT(biggest, 1.4f);
        EXPECT_FLOAT_EQ(firstFlash, 1.0f) << "the white flash starts full";
        EXPECT_EQ(OverlayInMaterial(), 0.0f);
        EXPECT_EQ(display->_vaultIcon->localScale().x, 1.0f);
        // The label has an animation of its own that starts with the new count, so its scale is
        // checked only after that time.
        runtime.RunFrames(FramesOf(display->_labelAnimationTime));
        EXPECT_EQ(display->_label->sceneObject()->transform()->localScale().x, 1.0f);
        EXPECT_TRUE(display->isAnimating());

        display->HideDisplay();
        // Stops one frame short of the end: the box must stay active until the very frame on which
        // it arrives at 82.
        runtime.RunFrames(FramesOf(0.3f) - 1);
        EXPECT_TRUE(display->sceneObject()->activeSelf());
        runtime.RunFrame();
        EXPECT_EQ(X(), 82.0f);
        EXPECT_FALSE(display->sceneObject()->activeSelf());
        EXPECT_FALSE(display->isAnimating());
    }
}

} // namespace
} // namespace Vellgate::Tests
