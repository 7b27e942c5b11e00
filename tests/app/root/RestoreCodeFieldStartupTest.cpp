// The support popup's code field from its content template through the
// real composition root: the running game's promo codes, texts and UI
// system; a code with markup is refused without a request and the field
// shows the code-not-found text after its 2 s of sending. With the game
// pointed at the local backend (as --backend does), the support popup's own
// field redeems a code: paid once, the support popup closed and the
// restored items shown with their boxes.
#include "PromoCodeBackend.h"
#include "StartupHarness.h"
#include "app/root/Service.h"
#include "debug/SupportPopup.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/KeyParameters.h"
#include "economy/Wallet.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "localization/IStrings.h"
#include "online/services/ItemsRestoredPopup.h"
#include "online/services/PromoCodeService.h"
#include "online/services/RestoreCodeField.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"
#include "ui/core/UIRoot.h"
#include "ui/core/UISystem.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// The field is copied straight from its template and given its services by hand, so no popup takes
// part. The text typed into it is markup, which must be shown literally and turned down with the
// same answer as an unknown code.
TEST(RestoreCodeFieldStartupTest, TheTemplatesFieldRefusesMarkupAndShowsTheFailure) {
    StartupHarness harness{"restore-code-field"};
    harness.Start();
    ASSERT_GT(harness.StepUntilMenu(600), 0);
    // The root comes from the concrete UISystem. The cast is to a reference, so another
    // implementation of the interface would throw here instead of giving null.
    UI::Core::UIRoot* root = dynamic_cast<UI::Core::UISystem&>(*Service::Get<UI::Core::IUISystem>()).root();
    ASSERT_NE(root, nullptr);
    Engine::SceneObject* original = Engine::Resources::current().LoadTemplate("UI/Popups/RestoreCodeField");
    ASSERT_NE(original, nullptr);
    Engine::SceneObject* object = Engine::SceneManager::active()->Instantiate(*original, root->screens());
    auto* field = object->GetComponent<Online::RestoreCodeField>();
    ASSERT_NE(field, nullptr);
    // The copy has no services until Init, so Init comes before Reset and before the first text.
    field->Init(Service::Get<Online::PromoCodeService>(), Service::Get<Localization::IStrings>().get(),
                Service::Get<UI::Core::IUISystem>().get());
    field->Reset();

    // A label with rich text on would take the tag as formatting and show just "tap"; with it off,
    // the player sees what was typed.
    field->_inputField->setText("<link=\"https://example.invalid\">tap</link>");
    EXPECT_FALSE(field->_inputField->_textComponent->richText());
    field->_inputField->Submit();
    EXPECT_EQ(field->_responseText->text(), "Sending your code...");
    // The wait ends as soon as the minimum time is over; the 180 steps are an upper bound, so a
    // field stuck in sending fails the checks below instead of hanging the test.
    for (int i = 0; i < 180 && field->withinMinWaitTime(); ++i)
        harness.Step();
    EXPECT_TRUE(field->inFailedState());
    EXPECT_EQ(field->_responseText->text(), "This code does not exist.");
}

TEST(RestoreCodeFieldStartupTest, TheSupportPopupsFieldRedeemsACodeAtTheBackendAndShowsTheRestoredItems) {
    Tools::TestBackend::TestBackend backend;
    backend.Start();
    ServeLaunchCode(backend);

    StartupHarness game{"restore-code-backend"};
    // The backend is running and serving the code before the game is pointed at it, and the game
    // is pointed at it before it starts.
    PointAtBackend(game, backend);
    game.Start();
    ASSERT_GT(game.StepUntilMenu(60 * 60), 0);

    auto ui = Service::Get<UI::Core::IUISystem>();
    auto support = Service::Get<Debug::SupportPopup>();
    auto* restored = &ui->popups().Get<Online::ItemsRestoredPopup>("restoredPopup");
    auto wallet = Service::Get<Economy::Wallet>();
    auto currencies = Service::Get<Economy::CurrencyData>();
    // Reads the wallet afresh at each call, coins first and keys second, so one comparison covers
    // both currencies.
    auto balances = [&] {
        return std::pair{wallet->GetCurrencyAmount(*currencies->coinParameters()),
                         wallet->GetCurrencyAmount(*currencies->keyParameters())};
    };
    const auto before = balances();
    support->Show();
    ASSERT_TRUE(game.StepUntil([&] { return ui->currentPopup() == support.get(); }, 120));

    Online::RestoreCodeField* field = support->_restoreCodeField;
    ASSERT_NE(field, nullptr);
    // Typed with spaces around it and in capitals: " LAUNCH " has to reach the backend as
    // "launch", which the request log shows at the end.
    field->_inputField->setText(" LAUNCH ");
    field->_inputField->Submit();
    EXPECT_EQ(field->_responseText->text(), "Sending your code...");
    ASSERT_TRUE(game.StepUntil([&] { return ui->currentPopup() == restored; }, 60 * 60));
    game.Step(30);
    EXPECT_FALSE(support->sceneObject()->activeSelf()) << "the support popup closed";
    EXPECT_EQ(restored->boxes().size(), 2u);
    // The code is worth 250 coins and 2 keys: a wallet of 100 and 3 becomes 350 and 5. This is
    // read before the popup is confirmed, so the payment does not wait for OK.
    EXPECT_EQ(balances(), (std::pair{before.first + 250, before.second + 2}));

    restored->OkClicked();
    game.Step(60);
    // A second payment on confirming would show here as 500 coins and 4 keys over the start.
    EXPECT_EQ(balances(), (std::pair{before.first + 250, before.second + 2})) << "paid once";
    std::vector<std::string> asked;
    for (const auto& r : backend.RequestLog())
        if (r.path == "/api/v1/code/payload") asked.push_back(r.query);
    // Comparing the whole list checks the number of requests as well as their text; requests to
    // other paths are left out of it.
    EXPECT_EQ(asked, std::vector<std::string>{"?code=launch"}) << "trimmed, sent once";
    backend.Stop();
}

} // namespace
} // namespace Vellgate::Tests
