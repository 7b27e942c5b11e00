/*
 * Stores the shared string and then writes it to the labels in the list; Awake starts this from
 * the first label when no string is stored yet.
 */
#include "ui/core/SynchronizedLabels.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"

namespace Vellgate::UI::Core {

namespace {
const Vellgate::Core::Logging::Log& log() {
    // Created at the first logged error and kept for later ones.
    static const std::shared_ptr<Vellgate::Core::Logging::Log> instance =
        Vellgate::Core::Logging::Log::Create("SynchronizedLabels");
    return *instance;
}
} // namespace

void SynchronizedLabels::Awake() {
    // A text that is already stored is not written to the labels here; they keep theirs until
    // setText is called.
    if (!_text.empty()) return;
    // An empty first slot ends quietly, even if later slots hold labels; an empty list is logged.
    if (_texts.empty() || !_texts.front()) {
        if (_texts.empty()) log().Error(NoTextsMessage, this);
        return;
    }
    setText(_texts.front()->text());
}

void SynchronizedLabels::setText(std::string value) {
    _text = std::move(value);
    for (Engine::Label* label : _texts)
        if (label) label->setText(_text);
}

void SynchronizedLabels::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    for (Engine::Label*& label : _texts)
        label = map.Map(label);
}

void SynchronizedLabels::Reflect(Engine::TypeBuilder<SynchronizedLabels>& t) {
    t.Name("SynchronizedLabels")
        .Base<Engine::Behaviour>()
        .Field("_texts", &SynchronizedLabels::_texts)
        .Field("_text", &SynchronizedLabels::_text);
}

} // namespace Vellgate::UI::Core
