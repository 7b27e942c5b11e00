/*
 * Writes localized strings into text labels and keeps each entry pointing at the right label when
 * its owner is cloned. The single-argument SetLabel passes the entry's own key to the overload
 * that does the work, and the extension functions apply the same steps to a whole list.
 */
#include "ui/core/LabelLocalization.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"

namespace Vellgate::UI::Core {

void LabelLocalization::SetLabel(const Localization::IStrings* strings) const { SetLabel(strings, stringID); }

void LabelLocalization::SetLabel(const Localization::IStrings* strings,
                                 const Localization::StringIDKey& overrideKey) const {
    // The entry's own key decides whether the label is touched at all; overrideKey only chooses
    // the text. An entry without a key keeps the text it has.
    if (stringID.key().empty()) return;
    if (!textLabel || !strings) return;
    // A key the table lacks clears the label instead of leaving the previous text.
    textLabel->setText(strings->Get(overrideKey.key()).value_or(std::string()));
}

Engine::Transform* LabelLocalization::labelTransform() const { return textLabel ? textLabel->transform() : nullptr; }

void LabelLocalization::SetActive(bool active) const {
    if (textLabel) textLabel->sceneObject()->SetActive(active);
}

// A copied entry still points at the source's label; without this step the clone would write its
// text there.
void LabelLocalization::OnCloned(const Engine::CloneMap& map) { textLabel = map.Map(textLabel); }

void LabelLocalization::Reflect(Engine::TypeBuilder<LabelLocalization>& t) {
    t.Name("LabelLocalization")
        .Field("stringID", &LabelLocalization::stringID)
        .Field("textLabel", &LabelLocalization::textLabel);
}

void LabelLocalizationExtension::SetLabels(const std::vector<LabelLocalization>& labels,
                                           const Localization::IStrings* strings) {
    for (const LabelLocalization& label : labels)
        label.SetLabel(strings);
}

void LabelLocalizationExtension::OnCloned(std::vector<LabelLocalization>& labels, const Engine::CloneMap& map) {
    // Taken by reference because each entry's pointer is replaced in place.
    for (LabelLocalization& label : labels)
        label.OnCloned(map);
}

} // namespace Vellgate::UI::Core
