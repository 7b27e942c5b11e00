// The in-run feedback views: the reward feedback's transition by loot
// type, its texts, colours, icon and next-frame layout, and its link into
// the milestone banner; the coin payout's flight and landing, and the test
// feedback's icon and text.

#include "../core/UIFixture.h"
#include "SourceTree.h"
#include "core/timing/StaticUpdater.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/Image.h"
#include "ui/UITypes.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/InGameFeedbackResources.h"
#include "ui/core/MilestoneIngameFeedbackReferences.h"
#include "ui/core/MovingIcon.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/run/CoinPayoutFeedback.h"
#include "ui/run/IngamePayoutFeedback.h"
#include "ui/run/MilestoneFeedbackAnimator.h"
#include "ui/run/TestInGameFeedback.h"

namespace Vellgate::UI::Run {
namespace {

// Tells which transition showed the view; hands both callbacks at once.
class NamedTransition : public Core::BaseTransition {
public:
    explicit NamedTransition(std::string n) : name(std::move(n)) {}
    std::string name;
    // Borrowed, not owned. While it is null, nothing is recorded. PayoutFeedback() points both
    // transitions at the fixture's one list, so a test sees which of them ran and how often.
    std::vector<std::string>* shownBy = nullptr;
    bool Validate(Engine::RectTransform&) override { return true; }
    void Animate(Engine::RectTransform&, std::function<void()> ready, std::function<void()> finished,
                 bool forward) override {
        // A backward run leaves no entry, so hiding a view cannot add a name next to the one its
        // showing recorded.
        if (forward && shownBy) shownBy->push_back(name);
        // Both callbacks run before Animate returns, so showing an entry takes no frames. This is
        // why the tests can enqueue and check the view on the next line, and enqueue again right
        // after.
        Call(ready);
        Call(finished);
    }
    void SkipTransition(Engine::RectTransform&) override {}
    void GoToStart(Engine::RectTransform&) override {}
    void GoToEnd(Engine::RectTransform&) override {}
};

// Loot kinds stand for opaque loot the classifier knows by address.
enum LootKey { PlainCoins, ModifiedCoins, InRunVault, KeyCount };
// One byte per key. The contents don't matter, only that the elements have distinct addresses:
// InRunVault, for example, is the address LootKeys + 2.
const char LootKeys[KeyCount] = {};
const Economy::LootParameters* LootOf(LootKey key) {
    // The result may be compared but not dereferenced, as there is no LootParameters object behind
    // it. Code under test that reads fields of the loot needs a real object instead.
    return reinterpret_cast<const Economy::LootParameters*>(&LootKeys[key]);
}

// The classifier that tells loot kinds apart is static state of MilestoneFeedbackAnimator, so the
// fixture installs it before each test and takes it away afterwards. The colour assets and
// transitions are fixture members, and the views built here hold plain pointers to them.
class FeedbacksTest : public Core::Testing::UIFixture {
protected:
    FeedbacksTest() {
        MilestoneFeedbackAnimator::InitializeType([](const Economy::LootParameters* loot) {
            MilestoneFeedbackAnimator::LootKind kind;
            // Null and PlainCoins match neither comparison, so they keep the default kind and
            // isModified false. That is how an entry without a loot type comes to be treated like
            // plain coins.
            if (loot == LootOf(InRunVault)) kind.kind = MilestoneFeedbackAnimator::LootKind::Kind::Vault;
            kind.isModified = loot == LootOf(ModifiedCoins);
            return kind;
        });
    }
    ~FeedbacksTest() override {
        // Both hold static state that outlives the fixture object. Without the resets, the next
        // test in this process would start with this test's classifier and updater.
        MilestoneFeedbackAnimator::ResetForTests();
        Vellgate::Core::Timing::StaticUpdater::ResetForTests();
    }

