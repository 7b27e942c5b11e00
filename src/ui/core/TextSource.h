#pragma once
// A view's header text: each time its view is about to show, and on
// Refresh, the header label (_headerText; the label on this object when
// unset) takes the text of the header key in the current language; an
// empty key hides the label's object, a set one shows it again. With
// _setHeader off the label is left alone. The text service comes from the
// provider the composition root installs with InitializeType; without
// one, or without a label, nothing changes.

#include "engine/reflect/Provider.h"
#include "localization/StringIDKey.h"
// The receiver base reads its view inline, so the view must be complete.
#include "ui/core/View.h"
#include "ui/core/ViewCallbackReceiver.h"

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {

class TextSource : public ViewCallbackReceiver {
public:
    bool _setHeader = true;
    Engine::Label* _headerText = nullptr;
    Localization::StringIDKey _headerKey;

    void Showing() override { Refresh(); }
    void Refresh();
    Engine::Label* headerText() const;

    void OnCloned(const Engine::CloneMap& map) override;

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<TextSource>& t);
};

} // namespace Vellgate::UI::Core
