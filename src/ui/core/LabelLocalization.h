#pragma once
// A label a view fills from a text key (designer data: the key and the
// label). No key, no label or no text service: the label keeps what it
// shows. An override key is only used for a binding with a key of its own.
// Nothing follows language changes by itself: the view sets the label again.

#include "localization/StringIDKey.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {

class LabelLocalization {
public:
    Localization::StringIDKey stringID;
    Engine::Label* textLabel = nullptr;

    void SetLabel(const Localization::IStrings* strings) const;
    void SetLabel(const Localization::IStrings* strings, const Localization::StringIDKey& overrideKey) const;
    Engine::Transform* labelTransform() const;
    void SetActive(bool active) const;
    // A copy's binding points at the copy's label.
    void OnCloned(const Engine::CloneMap& map);

    static void Reflect(Engine::TypeBuilder<LabelLocalization>& t);
};

class LabelLocalizationExtension {
public:
    // SetLabel on every binding, in order.
    static void SetLabels(const std::vector<LabelLocalization>& labels, const Localization::IStrings* strings);
    // OnCloned on every binding.
    static void OnCloned(std::vector<LabelLocalization>& labels, const Engine::CloneMap& map);
};

} // namespace Vellgate::UI::Core
