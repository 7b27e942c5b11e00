// An assignee's three looks on a model's renderer groups and on the UI
// image of a render-texture thumbnail.
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "rendering/cameras/MaterialTimeOffset.h"
#include "ui/presentation/AssigneeMaterials.h"
#include "ui/presentation/AssigneeModelAppearance.h"
#include "ui/presentation/AssigneeRenderTextureAppearance.h"
#include "ui/presentation/IAssigneePresentation.h"
#include "ui/presentation/TransformSetup.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

using namespace Vellgate::UI::Presentation;
using Engine::Material;
using State = AssigneeUIAppearanceState;

namespace {

// Each call makes a new object, so two materials with equal names still differ by pointer. The
// tests compare names to learn which material was chosen and pointers to learn whether it was
// copied.
std::shared_ptr<Material> Named(const char* name) { return std::make_shared<Material>("Assignee", name); }

// A stub with public fields that a test can alter between calls. The plain default material is a
// member of its own, apart from the AssigneeMaterials set, and one setup answers for all the
// placement getters.
class Presentation : public IAssigneePresentation {
public:
    std::shared_ptr<Material> material = Named("Default");
    AssigneeMaterials materials;
    TransformSetup setup;
    Engine::Event<UIAnimatable*> changed;

    std::string displayName() const override { return "Ana"; }
    UIAnimatable* uiTemplate() const override { return nullptr; }
    std::shared_ptr<Material> defaultMaterial() const override { return material; }
    // Hands out the address of the member, so a material cleared after Fill is seen by the next
    // SetAppearance. The pointer is good only as long as this stub lives.
    const AssigneeMaterials* assigneeMaterials() const override { return &materials; }
    const TransformSetup& uiTransformSetup() const override { return setup; }
    const TransformSetup& inWorldTransformSetup() const override { return setup; }
    const TransformSetup& uiThumbnailTransformSetup() const override { return setup; }
    bool thumbnailForceStillIdle() const override { return false; }
    const TransformSetup& uiAssigneePopupCellTransformSetup() const override { return setup; }
    const TransformSetup& uiResearchAssignmentCellTransformSetup() const override { return setup; }
    const Vellgate::Hideout::ColorAffinity* colorAffinity() const override { return nullptr; }
    Engine::EventView<UIAnimatable*> onPresentationChanged() override { return changed.view(); }
};

// Every one of the thirteen materials, named after its field.
void Fill(Presentation& p) {
    // Thirteen different names, so a look that takes a neighbouring field shows up as a wrong name
    // in the comparison. The plain "Default" is not set here; it comes from the presentation
    // itself.
    AssigneeMaterials& m = p.materials;
    m._unavailableRenderTextureMaterial = Named("UnavailableRT");
    m._unavailableRenderTextureThumbnailMaterial = Named("UnavailableRTThumb");
    m._lockedRenderTextureMaterial = Named("LockedRT");
    m._lockedRenderTextureThumbnailMaterial = Named("LockedRTThumb");
    m._defaultModelTransparentMaterial = Named("DefaultTransparent");
    m._unavailableModelMaterial = Named("Unavailable");
    m._unavailableModelTransparentMaterial = Named("UnavailableTransparent");
    m._lockedModelMaterial = Named("Locked");
    m._lockedModelTransparentMaterial = Named("LockedTransparent");
    // No row below expects this name, so a look that picked this material would fail its
    // comparison.
    m._researchProgressMaterial = Named("Research");
    m._defaultModelAlternativeMaterial = Named("DefaultAlternative");
    m._unavailableModelAlternativeMaterial = Named("UnavailableAlternative");
    m._lockedModelAlternativeMaterial = Named("LockedAlternative");
}

// Googletest builds a new fixture for each test, so every test gets its own runtime and no
// renderer or material carries over.
class AssigneeAppearanceTest : public ::testing::Test {
protected:
    Engine::MeshRenderer* Renderer(const char* name) {
        auto* renderer = Engine::SceneObject::Create(name)->AddComponent<Engine::MeshRenderer>();
        // Fill uses no such name, so a renderer that still reports "Start" was not assigned by
        // SetAppearance.
        renderer->setSharedMaterial(Named("Start"));
        return renderer;
    }
    // Reads the name without a null check. This holds because Renderer gives each object a
    // material before returning it.
    static std::string NameOf(const Engine::MeshRenderer* r) { return r->sharedMaterial()->name(); }

    // A member rather than a local, so that it exists before the test body creates its first scene
    // object and outlives the body.
    Engine::Runtime runtime;
};

TEST_F(AssigneeAppearanceTest, EachLookSetsItsMaterialOnTheThreeRendererGroups) {
    // One model goes through the rows in order, so each row must overwrite the one before. The
    // state cast from 7 follows Unavailable: it has to put the default trio back, because doing
    // nothing would leave "Unavailable" on the renderers.
    const struct {
        State state;
        std::tuple<std::string, std::string, std::string> names;
    } rows[] = {
        {State::Normal, {"Default", "DefaultTransparent", "DefaultAlternative"}},
        {State::Locked, {"Locked", "LockedTransparent", "LockedAlternative"}},
        {State::Unavailable, {"Unavailable", "UnavailableTransparent", "UnavailableAlternative"}},
        {static_cast<State>(7), {"Default", "DefaultTransparent", "DefaultAlternative"}},
    };
    Presentation presentation;
    Fill(presentation);
    auto* model = Engine::SceneObject::Create("Model")->AddComponent<AssigneeModelAppearance>();
    // Two renderers in the main group, so that the check of the second one shows the whole list is
    // walked and not just its head.
    model->_renderers = {Renderer("Body"), Renderer("Head")};
    model->_transparentRenderers = {Renderer("Glass")};
    model->_alternativeRenderers = {Renderer("Trim")};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.state));
        model->SetAppearance(presentation, row.state);
        EXPECT_EQ(std::tuple(NameOf(model->_renderers[0]), NameOf(model->_transparentRenderers[0]),
                             NameOf(model->_alternativeRenderers[0])),
                  row.names);
        EXPECT_EQ(NameOf(model->_renderers[1]), std::get<0>(row.names));
    }
}

