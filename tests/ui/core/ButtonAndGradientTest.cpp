// The gradient colour setter and the button look on real components: the
// gradient replaced only when its inputs change, the disabled colours at
// the next frame check, a colour set missing its top fill; the preset
// module over both setters; the fade group's disabled look and its way
// back.
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/ButtonColors.h"
#include "ui/core/ButtonEffect.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/DataAssetPresetModule.h"
#include "ui/core/Gradient3.h"
#include "ui/core/SetGradientColor.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/UIFadeGroup.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace Engine;
using namespace Vellgate::UI::Core;

namespace {

// These tests check how colours reach real UI components: through the gradient setter, through a
// preset module that drives two setters, through a fade group and through a button effect. Colours
// are held in ColorAsset objects that the components point to, so each test keeps its assets in
// locals or fixture members while the components use them. Some changes act at once, such as a
// call to Set or SetFade, fields written directly need an apply call, and the button effect waits
// for the next frame. The expected colours are worked out from simple inputs, mostly halfway
// blends.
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
    // This refers to the component's own gradient and is no copy, so the check at the end of the
    // test sees the colours written later.
    const auto& keys = o->GetComponent<Gradient3>()->effectGradient();
    EXPECT_EQ(keys.colorKeys()[0].color, Color(1, 0, 0, 1));
    EXPECT_EQ(keys.colorKeys()[1].color, Color(0, 0, 1, 1));
    EXPECT_EQ(keys.alphaKeys()[1].alpha, 0.5f);

    // The clamp turns 1.7 into 1 and -1 into 0. Opacity A was 1 already, so the change that marks
    // the vertices dirty is B going from 0.5 to 0.
    set->Set(&red, &blue, 1.7f, -1.0f);
    EXPECT_EQ(set->opacityA(), 1.0f) << "Set clamps";
    EXPECT_EQ(set->opacityB(), 0.0f);
    EXPECT_TRUE(image->verticesDirty());

    // Blue (0, 0, 1) moved halfway to white gives (0.5, 0.5, 1). The fields are written directly,
    // so ApplyColor must be called to use them. The colour key keeps its alpha of 1 although
    // opacity B is 0, since opacities go to the alpha keys.
    set->_lerpColors = true;
    set->_lerpColorB = &white;
    set->_lerpAmountB = 0.5f;
    set->ApplyColor();
    EXPECT_EQ(keys.colorKeys()[1].color, Color(0.5f, 0.5f, 1, 1));
}

// Both colours are borrowed, and either may be null, in which case the setters refuse the preset.
struct TwoColours {
    ColorAsset* bottom = nullptr;
    ColorAsset* top = nullptr;
};

// Colours its graphic from the bottom colour and its gradient from both.
class TwoColourModule : public DataAssetPresetModule<TwoColours> {
public:
    SetGraphicColor* graphic = nullptr;
    SetGradientColor* gradient = nullptr;
    // Counts the calls to ApplyPreset, including those with a null preset, while lastResult keeps
    // the outcome of the last preset that was not null.
    int applied = 0;
    bool lastResult = false;

protected:
    void ApplyPreset(TwoColours* preset) override {
        // Counted before the null check, so that clearing the preset is visible to the test as an
        // application too.
        ++applied;
        if (!preset) return;
        // The second call runs only if the first one succeeds, so a refused graphic colour leaves
        // the gradient alone as well. The 0.25 is the bottom opacity; the top one is left out and
        // stays as the setter has it.
        lastResult = TrySetColor(graphic, preset->bottom) && TrySetColors(gradient, preset->bottom, preset->top, 0.25f);
    }
};

