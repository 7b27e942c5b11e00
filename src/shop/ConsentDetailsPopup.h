#pragma once
// The long text of one consent (the popup registry's
// consentDetailsPopup), shown with the consent's header and text keys;
// its close button closes it.

#include "engine/base/Subscription.h"
#include "localization/StringIDKey.h"
#include "ui/core/PopupOf.h"

namespace Engine {
class Button;
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::Shop {

struct ConsentDetailsPayload {
    Localization::StringIDKey headerIDKey;
    Localization::StringIDKey textIDKey;
};

class ConsentDetailsPopup : public UI::Core::PopupOf<ConsentDetailsPayload> {
public:
    ConsentDetailsPopup() = default;
    // A copy (an instantiated template) takes the designer data only.
    ConsentDetailsPopup(const ConsentDetailsPopup& other)
        : UI::Core::PopupOf<ConsentDetailsPayload>(other), _headerLabel(other._headerLabel),
          _textLabel(other._textLabel), _textLayout(other._textLayout), _closeButton(other._closeButton) {}

    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _textLabel = nullptr;
    UI::Core::BaseLayout* _textLayout = nullptr;
    Engine::Button* _closeButton = nullptr;

    void CloseClicked();

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ConsentDetailsPopup>& t);

protected:
    void Loaded() override;
    void Showing() override;

private:
    Engine::Subscription _closeClicked;
};

} // namespace Vellgate::Shop
