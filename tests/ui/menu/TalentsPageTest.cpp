/*
 * Checks how points fill the talents page's slider and open its tiers, and how a click on a card
 * changes the card states and the active bonus effects. Page(points) writes the points to the
 * save, builds a page from the section templates, then loads and enables it; a later change of the
 * points shows only at the next Enable(). The page and the bonus-effect wrapper get their services
 * through type-wide providers, which the fixture sets before a page is made and resets at its end.
 */
#include "ui/menu/TalentsPage.h"

#include "../../crew/TalentStandIn.h"
#include "../core/UIFixture.h"
#include "crew/ICrewTexts.h"
#include "crew/ScoreMultiplierTalent.h"
#include "engine/base/Errors.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/IUISound.h"
#include "ui/menu/SetTextTooltipText.h"
#include "ui/menu/TalentCard.h"
#include "ui/menu/TalentTierLayout.h"
#include "ui/menu/ToolTipSpeechBubble.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Vellgate::UI::Menu::Testing {
namespace {

using State = TalentCard::CardState;

// The prefix shows that a text went through the lookup: the key Name01 comes back as "text
// Name01", which the bare key wouldn't match.
class KeyTexts final : public Crew::ICrewTexts {
public:
    std::string Get(std::string_view key) const override { return "text " + std::string(key); }
};

// Tiers at 2, 5 and 9 points with two talents each, over the real talent
// and bonus-effect services; sections from templates made here (a card:
// a name label and a tooltip bubble).
class TalentsPageTest : public Core::Testing::UIFixture {
protected:
    TalentsPageTest() {
        // The provider is kept type-wide and captures this, so the destructor has to reset it
        // before the fixture's members are gone.
        Crew::BonusEffectWrapper::InitializeType([this] { return texts; });
        for (int tier = 0; tier < 3; ++tier)
            for (int i = 0; i < 2; ++i) {
                // Only the first talent of a pair brings a threshold, which opens a new tier; the
                // second passes -1 and joins that tier. So T00 and T01 share the tier at 2 points,
                // with the values 0.1 and 0.2.
                auto& talent = talents.AddTalent<Crew::ScoreMultiplierTalent>(
                    "T" + std::to_string(tier) + std::to_string(i), 0.1f * (i + 1), i == 0 ? Thresholds[tier] : -1);
                talent._displayName = "Name" + std::to_string(tier) + std::to_string(i);
                talent._description = "Score +{0}";
            }
        single = Section("Single", 1);
        dbl = Section("Double", 2);
        // Not owned: the pages outlive the fixture's talents in the scene.
        TalentsPage::InitializeType(
            [this] { return std::shared_ptr<Crew::ITalentService>(service().get(), [](Crew::ITalentService*) {}); },
            {});
    }
    ~TalentsPageTest() override {
        TalentsPage::ResetTypeForTests();
        Crew::BonusEffectWrapper::ResetTypeForTests();
    }

    std::shared_ptr<Crew::TalentService> service() { return talents.Service(); }

    // Builds a section template with the given number of cards and wires the components' fields by
    // hand. The page needs a template whose card count fits the tier's talents, here the double
    // one.
    TalentTierLayout* Section(const std::string& name, int cards) {
        Engine::RectTransform& root = Element(name, false);
        root.setSizeDelta({600.0f, 200.0f});
        auto* layout = root.sceneObject()->AddComponent<TalentTierLayout>();
        layout->_lockedOverlay = Element("Locked", false, &root).sceneObject();
        for (int i = 0; i < cards; ++i) {
            Engine::RectTransform& card = Element("Card" + std::to_string(i), false, &root);
            auto* c = card.sceneObject()->AddComponent<TalentCard>();
            c->_nameLabel = Element("Name", false, &card).sceneObject()->AddComponent<Engine::Label>();
            Engine::RectTransform& bubble = Element("Tooltip", false, &card);
            c->_toolTipSpeechBubble = bubble.sceneObject()->AddComponent<ToolTipSpeechBubble>();
            c->_tooltip = bubble.sceneObject()->AddComponent<SetTextTooltipText>();
            c->_tooltip->_speechBubble = c->_toolTipSpeechBubble;
            bubble.sceneObject()->SetActive(false);
            layout->_talentCards.push_back(c);
        }
        root.sceneObject()->SetActive(false);
        return layout;
    }

    TalentsPage& Page(int points) {
        // The points must be in the save before Enable(), and the templates and the container must
        // be set before Load(). page then points to the newest page, the one that States() reads.
        talents.save.points = points;
        Engine::RectTransform& root = Element("TalentsPage", false);
        page = root.sceneObject()->AddComponent<TalentsPage>();
        page->_singleTalentLayout = single;
        page->_doubleTalentLayout = dbl;
        page->_talentTierContainer = &Element("Tiers", false, &root);
        page->Load();
        page->Enable();
        return *page;
    }

    // Goes tier by tier and card by card, so indices 0 and 1 are the first tier, 2 and 3 the
    // second, 4 and 5 the last. Page() must have been called before.
    std::vector<State> States() const {
        std::vector<State> states;
        for (TalentTierLayout* section : page->tierLayouts())
            for (TalentCard* card : section->talentCards())
                states.push_back(card->state());
        return states;
    }

    // Looks for the talent's own effect object by address, so an equal effect of another talent
    // doesn't count. The ids carry the talent type in front: T00 is found as
    // ScoreMultiplierTalent_T00.
    bool Active(const std::string& id) {
        const Crew::IBonusEffect* effect = service()->talentsById().at(id)->bonusEffect();
        const auto& all = talents.bonusEffects->ActiveBonusEffects();
        return std::find(all.begin(), all.end(), effect) != all.end();
    }