TEST(DataAssetPresetModuleTest, APresetIsAppliedOnceAndTheSettersKeepTheirOwnOpacitiesWhereNoneIsGiven) {
    Runtime runtime;
    SceneObject* o = RectTransform::Create("Badge");
    o->AddComponent<Image>();
    auto* graphic = o->AddComponent<SetGraphicColor>();
    auto* gradient = o->AddComponent<SetGradientColor>();
    // Three different opacities make it clear in the checks below which value was kept and which
    // was replaced by the given 0.25.
    graphic->_opacity = 0.3f;
    gradient->_opacityA = 0.6f;
    gradient->_opacityB = 0.7f;
    auto* module = o->AddComponent<TwoColourModule>();
    module->graphic = graphic;
    module->gradient = gradient;
    ColorAsset red = Asset(Color(1, 0, 0, 1)), blue = Asset(Color(0, 0, 1, 1));
    TwoColours preset{&red, &blue};

    module->setPreset(&preset);
    module->setPreset(&preset);
    EXPECT_EQ(module->applied, 1) << "the same preset again does nothing";
    EXPECT_TRUE(module->lastResult);
    EXPECT_EQ((std::tuple{graphic->color(), graphic->opacity()}), (std::tuple{&red, 0.3f}));
    EXPECT_EQ((std::tuple{gradient->colorA(), gradient->colorB(), gradient->opacityA(), gradient->opacityB()}),
              (std::tuple{&red, &blue, 0.25f, 0.7f}))
        << "the given bottom alpha, the setter's own top one";

    ColorAsset green = Asset(Color(0, 1, 0, 1));
    struct Row {
        SetGraphicColor* setter;
        ColorAsset* colour;
        bool set;
    };
    // A missing setter or a missing colour makes the call return false. Only the last row has
    // both, and it also sets the opacity to 0.9.
    for (const Row& row : {Row{nullptr, &green, false}, Row{graphic, nullptr, false}, Row{graphic, &green, true}})
        EXPECT_EQ(TwoColourModule::TrySetColor(row.setter, row.colour, 0.9f), row.set);
    EXPECT_EQ((std::tuple{graphic->color(), graphic->opacity()}), (std::tuple{&green, 0.9f}));
    EXPECT_FALSE(TwoColourModule::TrySetColors(gradient, &green, nullptr)) << "a missing top colour";
    EXPECT_FALSE(TwoColourModule::TrySetColors(gradient, nullptr, &green)) << "a missing bottom colour";
    EXPECT_FALSE(TwoColourModule::TrySetColors(nullptr, &green, &green));
    EXPECT_EQ(gradient->colorA(), &red) << "a refused call colours nothing";

    // The count reaches 3 with the first preset, this other one and the null that clears it. The
    // repeated first preset is not among them.
    TwoColours other{&blue, &red};
    module->setPreset(&other);
    module->setPreset(nullptr);
    EXPECT_EQ(module->applied, 3);
}

