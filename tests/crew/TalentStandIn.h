#pragma once
// Talents for the tests: an in-memory talent record that counts its writes,
// the talent analytics as a journal, talent data made in code, and the
// real talent service and bonus-effect service over them. Add talents and
// perks first; Service() makes and initialises the service on first call,
// with the data added so far. Keeps the assets, which must outlive the
// service (they do: the service is released first).

#include "crew/BonusEffectService.h"
#include "crew/ITalentAnalytics.h"
#include "crew/ITalentSaveData.h"
#include "crew/Perk.h"
#include "crew/Talent.h"
#include "crew/TalentData.h"
#include "crew/TalentService.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Vellgate::Tests {

class MemoryTalentSave final : public Crew::ITalentSaveData {
public:
    int talentPoints() const override { return points; }
    void setTalentPoints(int value) override {
        ++writes;
        points = value;
    }
    void ActivateTalent(std::string_view id) override {
        ++writes;
        activated[std::string(id)] = true;
    }
    void DeactivateTalent(std::string_view id) override {
        ++writes;
        activated[std::string(id)] = false;
    }
    bool IsTalentActive(std::string_view id) const override {
        const auto found = activated.find(std::string(id));
        return found != activated.end() && found->second;
    }

    int points = 0;
    std::map<std::string, bool> activated;
    int writes = 0;
};

class JournalTalentAnalytics final : public Crew::ITalentAnalytics {
public:
    void LogAccumulatedTalentPoints(int points, int activeTalents) override {
        logged.emplace_back(points, activeTalents);
    }
    std::vector<std::pair<int, int>> logged;
};

class TalentStandIn {
public:
    ~TalentStandIn() { _service.reset(); }

    // A wrapper of class T with the custom id and value, in a new tier of
    // the points given (or the last tier when tierPoints is negative).
    template <class T>
    T& AddTalent(std::string customId, typename T::Value value, int tierPoints = -1) {
        auto talent = std::make_unique<T>();
        talent->customId = std::move(customId);
        talent->_value = value;
        return AddTalent(std::move(talent), tierPoints);
    }
    template <class T>
    T& AddTalent(std::unique_ptr<T> talent, int tierPoints = -1) {
        if (tierPoints >= 0 || data->talentTiers.empty()) {
            data->talentTiers.emplace_back();
            data->talentTiers.back()._pointsToUnlock = tierPoints < 0 ? 0 : tierPoints;
        }
        data->talentTiers.back()._talents.push_back(talent.get());
        T& added = *talent;
        _assets.push_back(std::move(talent));
        return added;
    }
    template <class T>
    T& AddPerk(std::string customId, typename T::Value value) {
        auto perk = std::make_unique<T>();
        perk->customId = std::move(customId);
        perk->_value = value;
        return AddPerk(std::move(perk));
    }
    template <class T>
    T& AddPerk(std::unique_ptr<T> perk) {
        data->perks.push_back(perk.get());
        T& added = *perk;
        _assets.push_back(std::move(perk));
        return added;
    }
    std::shared_ptr<Crew::TalentService> Service() {
        if (!_service) {
            _service = std::make_shared<Crew::TalentService>(data, &save, bonusEffects, analytics);
            _service->Initialize();
        }
        return _service;
    }
    // Drops the service (the caller holds no other reference).
    void ReleaseService() { _service.reset(); }

    std::shared_ptr<Crew::TalentData> data = std::make_shared<Crew::TalentData>();
    MemoryTalentSave save;
    std::shared_ptr<Crew::BonusEffectService> bonusEffects = std::make_shared<Crew::BonusEffectService>();
    std::shared_ptr<JournalTalentAnalytics> analytics = std::make_shared<JournalTalentAnalytics>();

private:
    std::vector<std::unique_ptr<Crew::BonusEffectWrapper>> _assets;
    std::shared_ptr<Crew::TalentService> _service;
};

} // namespace Vellgate::Tests
