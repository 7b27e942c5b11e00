#pragma once
// The header of the challenge game-over screen: a title and a sub-title
// whose texts and sub-title colour follow how the run ended (new best,
// completed, crashed). The texts come from the view's strings given by
// Initialize; before that the labels keep their texts.
//
// Fails: SetCompletionState with a value outside the enumeration throws
// ArgumentOutOfRangeError for "state".

#include "engine/scene/Behaviour.h"
#include "localization/StringIDKey.h"
#include "ui/run/challenges/ChallengeCompletionState.h"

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
class ColorAsset;
class SetGraphicColor;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run::Challenges {

class ChallengeHeader : public Engine::Behaviour {
public:
    ChallengeHeader() = default;
    // A copy (an instantiated template) takes the designer data only.
    ChallengeHeader(const ChallengeHeader& other);

    // Designer data.
    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _subTitleLabel = nullptr;
    Core::SetGraphicColor* _subTitleColorSetter = nullptr;
    Core::ColorAsset* _subTitleCompletedColor = nullptr;
    Core::ColorAsset* _subTitleCrashedColor = nullptr;
    Localization::StringIDKey _newPersonalBestHeaderIdKey;
    Localization::StringIDKey _newPersonalBestSubTitleIdKey;
    Localization::StringIDKey _completedHeaderIdKey;
    Localization::StringIDKey _completedSubTitleIdKey;
    Localization::StringIDKey _crashedHeaderIdKey;
    Localization::StringIDKey _crashedSubTitleIdKey;

    void Initialize(const Localization::IStrings& strings) { _strings = &strings; }
    void SetCompletionState(ChallengeCompletionState state);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ChallengeHeader>& t);

private:
    const Localization::IStrings* _strings = nullptr;
};

} // namespace Vellgate::UI::Run::Challenges
