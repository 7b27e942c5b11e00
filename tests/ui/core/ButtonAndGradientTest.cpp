// The gradient colour setter and the button look on real components: the
// gradient replaced only when its inputs change, the disabled colours at
// the next frame check, a colour set missing its top fill.
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/Gradient3.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

ColorAsset Asset(Color c) {
    ColorAsset a;
    a._value = c;
    return a;
}

TEST(SetGradientColorTest, EqualInputsReplaceTheGradientOnce) {
    Runtime runtime;
    SceneObject* o = RectTransform::Create("Fill");
    RectTransform::Of(o)->setSizeDelta({100, 40});
    auto* image = o->AddComponent<Image>();
    o->AddComponent<Gradient3>();
    auto* set = o->AddComponent<SetGradientColor>();
    ColorAsset red = Asset(Color(1, 0, 0, 1)), blue = Asset(Color(0, 0, 1, 1)), white = Asset(Color(1, 1, 1, 1));
    set->Set(&red, &blue, 1.0f, 0.5f);
    (void)image->mesh(); // rebuilt once for the new gradient
    EXPECT_FALSE(image->verticesDirty());
    set->ApplyColor();
    set->Set(&red, &blue, 1.0f, 0.5f);
    EXPECT_FALSE(image->verticesDirty()) << "same colours and opacities: left alone";
    const auto& keys = o->GetComponent<Gradient3>()->effectGradient();
    EXPECT_EQ(keys.colorKeys()[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(keys.colorKeys()[1].color, Color(0, 0, 1, 1));
    EXPECT_EQ(keys.alphaKeys()[1].alpha, 0.5f);

    set->Set(&red, &blue, 1.7f, -1.0f);
    EXPECT_EQ(set->opacityA(), 1.0f) << "Set clamps";
    EXPECT_EQ(set->opacityB(), 0.0f);
    EXPECT_TRUE(image->verticesDirty());

    set->_lerpColors = true;
    set->_lerpColorB = &white;
    set->_lerpAmountB = 0.5f;
    set->ApplyColor();
    EXPECT_EQ(keys.colorKeys()[1].color, Color(0.5f, 0.5f, 1, 1));
}

// A button whose enabled look is green and disabled look grey; the grey set
// has no top fill colour.
class ButtonEffectTest : public ::testing::Test {
protected:
    ButtonEffectTest() {
        SceneObject* o = RectTransform::Create("Button");
        o->SetActive(false);
        button = o->AddComponent<Button>();
        fillImage = RectTransform::Create("Fill", o->transform())->AddComponent<Image>();
        fillImage->sceneObject()->AddComponent<Gradient3>();
        fill = fillImage->sceneObject()->AddComponent<SetGradientColor>();
        strokeImage = RectTransform::Create("Stroke", o->transform())->AddComponent<Image>();
        stroke = strokeImage->sceneObject()->AddComponent<SetGraphicColor>();
        enabled._fillBottomColor = &green;
        enabled._fillTopColor = &lime;
        enabled._strokeColor = &dark;
        disabled._fillBottomColor = &grey;
        disabled._strokeColor = &grey;
        effect = o->AddComponent<ButtonEffect>();
        effect->_button = button;
        effect->_fillColorSetter = fill;
        effect->_strokeColorSetter = stroke;
        effect->_colors = &enabled;
        effect->_disabledColors = &disabled;
        o->SetActive(true);
    }
    Color FillBottom() const {
        const auto& keys = fillImage->sceneObject()->GetComponent<Gradient3>()->effectGradient().colorKeys();
        return keys.empty() ? Color::Clear : keys[0].color;
    }

    Runtime runtime;
    ColorAsset green = Asset(Color(0, 0.8f, 0, 1)), lime = Asset(Color(0.6f, 1, 0, 1));
    ColorAsset dark = Asset(Color(0, 0.2f, 0, 1)), grey = Asset(Color(0.5f, 0.5f, 0.5f, 1));
    ButtonColors enabled, disabled;
    Button* button = nullptr;
    Image* fillImage = nullptr;
    Image* strokeImage = nullptr;
    SetGradientColor* fill = nullptr;
    SetGraphicColor* stroke = nullptr;
    ButtonEffect* effect = nullptr;
};

TEST_F(ButtonEffectTest, TurningItOffShowsTheDisabledColoursAtTheNextFrameCheck) {
    EXPECT_EQ(FillBottom(), Color(0, 0.8f, 0, 1)) << "the enabled look when enabled";
    EXPECT_EQ(strokeImage->color(), Color(0, 0.2f, 0, 1));

    effect->setInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(strokeImage->color(), Color(0, 0.2f, 0, 1)) << "not before the frame";
    runtime.RunFrame();
    EXPECT_EQ(strokeImage->color(), Color(0.5f, 0.5f, 0.5f, 1));
    // The grey set lacks the top fill: the fill stays as it was.
    EXPECT_EQ(FillBottom(), Color(0, 0.8f, 0, 1));

    button->setInteractable(true);
    runtime.RunFrame();
    EXPECT_EQ(strokeImage->color(), Color(0, 0.2f, 0, 1));
}

} // namespace
