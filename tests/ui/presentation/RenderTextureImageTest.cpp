// Render-texture images on a real UI root and render pipeline: the texture
// sizes through creation, the first draw and resizes, a degenerate
// rectangle, static images, the camera's target outside its moment, and
// the live texture count across a view's closing.
#include "PresentationFixture.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Image.h"
#include "ui/presentation/RenderTextureImageObject.h"
#include "ui/presentation/UIAnimatable.h"
#include "ui/presentation/UIRenderTextureObject.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

using namespace Vellgate::UI::Presentation;
using namespace Vellgate::UI::Presentation::Testing;
using Command = Engine::NullRenderBackend::Command;

namespace {

// A menu model that notes what it is told to play.
class NotingModel : public UIAnimatable {
public:
    std::vector<std::string>* noted = nullptr;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new NotingModel(*this));
    }
    void PlayStillIdleAnimation() override { noted->push_back("still"); }
    void PlaySteadyIdleAnimation() override { noted->push_back("steady"); }
    void PlayFreeIdleAnimation() override {}
    void PlaySmallCelebrationAnimation(bool) override {}
    void PlayBigCelebrationAnimation() override {}
    void PlayDefeatedIdleAnimation() override {}
    void SetSpeed(float) override {}
    bool hasCelebration() const override { return false; }
    void setAllowFreeIdles(bool value) override { noted->push_back(value ? "free" : "no free"); }
};

class RenderTextureImageTest : public PresentationFixture {
protected:
    RenderTextureImage* Image(const char* name, Engine::Vector2 size, bool withModel = true) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name, canvas());
        auto* rect = Engine::RectTransform::Of(object);
        rect->setSizeDelta(size);
        object->AddComponent<Engine::Image>();
        auto* image = object->AddComponent<RenderTextureImage>();
        if (withModel) Model(*image, (std::string(name) + "Model").c_str());
        return image;
    }
    static void Resize(RenderTextureImage& image, Engine::Vector2 size) {
        Engine::RectTransform::Of(image.sceneObject())->setSizeDelta(size);
    }
    static std::tuple<int, int> Size(const RenderTextureImage& image) {
        const auto& t = image.renderTexture();
        return t ? std::tuple{t->width(), t->height()} : std::tuple{-1, -1};
    }
    // The textures drawn into in the last frame, with their sizes.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> drawn;
        for (const Command& c : backend.commands())
            if (c.kind == Command::Kind::RenderCamera)
                drawn.push_back(c.target + " " + std::to_string(c.targetWidth) + "x" + std::to_string(c.targetHeight));
        return drawn;
    }
    void Frame() {
        backend.ClearCommands();
        runtime.RunFrame();
    }
};

TEST_F(RenderTextureImageTest, TheTextureIsRectSizedWhenMadeDoubledAtTheFirstDrawAndResizedInPlace) {
    const struct {
        const char* name;
        Engine::Vector2 size;
        std::tuple<int, int> made, drawn;
    } rows[] = {
        {"Whole", {100.0f, 50.0f}, {100, 50}, {200, 100}},
        {"Fraction", {100.7f, 50.2f}, {100, 50}, {200, 100}},
        {"Unit", {1.0f, 1.0f}, {1, 1}, {2, 2}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        RenderTextureImage* image = Image(row.name, row.size);
        ASSERT_TRUE(image->renderTexture());
        EXPECT_EQ(Size(*image), row.made);
        EXPECT_EQ(image->renderTexture()->name(), std::string("RT_Image ") + row.name);
        EXPECT_EQ(image->renderTexture()->depth(), 16);
        EXPECT_EQ(image->rawImage()->texture(), image->renderTexture()) << "the UI image shows it";
        Frame();
        EXPECT_EQ(Size(*image), row.drawn);
        EXPECT_EQ(Drawn(), (std::vector<std::string>{std::string("RT_Image ") + row.name + " " +
                                                     std::to_string(std::get<0>(row.drawn)) + "x" +
                                                     std::to_string(std::get<1>(row.drawn))}));
        EXPECT_EQ(textures->camera()->targetTexture(), nullptr) << "none outside the moment";
        Engine::Object::Destroy(image->sceneObject());
        runtime.RunFrame();
    }

    RenderTextureImage* image = Image("Portrait", {100.0f, 50.0f});
    Frame();
    const Engine::RenderTexture* texture = image->renderTexture().get();
    Resize(*image, {120.0f, 60.0f});
    Frame();
    EXPECT_EQ(Size(*image), (std::tuple{240, 120}));
    EXPECT_EQ(image->renderTexture().get(), texture) << "the same texture, resized in place";
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"RT_Image Portrait 240x120"}));
    Frame();
    EXPECT_EQ(Size(*image), (std::tuple{240, 120})) << "no change, no resize";
}

TEST_F(RenderTextureImageTest, ADegenerateRectReleasesWithoutResizingAndTheOtherImagesKeepDrawing) {
    RenderTextureImage* degenerate = Image("Collapsing", {100.0f, 50.0f});
    RenderTextureImage* other = Image("Other", {40.0f, 40.0f});
    Frame();
    ASSERT_EQ(Drawn().size(), 2u);
    Resize(*degenerate, {0.5f, 50.0f});
    Frame();
    EXPECT_TRUE(degenerate->renderTexture()->isReleased());
    EXPECT_EQ(Size(*degenerate), (std::tuple{200, 100})) << "not resized";
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"RT_Image Other 80x80"}));
    EXPECT_TRUE(textures->enabled()) << "the shared camera stays on";
    Frame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"RT_Image Other 80x80"})) << "still skipped while degenerate";
    Resize(*degenerate, {10.0f, 10.0f});
    Frame();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"RT_Image Collapsing 20x20", "RT_Image Other 80x80"}));
    (void)other;
}