    // The reward feedback with its row (icon, title, amount), its two
    // flying icons and the banner's references on the same object.
    IngamePayoutFeedback& PayoutFeedback() {
        auto& view = Element("IngamePayoutFeedback");
        auto* feedback = view.sceneObject()->AddComponent<IngamePayoutFeedback>();
        // The references sit on the same object as the feedback, the arrangement the shipped
        // template is also checked for. The tests keep the pointer to look at the view from the
        // banner's side.
        references = view.sceneObject()->AddComponent<Core::MilestoneIngameFeedbackReferences>();
        auto& row = Element("Row", false, &view);
        row.setSizeDelta({600.0f, 100.0f});
        // The layouter arranges the row's children, so the icon, title and amount have to be
        // created under this row and not under the view. Their widths add up to 80 + 200 + 100 =
        // 380, which fits into the 600 of the row.
        feedback->_layouter = row.sceneObject()->AddComponent<Core::HorizontalLayout>();
        feedback->_feedbackIcon = Part<Engine::Image>("Icon", row, 80.0f);
        feedback->_feedbackTitleText = Part<Engine::Label>("Title", row, 200.0f);
        feedback->_feedbackText = Part<Engine::Label>("Amount", row, 100.0f);
        // Sits on the same object as the amount label, the graphic it is there to colour.
        feedback->_feedbackTextColor = feedback->_feedbackText->sceneObject()->AddComponent<Core::SetGraphicColor>();
        defaultColor._value = Engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
        modifiedColor._value = Engine::Color(0.2f, 1.0f, 0.3f, 1.0f);
        // Handed over by address. The tests tell the two colours apart by comparing these
        // pointers, not the colour values.
        feedback->_defaultTextColor = &defaultColor;
        feedback->_modifiedTextColor = &modifiedColor;
        feedback->_movingIconCoins = Element("CoinsIcon", false, &view).sceneObject()->AddComponent<Core::MovingIcon>();
        feedback->_movingIconVaults =
            Element("VaultIcon", false, &view).sceneObject()->AddComponent<Core::MovingIcon>();
        vaultTransition.shownBy = coinTransition.shownBy = &shownBy;
        feedback->_vaultTransition = &vaultTransition;
        feedback->_coinTransition = &coinTransition;
        return *feedback;
    }
    // Creates a child of the row with the given width and a height of 80, and adds a T to it. The
    // scene object owns the component, so the returned pointer must not be deleted.
    template <class T>
    static T* Part(const char* name, Engine::RectTransform& row, float width) {
        Engine::SceneObject* part = Engine::RectTransform::Create(name, &row);
        Engine::RectTransform::Of(part)->setSizeDelta({width, 80.0f});
        return part->AddComponent<T>();
    }

    // Null until PayoutFeedback() has been called.
    Core::MilestoneIngameFeedbackReferences* references = nullptr;
    Core::ColorAsset defaultColor;
    Core::ColorAsset modifiedColor;
    NamedTransition vaultTransition{"vault"};
    NamedTransition coinTransition{"coin"};
    std::vector<std::string> shownBy;

