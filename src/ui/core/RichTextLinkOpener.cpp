/*
 * Turns a tap on a label into a request to open a link. Awake finds the label, then OnPointerClick
 * looks up which link lies under the tap and hands its id to an opener, which comes from one
 * provider shared by the whole type.
 */
#include "ui/core/RichTextLinkOpener.h"

#include "core/logging/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/text/Label.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"

namespace Vellgate::UI::Core {

namespace {
Engine::Provider<Engine::UrlOpener>& Opener() {
    static Engine::Provider<Engine::UrlOpener> provider;
    return provider;
}

const Vellgate::Core::Logging::Log& log() {
    static const auto instance = Vellgate::Core::Logging::Log::Create("RichTextLinkOpener");
    return *instance;
}
} // namespace

void RichTextLinkOpener::InitializeType(Engine::Provider<Engine::UrlOpener> urlOpener) {
    Opener() = std::move(urlOpener);
}

void RichTextLinkOpener::ResetTypeForTests() { Opener() = nullptr; }

void RichTextLinkOpener::Awake() { _label = GetComponent<Engine::Label>(); }

void RichTextLinkOpener::OnPointerClick(Engine::PointerEventData& eventData) {
    if (!_label) return;
    Engine::Canvas* canvas = _label->canvas();
    if (!canvas) return;
    const int index = _label->FindIntersectingLink(eventData.position, *canvas);
    // The index must be checked before the cast below, which would turn a negative one into a huge
    // position.
    if (index < 0) return;
    const std::string& url = _label->links()[static_cast<std::size_t>(index)].id;
    // The provider is asked at each tap, so one installed later takes effect at once; the shared
    // pointer keeps the opener alive through OpenUrl.
    const std::shared_ptr<Engine::UrlOpener> opener = Opener() ? Opener()() : nullptr;
    if (!opener) {
        log().Error("No URL opener for the link " + url, this);
        return;
    }
    if (!opener->OpenUrl(url)) log().Error("Refused to open the link " + url, this);
}

void RichTextLinkOpener::Reflect(Engine::TypeBuilder<RichTextLinkOpener>& t) {
    t.Name("RichTextLinkOpener")
        .Base<Engine::Behaviour>()
        .Method("InitializeType", &RichTextLinkOpener::InitializeType);
}

} // namespace Vellgate::UI::Core
