// Label bindings, shared texts, link taps and text styles on real labels.
#include "SourceTree.h"
#include "ToolkitFixture.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/text/Font.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/RichTextLinkOpener.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/SetLocalizedLabelWithInjection.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/core/TextSource.h"
#include "ui/core/TextStyleOutline.h"
#include "ui/core/TextStyleOutlineColorAsset.h"
#include "ui/core/TextStyleShadow.h"
#include "ui/core/TextStyleUnderlayColorAsset.h"

#include <functional>

using namespace Engine;
using namespace Vellgate;
using namespace Vellgate::UI::Core;
using namespace Vellgate::UI::Core::Testing;

namespace {

// The table of texts is filled before each test, and labels start out reading "design", so a label
// that a component left alone can be told from one it wrote to.
class LabelsTest : public ToolkitFixture {
protected:
    LabelsTest() { strings->texts = {{"Title", "Daily gifts"}, {"Other", "Settings"}, {"Greeting", "Welcome {0}!"}}; }
    // A label made without a parent goes wherever the toolkit's Element puts it. The returned
    // reference points into the scene, and the test does not own it.
    Label& NewLabel(const std::string& name, const std::string& text = "design", Transform* parent = nullptr) {
        auto* label = Element(name, parent).sceneObject()->AddComponent<Label>();
        label->setText(text);
        return *label;
    }
};

TEST_F(LabelsTest, BindingsSetTheirKeysTextAndLeaveTheLabelAloneWithoutKeyLabelOrService) {
    struct Case {
        const char* name;
        std::string ownKey;
        const char* overrideKey; // null: SetLabel(strings)
        bool withStrings;
        std::string shown;
    };
    // An override replaces the text only when the binding has a key of its own; with an empty own
    // key, the label keeps its design text even though "Other" has a text. A missing text service
    // leaves the label alone as well.
    const Case cases[] = {
        {"own key", "Title", nullptr, true, "Daily gifts"},
        {"empty key keeps the design text", "", nullptr, true, "design"},
        {"override", "Title", "Other", true, "Settings"},
        {"override on an empty own key", "", "Other", true, "design"},
        {"no text service", "Title", nullptr, false, "design"},
    };
    for (const Case& c : cases) {
        Label& label = NewLabel(c.name);
        LabelLocalization binding{Localization::StringIDKey(c.ownKey), &label};
        const Localization::IStrings* service = c.withStrings ? strings.get() : nullptr;
        // The null override selects the overload without a key, so both forms of SetLabel run
        // through the same table of expectations.
        if (c.overrideKey) binding.SetLabel(service, Localization::StringIDKey(c.overrideKey));
        else binding.SetLabel(service);
        EXPECT_EQ(label.text(), c.shown) << c.name;
    }
    // Neither writing the text nor asking for the transform may rely on a label being there.
    LabelLocalization unbound{Localization::StringIDKey("Title"), nullptr};
    unbound.SetLabel(strings.get()); // nothing to show on, nothing fails
    EXPECT_EQ(unbound.labelTransform(), nullptr);
}

TEST_F(LabelsTest, SetLabelsSetsEveryBindingAndAnEmptyTableNothing) {
    Label& a = NewLabel("A");
    Label& b = NewLabel("B");
    // Both labels already exist but are not in the table, so an empty table must leave them as
    // they are.
    LabelLocalizationExtension::SetLabels({}, strings.get());
    EXPECT_EQ(a.text(), "design");
    LabelLocalizationExtension::SetLabels(
        {{Localization::StringIDKey("Title"), &a}, {Localization::StringIDKey("Other"), &b}}, strings.get());
    EXPECT_EQ(a.text(), "Daily gifts");
    EXPECT_EQ(b.text(), "Settings");
    // The binding is a temporary that only points at the label; switching it off acts on the
    // label's object and lasts after the binding is gone.
    LabelLocalization{Localization::StringIDKey("Title"), &a}.SetActive(false);
    EXPECT_FALSE(a.sceneObject()->activeSelf());
}

TEST_F(LabelsTest, SynchronizedLabelsShareTheFirstLabelsTextAndEveryLaterOne) {
    auto& holder = Element("Holder");
    holder.sceneObject()->SetActive(false); // fields are set before it wakes
    auto* synced = holder.sceneObject()->AddComponent<SynchronizedLabels>();
    Label& first = NewLabel("First", "12");
    // The second label is empty and the third has a text of its own; both must give way to the
    // first label's "12" on waking.
    Label& second = NewLabel("Second", "");
    Label& third = NewLabel("Third", "x");
    synced->_texts = {&first, &second, &third};
    holder.sceneObject()->SetActive(true);
    for (Label* l : {&first, &second, &third})
        EXPECT_EQ(l->text(), "12");
    // One call must reach all three labels, and the shared text read back is the new one, not the
    // text taken on waking.
    synced->setText("15");
    for (Label* l : {&first, &second, &third})
        EXPECT_EQ(l->text(), "15");
    EXPECT_EQ(synced->text(), "15");
    EXPECT_TRUE(errors.empty());

    // This object is active when the component is added, so it wakes at once with an empty list
    // and logs its error before the next line. The text is still stored, although there is no
    // label to show it.
    auto* empty = Element("Empty").sceneObject()->AddComponent<SynchronizedLabels>();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "SynchronizedLabels: No texts were assigned!");
    empty->setText("kept");
    EXPECT_EQ(empty->text(), "kept");
}

