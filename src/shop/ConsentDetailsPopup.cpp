/*
 * Shows whatever consent the caller's payload names: Loaded wires the close button, Showing turns
 * the payload's keys into text, and OnCloned points a copy's references at its own objects.
 */
#include "shop/ConsentDetailsPopup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::Shop {

void ConsentDetailsPopup::Loaded() {
    UI::Core::PopupOf<ConsentDetailsPayload>::Loaded();
    if (_closeButton) _closeClicked = _closeButton->onClick().Subscribe([this] { CloseClicked(); });
}

// The texts are set here rather than in Loaded because each showing can carry another payload.
// Align comes last so that it works on the new texts.
void ConsentDetailsPopup::Showing() {
    UI::Core::PopupOf<ConsentDetailsPayload>::Showing();
    if (_headerLabel) _headerLabel->setText(UI::Core::LocalizedText::Of(strings(), payload().headerIDKey.key()));
    if (_textLabel) _textLabel->setText(UI::Core::LocalizedText::Of(strings(), payload().textIDKey.key()));
    if (_textLayout) _textLayout->Align();
}

void ConsentDetailsPopup::CloseClicked() {
    // Closes only while this popup is the current one; otherwise CloseCurrentPopup would act on a
    // different popup.
    if (system().currentPopup() == this) system().CloseCurrentPopup();
}

void ConsentDetailsPopup::OnCloned(const Engine::CloneMap& map) {
    UI::Core::PopupOf<ConsentDetailsPayload>::OnCloned(map);
    _headerLabel = map.Map(_headerLabel);
    _textLabel = map.Map(_textLabel);
    _textLayout = map.Map(_textLayout);
    _closeButton = map.Map(_closeButton);
}

void ConsentDetailsPopup::Reflect(Engine::TypeBuilder<ConsentDetailsPopup>& t) {
    t.Name("ConsentDetailsPopup")
        .Base<UI::Core::Popup>()
        .Field("_headerLabel", &ConsentDetailsPopup::_headerLabel)
        .Field("_textLabel", &ConsentDetailsPopup::_textLabel)
        .Field("_textLayout", &ConsentDetailsPopup::_textLayout)
        .Field("_closeButton", &ConsentDetailsPopup::_closeButton);
}

} // namespace Vellgate::Shop
