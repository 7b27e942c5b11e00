#pragma once
// A view's header text: each time its view is about to show, the label on
// this object takes the text of the header key in the current language (an
// empty key clears it). The text service comes from the provider the
// composition root installs with InitializeType; without one, or without a
// label, nothing changes.

#include "engine/reflect/Provider.h"
#include "localization/StringIDKey.h"
// The receiver base reads its view inline, so the view must be complete.
#include "ui/core/View.h"
#include "ui/core/ViewCallbackReceiver.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {

class TextSource : public ViewCallbackReceiver {
public:
    Localization::StringIDKey _headerKey;

    void Showing() override { RefreshText(); }
    void RefreshText();

    static void InitializeType(Engine::Provider<Localization::IStrings> strings);
    static void ResetTypeForTests();

    static void Reflect(Engine::TypeBuilder<TextSource>& t);
};

} // namespace Vellgate::UI::Core
