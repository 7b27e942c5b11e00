#pragma once
// The record in the loading payload that names the journey road; there is
// only the one default road.

namespace Vellgate::LiveOps::Progression {

class PlayersJourneyParameters;

class PlayersJourneyParameterSetData {
public:
    PlayersJourneyParameters* _defaultParameter = nullptr;

    PlayersJourneyParameters* GetParameters() const { return _defaultParameter; }

    template <class Builder>
    static void Reflect(Builder& t) {
        t.Name("PlayersJourneyParameterSetData")
            .Field("_defaultParameter", &PlayersJourneyParameterSetData::_defaultParameter);
    }
};

} // namespace Vellgate::LiveOps::Progression
