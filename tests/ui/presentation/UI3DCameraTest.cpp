// The UI 3D camera pass on a real UI root and render pipeline: which UI
// camera's moment draws an image, what an undrawable target still does,
// the cut of a mask, and the camera's hooks across a disable.
#include "PresentationFixture.h"
#include "ui/presentation/UI3DImageWithEvent.h"

#include <gtest/gtest.h>

using namespace Vellgate::UI::Presentation;
using namespace Vellgate::UI::Presentation::Testing;

namespace {

// Adds two things to the shared fixture: images placed on a chosen UI layer, and a reading of the
// last frame's camera list that tells in which UI camera's moment each 3D pass was recorded.
class UI3DCameraTest : public PresentationFixture {
protected:
    // The default anchors cover the middle half of the area in both directions. Each call
    // overwrites lastModel, so a test that needs the model of an earlier image must copy the
    // pointer before making the next one.
    UI3DImageWithEvent* Image(const char* name, const char* layer, Engine::Vector2 min = {0.25f, 0.25f},
                              Engine::Vector2 max = {0.75f, 0.75f}) {
        Engine::RectTransform* rect = Area(name, min, max);
        rect->sceneObject()->setLayer(Layer(layer));
        auto* image = rect->sceneObject()->AddComponent<UI3DImageWithEvent>();
        lastModel = Model(*image, (std::string(name) + "Model").c_str());
        return image;
    }
    // For each pass of the UI 3D camera in the last frame: the UI camera
    // whose moment drew it ("pre"/"post" and its layer name).
    std::vector<std::string> Moments() const {
        const auto& cameras = backend.lastList().cameras;
        std::vector<std::string> moments;
        for (std::size_t i = 0; i < cameras.size(); ++i) {
            if (cameras[i].cameraId != ui3D->camera()->instanceId()) continue;
            // A pass placed under the overlay counts as drawn before its UI camera, any other
            // place as drawn after it. This choice also sets the direction of the search below.
            const bool pre = cameras[i].place == Engine::PassPlace::UnderOverlay;
            // A pre-render pass comes before its UI camera's own pass, a
            // post-render one after it (with the other images of that moment).
            std::size_t j = i;
            // Steps over neighbouring passes of the 3D camera until another camera's pass is
            // found. With the list UI, 3D, 3D the second 3D pass starts at index 2, walks back to
            // 0 and reads as "post UI", just like the first. The search needs such a neighbour in
            // its direction to end.
            while (cameras[j].cameraId == ui3D->camera()->instanceId())
                pre ? ++j : --j;
            const int id = cameras[j].cameraId;
            // A camera that is none of the three becomes "?", so an unexpected owner makes the
            // comparison fail visibly instead of being dropped.
            const char* layer = id == root->cameraUI()->instanceId()    ? "UI"
                                : id == root->cameraUI1()->instanceId() ? "UI+1"
                                : id == root->cameraUI2()->instanceId() ? "UI+2"
                                                                        : "?";
            moments.push_back(std::string(pre ? "pre " : "post ") + layer);
        }
        return moments;
    }

