#include "ui/core/TextSource.h"

#include "engine/reflect/TypeBuilder.h"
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

void TextSource::RefreshText() {
    auto* label = GetComponent<Engine::Label>();
    if (!label || !StringsResolver()) return;
    const std::shared_ptr<Localization::IStrings> strings = StringsResolver()();
    if (!strings) return;
    label->setText(strings->Get(_headerKey.key()).value_or(std::string()));
}

void TextSource::Reflect(Engine::TypeBuilder<TextSource>& t) {
    t.Name("TextSource")
        .Base<ViewCallbackReceiver>()
        .Field("_headerKey", &TextSource::_headerKey)
        .Method("InitializeType", &TextSource::InitializeType);
}

} // namespace Vellgate::UI::Core