TEST_F(AssigneeAppearanceTest, AMissingMaterialKeepsItsGroupAndAMissingRendererEndsItsGroup) {
    Presentation presentation;
    Fill(presentation);
    // Only this one material is taken away after Fill; the two other locked ones stay, so the
    // groups can be told apart.
    presentation.materials._lockedModelMaterial = nullptr;
    auto* model = Engine::SceneObject::Create("Model")->AddComponent<AssigneeModelAppearance>();
    // Kept in a variable because it is read again after the call, from its place behind the null
    // entry.
    Engine::MeshRenderer* last = Renderer("Last");
    model->_renderers = {Renderer("Body")};
    // The null sits in the middle: Glass comes before it and must change, Last comes after it and
    // must not.
    model->_transparentRenderers = {Renderer("Glass"), nullptr, last};
    model->_alternativeRenderers = {Renderer("Trim")};
    model->SetAppearance(presentation, State::Locked);
    EXPECT_EQ(NameOf(model->_renderers[0]), "Start") << "no locked material: the main renderers keep theirs";
    EXPECT_EQ(NameOf(model->_transparentRenderers[0]), "LockedTransparent");
    EXPECT_EQ(NameOf(last), "Start") << "after the missing renderer nothing changes";
    // Neither the absent material of the first group nor the null renderer of the second ends the
    // whole call; the third group is still set.
    EXPECT_EQ(NameOf(model->_alternativeRenderers[0]), "LockedAlternative");
}

TEST_F(AssigneeAppearanceTest, AThumbnailGetsOneCopyPerChosenMaterialAndANewTimeOffsetEveryTime) {
    Presentation presentation;
    Fill(presentation);
    Engine::SceneObject* object = Engine::RectTransform::Create("Thumbnail");
    auto* image = object->AddComponent<Engine::Image>();
    auto* offset = object->AddComponent<Vellgate::Rendering::MaterialTimeOffset>();
    // The offset component and the look must point at the same image, because the offset is read
    // back below from the material that this image shows.
    offset->_graphic = image;
    auto* look = object->AddComponent<AssigneeRenderTextureAppearance>();
    look->_image = image;
    look->_timeOffset = offset;
    // Named differently from the presentation's "Default", so the Normal row can tell the two
    // sources apart.
    look->_defaultMaterial = Named("ThumbnailDefault");

    // Each row chooses another material than the row before, so each call has to replace the copy.
    // The thumbnail flag alone is enough for that: Locked goes from "LockedRTThumb" to "LockedRT".
    const struct {
        State state;
        bool thumbnail;
        const char* copied;
    } rows[] = {
        {State::Locked, true, "LockedRTThumb"},           {State::Locked, false, "LockedRT"},
        {State::Unavailable, true, "UnavailableRTThumb"}, {State::Unavailable, false, "UnavailableRT"},
        {State::Normal, true, "ThumbnailDefault"}, // the component's own, not the presentation's
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.copied);
        look->SetAppearance(presentation, row.state, row.thumbnail);
        // Asserted, not expected, because the next line dereferences the material.
        ASSERT_TRUE(image->material());
        // The copy carries the name of its source, which is how the test learns what was copied.
        EXPECT_EQ(image->material()->name(), row.copied);
        EXPECT_EQ(image->material(), look->materialInstance());
    }

    static const int timeOffset = Engine::Shader::PropertyToID("_TimeOffset");
    // The last row was Normal, so this call makes a fresh locked copy, and the same call further
    // down is the first true repeat.
    look->SetAppearance(presentation, State::Locked, true);
    // Holding the shared pointer keeps the copy alive. Its address therefore can't be taken by a
    // later material, and the pointer comparison below really means the same object.
    const std::shared_ptr<Material> copy = image->material();
    EXPECT_NE(copy, presentation.materials._lockedRenderTextureThumbnailMaterial) << "a private copy";
    // Taken by value before the second call, since that call writes the new offset into this very
    // material.
    const Engine::Vector4 first = copy->GetVector(timeOffset);
    look->SetAppearance(presentation, State::Locked, true);
    EXPECT_EQ(image->material(), copy) << "the same choice keeps the same copy";
    EXPECT_NE(copy->GetVector(timeOffset), first) << "but the offset is drawn again";
    // The offset must land on the copy only. Nothing in the test writes this property on the
    // source, so it still reads as the zero vector.
    EXPECT_EQ(presentation.materials._lockedRenderTextureThumbnailMaterial->GetVector(timeOffset),
              Engine::Vector4(0.0f))
        << "the asset's material is never touched";
}

} // namespace