TEST_F(LabelsTest, TextSourceShowsTheHeaderTextOnEveryShowingAndHidesTheLabelForAnEmptyKey) {
    // The text service is handed over for the whole type, not for one component, and the lambda
    // captures this fixture. That is why the test ends by resetting the type: left in place, the
    // lambda would point at a destroyed fixture in later tests.
    TextSource::InitializeType([this] { return std::static_pointer_cast<Localization::IStrings>(strings); });
    Label& label = NewLabel("Header");
    auto* source = label.sceneObject()->AddComponent<TextSource>();
    source->_headerKey = Localization::StringIDKey("Title");
    source->Showing();
    EXPECT_EQ(label.text(), "Daily gifts");
    // The table changes after the first showing, so the second showing must look the key up again
    // instead of reusing the text it found before.
    strings->texts["Title"] = "Tagesgeschenke";
    source->Showing();
    EXPECT_EQ(label.text(), "Tagesgeschenke");
    // An empty key acts on the label's object and not on its text, so the old text is still there
    // while the header is hidden.
    source->_headerKey = {};
    source->Showing();
    EXPECT_FALSE(label.sceneObject()->activeSelf()) << "an empty key hides the header";
    EXPECT_EQ(label.text(), "Tagesgeschenke");
    source->_headerKey = Localization::StringIDKey("Other");
    // Refresh does the same work as a showing: the object hidden a moment ago is switched on again
    // along with its new text.
    source->Refresh();
    EXPECT_TRUE(label.sceneObject()->activeSelf());
    EXPECT_EQ(label.text(), "Settings");

    // A header label elsewhere; switched off, the header is left alone.
    Label& other = NewLabel("OtherHeader");
    // Until now the source wrote to the label on its own object. A header label set here takes
    // over, and the first label keeps "Settings".
    source->_headerText = &other;
    source->_headerKey = Localization::StringIDKey("Title");
    source->Refresh();
    EXPECT_EQ(other.text(), "Tagesgeschenke");
    EXPECT_EQ(label.text(), "Settings");
    // With the header switched off, even an empty key, which would otherwise hide the label,
    // changes neither its text nor its visibility.
    source->_setHeader = false;
    source->_headerKey = {};
    source->Showing();
    EXPECT_TRUE(other.sceneObject()->activeSelf());
    EXPECT_EQ(other.text(), "Tagesgeschenke");
    TextSource::ResetTypeForTests();
}

