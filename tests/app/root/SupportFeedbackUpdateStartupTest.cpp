// The support, feedback and update popups through the real composition
// root. The profile's settings list leads to the support popup while the
// downloaded settings allow codes, else to the support page; the popup's
// help button and the update popup's store button hand only http(s)
// addresses to the URL opener. The feedback question, asked through the
// service's way to its popup, writes its answer into the device save at
// every hiding.
#include "FixedOnlineSettings.h"
#include "PlayerInfoPopupFlow.h"
#include "core/injection/Resolver.h"
#include "debug/NewUpdatePopup.h"
#include "debug/SettingsContent.h"
#include "debug/SettingsEntry.h"
#include "debug/SupportPopup.h"
#include "debug/UserFeedbackPopup.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/InputField.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "online/INewUpdateService.h"
#include "online/IOnlineSettings.h"
#include "online/SettingsData.h"
#include "online/services/IUserFeedbackPopup.h"
#include "online/services/RestoreCodeField.h"
#include "online/services/UserFeedbackData.h"
#include "persistence/save/DeviceData.h"
#include "persistence/save/ISaveGame.h"
#include "ui/core/IUISystem.h"
#include "ui/core/PopupResources.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vellgate::Tests {
namespace {

using App::Root::Service;

// A notice whose store address the test sets; counts the markings.
class UpdateNotice final : public Online::INewUpdateService {
public:
    // An empty optional stands for a notice that has no store address, which differs from an
    // address that is present but refused.
    std::optional<std::string> storeUrl() const override { return url; }
    // Turns false after the first marking and stays so, since nothing sets the counter back.
    bool IsNewUpdateNotificationAvailable() override { return marked == 0; }
    void MarkNewUpdateNotificationShown() override { ++marked; }

    std::optional<std::string> url;
    int marked = 0;
};

// The constructor stores a lambda that captures this, so a PopupsFlow has to stay where it was
// built while the game may still run the bindings. The three replaced services are members, so a
// test can edit or read them directly while the game holds the same objects.
struct PopupsFlow : ProfileFlow {
    PopupsFlow() : ProfileFlow("support-feedback-update") {
        flow.harness.settings.adjustBindings = [this](Core::Injection::Resolver& r) {
            // Each real binding is taken away before its replacement is added, so the test's
            // object takes its place rather than standing beside it.
            r.Unbind<Online::IOnlineSettings<Online::SettingsData>>();
            r.Constant<Online::IOnlineSettings<Online::SettingsData>>(settings)
                .Resolves<Online::IOnlineSettings<Online::SettingsData>>();
            r.Unbind<Engine::UrlOpener>();
            // The opener is a concrete class and is resolved as itself; the other two replacements
            // are resolved through their interfaces.
            r.Constant<Engine::UrlOpener>(opener).ResolvesOwnType();
            r.Unbind<Online::INewUpdateService>();
            r.Constant<Online::INewUpdateService>(notice).Resolves<Online::INewUpdateService>();
        };
    }

    // Lists the addresses the opener let through, in the journal's order. A journalled call counts
    // only with two arguments of which the second is "recorded"; a call with any other outcome is
    // left out, so a refused address does not lengthen the list.
    std::vector<std::string> Opened() {
        std::vector<std::string> urls;
        for (const auto& arguments : urlJournal.CallsTo("UrlOpener.OpenUrl"))
            if (arguments.size() == 2 && arguments[1] == "recorded") urls.push_back(arguments[0]);
        return urls;
    }
    // Finds the support entry by position: the fifth of the active entries, with the hidden ones
    // skipped before counting. An entry added above it or hidden there shifts the position and
    // needs a new index. With fewer than five shown, the expectation is reported and at(4) then
    // throws, which ends the test instead of reading past the end.
    Debug::SettingsEntry& SupportEntry() {
        std::vector<Debug::SettingsEntry*> shown;
        for (Debug::SettingsEntry* e : Settings()._settings->settingsEntries())
            if (e->sceneObject()->activeSelf()) shown.push_back(e);
        EXPECT_GE(shown.size(), 5u);
        return *shown.at(4);
    }
    UI::Core::IUISystem& Ui() { return flow.Ui(); }
    // Being the current popup is not enough for a tap; the view must also have settled, so the
    // tests wait for both before they touch a button.
    bool OnTop(UI::Core::View* view) { return Ui().currentPopup() == view && ViewsFlow::Settled(view); }