    Engine::SceneObject* lastModel = nullptr;
};

// Each row makes one image, renders one frame and compares the whole list of moments, so a second
// pass in a wrong moment fails as surely as a missing one. The "Default" row expects an empty
// list.
TEST_F(UI3DCameraTest, AnImageIsDrawnOnlyInTheMomentOfItsLayersCameraAndPass) {
    const struct {
        const char* layer;
        UI3DRenderPass pass;
        std::vector<std::string> moments;
    } rows[] = {
        {"UI", UI3DRenderPass::After, {"post UI"}},     {"UI+1", UI3DRenderPass::Before, {"pre UI+1"}},
        {"UI+2", UI3DRenderPass::After, {"post UI+2"}}, {"UI+2", UI3DRenderPass::Before, {"pre UI+2"}},
        {"Default", UI3DRenderPass::After, {}}, // no UI camera draws that layer
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.layer) + (row.pass == UI3DRenderPass::After ? " after" : " before"));
        UI3DImageWithEvent* image = Image("Portrait", row.layer);
        image->setRenderPass(row.pass);
        runtime.RunFrame();
        EXPECT_EQ(Moments(), row.moments);
        for (const Engine::CameraPass& pass : PassesOf(*ui3D->camera()))
            EXPECT_EQ(pass.drawCount, 1) << "its own model, on layer 20";
        // The image is destroyed and a frame run before the next row, otherwise the old image
        // would add its own moment to the next row's list.
        Engine::Object::Destroy(image->sceneObject());
        runtime.RunFrame();
    }

    // No render pass is set on this image, yet "post UI+2" is expected below, so the test also
    // relies on After being what an image starts with.
    UI3DImageWithEvent* image = Image("Portrait", "UI+2");
    ui->SetLayerCamerasActive(false);
    runtime.RunFrame();
    EXPECT_TRUE(Moments().empty()) << "the layer cameras are off";
    ui->SetLayerCamerasActive(true);
    runtime.RunFrame();
    EXPECT_EQ(Moments(), (std::vector<std::string>{"post UI+2"}));
    // The list holds this image alone, which also shows that the images destroyed in the loop were
    // taken off it.
    EXPECT_EQ(ui3D->elements(), (std::vector<UI3DImage*>{image}));
}

