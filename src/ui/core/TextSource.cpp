/*
 * Looks up a key through one text provider shared by every TextSource and writes the result into a
 * label. The provider lives in a function-local static, so InitializeType has to run before the
 * first Refresh that should have an effect; earlier ones return without touching the label.
 */
#include "ui/core/TextSource.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/core/View.h"

namespace Vellgate::UI::Core {

namespace {
Engine::Provider<Localization::IStrings>& StringsResolver() {
    static Engine::Provider<Localization::IStrings> resolver;
    return resolver;
}
} // namespace

void TextSource::InitializeType(Engine::Provider<Localization::IStrings> strings) {
    StringsResolver() = std::move(strings);
}

void TextSource::ResetTypeForTests() { StringsResolver() = nullptr; }

Engine::Label* TextSource::headerText() const { return _headerText ? _headerText : GetComponent<Engine::Label>(); }

void TextSource::Refresh() {
    Engine::Label* label = headerText();
    if (!_setHeader || !label || !StringsResolver()) return;
    // The provider can be set and still hand back null, so both are checked; the local shared_ptr
    // keeps the service alive through Get.
    const std::shared_ptr<Localization::IStrings> strings = StringsResolver()();
    if (!strings) return;
    if (_headerKey.key().empty()) {
        label->sceneObject()->SetActive(false);
        return;
    }
    label->sceneObject()->SetActive(true);
    // A key with no text clears the label instead of leaving the previous header, while its object
    // stays active.
    label->setText(strings->Get(_headerKey.key()).value_or(std::string()));
}

void TextSource::OnCloned(const Engine::CloneMap& map) {
    ViewCallbackReceiver::OnCloned(map);
    // The copied raw pointer still names the source's label until it is mapped.
    _headerText = map.Map(_headerText);
}

void TextSource::Reflect(Engine::TypeBuilder<TextSource>& t) {
    t.Name("TextSource")
        .Base<ViewCallbackReceiver>()
        .Field("_setHeader", &TextSource::_setHeader)
        .Field("_headerText", &TextSource::_headerText)
        .Field("_headerKey", &TextSource::_headerKey)
        .Method("InitializeType", &TextSource::InitializeType);
}

} // namespace Vellgate::UI::Core
