// The debug menu's model: group headers from marker paths, entries from
// registrations, the controls a showing builds and what they write, back
// navigation with the delayed scroll restore, and the enabled-paths filter.
// Development builds only.
#ifdef VG_DEVELOPMENT_BUILD

#include "core/timing/StaticUpdater.h"
#include "debug/menu/DebugPopup.h"
#include "debug/menu/DebugRegistry.h"
#include "engine/base/Errors.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

namespace Vellgate::Debug {
namespace {

using namespace DebugPopupInternal;

// Has a name as a group tag does but no parent, so TypePath must refuse it rather than return
// "Stray".
struct Stray {
    static constexpr std::string_view name = "Stray";
};
// Inner is a well-formed group whose chain of parents ends in Outside and never reaches DebugName.
// It checks that the whole chain is followed and not just the presence of a parent.
struct Outside {
    struct Inner {
        VG_DEBUG_GROUP(Inner, Outside);
    };
};

// A number format that writes and reads "1,5".
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

// The core timers' updater is shared by the whole process, so it's reset before and after each
// test. Otherwise a delayed scroll restore left by one test could run during another.
class DebugMenuTest : public ::testing::Test {
protected:
    void SetUp() override { Core::Timing::StaticUpdater::ResetForTests(); }
    void TearDown() override { Core::Timing::StaticUpdater::ResetForTests(); }

    // A popup loaded over a content parent 400 high, shown with the registry's entries.
    void Show(std::optional<std::vector<std::string>> enabled = std::nullopt) {
        // The order matters: the entries and the filter go in first, then the load gives the popup
        // its height and title, and the showing builds the controls. Entries must therefore be
        // registered before Show is called. An absent `enabled` means no filter.
        popup.InjectDebugInfo(registry.shared(), std::move(enabled));
        popup.OnLoaded(400.0f, "Debug");
        popup.OnShowing();
    }
    std::vector<std::string> Titles(const std::vector<DebugContainerBase*>& containers) const {
        std::vector<std::string> result;
        for (const DebugContainerBase* c : containers)
            result.push_back(c->title());
        return result;
    }
    template <class C>
    C& Control(const std::string& title) {
        // Searches all children, including those inside groups that aren't open, so a test can
        // reach a control without navigating to it. Type and title must both match, and the first
        // match wins.
        for (DebugContainerBase* c : popup.children())
            if (auto* typed = dynamic_cast<C*>(c); typed && c->title() == title) return *typed;
        // There's no reference to return for a missing control, so the exception ends the test
        // with the title in its message.
        throw std::runtime_error("no control " + title);
    }

