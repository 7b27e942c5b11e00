/*
 * Looks up the key's text on enable, passes it through the overridable Compose and puts the result
 * on the label that Awake cached.
 */
#include "ui/core/SetLocalizedLabel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::UI::Core {

void SetLocalizedLabel::Awake() { _label = GetComponent<Engine::Label>(); }

void SetLocalizedLabel::OnEnable() {
    if (!_label || !ViewServices::installed()) return;
    const std::shared_ptr<Localization::IStrings> strings = ViewServices::Get<Localization::IStrings>();
    if (!strings) return;
    // A key without a text gives the empty string, which still goes through Compose and replaces
    // the old text.
    _label->setText(Compose(strings->Get(_key.key()).value_or(std::string())));
}

void SetLocalizedLabel::Reflect(Engine::TypeBuilder<SetLocalizedLabel>& t) {
    t.Name("SetLocalizedLabel").Base<Engine::Behaviour>().Field("_key", &SetLocalizedLabel::_key);
}

} // namespace Vellgate::UI::Core
