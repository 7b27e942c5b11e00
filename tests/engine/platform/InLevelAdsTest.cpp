// The in-level advertising SDK's stand-in: the session and its cameras,
// the scripted fill time and an ad space's load, the ratios' texts.

#include "engine/platform/InLevelAds.h"

#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(InLevelAdsTest, CamerasRegisterOnlyOnceTheSessionHasStarted) {
    PlatformJournal journal;
    PlatformScript script;
    // The single failure is used up by the first start; the later ones find nothing queued and
    // succeed.
    script.Enqueue("InLevelAds.StartSession", PlatformAnswer::Failure("no network"));
    InLevelAds ads(journal, script);
    ads.StartSession("InGameAdSettings", "player-0", "Main Camera");
    EXPECT_FALSE(ads.sessionStarted()) << "a refused start";
    EXPECT_FALSE(ads.RegisterCamera("Early"));
    ads.StartSession("InGameAdSettings", "player-1", "Main Camera");
    // A start during a running session is journalled but changes nothing else: "Other Camera" does
    // not join the registered cameras.
    ads.StartSession("Other", "player-2", "Other Camera");
    EXPECT_TRUE(ads.sessionStarted());
    EXPECT_TRUE(ads.RegisterCamera("Early"));
    // The successful start registers its own camera first. "Early" appears only because it was
    // asked for again; a refused registration is not kept for later.
    EXPECT_EQ(ads.registeredCameras(), (std::vector<std::string>{"Main Camera", "Early"}));
    EXPECT_EQ(journal.CallsTo("InLevelAds.StartSession"),
              (std::vector<std::vector<std::string>>{{"InGameAdSettings", "player-0", "Main Camera"},
                                                     {"InGameAdSettings", "player-1", "Main Camera"},
                                                     {"Other", "player-2", "Other Camera"}}));
    EXPECT_EQ(journal.CallsTo("InLevelAds.RegisterCamera").size(), 2u) << "the refused one is recorded too";
}

TEST(InLevelAdsTest, AnActiveSpaceLoadsOnceTheScriptedFillTimeHasPassed) {
    struct Row {
        std::optional<std::string> fill; // none: nothing queued
        bool started;
        double advanced;
        bool loaded;
    };
    // The limit is inclusive: a fill time of 1.5 loads at 1.5 s but not at 1.49, and 0 loads with
    // no time passed. No session, no queued time, text that is not a number and a negative number
    // all leave the space unloaded, even after 9 s.
    const Row rows[] = {
        {"1.5", true, 1.49, false}, {"1.5", true, 1.5, true},         {"0", true, 0.0, true},
        {"1.5", false, 9.0, false}, {std::nullopt, true, 9.0, false}, {"soon", true, 9.0, false},
        {"-1", true, 9.0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.fill.value_or("(none)") + " after " + std::to_string(row.advanced));
        PlatformJournal journal;
        PlatformScript script;
        if (row.fill) script.Enqueue("InLevelAds.FillSeconds", *row.fill);
        InLevelAds ads(journal, script);
        if (row.started) ads.StartSession("InGameAdSettings", "p", "c");
        InLevelAdSpace space(AdImageRatio::Billboard6x1, false);
        space.Activate();
        // The time is handed over in two halves, so the space has to add it up: 0.75 + 0.75
        // reaches 1.5, which neither step does alone.
        space.Advance(ads, row.advanced / 2);
        space.Advance(ads, row.advanced / 2);
        EXPECT_EQ(space.loaded(), row.loaded);
        // Activating again must clear the loaded state, which matters for the two rows that had
        // loaded.
        space.Activate();
        EXPECT_FALSE(space.loaded()) << "a new activation loads afresh";
    }
}

TEST(InLevelAdsTest, EachRatioHasAStableText) {
    const std::pair<AdImageRatio, const char*> rows[] = {{AdImageRatio::Billboard6x1, "6:1"},
                                                         {AdImageRatio::Landscape16x9, "16:9"},
                                                         {AdImageRatio::Square1x1, "1:1"},
                                                         {AdImageRatio::Portrait9x16, "9:16"},
                                                         {static_cast<AdImageRatio>(7), "AdImageRatio7"}};
    // A value outside the named ratios, such as 7, falls back to the type's name followed by its
    // number, so it still has a text of its own.
    for (const auto& [ratio, text] : rows)
        EXPECT_EQ(InLevelAds::GetImageRatioDescription(ratio), text);
}

} // namespace