    // Downloaded settings the test edits while the game runs.
    std::shared_ptr<TestSupport::FixedOnlineSettings> settings = std::make_shared<TestSupport::FixedOnlineSettings>();
    // Declared before the opener because members are initialised in this order and the opener is
    // built on this journal.
    Engine::PlatformJournal urlJournal;
    std::shared_ptr<Engine::UrlOpener> opener = std::make_shared<Engine::UrlOpener>(urlJournal);
    std::shared_ptr<UpdateNotice> notice = std::make_shared<UpdateNotice>();
};

// Only the last address has a web scheme. It stands last so that the refused ones are tried while
// the list of opened addresses is still unchanged.
const char* const Addresses[] = {"", "ftp://x", "javascript:x", "https://ok"};

// Runs the same settings entry twice in one game, first with codes refused and then allowed, and
// tells the two destinations apart by the opener's journal and the current popup.
TEST(SupportFeedbackUpdateStartup, TheSupportEntryFollowsTheCodeSettingAndTheHelpOpensOnlyWebAddresses) {
    PopupsFlow s;
    // Filled before the start, so the first list is already built from these values.
    s.settings->settings.promoCodeSettings = Online::PromoCodeSettings{};
    s.settings->settings.promoCodeSettings->promoCodesAllowed = false;
    s.settings->settings.supportUrls = Online::SupportUrls{"https://support.example", "https://privacy.example"};
    s.Start();
    // A fatal assertion inside a helper returns only from that helper, so the test has to look for
    // the failure itself and stop. The same check follows each helper that can fail this way.
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.OpenSettingsPage();
    if (testing::Test::HasFatalFailure()) return;

    // Codes not allowed: the support page, with its subtitle and link icon.
    Debug::SettingsEntry* entry = &s.SupportEntry();
    EXPECT_EQ(entry->_title->text(), "Support");
    EXPECT_TRUE(entry->_subtitle->sceneObject()->activeSelf());
    EXPECT_TRUE(entry->_buttonLinkIcon->sceneObject()->activeSelf());
    s.flow.Tap(ViewsFlow::CentreOf(*entry->_externalButton->GetComponent<Engine::Button>()));
    // Compares the whole list, so a second opening or the privacy address would fail here too.
    EXPECT_EQ(s.Opened(), (std::vector<std::string>{"https://support.example"}));
    EXPECT_EQ(s.Ui().currentPopup(), s.popup.get());

    // Codes allowed: the list shown again leads to the support popup.
    s.settings->settings.promoCodeSettings->promoCodesAllowed = true;
    s.Close();
    if (testing::Test::HasFatalFailure()) return;
    s.Open();
    if (testing::Test::HasFatalFailure()) return;
    s.OpenSettingsPage();
    if (testing::Test::HasFatalFailure()) return;
    // Looked up again because the list has been shown anew and the position is counted among the
    // entries active now.
    entry = &s.SupportEntry();
    EXPECT_FALSE(entry->_subtitle->sceneObject()->activeSelf());
    EXPECT_FALSE(entry->_buttonLinkIcon->sceneObject()->activeSelf());
    auto support = Service::Get<Debug::SupportPopup>();
    // Written before the popup is shown, so the empty field checked below proves that showing
    // clears it.
    support->_restoreCodeField->_inputField->setText("left over");
    s.flow.Tap(ViewsFlow::CentreOf(*entry->_externalButton->GetComponent<Engine::Button>()));
    // Steps at most 120 times, so a popup that does not arrive fails the assertion instead of
    // hanging the test.
    ASSERT_TRUE(s.flow.StepUntil([&] { return s.OnTop(support.get()); }, 120));
    EXPECT_EQ(s.Opened().size(), 1u) << "the support page is not opened again";
    EXPECT_EQ(support->_restoreTitle->text(), "Enter a restore or promo code");
    EXPECT_EQ(support->_helpTitle->text(), "Need help?");
    EXPECT_EQ(support->_helpButtonText->text(), "Help with codes");
    EXPECT_EQ(support->_restoreCodeField->_inputField->text(), "") << "each showing starts empty";

    for (const char* url : Addresses) {
        SCOPED_TRACE(url);
        // Changed while the popup is already open, so the button has to read the address at the
        // tap and not keep one from when it was shown.
        s.settings->settings.promoCodeSettings->promoCodeHelpUrl = url;
        // Counted afresh in each round: one support page is already in the list, so the refused
        // addresses keep it at 1 and the last one brings it to 2.
        const std::size_t before = s.Opened().size();
        s.flow.Tap(ViewsFlow::CentreOf(*support->_helpButton));
        const bool valid = std::string(url) == "https://ok";
        EXPECT_EQ(s.Opened().size(), before + (valid ? 1u : 0u));
        EXPECT_EQ(s.Ui().currentPopup(), support.get()) << "the popup stays as it is";
    }
    EXPECT_EQ(s.Opened().back(), "https://ok");
}

// Asks the same question three times in one game, closing it by the back key, by like and by not
// like, and reads the save data after each closing.
TEST(SupportFeedbackUpdateStartup, TheFeedbackQuestionStoresEachAnswerInTheDeviceSave) {
    PopupsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    auto popup = Service::Get<Debug::UserFeedbackPopup>();
    // A reference into the live device data, so every check below sees what the popup has written
    // without a save or a reload.
    Online::UserFeedbackSaveData& record = Service::Get<Persistence::Save::ISaveGame>()->device().userFeedbackData;
    ASSERT_TRUE(record.allowedToShowFeedbackPrompt);
    Online::RunUserFeedbackData question;
    // The required length gives the entry's key and the name gives the text: 1000 becomes
    // "Run1000" and "AreaRooftops" is asked as "Do you enjoy Rooftops?".
    question._name = "AreaRooftops";
    question._requiredRunLength = 1000;
    question.version = 3;
    // The popup is handed the address of the question, so that object is declared outside the
    // lambda and outlives each showing. A failed wait leaves only the lambda, hence the check
    // after each call.
    auto ask = [&] {
        Service::Get<Online::IUserFeedbackPopup>()->Show({"AfterRun", &question});
        ASSERT_TRUE(s.flow.StepUntil([&] { return s.OnTop(popup.get()); }, 120));
    };
    // Gives the result back instead of asserting, so the assertion sits in the test body and does
    // stop the test.
    auto closed = [&] { return s.flow.StepUntil([&] { return s.flow.MainScreenInFront(); }, 120); };

    // The back key: asked, without an answer.
    ask();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(popup->_descriptionLabel->text(), "Do you enjoy Rooftops?");
    EXPECT_EQ(popup->_doNotAskLabel->text(), "Don't ask me again");
    EXPECT_FALSE(popup->_doNotAskCheckmark->activeSelf());
    s.flow.Press(Engine::KeyCode::Escape);
    ASSERT_TRUE(closed());
    ASSERT_EQ(record.feedbackAsked.size(), 1u);
    // A copy, not a reference, so the checks on it do not depend on the map entry that later
    // answers replace.
    const Online::FeedbackAskedEntry first = record.feedbackAsked.at("Run1000");
    EXPECT_EQ(first.Item2, 3);
    // The time is compared with the lowest value only, since the moment of asking is not fixed by
    // the test.
    EXPECT_NE(first.Item1, Engine::DateTime::MinValue);
    // Closing without the toggle records the question but leaves further prompts allowed.
    EXPECT_TRUE(record.allowedToShowFeedbackPrompt);
    EXPECT_EQ(record.previousTimeAsked, first.Item1);
    // The name joins the popup, the question's key and its version with semicolons: 1000 and
    // version 3 give "Run1000;3".
    EXPECT_EQ(popup->GetAnalyticsName(), "UserFeedbackPopup;Run1000;3");
    EXPECT_EQ(popup->GetCauseString(), "AfterRun");
    EXPECT_EQ(popup->GetResultString(), "Closed");

    // Do not ask again, then like: the same question again replaces its entry.
    question.version = 4;
    ask();
    if (testing::Test::HasFatalFailure()) return;
    // Tapped before the answer because either answer button closes the popup.
    s.flow.Tap(ViewsFlow::CentreOf(*popup->_doNotAskToggle));
    EXPECT_TRUE(popup->_doNotAskCheckmark->activeSelf());
    EXPECT_EQ(s.Ui().currentPopup(), popup.get()) << "the toggle keeps the popup open";
    s.flow.Tap(ViewsFlow::CentreOf(*popup->_positiveButton));
    ASSERT_TRUE(closed());
    EXPECT_EQ(popup->GetResultString(), "Like");
    ASSERT_EQ(record.feedbackAsked.size(), 1u);
    EXPECT_EQ(record.feedbackAsked.at("Run1000").Item2, 4);
    EXPECT_FALSE(record.allowedToShowFeedbackPrompt);

    // The toggle is carried to the next showing; not like answers.
    ask();
    // The question still appears although prompts are no longer allowed, so the popup itself does
    // not hold back a direct Show.
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_TRUE(popup->_doNotAskCheckmark->activeSelf());
    s.flow.Tap(ViewsFlow::CentreOf(*popup->_negativeButton));
    ASSERT_TRUE(closed());
    EXPECT_EQ(popup->GetResultString(), "NotLike");
    // Answering without touching the toggle keeps the earlier refusal.
    EXPECT_FALSE(record.allowedToShowFeedbackPrompt);
}

TEST(SupportFeedbackUpdateStartup, TheUpdateNoticeIsMarkedOnceShownAndItsStoreButtonOpensOnlyWebAddresses) {
    PopupsFlow s;
    s.Start();
    if (testing::Test::HasFatalFailure()) return;
    auto popup = Service::Get<Debug::NewUpdatePopup>();
    // Shows the popup directly and waits until it can take taps; used for both showings, so each
    // goes the same way.
    auto show = [&] {
        popup->Show();
        ASSERT_TRUE(s.flow.StepUntil([&] { return s.OnTop(popup.get()); }, 120));
    };
    show();
    if (testing::Test::HasFatalFailure()) return;
    EXPECT_EQ(s.notice->marked, 1);

    // The accepted address has to be last: the refused cases all use one open popup and expect an
    // empty list, while the accepted one closes the popup and fills the list.
    const struct {
        std::optional<std::string> url;
        bool opened;
    } cases[] = {{std::nullopt, false}, {"", false}, {"ftp://x", false}, {"javascript:x", false}, {"https://ok", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("(none)"));
        // Set while the popup is open, so the address must be asked for at the tap.
        s.notice->url = c.url;
        s.flow.Tap(ViewsFlow::CentreOf(*popup->_storeButton));
        if (!c.opened) {
            EXPECT_EQ(s.Ui().currentPopup(), popup.get()) << "the popup stays open";
            // A refused tap leaves the result as it would be for a plain closing, so analytics
            // does not count it as a visit to the store.
            EXPECT_EQ(popup->GetResultString(), "Closed");
            EXPECT_TRUE(s.Opened().empty());
            continue;
        }
        // An accepted address also closes the popup, which is why the wait is for the main screen.
        EXPECT_TRUE(s.flow.StepUntil([&] { return s.flow.MainScreenInFront(); }, 120));
        EXPECT_EQ(s.Opened(), (std::vector<std::string>{"https://ok"}));
        EXPECT_EQ(popup->GetResultString(), "StoreButtonClicked");
    }

    // Shown again and closed: marked again, the result back to "Closed".
    show();
    if (testing::Test::HasFatalFailure()) return;
    s.flow.Tap(ViewsFlow::CentreOf(*popup->_closeButton));
    EXPECT_TRUE(s.flow.StepUntil([&] { return s.flow.MainScreenInFront(); }, 120));
    EXPECT_EQ(popup->GetResultString(), "Closed");
    // Two showings give two markings; the five taps on the store button in between added none.
    EXPECT_EQ(s.notice->marked, 2);
}

} // namespace
} // namespace Vellgate::Tests