// The rows reach an undrawable target in three ways: no area at all, a left edge at 1.25 and so
// past the right border, and a height of 0.001 of the area, which is about half a pixel on 480.
TEST_F(UI3DCameraTest, AnUndrawableTargetStillTakesItsSettingsAndLayersButRecordsNoDraw) {
    const struct {
        const char* what;
        Engine::Vector2 min, max;
    } rows[] = {
        {"collapsed", {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"off screen", {1.25f, 0.25f}, {1.75f, 0.75f}},
        {"under a pixel high", {0.25f, 0.5f}, {0.75f, 0.501f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        UI3DImageWithEvent* image = Image("Portrait", "UI", row.min, row.max);
        image->cameraSettings().fieldOfView = 23.0f;
        Engine::SceneObject* model = lastModel;
        // Collects the model's layer each time the image reports that it was rendered, so the size
        // of the list gives the number of render moments and its content the layer left behind.
        std::vector<int> layersAfter;
        auto after = image->onAfterRendered().Subscribe([&] { layersAfter.push_back(model->layer()); });
        // The camera starts from a different value in every row, so the 23 expected below can only
        // come from this row's image and not from the row before.
        ui3D->camera()->setFieldOfView(60.0f);
        runtime.RunFrame();
        EXPECT_TRUE(PassesOf(*ui3D->camera()).empty());
        EXPECT_EQ(ui3D->camera()->fieldOfView(), 23.0f) << "settings applied";
        EXPECT_EQ(layersAfter, (std::vector<int>{RenderedImage::NoRenderLayer})) << "to layer 20 and back, once";
        Engine::Object::Destroy(image->sceneObject());
        runtime.RunFrame();
    }
}

TEST_F(UI3DCameraTest, TwoImagesOfOneMomentEachDrawOnlyTheirOwnModel) {
    UI3DImageWithEvent* image = Image("Portrait", "UI");
    // Copied here because the next Image() call replaces lastModel with the other image's model.
    Engine::SceneObject* model = lastModel;
    Image("Other", "UI");
    std::vector<int> seen;
    auto during = image->onAfterRendered().Subscribe([&] { seen.push_back(model->layer()); });
    runtime.RunFrame();
    // Two images render in this frame but the list has one entry, since the subscription is to the
    // first image only. Its model is already hidden again when the callback runs.
    EXPECT_EQ(seen, (std::vector<int>{RenderedImage::NoRenderLayer}));
    ASSERT_EQ(PassesOf(*ui3D->camera()).size(), 2u);
    for (const Engine::CameraPass& pass : PassesOf(*ui3D->camera())) {
        ASSERT_EQ(pass.drawCount, 1) << "one model each, never the other's";
        // firstDraw is an index into the frame's single list of draws, so it is looked up there
        // and not within the pass. Both models are on the same render layer while drawn, which is
        // why the moments must not overlap.
        EXPECT_EQ(backend.lastList().draws[static_cast<std::size_t>(pass.firstDraw)].layer, RenderedImage::RenderLayer);
    }
}

TEST_F(UI3DCameraTest, AHalfCoveringMaskCutsTheViewportAndShiftsTheFrustumWithoutSqueezing) {
    UI3DImageWithEvent* image = Image("Portrait", "UI", {0.0f, 0.25f}, {1.0f, 0.75f});
    // The image spans the full width and the mask the right half, so what remains visible starts
    // at x = 0.5 and is 0.5 wide. The mask is taller than the image and cuts nothing vertically.
    image->setMaskRect(Area("Mask", {0.5f, 0.0f}, {1.0f, 1.0f}));
    image->cameraSettings().nearClipPlane = 1.0f;
    image->cameraSettings().fieldOfView = 90.0f;
    runtime.RunFrame();
    ASSERT_EQ(PassesOf(*ui3D->camera()).size(), 1u);
    const Engine::Camera& camera = *ui3D->camera();
    EXPECT_NEAR(camera.rect().x, 0.5f, 1e-4f);
    EXPECT_NEAR(camera.rect().y, 0.25f, 1e-4f);
    // The expected size is 0.0001 short of one half, and the tolerance is ten times smaller than
    // that, so the check fails if this margin disappears. The same holds for the height.
    EXPECT_NEAR(camera.rect().width, 0.5f - 0.0001f, 1e-5f);
    EXPECT_NEAR(camera.rect().height, 0.5f - 0.0001f, 1e-5f);
    // The full rectangle is 270 x 240 pixels (aspect 1.125): its frustum is
    // w = 1.125 x 1.125 = 1.265625 across each side at the near plane, and
    // the right half of it is kept (left 0, right w).
    const Engine::Matrix4x4 p = camera.projectionMatrix();
    const float h = 1.125f, w = h + 0.125f * h;
    // For a frustum from left 0 to right w the horizontal scale is 2 / (w - 0), about 1.58, twice
    // that of the uncut picture from -w to w. The half viewport then shows the model at its old
    // size.
    EXPECT_NEAR(p[0][0], 2.0f / w, 1e-4f);
    // The matrix is indexed by column first, so this is the horizontal offset (right + left) /
    // (right - left), here w / w = 1. A centred frustum would give 0.
    EXPECT_NEAR(p[2][0], 1.0f, 1e-4f) << "off centre: the left edge is the middle of the picture";
    EXPECT_NEAR(p[1][1], 2.0f / (2.0f * h), 1e-4f) << "the height keeps its scale: cut, not squeezed";
    EXPECT_NEAR(p[2][1], 0.0f, 1e-4f);
}

// Disabling must remove the camera's hooks without forgetting its images, so that enabling it
// again needs no new announcement from them.
TEST_F(UI3DCameraTest, DisablingTheCameraStopsEveryImageAndReEnablingHooksItAgain) {
    Image("Portrait", "UI");
    ui3D->setEnabled(false);
    runtime.RunFrame();
    EXPECT_TRUE(PassesOf(*ui3D->camera()).empty());
    EXPECT_EQ(ui3D->elements().size(), 1u) << "the image stays announced";
    // The extra off and on would leave a second hook behind if disabling did not fully undo
    // enabling, and the frame would then record two passes instead of one.
    ui3D->setEnabled(true);
    ui3D->setEnabled(false);
    ui3D->setEnabled(true);
    runtime.RunFrame();
    EXPECT_EQ(PassesOf(*ui3D->camera()).size(), 1u) << "hooked again, once";
}

} // namespace
