/*
 * Turns run distance into season XP using the designers' fraction. The constructor only reports a
 * bad fraction; GetXpFromDistance repeats the check at each call, so the division never sees it.
 */
#include "liveops/progression/SeasonPassService.h"

#include "core/logging/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "liveops/progression/SeasonPassParameters.h"

namespace Vellgate::LiveOps::Progression {

void SeasonPassParameters::Reflect(Engine::TypeBuilder<SeasonPassParameters>& t) {
    t.Name("SeasonPassParameters").Field("_xpDistanceFraction", &SeasonPassParameters::_xpDistanceFraction);
}

SeasonPassService::SeasonPassService(std::shared_ptr<const SeasonPassParameters> parameters)
    : _parameters(std::move(parameters)) {
    // Written as a negated comparison so that NaN is refused along with zero and negatives. Absent
    // parameters are not logged.
    if (_parameters && !(_parameters->xpDistanceFraction() > 0.0f))
        Core::Logging::Log::Create("SeasonPassService")
            ->Error("The XP distance fraction must be above 0; runs earn no season XP.");
}

float SeasonPassService::GetXpFromDistance(float distance) const {
    if (!_parameters || !(_parameters->xpDistanceFraction() > 0.0f)) return 0.0f;
    // A distance of 500 with a fraction of 10 earns 50 XP.
    return distance / _parameters->xpDistanceFraction();
}

void SeasonPassService::Reflect(Engine::TypeBuilder<SeasonPassService>& t) {
    t.Name("SeasonPassService").Implements<ISeasonPassService>();
}

} // namespace Vellgate::LiveOps::Progression