TEST_F(RenderTextureImageTest, AnImageEnabledAgainAfterARelease) {
    RenderTextureImage* image = Image("Portrait", {100.0f, 50.0f});
    Frame();
    const int live = Engine::RenderTexture::liveCount();
    image->setEnabled(false);
    EXPECT_EQ(image->renderTexture(), nullptr);
    EXPECT_EQ(image->rawImage()->texture(), nullptr);
    EXPECT_EQ(Engine::RenderTexture::liveCount(), live - 1);
    image->setEnabled(true);
    EXPECT_EQ(Size(*image), (std::tuple{100, 50}));
    Frame();
    EXPECT_EQ(Size(*image), (std::tuple{100, 50})) << "no doubling until the rectangle changes";

    image->_releaseTextureWhenDisabled = false;
    const Engine::RenderTexture* kept = image->renderTexture().get();
    image->setEnabled(false);
    EXPECT_EQ(image->rawImage()->texture(), nullptr);
    image->setEnabled(true);
    EXPECT_EQ(image->renderTexture().get(), kept) << "held and shown again";
    EXPECT_EQ(image->rawImage()->texture().get(), kept);
}

TEST_F(RenderTextureImageTest, AStaticImageDrawsOncePerRequestAndAnImageWithoutObjectsNotAtAll) {
    RenderTextureImage* image = Image("Static", {40.0f, 40.0f}, false);
    image->_static = true;
    Frame();
    EXPECT_TRUE(Drawn().empty()) << "no objects";
    Model(*image, "First");
    Frame();
    Frame();
    EXPECT_TRUE(Drawn().empty()) << "drawn once, in the frame before";
    Model(*image, "Second");
    Frame();
    EXPECT_EQ(Drawn().size(), 1u) << "again for an added object";
    image->shouldRender = true;
    Frame();
    EXPECT_EQ(Drawn().size(), 1u);
    image->RefreshStatic();
    Frame();
    EXPECT_EQ(Drawn().size(), 1u);
    Frame();
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(RenderTextureImageTest, TheLiveTextureCountReturnsToItsBaselineWhenTheViewCloses) {
    const int baseline = Engine::RenderTexture::liveCount();
    Engine::RectTransform* view = Area("View", {0.0f, 0.0f}, {1.0f, 1.0f});
    for (const char* name : {"A", "B", "C"}) {
        RenderTextureImage* image = Image(name, {64.0f, 64.0f});
        image->transform()->SetParent(view, false);
    }
    Frame();
    EXPECT_EQ(Engine::RenderTexture::liveCount(), baseline + 3);
    view->sceneObject()->SetActive(false);
    EXPECT_EQ(Engine::RenderTexture::liveCount(), baseline);
    view->sceneObject()->SetActive(true);
    Frame();
    Engine::Object::Destroy(view->sceneObject());
    runtime.RunFrame();
    EXPECT_EQ(Engine::RenderTexture::liveCount(), baseline);
}

TEST_F(RenderTextureImageTest, TheImageObjectFillsItsImageWhenMade) {
    Engine::SceneObject* modelTemplate = Engine::SceneObject::Create("Template");
    modelTemplate->SetActive(false);
    Engine::SceneObject* object = Engine::RectTransform::Create("Filled", canvas());
    object->AddComponent<Engine::Image>();
    auto* image = object->AddComponent<RenderTextureImage>();
    object->SetActive(false);
    auto* filler = object->AddComponent<RenderTextureImageObject>();
    filler->_templateTransformSetup.modelTemplate = modelTemplate;
    filler->_templateTransformSetup.transformSetup.position = {0.0f, 1.0f, 3.0f};
    object->SetActive(true);
    EXPECT_EQ(image->addedCount(), 1);
    EXPECT_EQ(textures->transform()->parent()->GetChild(2)->localPosition(), (Engine::Vector3{0.0f, 1.0f, 3.0f}));
}

TEST_F(RenderTextureImageTest, TheRenderTextureObjectMakesItsModelOnceAndStartsItsIdleAtEachEnabling) {
    std::vector<std::string> noted;
    Engine::SceneObject* modelTemplate = Engine::SceneObject::Create("Runner");
    modelTemplate->SetActive(false);
    modelTemplate->AddComponent<NotingModel>()->noted = &noted;
    Engine::SceneObject* object = Engine::RectTransform::Create("Portrait", canvas());
    object->AddComponent<Engine::Image>();
    auto* image = object->AddComponent<RenderTextureImage>();
    object->SetActive(false);
    auto* filler = object->AddComponent<UIRenderTextureObject>();
    filler->_templateTransformSetup.modelTemplate = modelTemplate;
    filler->_allowFreeAnimations = true;
    object->SetActive(true);
    Engine::SceneObject* made = filler->character();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_EQ(filler->character(), made);
    EXPECT_EQ(image->addedCount(), 1) << "made once";
    EXPECT_EQ(noted, (std::vector<std::string>{"steady", "free", "steady", "free"}));
}

} // namespace