    Engine::RectTransform& At(const char* name, Engine::Vector2 position) {
        Engine::RectTransform& e = Element(name, false);
        e.setAnchoredPosition(position);
        return e;
    }
};

TEST_F(FeedbacksTest, AnInRunVaultShowsThroughTheVaultTransitionAndEverythingElseThroughTheCoinOne) {
    IngamePayoutFeedback& feedback = PayoutFeedback();
    struct Row {
        const char* name;
        const Economy::LootParameters* loot;
        const char* transition;
    };
    // The null row matters because an entry may carry no loot type at all; it has to end up in the
    // coin transition instead of failing.
    const Row rows[] = {{"in-run vault", LootOf(InRunVault), "vault"},
                        {"coins", LootOf(PlainCoins), "coin"},
                        {"no loot type", nullptr, "coin"}};
    for (const Row& row : rows) {
        // The list is shared by all the rows. Cleared here, it must hold exactly one name after
        // Enqueue, so a second showing or one through the other transition would fail the
        // comparison.
        shownBy.clear();
        IngamePayoutFeedbackPayload payload;
        payload.lootType = row.loot;
        feedback.Enqueue(payload);
        EXPECT_EQ(shownBy, std::vector<std::string>{row.transition}) << row.name;
        EXPECT_EQ(feedback.payoutLootType(), row.loot) << row.name;
    }
    EXPECT_EQ(feedback.GetMovingIcon(true), feedback._movingIconCoins);
    EXPECT_EQ(feedback.GetMovingIcon(false), feedback._movingIconVaults);
}

TEST_F(FeedbacksTest, ThePayoutFeedbackShowsItsHeadlineAmountAndColourAndLinksTheBanner) {
    strings->texts["MilestoneIngameFeedbackTitle"] = "Milestone reached";
    IngamePayoutFeedback& feedback = PayoutFeedback();
    const Economy::LootParameters* plain = LootOf(PlainCoins);
    const Economy::LootParameters* modified = LootOf(ModifiedCoins);
    struct Row {
        const char* name;
        const Economy::LootParameters* loot;
        bool raisedByBonus;
        bool modifiedColour;
    };
    // Either reason alone is enough for the modified colour: the entry's bonus flag with plain
    // loot, or modified loot without the flag. The default colour needs both to be absent, and a
    // missing loot type counts as unmodified.
    const Row rows[] = {{"plain", plain, false, false},
                        {"raised by a bonus, plain loot", plain, true, true},
                        {"modified loot, no bonus", modified, false, true},
                        {"no loot type", nullptr, false, false}};
    for (const Row& row : rows) {
        // A fresh counter for each row, so a payout of an earlier entry cannot be mistaken for
        // this one's.
        int paid = 0;
        IngamePayoutFeedbackPayload payload;
        payload.lootType = row.loot;
        payload.feedbackHeadlineID = "MilestoneIngameFeedbackTitle";
        payload.feedbackText = "250";
        payload.feedbackSprite = "Icons/Coins";
        payload.rewardIncreasedByBonus = row.raisedByBonus;
        payload.onPayoutLoot = [&paid] { ++paid; };
        feedback.Enqueue(payload);
        EXPECT_EQ(feedback._feedbackTitleText->text(), "Milestone reached") << row.name;
        EXPECT_EQ(feedback._feedbackText->text(), "250") << row.name;
        EXPECT_EQ(feedback._feedbackTextColor->color(), row.modifiedColour ? &modifiedColor : &defaultColor)
            << row.name;
        EXPECT_EQ(feedback._feedbackTextColor->opacity(), 1.0f);
        // The banner's animation reads the shown entry through its references.
        EXPECT_EQ(references->milestoneLootType(), row.loot) << row.name;
        EXPECT_EQ(references->GetMovingIcon(true), feedback._movingIconCoins);
        EXPECT_EQ(references->GetMovingIcon(false), feedback._movingIconVaults);
        // Checked first because calling an empty std::function throws. The next line has two pairs
        // of parentheses: the first fetches the callback, the second runs it.
        ASSERT_TRUE(references->onPayoutLoot());
        references->onPayoutLoot()();
        // One means that showing the entry had not paid by itself and that the banner's call
        // reached this row's callback. A payout during Enqueue would make it two.
        EXPECT_EQ(paid, 1) << "the banner's payout step is the entry's own";
    }
}

TEST_F(FeedbacksTest, APayoutFeedbackWithoutASpriteHidesItsIconAndTheRowClosesUpOnTheNextFrame) {
    IngamePayoutFeedback& feedback = PayoutFeedback();
    IngamePayoutFeedbackPayload withIcon;
    withIcon.feedbackSprite = "Icons/Coins";
    withIcon.feedbackText = "5";
    feedback.Enqueue(withIcon);
    // The row is aligned on a later frame and not inside Enqueue, so the title's x is a usable
    // baseline only after frames have run.
    runtime.RunFrame();
    runtime.RunFrame();
    const float titleWithIcon = feedback._feedbackTitleText->rectTransform()->anchoredPosition().x;
    EXPECT_TRUE(feedback._feedbackIcon->sceneObject()->activeSelf());
    EXPECT_EQ(feedback._feedbackIcon->sprite(), "Icons/Coins");

    // The amount stays "5" and neither entry has a headline, so the missing icon is the one
    // difference that can move the title.
    IngamePayoutFeedbackPayload noIcon;
    noIcon.feedbackText = "5";
    feedback.Enqueue(noIcon);
    EXPECT_FALSE(feedback._feedbackIcon->sceneObject()->activeSelf());
    // Exact equality is right here: no frame has run since the baseline was read, so nothing may
    // have moved the title, although the icon is already inactive.
    EXPECT_EQ(feedback._feedbackTitleText->rectTransform()->anchoredPosition().x, titleWithIcon)
        << "not aligned in the same frame";
    runtime.RunFrame();
    runtime.RunFrame();
    // The check asks for a move to the left, not for a certain distance, so it doesn't depend on
    // the layouter's spacing.
    EXPECT_LT(feedback._feedbackTitleText->rectTransform()->anchoredPosition().x, titleWithIcon)
        << "the row closed up over the hidden icon";
}

TEST_F(FeedbacksTest, ACoinPayoutFliesFromItsOriginAndPaysOnceWhenItLands) {
    auto& source = At("Label", {0.0f, 0.0f});
    auto& target = At("CoinCounter", {0.0f, 600.0f});
    auto& view = Element("CoinPayoutFeedback");
    auto* feedback = view.sceneObject()->AddComponent<CoinPayoutFeedback>();
    auto& coin = Element("FlyingCoin", true, &view);
    feedback->_movingIcon = coin.sceneObject()->AddComponent<Core::MovingIcon>();
    // The flight covers 600 units at 1200 a second and so takes 0.5 s. The steps below bracket
    // that moment: nothing is paid after 0.45 s, and one payout has been made after 0.55 s. A
    // change to the positions or the speed has to move both steps.
    feedback->_movingIconSpeed = 1200.0f;
    int paid = 0;
    feedback->Enqueue({&source, &target, [&paid] { ++paid; }});
    EXPECT_TRUE(feedback->_movingIcon->isAnimating());
    Advance(0.45f);
    EXPECT_EQ(paid, 0) << "paid at the landing, not before";
    Advance(0.1f);
    EXPECT_EQ(paid, 1);
    EXPECT_FALSE(coin.sceneObject()->activeSelf()) << "the coin hides on arrival";
    // Runs well past the landing to show that a finished flight does not pay again.
    Advance(1.0f);
    EXPECT_EQ(paid, 1);
}

TEST_F(FeedbacksTest, ACoinPayoutWithNothingToFlyPaysAtOnce) {
    auto& target = At("CoinCounter", {0.0f, 600.0f});
    auto* feedback = Element("CoinPayoutFeedback").sceneObject()->AddComponent<CoinPayoutFeedback>();
    int paid = 0;
    // There is no origin, and the view's moving icon is left unset. The payout has to run inside
    // Enqueue, as no time is advanced before the check; a reward must not be lost because its
    // animation cannot play.
    feedback->Enqueue({nullptr, &target, [&paid] { ++paid; }});
    EXPECT_EQ(paid, 1);
}

TEST_F(FeedbacksTest, TheTestFeedbackShowsItsTextAndItsIconOnlyWithASprite) {
    auto& view = Element("TestInGameFeedback");
    auto* feedback = view.sceneObject()->AddComponent<TestInGameFeedback>();
    feedback->_feedbackIcon = Element("Icon", false, &view).sceneObject()->AddComponent<Engine::Image>();
    feedback->_feedbackText = Element("Text", false, &view).sceneObject()->AddComponent<Engine::Label>();
    struct Row {
        const char* text;
        const char* sprite;
        bool iconShown;
    };
    // Both rows go to the same view, so the second has to hide the icon that the first one showed.
    const Row rows[] = {{"+5", "Icons/Coins", true}, {"no icon", "", false}};
    for (const Row& row : rows) {
        feedback->Enqueue({row.text, row.sprite});
        EXPECT_EQ(feedback->_feedbackText->text(), row.text);
        EXPECT_EQ(feedback->_feedbackIcon->sceneObject()->activeSelf(), row.iconShown) << row.text;
        if (row.iconShown) EXPECT_EQ(feedback->_feedbackIcon->sprite(), row.sprite);
    }
}

} // namespace
} // namespace Vellgate::UI::Run

