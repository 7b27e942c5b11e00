// The objects a rendered image owns and the layer protocol that keeps two
// images' objects apart: each image's objects are drawn only inside its
// own render moment.
#include "ui/presentation/RenderedImage.h"

#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/RenderedImageTarget.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace Vellgate::UI::Presentation;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

class RenderedImageTest : public ::testing::Test {
protected:
    // The rect is created without a parent, so two images made here share neither a hierarchy nor
    // an anchor that could separate them; the layers of their objects have to do that.
    RenderedImage* Image(const char* name) {
        return Engine::RectTransform::Create(name)->AddComponent<RenderedImage>();
    }
    // A model with a child, as the models of the UI are.
    SceneObject* Model(const char* name) {
        SceneObject* model = SceneObject::Create(name);
        SceneObject::Create(std::string(name) + "Part", model->transform());
        return model;
    }
    // Reads the layer of the model and of its first child, so an expectation on the pair shows
    // that a layer change reached the hierarchy and not just the root. The model must have a
    // child, which Model() provides.
    static std::tuple<int, int> Layers(SceneObject* model) {
        return {model->layer(), model->transform()->GetChild(0)->sceneObject()->layer()};
    }

    // Tests run a frame after removing or destroying something and before they look at what is
    // left, so that destruction put off to the frame has happened by then.
    Engine::Runtime runtime;
};

TEST_F(RenderedImageTest, AnObjectAddedTwiceIsKeptOnceAndOnlyTheImagesOwnObjectsAreDestroyed) {
    RenderedImage* image = Image("Portrait");
    SceneObject* model = Model("Model");
    TransformSetup setup;
    setup.position = Vector3(0, 0, 3);
    image->AddObject(model, &setup);
    // Moving the model and resetting its layer gives the second AddObject something to undo.
    // Without these two lines the checks below would pass even if a repeated add did nothing at
    // all.
    model->transform()->setLocalPosition(Vector3(0.0f));
    model->setLayer(0);
    image->AddObject(model, &setup);
    EXPECT_EQ(image->addedCount(), 1);
    EXPECT_EQ(model->transform()->localPosition(), Vector3(0, 0, 3)) << "placed again";
    EXPECT_EQ(Layers(model), (std::tuple{RenderedImage::NoRenderLayer, RenderedImage::NoRenderLayer}));
    EXPECT_EQ(model->transform()->parent(), image->transform()) << "without a camera, under the image";

    SceneObject* foreign = Model("Foreign");
    image->RemoveObject(foreign);
    // The frame comes before the check, so a destruction wrongly requested for the foreign model
    // would have time to show.
    runtime.RunFrame();
    EXPECT_TRUE(static_cast<bool>(Engine::Handle<SceneObject>(foreign))) << "never added: left alive";
    EXPECT_EQ(image->addedCount(), 1);

    TemplateTransformSetup named{runtime.scenes().CreateTemplate("Chest"), setup};
    TemplateTransformSetup clone = named.Clone();
    // Only the clone is changed. The original still reading (0, 0, 3) and the chest below
    // appearing at 9 on each axis prove that the two setups share no placement.
    clone.transformSetup.position = Vector3(9.0f);
    EXPECT_EQ(named.transformSetup.position, Vector3(0, 0, 3)) << "the clone has its own placement";
    SceneObject* chest = image->InstantiateAndAddObject(clone);
    ASSERT_NE(chest, nullptr);
    EXPECT_EQ(chest->transform()->localPosition(), Vector3(9.0f));

    // The handle is taken while the model still exists, because it can be asked afterwards whether
    // its object is alive, which the raw pointer cannot.
    Engine::Handle<SceneObject> held = model;
    image->RemoveObject(model);
    runtime.RunFrame();
    EXPECT_FALSE(static_cast<bool>(held));
    image->Clear();
    EXPECT_FALSE(image->hasObjects());
}

TEST_F(RenderedImageTest, TwoImagesAtOnePlaceSeeOnlyTheirOwnObjectsInsideTheirRenderMoments) {
    RenderedImage* left = Image("Left");
    RenderedImage* right = Image("Right");
    SceneObject* a = Model("A");
    SceneObject* b = Model("B");
    left->AddObject(a, nullptr);
    right->AddObject(b, nullptr);
    // Only the left image gets its own field of view. The right one keeps the 35 it starts with,
    // so a setting leaking from one image to the other shows up in the loop.
    left->cameraSettings().fieldOfView = 20.0f;
    auto* camera = SceneObject::Create("RenderCamera")->AddComponent<Engine::Camera>();

    // This order covers a change of image in both directions and the same image twice in a row.
    const RenderedImage* order[] = {left, right, right, left};
    for (const RenderedImage* drawn : order) {
        RenderedImage* image = const_cast<RenderedImage*>(drawn);
        image->OnBeforeRendered(*camera);
        const bool leftDrawn = image == left;
        const int on = RenderedImage::RenderLayer, off = RenderedImage::NoRenderLayer;
        const std::tuple<int, int> drawnLayers{on, on}, hiddenLayers{off, off};
        EXPECT_EQ(Layers(a), leftDrawn ? drawnLayers : hiddenLayers);
        EXPECT_EQ(Layers(b), leftDrawn ? hiddenLayers : drawnLayers);
        EXPECT_EQ(camera->fieldOfView(), leftDrawn ? 20.0f : 35.0f) << "each image's own settings";
        image->OnAfterRendered();
        // Both models must be hidden again after each moment, since the next image to render
        // relies on finding the other's objects off its layer.
        EXPECT_EQ(Layers(a), (std::tuple{off, off}));
        EXPECT_EQ(Layers(b), (std::tuple{off, off}));
    }

    // The object is destroyed behind the image's back, not through RemoveObject, so its entry
    // stays in the image. The next render moment has to pass over that dead entry, and afterwards
    // the two queries differ: hasObjects() is true while addedCount() is 0.
    runtime.scenes().Destroy(b);
    runtime.RunFrame();
    right->OnBeforeRendered(*camera);
    right->OnAfterRendered();
    EXPECT_TRUE(right->hasObjects()) << "a destroyed object still counts until its entry is dropped";
    EXPECT_EQ(right->addedCount(), 0);
}

#if defined(VG_DEVELOPMENT_BUILD)
// The debugging marker names the image an object was made for by its path.
TEST_F(RenderedImageTest, TheDevelopmentMarkerNamesItsSourceImageByItsHierarchyPath) {
    SceneObject* root = SceneObject::Create("Popup");
    auto* image = Engine::RectTransform::Create("Portrait", root->transform())->AddComponent<RenderedImage>();
    SceneObject* model = Model("Model");
    RenderedImageTarget* target = RenderedImageTarget::SetSource(model, image);
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->_source, image);
    EXPECT_EQ(target->_sourcePath, "Popup/Portrait");
    // Setting a source again, even a null one, reuses the marker already on the model, which is
    // why the count below is 1 and not 2.
    EXPECT_EQ(RenderedImageTarget::SetSource(model, nullptr), target) << "one marker an object";
    EXPECT_EQ(RenderedImageTarget::WarnIfThereAreActiveRenderedImageObjects(), 1);
}
#endif

} // namespace