TEST_F(LabelsTest, AnInjectedLabelNamesTheFirstCharacterWithAPendingCelebration) {
    // The store's order: a celebrated, b and c waiting, d locked.
    for (auto [id, name] : {std::pair{"a", "Ada"}, {"b", "Bo"}, {"c", "Cy"}, {"d", "Di"}})
        crew.Add(id, name);
    // The character d is added but never unlocked, so it must not be taken for one that waits for
    // its celebration.
    for (const char* id : {"a", "b", "c"})
        crew.Get(id).Unlock();
    crew.Get("a").UnlockCelebrated();
    struct Case {
        SetLocalizedLabelWithInjection::Injection injection;
        std::string shown;
    };
    // The text holds the placeholder {0}. With a pending character it becomes the name, the first
    // in store order, so Bo and not Cy; with no injection it becomes empty, which leaves "Welcome
    // !".
    for (const Case& c :
         {Case{SetLocalizedLabelWithInjection::Injection::CharacterPendingUnlockCelebration, "Welcome Bo!"},
          Case{SetLocalizedLabelWithInjection::Injection::None, "Welcome !"}}) {
        Label& label = NewLabel("Injected");
        // The component writes its text when it wakes, so the object is switched off until key and
        // injection are set.
        label.sceneObject()->SetActive(false);
        auto* set = label.sceneObject()->AddComponent<SetLocalizedLabelWithInjection>();
        set->_key = Localization::StringIDKey("Greeting");
        set->_injection = c.injection;
        label.sceneObject()->SetActive(true);
        EXPECT_EQ(label.text(), c.shown);
    }
    // Now a, b and c are celebrated and d is still locked, so nobody is pending and the
    // placeholder is filled with nothing, the same result as with no injection.
    crew.Get("b").UnlockCelebrated();
    crew.Get("c").UnlockCelebrated();
    Label& none = NewLabel("Nobody");
    none.sceneObject()->SetActive(false);
    auto* set = none.sceneObject()->AddComponent<SetLocalizedLabelWithInjection>();
    set->_key = Localization::StringIDKey("Greeting");
    set->_injection = SetLocalizedLabelWithInjection::Injection::CharacterPendingUnlockCelebration;
    none.sceneObject()->SetActive(true);
    EXPECT_EQ(none.text(), "Welcome !");
}

TEST_F(LabelsTest, StylesWriteTheLabelsOwnMaterialOnTheirFirstFrame) {
    ColorAsset teal;
    teal._value = Color(0, 0.5f, 0.5f, 1);
    Label& label = NewLabel("Styled");
    Label& other = NewLabel("Unstyled");
    // The order in which the styles are added matters, because two of them write the outline
    // colour and the later one wins.
    auto* outline = label.sceneObject()->AddComponent<TextStyleOutline>();
    // Reset puts in the component's defaults, so it has to come before the fields the test sets;
    // called later, it would overwrite them.
    outline->Reset();
    outline->_fontColor = Color(1, 1, 0, 1);
    outline->_outlineWidth = 0.2f;
    auto* shadow = label.sceneObject()->AddComponent<TextStyleShadow>();
    shadow->Reset();
    shadow->_shadowColor = Color(0, 0, 0, 0.75f);
    shadow->_shadowOffset = {0.1f, -0.2f};
    // The same face colour as in the outline style, so the check on it does not depend on which of
    // the two writes last.
    shadow->_fontColor = Color(1, 1, 0, 1);
    auto* outlineAsset = label.sceneObject()->AddComponent<TextStyleOutlineColorAsset>();
    outlineAsset->Reset();
    outlineAsset->_outlineColor = &teal;
    outlineAsset->_opacity = 0.5f;
    // The styles write on their first frame, so nothing can be checked on the material before this
    // runs.
    runtime.RunFrame();

    // A reference to the label's own material, so the checks further down also see what is written
    // to it later through the label.
    const Material& m = label.material();
    EXPECT_TRUE(m.IsKeywordEnabled(TextStyleOutline::OUTLINE_ENABLE));
    EXPECT_TRUE(m.IsKeywordEnabled(TextStyleShadow::UNDERLAY_ENABLE));
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_OutlineWidth")), 0.2f);
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_FaceColor")), Color(1, 1, 0, 1));
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_UnderlayColor")), Color(0, 0, 0, 0.75f));
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_UnderlayOffsetY")), -0.2f);
    // The colour asset comes after the outline style and wins, at half alpha.
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_OutlineColor")), Color(0, 0.5f, 0.5f, 0.5f));
    // The second label carries no style; a keyword on it would mean that the styles had written to
    // a material both labels share.
    EXPECT_FALSE(other.material().IsKeywordEnabled("OUTLINE_ON"));

    // Re-enabling only sets the face colour again.
    label.material().SetColor(Shader::PropertyToID("_FaceColor"), Color(0, 0, 0, 1));
    // The width is spoiled along with the face colour to tell the two apart: after the outline is
    // switched off and on, the face is yellow again while the width stays at 0.
    label.material().SetFloat(Shader::PropertyToID("_OutlineWidth"), 0.0f);
    outline->setEnabled(false);
    outline->setEnabled(true);
    EXPECT_EQ(m.GetColor(Shader::PropertyToID("_FaceColor")), Color(1, 1, 0, 1));
    EXPECT_FLOAT_EQ(m.GetFloat(Shader::PropertyToID("_OutlineWidth")), 0.0f);
}