    static constexpr int Thresholds[3] = {2, 5, 9};
    std::shared_ptr<KeyTexts> texts = std::make_shared<KeyTexts>();
    Tests::TalentStandIn talents;
    TalentTierLayout* single = nullptr;
    TalentTierLayout* dbl = nullptr;
    TalentsPage* page = nullptr;
};

TEST_F(TalentsPageTest, TheSliderFollowsThePointsThroughTheTiers) {
    // Each of the three tiers fills a third of the slider, and points between two thresholds fill
    // a part of theirs. With 6 points two tiers are passed and (6 - 5) / (9 - 5) = 0.25 of the
    // third is done, so (2 + 0.25) / 3 = 0.75. Points past the last threshold stay at 1.
    struct Row {
        int points;
        float value;
        int passed;
    } rows[] = {{0, 0.0f, 0}, {1, 0.5f / 3.0f, 0}, {2, 1.0f / 3.0f, 1}, {6, 0.75f, 2}, {9, 1.0f, 3}, {12, 1.0f, 3}};
    for (const Row& row : rows) {
        TalentsPage& p = Page(row.points);
        EXPECT_FLOAT_EQ(p.sliderValue(), row.value) << row.points;
        EXPECT_EQ(p.passedTiers(), row.passed) << row.points;
    }
}

TEST_F(TalentsPageTest, AtZeroPointsEveryCardIsLockedAndTheThresholdOpensTheTierOnTheNextEnable) {
    TalentsPage& p = Page(0);
    EXPECT_EQ(States(), std::vector<State>(6, State::Locked));
    EXPECT_TRUE(p.tierLayouts()[0]->_lockedOverlay->activeSelf());
    EXPECT_EQ(p.tierLayouts()[0]->talentCards()[1]->_nameLabel->text(), "text Name01");

    talents.save.points = 2;
    EXPECT_EQ(States()[0], State::Locked) << "only on the next enable";
    p.Disable();
    p.Enable();
    // 2 points equal the first threshold, which is enough to open that tier; the next one, at 5,
    // stays locked.
    EXPECT_EQ(States(), (std::vector<State>{State::Ready, State::Ready, State::Locked, State::Locked, State::Locked,
                                            State::Locked}));
    EXPECT_FALSE(p.tierLayouts()[0]->_lockedOverlay->activeSelf());
}

TEST_F(TalentsPageTest, APickSwapsTheCardsAndMovesTheBonusEffectAtOnce) {
    // 5 points open the first two tiers and leave the third, at 9, locked for the last clicks of
    // the test.
    TalentsPage& p = Page(5);
    TalentTierLayout& first = *p.tierLayouts()[0];
    TalentCard& left = *first.talentCards()[0];
    TalentCard& right = *first.talentCards()[1];
    std::vector<TalentCard*> picked;
    auto subscription = first.onTalentCardSelected().Subscribe([&](TalentCard& card) { picked.push_back(&card); });

    left.OnClicked();
    EXPECT_EQ(left.state(), State::Selected);
    EXPECT_EQ(right.state(), State::NotSelected);
    EXPECT_TRUE(Active("ScoreMultiplierTalent_T00"));
    EXPECT_FALSE(Active("ScoreMultiplierTalent_T01"));

    right.OnClicked();
    EXPECT_EQ(left.state(), State::NotSelected);
    EXPECT_EQ(right.state(), State::Selected);
    EXPECT_FALSE(Active("ScoreMultiplierTalent_T00"));
    EXPECT_TRUE(Active("ScoreMultiplierTalent_T01"));
    // One event for each pick, with the clicked card; the card that turns NotSelected raises none.
    EXPECT_EQ(picked, (std::vector<TalentCard*>{&left, &right}));

    // The Selected card and a Locked one toggle their tooltip, picking nothing.
    right.OnClicked();
    EXPECT_TRUE(right._toolTipSpeechBubble->tooltipActive());
    right.OnClicked();
    EXPECT_FALSE(right._toolTipSpeechBubble->tooltipActive());
    TalentCard& locked = *p.tierLayouts()[2]->talentCards()[0];
    locked.OnClicked();
    EXPECT_TRUE(locked._toolTipSpeechBubble->tooltipActive());
    EXPECT_EQ(locked.state(), State::Locked);
    EXPECT_FALSE(Active("ScoreMultiplierTalent_T20"));
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(TalentsPageTest, TheTwoErrorTexts) {
    // Without a threshold the talent joins the tier opened last. The templates have one and two
    // cards, so the page can't show three and throws.
    talents.AddTalent<Crew::ScoreMultiplierTalent>("Extra", 0.5f); // a third talent in the last tier
    try {
        Page(0);
        // FAIL() leaves the test function, so the second half runs only after the expected
        // exception.
        FAIL() << "no exception";
    } catch (const Engine::ArgumentError& e) {
        EXPECT_NE(std::string(e.what()).find("Can't show talent tier with 3 talents"), std::string::npos) << e.what();
    }
    TalentTierLayout* section = Section("Wrong", 1);
    // A section given more talents than it has cards doesn't throw: it logs the error and its tier
    // stays null.
    section->Setup(talents.data->talentTiers[0], true, true);
    EXPECT_EQ(section->tier(), nullptr);
    EXPECT_EQ(logs.back(), "TalentTierLayout: Tried to assign 2 talents to a section with 1 cards");
}

} // namespace
} // namespace Vellgate::UI::Menu::Testing