TEST(UIFadeGroupTest, TheGroupFadesTowardOneColourAndBackAndAnUnfadeFirstPutsTheDefaultsBackUnchanged) {
    Runtime runtime;
    SceneObject* group = RectTransform::Create("Card");
    auto* icon = RectTransform::Create("Icon", group->transform())->AddComponent<Image>();
    auto* plain = RectTransform::Create("Plain", group->transform())->AddComponent<Image>();
    // Icon has a material of its own and plain has none, so the way back must restore both a
    // particular material and the absence of one.
    auto own = std::make_shared<Material>("UI/Default", "IconLook");
    icon->setMaterial(own);
    auto* title = RectTransform::Create("Title", group->transform())->AddComponent<Label>();
    auto* price = RectTransform::Create("Price", group->transform())->AddComponent<Label>();
    auto shared = std::make_shared<Material>("UI/Text", "Shared");
    const int outline = Shader::PropertyToID("_OutlineColor");
    const int face = Shader::PropertyToID("_FaceColor");
    shared->SetColor(outline, Color(0, 0, 0, 1));
    title->setMaterial(shared);
    price->setMaterial(shared);
    title->setColor(Color(1, 1, 0, 1));
    Material faded("UI/Faded", "FadedLook");
    ColorAsset grey = Asset(Color(0.5f, 0.5f, 0.5f, 1));
    auto* fade = group->AddComponent<UIFadeGroup>();
    // Reset collects the images and labels found under the group, so it has to come after the
    // children are made. The sizes asserted below show that the labels are not listed among the
    // graphics.
    fade->Reset();
    fade->_graphicMaterial = &faded;
    fade->_fadeColor = &grey;
    fade->_fadeAmount = 0.5f;
    fade->_fadeLabelVertexColor = true;
    ASSERT_EQ(fade->_graphics.size(), 2u);
    ASSERT_EQ(fade->_labels.size(), 2u);

    // Unfading a group that was never faded records the defaults and changes nothing. The later
    // unfade depends on these records, so they must be the original looks and not faded ones.
    fade->SetFade(false);
    EXPECT_TRUE(fade->hasDefaults());
    EXPECT_EQ((std::tuple{icon->material(), plain->material()}), (std::tuple{own, std::shared_ptr<Material>()}));
    EXPECT_EQ(title->color(), Color(1, 1, 0, 1));

    fade->SetFade(true);
    ASSERT_NE(icon->material(), nullptr);
    EXPECT_EQ(icon->material(), plain->material()) << "one faded look for every image";
    // The overlay takes its colour from the grey asset and its alpha from the fade amount.
    EXPECT_EQ(icon->material()->GetColor(Shader::PropertyToID("_OverlayColor")), Color(0.5f, 0.5f, 0.5f, 0.5f));
    // The addresses are compared, not the contents: one faded copy is made for each shared
    // material, not for each label.
    EXPECT_EQ(&title->material(), &price->material()) << "labels that shared a material share its faded copy";
    // Black moved halfway to 0.5 grey gives 0.25 in each channel.
    EXPECT_EQ(title->material().GetColor(outline), Color(0.25f, 0.25f, 0.25f, 1));
    EXPECT_FALSE(title->material().HasProperty(face)) << "the vertex colour fades instead of the face";
    // Yellow moves halfway to grey: 1 becomes 0.75 and 0 becomes 0.25. The vertex colour belongs
    // to the label, so it can differ between labels that share one material.
    EXPECT_EQ(title->color(), Color(0.75f, 0.75f, 0.25f, 1));

    // The icon must get back the very same material object and the plain image none at all, and
    // the labels must share one material again.
    fade->SetFade(false);
    EXPECT_EQ((std::tuple{icon->material(), plain->material()}), (std::tuple{own, std::shared_ptr<Material>()}));
    EXPECT_EQ(title->material().GetColor(outline), Color(0, 0, 0, 1));
    EXPECT_EQ(&title->material(), &price->material());
    EXPECT_EQ(title->color(), Color(1, 1, 0, 1));
}

// A button whose enabled look is green and disabled look grey; the grey set
// has no top fill colour.
class ButtonEffectTest : public ::testing::Test {
protected:
    ButtonEffectTest() {
        SceneObject* o = RectTransform::Create("Button");
        // The object stays off while the fields are filled in. Switching it on at the end lets the
        // effect start with its button, setters and colour sets all in place.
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
        // The top fill is left unset here, which makes the disabled fill pair incomplete while the
        // disabled stroke can still be applied.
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
        // A gradient that was never coloured may have no keys. Clear is returned then, which makes
        // the comparison fail instead of reading past the end.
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

    // The effect passes the state on to the button at once, but the colours follow only when the
    // next frame compares the button with what is shown.
    effect->setInteractable(false);
    EXPECT_FALSE(button->interactable());
    EXPECT_EQ(strokeImage->color(), Color(0, 0.2f, 0, 1)) << "not before the frame";
    runtime.RunFrame();
    EXPECT_EQ(strokeImage->color(), Color(0.5f, 0.5f, 0.5f, 1));
    // The grey set lacks the top fill: the fill stays as it was.
    EXPECT_EQ(FillBottom(), Color(0, 0.8f, 0, 1));

    // This time the button is changed directly and the effect is not told. It still finds the
    // change at the frame check, so code may switch the button without going through the effect.
    button->setInteractable(true);
    runtime.RunFrame();
    EXPECT_EQ(strokeImage->color(), Color(0, 0.2f, 0, 1));
}

} // namespace