TEST_F(LabelsTest, TheUnderlayColourAssetDoesNotSwitchTheUnderlayOn) {
    ColorAsset red;
    red._value = Color(1, 0, 0, 1);
    Label& label = NewLabel("Underlay");
    auto* style = label.sceneObject()->AddComponent<TextStyleUnderlayColorAsset>();
    style->Reset();
    style->_underlayColor = &red;
    runtime.RunFrame();
    // The opacity left by Reset keeps the asset's alpha of 1, so the colour arrives unchanged. The
    // keyword that draws the underlay has to come from elsewhere, such as the shadow style.
    EXPECT_EQ(label.material().GetColor(Shader::PropertyToID("_UnderlayColor")), Color(1, 0, 0, 1));
    EXPECT_FALSE(label.material().IsKeywordEnabled("UNDERLAY_ON"));
}

TEST_F(LabelsTest, AGraphicColourTakesThePaletteColourWithTheOpacity) {
    ColorAsset blue, white, faint;
    blue._value = Color(0, 0, 1, 1);
    white._value = Color(1, 1, 1, 1);
    faint._value = Color(0.5f, 0.5f, 0.5f, 0.2f);
    auto* image = Element("Image").sceneObject()->AddComponent<Engine::Image>();
    auto* set = image->sceneObject()->AddComponent<SetGraphicColor>();
    EXPECT_EQ(set->_graphic, image) << "taken from its object";
    struct Row {
        const char* what;
        std::function<void()> change;
        float storedOpacity;
        Color shown;
    };
    // All rows act on the same component and each starts from what the previous one left, so their
    // order matters. The opacity of 1.7, for example, is set in the third row and still shows in
    // the next three.
    const Row rows[] = {
        {"the asset's own alpha is ignored", [&] { set->Set(&faint, 1.0f); }, 1.0f, Color(0.5f, 0.5f, 0.5f, 1)},
        {"Set clamps the opacity", [&] { set->Set(&blue, 1.7f); }, 1.0f, Color(0, 0, 1, 1)},
        {"the property stores it as given", [&] { set->setOpacity(1.7f); }, 1.7f, Color(0, 0, 1, 1.7f)},
        {"a lerp half way to white", [&] { set->SetLerp(true, &white, 0.5f); }, 1.7f, Color(0.5f, 0.5f, 1, 1.7f)},
        {"SetLerp clamps the amount", [&] { set->SetLerp(true, &white, 3.0f); }, 1.7f, Color(1, 1, 1, 1.7f)},
        {"the lerp switched off", [&] { set->setLerpColor(false); }, 1.7f, Color(0, 0, 1, 1.7f)},
        {"the five-value Set clamps both", [&] { set->Set(&blue, -1.0f, true, &white, -2.0f); }, 0.0f,
         Color(0, 0, 1, 0)},
    };
    // The stored opacity and the shown colour are checked apart, because the property keeps a
    // value outside 0 to 1 and passes it on as alpha, while Set limits it first.
    for (const Row& row : rows) {
        row.change();
        EXPECT_FLOAT_EQ(set->opacity(), row.storedOpacity) << row.what;
        EXPECT_EQ(image->color(), row.shown) << row.what;
    }
    // A change too small to see is not written.
    image->setColor(Color(0, 0, 1, 0.000001f));
    // The last row left blue at opacity 0, and the image now holds an alpha of 0.000001. The
    // difference is too small to count, so the image keeps its value.
    set->ApplyColor();
    EXPECT_EQ(image->color(), Color(0, 0, 1, 0.000001f));
    // A step of 0.01 is large enough to be written, which shows that the earlier call skipped the
    // write because of its size.
    set->setOpacity(0.01f);
    EXPECT_EQ(image->color(), Color(0, 0, 1, 0.01f));
}