namespace Vellgate::UI::Run {
namespace {

// The shipped feedback registry names a template of each view's class, with
// the coin payout's flying coin and the test feedback's icon and text set.
TEST(FeedbackTemplatesTest, TheRegistrysTemplatesHoldTheirViewsWithTheirParts) {
    Engine::Runtime runtime;
    // The default type registry is shared by the whole process. Resetting it here keeps
    // registrations of earlier tests out of this one.
    Engine::TypeRegistry::ResetDefaultForTests();
    {
        // The inner block ends the database's life before the registry is reset at the end of the
        // test.
        Engine::AssetDatabase database(TestSupport::ContentRoot());
        // Types and components are registered before the first Load, which needs them to build the
        // objects named in the asset.
        RegisterUITypes(database.registry());
        RegisterUIComponents(database.components());
        auto registry = database.Load<Core::InGameFeedbackResources>("UI/InGameFeedbackResources");
        // The cast gives null both for an empty entry and for a template of another class. The
        // fatal assertion then stops the test before the pointer is used.
        auto* coin = dynamic_cast<CoinPayoutFeedback*>(registry->_coinPayoutFeedbackTemplate);
        ASSERT_NE(coin, nullptr);
        EXPECT_NE(coin->_movingIcon, nullptr);
        // A flight's duration is its distance divided by this speed, so zero would leave a coin
        // that never lands and never pays.
        EXPECT_GT(coin->_movingIconSpeed, 0.0f);
        auto* payout = dynamic_cast<IngamePayoutFeedback*>(registry->_payoutFeedbackTemplate);
        ASSERT_NE(payout, nullptr);
        EXPECT_NE(payout->_vaultTransition, nullptr);
        EXPECT_NE(payout->_coinTransition, nullptr);
        EXPECT_TRUE(payout->_layouter && payout->_feedbackTitleText && payout->_feedbackIcon && payout->_feedbackText &&
                    payout->_feedbackTextColor && payout->_defaultTextColor && payout->_modifiedTextColor);
        EXPECT_TRUE(payout->_movingIconCoins && payout->_movingIconVaults);
        auto* banner = payout->sceneObject()->GetComponent<Core::MilestoneIngameFeedbackReferences>();
        ASSERT_NE(banner, nullptr) << "the milestone banner's parts";
        EXPECT_TRUE(banner->rectTransform && banner->scaleGroup && banner->flashBackground &&
                    banner->movingIconSource && banner->label && banner->canvasGroup);
        // The three glow widths must be strictly ordered, final below mid below big; equal widths
        // fail too.
        EXPECT_LT(banner->glowFinalWidth, banner->glowMidWidth);
        EXPECT_LT(banner->glowMidWidth, banner->glowBigWidth);
        // Iterates over pointers so that a failure prints the name of the missing sound. Each name
        // is relative to the definitions folder and carries no path of its own.
        for (const std::string* sound : {&banner->_startVaultAudio, &banner->_addVaultAudio, &banner->_stashFullAudio,
                                         &banner->_startCoinsAudio, &banner->_addCoinsAudio})
            EXPECT_TRUE(database.Exists("Audio/Definitions/" + *sound)) << *sound;
        auto* test = dynamic_cast<TestInGameFeedback*>(registry->_testIngameFeedbackTemplate);
        ASSERT_NE(test, nullptr);
        EXPECT_NE(test->_feedbackIcon, nullptr);
        EXPECT_NE(test->_feedbackText, nullptr);
        // Done while the database still exists. The template pointers taken from the registry
        // above must not be used after this.
        database.UnloadTemplates();
    }
    Engine::TypeRegistry::ResetDefaultForTests();
}

} // namespace
} // namespace Vellgate::UI::Run
