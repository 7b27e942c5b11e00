// The support popup's code field from its content template through the
// real composition root: the running game's promo codes, texts and UI
// system; a code with markup is refused without a request and the field
// shows the code-not-found text after its 2 s of sending.
#include "StartupHarness.h"
#include "app/root/Service.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "online/services/PromoCodeService.h"
#include "online/services/RestoreCodeField.h"
#include "ui/core/IUISystem.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"

#include <gtest/gtest.h>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

TEST(RestoreCodeFieldStartupTest, TheTemplatesFieldRefusesMarkupAndShowsTheFailure) {
    StartupHarness harness{"restore-code-field"};
    harness.Start();
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    UI::Core::UIRoot* root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
    ASSERT_NE(root, nullptr);
    Engine::SceneObject* original = Engine::Resources::current().LoadTemplate("UI/Popups/RestoreCodeField");
    ASSERT_NE(original, nullptr);
    Engine::SceneObject* object = Engine::SceneManager::active()->Instantiate(*original, root->screens());
    auto* field = object->GetComponent<Online::RestoreCodeField>();
    ASSERT_NE(field, nullptr);
    field->Init(Service::Get<Online::PromoCodeService>(), Service::Get<Localization::IStrings>().get(),
                Service::Get<UI::Core::IUISystem>().get());
    field->Reset();

    field->_inputField->setText("<link=\"https://example.invalid\">tap</link>");
    EXPECT_FALSE(field->_inputField->_textComponent->richText());
    field->_inputField->Submit();
    EXPECT_EQ(field->_responseText->text(), "Sending your code...");
    for (int i = 0; i < 180 && field->withinMinWaitTime(); ++i)
        harness.Step();
    EXPECT_TRUE(field->inFailedState());
    EXPECT_EQ(field->_responseText->text(), "This code does not exist.");
}

} // namespace
} // namespace Vellgate::Tests