// Adds a canvas, one label with two links and a recording address opener to the label fixture.
// Taps go straight to the component's click handler, so the tests cover finding the link under a
// point and not the canvas's own choice of target.
class LinkOpenerTest : public LabelsTest {
protected:
    LinkOpenerTest() {
        Engine::Screen::Device d;
        d.width = 400;
        d.height = 200;
        // The screen size comes before the canvas is made, because the positions used in the tests
        // rest on it: 400 × 200 puts the centre at (200, 100).
        Engine::Screen::Configure(d);
        SceneObject* root = RectTransform::Create("Canvas");
        canvas = root->AddComponent<Canvas>();
        label = &NewLabel("Links", "", root->transform());
        label->rectTransform()->setSizeDelta({380, 60});
        label->setFont(Font::Load(TestSupport::SourcePath("content/Fonts/DejaVuSans.ttf")));
        label->setFontSize(20);
        label->setAlignment(TextAnchor::MiddleCenter);
        label->setText(
            "See <link=\"https://example.org/terms\">terms</link> or <link=\"file:///etc/passwd\">this</link>");
        opener = label->sceneObject()->AddComponent<RichTextLinkOpener>();
        // The layout is brought up to date after the text, font and size are set, so that the
        // links' cells match what is shown.
        canvas->UpdateLayout();
        RichTextLinkOpener::InitializeType([this] { return urls; });
    }
    // Both the opener's service and the screen are static state. The provider captures this
    // fixture, so it is removed here, before the fixture's members are destroyed.
    ~LinkOpenerTest() override {
        RichTextLinkOpener::ResetTypeForTests();
        Engine::Screen::ResetForTests();
    }
    void TapAt(Vector2 p) {
        PointerEventData tap;
        tap.position = p;
        opener->OnPointerClick(tap);
    }
    // Cells are measured from the label's centre, which lies at the centre of the screen, so 200
    // and 100 turn them into screen positions. The point is midway between the first and last
    // cell, which lies on the link only while the link stays on one line.
    Vector2 CentreOfLink(int i) {
        const Label::LinkInfo& link = label->links()[static_cast<std::size_t>(i)];
        return {(link.cells.front().xMin() + link.cells.back().xMax()) * 0.5f + 200.0f,
                link.cells.front().center().y + 100.0f};
    }

    // The journal is declared before the opener because members are initialized in that order and
    // the opener is built from the journal.
    PlatformJournal journal;
    std::shared_ptr<UrlOpener> urls = std::make_shared<UrlOpener>(journal);
    Canvas* canvas = nullptr;
    Label* label = nullptr;
    RichTextLinkOpener* opener = nullptr;
};

TEST_F(LinkOpenerTest, ATapOnAWebLinkOpensItsAddressAndBesideItNothing) {
    // The journal lists each call's arguments followed by its outcome, so this one entry shows
    // both the address and that it was accepted.
    TapAt(CentreOfLink(0));
    EXPECT_EQ(journal.CallsTo("UrlOpener.OpenUrl"),
              (std::vector<std::vector<std::string>>{{"https://example.org/terms", "recorded"}}));
    // Cleared so that the count below covers only the two taps beside the text.
    journal.Clear();
    // The label is 380 wide and 60 high about (200, 100), so it spans x 10 to 390 and y 70 to 130;
    // both points lie outside it.
    TapAt({2.0f, 100.0f});   // left of the text
    TapAt({200.0f, 195.0f}); // above it
    EXPECT_EQ(journal.Count("UrlOpener.OpenUrl"), 0u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(LinkOpenerTest, ALinkThatIsNoWebAddressIsRefusedAndLogged) {
    // The tap does find the second link and passes its address on; the refusal shows in the
    // journal's outcome and in a single error. Only the address is looked for in that error, so
    // its wording may change.
    TapAt(CentreOfLink(1));
    EXPECT_EQ(journal.CallsTo("UrlOpener.OpenUrl"),
              (std::vector<std::vector<std::string>>{{"file:///etc/passwd", "refused"}}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("file:///etc/passwd"), std::string::npos);
}

} // namespace
