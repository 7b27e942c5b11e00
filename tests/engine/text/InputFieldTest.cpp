// The text entry: its events, its character limit and its plain label.
#include "engine/text/InputField.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;

namespace {

// Checks which events the text entry raises and what its label shows, without any user input or
// frames. The fixture builds a field with a child label and records each event as a word plus the
// text it carried. Tests then call the field's methods directly and compare the log, the kept text
// or the label.
class InputFieldTest : public ::testing::Test {
protected:
    InputFieldTest() {
        SceneObject* object = RectTransform::Create("Input");
        // Kept inactive while the label is created and linked, so the field first wakes with its
        // text component in place.
        object->SetActive(false);
        field = object->AddComponent<InputField>();
        label = RectTransform::Create("Text", object->transform())->AddComponent<Label>();
        field->_textComponent = label;
        object->SetActive(true);
        // Subscribed after activation, so nothing raised while waking reaches the log.
        subscriptions.push_back(
            field->onValueChanged().Subscribe([this](const std::string& t) { log.push_back("changed " + t); }));
        subscriptions.push_back(
            field->onSelect().Subscribe([this](const std::string& t) { log.push_back("select " + t); }));
        subscriptions.push_back(
            field->onSubmit().Subscribe([this](const std::string& t) { log.push_back("submit " + t); }));
    }

    Runtime runtime;
    InputField* field = nullptr;
    Label* label = nullptr;
    std::vector<std::string> log;
    // Destroyed before the log its callbacks write to, and before the runtime.
    std::vector<Subscription> subscriptions;
};

// Setting the same text again raises no event, and the silent setter raises none either but still
// updates the label. Select and Submit carry the current text.
TEST_F(InputFieldTest, ChangesSelectionAndSubmitAreTold) {
    field->AppendText("ab");
    field->setText("ab");
    field->SetTextWithoutNotify("abc");
    field->Select();
    field->Submit();
    EXPECT_EQ(log, (std::vector<std::string>{"changed ab", "select abc", "submit abc"}));
    EXPECT_EQ(label->text(), "abc");
}

// The limit counts characters, so a two-byte one is kept or cut whole.
TEST_F(InputFieldTest, TheCharacterLimitCutsAtWholeCharacters) {
    field->_characterLimit = 3;
    // The third row has three characters in four bytes and stays whole; the fourth drops from
    // eight bytes to six. Literals are split before "b" because it would otherwise be read as part
    // of the hex escape.
    const std::pair<std::string, std::string> rows[] = {
        {"abc", "abc"},
        {"abcd", "abc"},
        {"a\xC3\xA9"
         "b",
         "a\xC3\xA9"
         "b"},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "\xC3\xA9\xC3\xA9\xC3\xA9"}};
    for (const auto& [typed, kept] : rows) {
        field->setText(typed);
        EXPECT_EQ(field->text(), kept);
    }
}

// Typed markup is shown as written: no link, no colour.
TEST_F(InputFieldTest, TypedMarkupStaysPlainText) {
    // Turned on first to show that the field itself switches it off.
    label->setRichText(true);
    field->setText("<link=\"x\">go</link>");
    EXPECT_FALSE(label->richText());
    EXPECT_EQ(label->shownText(), U"<link=\"x\">go</link>");
}

} // namespace