    // Declared first so that it's destroyed last, after the popup and the registry.
    Engine::Runtime runtime; // the scene manager the core timers' updater runs in
    DebugRegistry registry;
    DebugPopup popup;
};

TEST_F(DebugMenuTest, GroupPathsComeFromTheNestingBelowDebugName) {
    EXPECT_EQ(TypePath<DebugName::Logs>(), "Logs");
    EXPECT_EQ(TypePath<DebugName::MetaGame::Dailies::DailyGift>(), "MetaGame/Dailies/DailyGift");
    EXPECT_EQ(TypePath<DebugName::Debugging::Performance::BenchmarkTest>(), "Debugging/Performance/BenchmarkTest");
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and couldn't share one initializer list.
    for (auto path : {+[] { return TypePath<Stray>(); }, +[] { return TypePath<Outside::Inner>(); }}) {
        try {
            path();
            // Reached only when no exception came. An exception of another type isn't caught here
            // and fails the test by itself.
            ADD_FAILURE() << "a tag outside DebugName was accepted";
        } catch (const Engine::ArgumentError& error) {
            EXPECT_STREQ(error.what(), "Type must be nested in DebugName");
        }
    }
}

TEST_F(DebugMenuTest, HeadersTrimPartsJoinFullTitlesAndKeepTopLevelOrder) {
    popup.OnLoaded(400.0f, "Debug");
    GroupHeader* trimmed = popup.FindOrCreateHeader("Game/Powerups");
    // Pointers are compared, so the padded path must find the header that exists and not make a
    // second one with an equal title.
    EXPECT_EQ(popup.FindOrCreateHeader(" Game / Powerups "), trimmed);
    GroupHeader* c = popup.FindOrCreateHeader("A/B/C");
    GroupHeader* d = popup.FindOrCreateHeader("A/B/D");
    EXPECT_EQ(c->fullTitle, "A - B - C");
    EXPECT_EQ(d->fullTitle, "A - B - D");
    // A and B are made once and reused by the second path, so C and D share one parent object.
    EXPECT_EQ(c->parentHeader, d->parentHeader);
    // X is made first as a mere ancestor of Deeper. Adding X/Other after Y must not move X behind
    // Y, because a top-level header keeps the place of its first use.
    popup.FindOrCreateHeader("X/Deep/Deeper");
    popup.FindOrCreateHeader("Y");
    popup.FindOrCreateHeader("X/Other");
    const auto children = popup.children();
    ASSERT_GE(children.size(), 4u);
    // The top-level headers come first among the children. Deep and Deeper were made before Y, yet
    // they stand after it.
    EXPECT_EQ(Titles({children.begin(), children.begin() + 4}), (std::vector<std::string>{"Game", "A", "X", "Y"}));
    EXPECT_EQ(Titles(popup.visibleContainers()), (std::vector<std::string>{"Game", "A", "X", "Y"}));
}

TEST_F(DebugMenuTest, InputsWriteAtOnceInTheInvariantCultureWhateverTheLocale) {
    // The global locale belongs to the whole process, so the old one is kept and put back at the
    // end for the tests that follow. The new locale object takes ownership of the facet, hence no
    // delete.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    int whole = 7;
    float real = 0.25f;
    registry.Int(DebugStaticValue<int>(
                     {"Tuning", "whole"}, [&] { return whole; }, [&](int v) { whole = v; }),
                 DebugAttribute(DebugName::Game::RunData{}));
    registry.Float(DebugStaticValue<float>(
                       {"Tuning", "real"}, [&] { return real; }, [&](float v) { real = v; }),
                   DebugAttribute(DebugName::Game::RunData{}).CustomName("Real value"));
    Show();
    auto& wholeInput = Control<InputContainer>("whole");
    auto& realInput = Control<InputContainer>("Real value");
    EXPECT_EQ(wholeInput.text(), "7");
    // Written with a point, although a stream made under the current global locale would write
    // "0,25".
    EXPECT_EQ(realInput.text(), "0.25");
    EXPECT_EQ(wholeInput.keyboard(), InputContainer::Keyboard::NumbersAndPunctuation);
    // Empty text counts as zero, unlike text that can't be read, which leaves the value alone.
    // Here 7 becomes 0.
    wholeInput.SetText("");
    EXPECT_EQ(whole, 0);
    realInput.SetText("1.5");
    EXPECT_FLOAT_EQ(real, 1.5f);
    realInput.SetText("1,5"); // not a number in the invariant culture: unchanged
    // The whole text must be a number. A reader that stopped at the first letter would write 12.
    wholeInput.SetText("12abc");
    EXPECT_FLOAT_EQ(real, 1.5f);
    EXPECT_EQ(whole, 0);
    std::locale::global(previous);
}

TEST_F(DebugMenuTest, MarkerValuesBecomeOptionsAndTheChosenOneIsPassed) {
    std::vector<int> calls;
    std::vector<std::string> texts;
    int plain = 0;
    const DebugName::MetaGame::Currencies group;
    // Three markers on one method make a single button with a drop-down, whose options follow the
    // order of the markers.
    registry.Method(DebugStaticMethod::WithParameter<int>("Cheats", "AddGems", [&](int n) { calls.push_back(n); }),
                    {DebugMethodAttribute(group, 1), DebugMethodAttribute(group, 2), DebugMethodAttribute(group, 5)});
    // With a single marker there's nothing to choose, so a click passes "hello" straight away.
    registry.Method(
        DebugStaticMethod::WithParameter<std::string>("Cheats", "Say", [&](std::string s) { texts.push_back(s); }),
        {DebugMethodAttribute(group, "hello")});
    registry.Method(DebugStaticMethod::Of("Cheats", "Plain", [&] { ++plain; }), {DebugMethodAttribute(group)});
    // One marker without a value of the parameter's type: no action, one error.
    registry.Method(DebugStaticMethod::WithParameter<int>("Cheats", "Orphan", [&](int n) { calls.push_back(-n); }),
                    {DebugMethodAttribute(group, 2.5f)});
    // Only Orphan may report an error: its marker holds a float while the method takes an int, and
    // 2.5 isn't converted. The message names the method as class and member joined by a point.
    ASSERT_EQ(registry.errors().size(), 1u);
    EXPECT_NE(registry.errors()[0].find("Cheats.Orphan"), std::string::npos);
    Show();

    auto& gems = Control<ButtonContainer>("AddGems");
    ASSERT_NE(gems.dropDown(), nullptr);
    EXPECT_EQ(gems.dropDown()->options(), (std::vector<std::string>{"1", "2", "5"}));
    // Index 2 is the third option, so the click passes 5. Choosing alone calls nothing, which is
    // why `calls` ends with one element.
    gems.dropDown()->Choose(2);
    gems.Click();
    Control<ButtonContainer>("Say").Click();
    Control<ButtonContainer>("Plain").Click();
    auto& orphan = Control<ButtonContainer>("Orphan");
    EXPECT_FALSE(orphan.enabled());
    // A click on a disabled button must do nothing. Orphan stores negated numbers, so a call that
    // slipped through would stand out in `calls`.
    orphan.Click();
    EXPECT_EQ(calls, std::vector<int>{5});
    EXPECT_EQ(texts, std::vector<std::string>{"hello"});
    EXPECT_EQ(plain, 1);
}

enum class Quality { Low, Medium, High };

TEST_F(DebugMenuTest, DropDownsOfEnumerationsAndProvidersWriteTheChosenValue) {
    Quality quality = Quality::Medium;
    int lane = 2;
    DebugStaticValue<Quality> qualityMember{
        {"Graphics", "quality"}, [&] { return quality; }, [&](Quality q) { quality = q; }};
    // The order of this table is the order of the options, and an index counts along it: Medium is
    // at 1 and High at 2.
    qualityMember.enumeration = {{Quality::Low, "Low"}, {Quality::Medium, "Medium"}, {Quality::High, "High"}};
    DebugStaticValue<int> laneMember{{"Graphics", "lane"}, [&] { return lane; }, [&](int v) { lane = v; }};
    // The provider is looked up by the name given in the attribute, "Lanes" below. Its values 1,
    // 2, 3 become the options, so a lane of 2 starts at index 1 and Choose(0) writes the value 1,
    // not the index.
    laneMember.providerMethods["Lanes"] = [] { return std::optional<std::vector<int>>({1, 2, 3}); };
    DebugStaticValue<int> broken{{"Graphics", "broken"}, [&] { return lane; }, [&](int v) { lane = v; }};
    const DebugName::Quality::Settings group;
    registry.DropDown(qualityMember, DebugValueAttribute(group));
    registry.DropDown(laneMember, DebugValueAttribute(group, "Lanes"));
    registry.DropDown(broken, DebugValueAttribute(group, "Missing"));
    std::map<int, Quality> perLane{{0, Quality::Low}, {1, Quality::High}};
    // Makes one drop-down per key, titled with the member's name and the key, as in perLane_1. The
    // three functions list the keys, read one value and write one value.
    registry.MultiValueEnumeration<Quality>({"Graphics", "perLane"}, DebugAttribute(group),
                                            std::make_shared<DebugMultiValueOf<int, Quality>>(
                                                [] {
                                                    return std::vector<int>{0, 1};
                                                },
                                                [&](const int& k) { return perLane[k]; },
                                                [&](const int& k, Quality q) { perLane[k] = q; }),
                                            qualityMember.enumeration);
    EXPECT_EQ(registry.errors(), std::vector<std::string>{"Invalid dropDownProvider assigned for broken"});
    // One entry each for quality and lane, two for the keys of perLane and none for `broken`,
    // whose provider doesn't exist: 1 + 1 + 2 = 4.
    EXPECT_EQ(registry.entries().size(), 4u);
    Show();

    auto& qualityControl = Control<DropDownContainer>("quality");
    EXPECT_EQ(qualityControl.options(), (std::vector<std::string>{"Low", "Medium", "High"}));
    EXPECT_EQ(qualityControl.currentlySelectedIndex, 1);
    qualityControl.Choose(2);
    EXPECT_EQ(quality, Quality::High);
    auto& laneControl = Control<DropDownContainer>("lane");
    EXPECT_EQ(laneControl.currentlySelectedIndex, 1);
    laneControl.Choose(0);
    EXPECT_EQ(lane, 1);
    auto& laneOne = Control<DropDownContainer>("perLane_1");
    EXPECT_EQ(laneOne.currentlySelectedIndex, 2);
    // Writes through the setter for key 1 alone. The check on key 0 shows that the controls don't
    // share a key.
    laneOne.Choose(1);
    EXPECT_EQ(perLane[1], Quality::Medium);
    EXPECT_EQ(perLane[0], Quality::Low);
}

TEST_F(DebugMenuTest, TogglesMultiValuesAndHidingRebuildOnlyTheValueControls) {
    bool flag = false;
    std::map<std::string, int> counts{{"coins", 3}, {"gems", 4}};
    registry.Bool(DebugStaticValue<bool>(
                      {"Flags", "flag"}, [&] { return flag; }, [&](bool v) { flag = v; }),
                  DebugAttribute(DebugName::Time{}));
    // The custom name replaces the member's name in the titles, giving Count_coins and Count_gems.
    registry.MultiValue({"Flags", "counts"}, DebugAttribute(DebugName::Time{}).CustomName("Count"),
                        std::make_shared<DebugMultiValueOf<std::string, int>>(
                            [&] {
                                return std::vector<std::string>{"coins", "gems"};
                            },
                            [&](const std::string& k) { return counts[k]; },
                            [&](const std::string& k, int v) { counts[k] = v; }));
    Show();
    // Entry 0 is the flag, while 1 and 2 are the two keys of `counts`. Keys of one member share a
    // path and differ only in their titles.
    EXPECT_EQ(registry.entries()[1]->fullPath, registry.entries()[2]->fullPath);
    Control<ToggleContainer>("flag").SetValue(true);
    EXPECT_TRUE(flag);
    Control<InputContainer>("Count_gems").SetText("9");
    EXPECT_EQ(counts["gems"], 9);

    popup.OnHid();
    // Hiding drops the value controls but keeps the group headers.
    EXPECT_EQ(Titles(popup.children()), std::vector<std::string>{"Time"});
    // Changed behind the menu's back while it's hidden. The next showing must read the getter
    // again and not bring back the old true.
    flag = false;
    popup.OnShowing();
    EXPECT_FALSE(Control<ToggleContainer>("flag").value());
    EXPECT_EQ(Control<InputContainer>("Count_gems").text(), "9");
    // The Time header, the flag and the two counts. A second header or controls left from the
    // first showing would raise the number.
    EXPECT_EQ(popup.children().size(), 4u);
}

TEST_F(DebugMenuTest, BackTwiceRestoresTheTopLevelScrollAfterTheDelay) {
    int calls = 0;
    registry.Method(DebugStaticMethod::Of("Cheats", "Deep", [&] { ++calls; }),
                    {DebugMethodAttribute(DebugName::MetaGame::Dailies::DailyGift{})});
    Show();
    popup.BackButtonClicked(); // nothing entered: nothing happens
    EXPECT_EQ(popup.title(), "Debug");

    // This position has to survive three levels of navigation and come back at the end.
    popup.SetScrollPosition(-120.0f);
    popup.baseGroups().front()->OnHeaderClicked();
    EXPECT_EQ(popup.title(), "MetaGame");
    // An entered group starts at 200, half of the 400 passed to OnLoaded, and not at the position
    // the top level was left in.
    EXPECT_FLOAT_EQ(popup.scrollPosition(), 200.0f);
    // The visible containers are base pointers and may be headers or value controls. The cast
    // gives null for anything but a header, so it's checked before use.
    auto* dailies = dynamic_cast<GroupHeader*>(popup.visibleContainers().front());
    ASSERT_NE(dailies, nullptr);
    dailies->OnHeaderClicked();
    auto* gift = dynamic_cast<GroupHeader*>(popup.visibleContainers().front());
    gift->OnHeaderClicked();
    EXPECT_EQ(popup.title(), "MetaGame - Dailies - DailyGift");
    EXPECT_EQ(Titles(popup.visibleContainers()), std::vector<std::string>{"Deep"});
    EXPECT_TRUE(popup.backButtonVisible());

    // Each press climbs one level: from DailyGift to Dailies, then to MetaGame, then to the top,
    // where the button disappears.
    popup.BackButtonClicked();
    EXPECT_EQ(popup.title(), "MetaGame - Dailies");
    popup.BackButtonClicked();
    popup.BackButtonClicked();
    EXPECT_EQ(popup.title(), "Debug");
    EXPECT_FALSE(popup.backButtonVisible());
    EXPECT_EQ(Titles(popup.visibleContainers()), std::vector<std::string>{"MetaGame"});
    auto& updater = Core::Timing::StaticUpdater::instance();
    // After 0.03 s the restore is still pending and the position is that of an opened list.
    // Another 0.01 s brings the total to 0.04 s and the saved -120 returns, so the delay ends
    // between the two updates.
    updater.UpdateAll(0.03f);
    EXPECT_FLOAT_EQ(popup.scrollPosition(), 200.0f);
    updater.UpdateAll(0.01f);
    EXPECT_FLOAT_EQ(popup.scrollPosition(), -120.0f);
    popup.BackButtonClicked(); // at the top level again: nothing
    EXPECT_EQ(popup.title(), "Debug");
}

TEST_F(DebugMenuTest, EnabledPathsListFiltersEntries) {
    registry.Method(DebugStaticMethod::Of("Cheats", "One", [] {}), {DebugMethodAttribute(DebugName::Save{})});
    registry.Method(DebugStaticMethod::Of("Cheats", "Two", [] {}), {DebugMethodAttribute(DebugName::Logs{})});
    struct Case {
        std::optional<std::vector<std::string>> enabled;
        std::vector<std::string> headers;
    };
    // No list lets everything through, while an empty list lets nothing through, so the two must
    // not be treated alike. A path names the declaring class and member ("Cheats.Two"), not the
    // group in the menu. A group with no enabled entry gets no header.
    for (const Case& c : std::vector<Case>{{std::nullopt, {"Save", "Logs"}},
                                           {std::vector<std::string>{}, {}},
                                           {std::vector<std::string>{"Cheats.Two"}, {"Logs"}}}) {
        // A new popup per case, since headers outlive a hiding and would carry over from the case
        // before. The registry is shared and isn't changed by the filter.
        DebugPopup fresh;
        fresh.InjectDebugInfo(registry.shared(), c.enabled);
        fresh.OnLoaded(400.0f, "Debug");
        fresh.OnShowing();
        EXPECT_EQ(Titles(fresh.visibleContainers()), c.headers);
    }
    // A popup that was never given any entries still loads and shows, just empty.
    DebugPopup none;
    none.OnLoaded(400.0f, "Debug");
    none.OnShowing();
    EXPECT_TRUE(none.children().empty());
}

} // namespace
} // namespace Vellgate::Debug

#endif // VG_DEVELOPMENT_BUILD
