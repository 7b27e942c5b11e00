#pragma once
// Opens the link under a tap on its label: the link's id (written in the
// text's link tag) goes to the platform's URL opener. A tap beside every
// link does nothing. Link texts come from the text tables, so only what
// the opener accepts is opened: absolute http and https addresses, never
// through a shell; anything else (file:, other schemes, text that reads as
// an option) is refused and logged at error level.
//
// The opener comes from the provider the composition root installs with
// InitializeType; without one a tap on a link is logged and dropped.

#include "engine/reflect/Provider.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/IPointerClickHandler.h"

namespace Engine {
class Label;
class UrlOpener;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class RichTextLinkOpener : public Engine::Behaviour, public Engine::IPointerClickHandler {
public:
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void InitializeType(Engine::Provider<Engine::UrlOpener> urlOpener);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<RichTextLinkOpener>& t);

protected:
    void Awake() override;

private:
    Engine::Label* _label = nullptr;
};

} // namespace Vellgate::UI::Core
