/*
 * Turns checkpoint entries into one text value: a list of positions with re-entry counts grows
 * while the tutorial runs, and completion joins the counts with ";" and sends them. Entries stay
 * until ClearLog empties the list, so without that call a second tutorial level would add to the
 * first one's counts.
 */
#include "analytics/TutorialAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

void TutorialAnalytics::ClearLog() {
    _started = false;
    _completed = false;
    _stepsEntered.clear();
}

void TutorialAnalytics::LogTutorialStarted() {
    _started = true;
    LogAppAnalyticsEventWhenReady(AppEventTutorialBegin);
}

void TutorialAnalytics::LogTutorialStepEntered(float stepZ) {
    // Positions are compared for exact equality, so a checkpoint must report the identical stepZ
    // on each entry; a slightly different value becomes a new entry.
    for (auto& [z, count] : _stepsEntered)
        if (z == stepZ) {
            ++count;
            return;
        }
    _stepsEntered.emplace_back(stepZ, 0);
}

void TutorialAnalytics::LogTutorialCompleted() {
    _completed = true;
    std::string state;
    // Entering 10, 20, 20, 30 stores the counts 0, 1, 0 and sends "0;1;0". With no step entered
    // the value is empty.
    for (const auto& [z, count] : _stepsEntered) {
        if (!state.empty()) state += ';';
        state += std::to_string(count);
    }
    const AnalyticsParameters parameters{{"CompletedState", state}};
    const AnalyticsParameters attributes{{"std_content", state}, {"std_success", "True"}};
    LogEvent(EventIDTutorialProgress, &parameters, false, std::string_view(EventIDAttributionTutorialProgress),
             &attributes);
    LogAppAnalyticsEventWhenReady(AppEventTutorialComplete);
}

std::vector<float> TutorialAnalytics::stepsEntered() const {
    std::vector<float> positions;
    for (const auto& entry : _stepsEntered)
        positions.push_back(entry.first);
    return positions;
}

void TutorialAnalytics::Reflect(Engine::TypeBuilder<TutorialAnalytics>& t) {
    t.Name("TutorialAnalytics").Implements<ITutorialAnalytics>();
}

} // namespace Vellgate::Analytics
