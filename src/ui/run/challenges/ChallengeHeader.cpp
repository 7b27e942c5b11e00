/*
 * Chooses a title text, a sub-title text and a sub-title colour from how the run ended and hands
 * them to two labels and a colour setter. The whole choice is made before anything is written, so
 * a state outside the enumeration throws and leaves the header as it was. Texts need Initialize to
 * have run first, while the colour does not. Unset widgets are skipped.
 */
#include "ui/run/challenges/ChallengeHeader.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/IStrings.h"
#include "ui/core/ColorAsset.h"
#include "ui/core/SetGraphicColor.h"

namespace Vellgate::UI::Run::Challenges {

// The strings pointer is not copied, so a clone starts without one and needs its own Initialize
// call before it can change its texts.
ChallengeHeader::ChallengeHeader(const ChallengeHeader& o)
    : Engine::Behaviour(o), _headerLabel(o._headerLabel), _subTitleLabel(o._subTitleLabel),
      _subTitleColorSetter(o._subTitleColorSetter), _subTitleCompletedColor(o._subTitleCompletedColor),
      _subTitleCrashedColor(o._subTitleCrashedColor), _newPersonalBestHeaderIdKey(o._newPersonalBestHeaderIdKey),
      _newPersonalBestSubTitleIdKey(o._newPersonalBestSubTitleIdKey), _completedHeaderIdKey(o._completedHeaderIdKey),
      _completedSubTitleIdKey(o._completedSubTitleIdKey), _crashedHeaderIdKey(o._crashedHeaderIdKey),
      _crashedSubTitleIdKey(o._crashedSubTitleIdKey) {}

void ChallengeHeader::SetCompletionState(ChallengeCompletionState state) {
    const Localization::StringIDKey* header = nullptr;
    const Localization::StringIDKey* subTitle = nullptr;
    Core::ColorAsset* color = nullptr;
    switch (state) {
    case ChallengeCompletionState::NewBest:
        header = &_newPersonalBestHeaderIdKey;
        subTitle = &_newPersonalBestSubTitleIdKey;
        color = _subTitleCompletedColor;
        break;
    case ChallengeCompletionState::Completed:
        header = &_completedHeaderIdKey;
        subTitle = &_completedSubTitleIdKey;
        color = _subTitleCompletedColor;
        break;
    case ChallengeCompletionState::Crashed:
        header = &_crashedHeaderIdKey;
        subTitle = &_crashedSubTitleIdKey;
        color = _subTitleCrashedColor;
        break;
    default:
        throw Engine::ArgumentOutOfRangeError("state");
    }
    // Set ahead of the strings check, so a header that was never initialized still takes the
    // colour of its state.
    if (_subTitleColorSetter) _subTitleColorSetter->Set(color, 1.0f);
    if (!_strings) return;
    // A key that yields no text blanks the label, so the title of an earlier result can't linger.
    if (_headerLabel) _headerLabel->setText(_strings->Get(*header).value_or(""));
    if (_subTitleLabel) _subTitleLabel->setText(_strings->Get(*subTitle).value_or(""));
}

// The copy constructor took the template's own widget pointers; these calls redirect them through
// the clone map. Colour assets and text keys keep their copied values.
void ChallengeHeader::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _headerLabel = map.Map(_headerLabel);
    _subTitleLabel = map.Map(_subTitleLabel);
    _subTitleColorSetter = map.Map(_subTitleColorSetter);
}

// Lists the same fields the copy constructor takes, so a new designer field belongs in both, and
// in OnCloned too if it refers to a widget.
void ChallengeHeader::Reflect(Engine::TypeBuilder<ChallengeHeader>& t) {
    using H = ChallengeHeader;
    t.Name("ChallengeHeader")
        .Base<Engine::Behaviour>()
        .Field("_headerLabel", &H::_headerLabel)
        .Field("_subTitleLabel", &H::_subTitleLabel)
        .Field("_subTitleColorSetter", &H::_subTitleColorSetter)
        .Field("_subTitleCompletedColor", &H::_subTitleCompletedColor)
        .Field("_subTitleCrashedColor", &H::_subTitleCrashedColor)
        .Field("_newPersonalBestHeaderIdKey", &H::_newPersonalBestHeaderIdKey)
        .Field("_newPersonalBestSubTitleIdKey", &H::_newPersonalBestSubTitleIdKey)
        .Field("_completedHeaderIdKey", &H::_completedHeaderIdKey)
        .Field("_completedSubTitleIdKey", &H::_completedSubTitleIdKey)
        .Field("_crashedHeaderIdKey", &H::_crashedHeaderIdKey)
        .Field("_crashedSubTitleIdKey", &H::_crashedSubTitleIdKey);
}

} // namespace Vellgate::UI::Run::Challenges
