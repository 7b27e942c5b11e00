// The notification platforms: the argument checks every platform makes,
// and the phone platform over the local-notification stand-in (its
// channels, the fields it sends, the ids it keeps and what it hands back).

#include "engine/base/Errors.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformJournal.h"
#include "engine/platform/PlatformScript.h"
#include "online/AndroidNotificationsPlatform.h"
#include "online/DefaultNotificationsPlatform.h"
#include "online/IosNotificationsPlatform.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace Vellgate::Online {
namespace {

// Sets just the three fields that a platform insists on and leaves the optional ones empty, so a
// test can take away or add one field and know that nothing else differs.
GameNotification Complete() {
    GameNotification n;
    n.title = "T";
    n.body = "B";
    n.deliveryTime = Engine::DateTime(2030, 5, 6, 7, 8, 9, Engine::DateTimeKind::Local);
    return n;
}

class NotificationPlatformTest : public ::testing::Test {
protected:
    Engine::PlatformJournal journal;
    Engine::PlatformScript script;
    // Built from the journal and the script, so it has to be declared after them: members are
    // initialised in order of declaration and destroyed in reverse.
    std::shared_ptr<Engine::LocalNotifications> service = std::make_shared<Engine::LocalNotifications>(journal, script);
};

TEST_F(NotificationPlatformTest, EveryPlatformRefusesAnIncompleteNotificationAndSchedulesNothing) {
    AndroidNotificationsPlatform android(service);
    DefaultNotificationsPlatform desktop;
    IosNotificationsPlatform ios;
    struct Row {
        const char* message;
        std::function<void(GameNotification&)> spoil;
    };
    // Each row clears one required field and names the exact message expected for it.
    const Row rows[] = {
        {"Invalid title", [](GameNotification& n) { n.title.reset(); }},
        {"Invalid body", [](GameNotification& n) { n.body.reset(); }},
        {"Invalid deliveryTime", [](GameNotification& n) { n.deliveryTime.reset(); }},
    };
    for (IGameNotificationsPlatform* platform :
         std::initializer_list<IGameNotificationsPlatform*>{&android, &desktop, &ios}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.message);
            // A new record for every row; with a shared one the fields cleared earlier would still
            // be missing and the first check would hide the later ones.
            GameNotification n = Complete();
            row.spoil(n);
            try {
                platform->ScheduleNotification(&n);
                ADD_FAILURE() << "scheduled";
            } catch (const Engine::ArgumentError& e) {
                EXPECT_STREQ(e.what(), row.message);
                EXPECT_EQ(e.paramName(), "gameNotification");
            }
        }
        try {
            platform->ScheduleNotification(nullptr);
            ADD_FAILURE() << "scheduled";
        } catch (const Engine::ArgumentNullError& e) {
            EXPECT_EQ(e.paramName(), "gameNotification");
        }
        // An empty text passes.
        GameNotification empty = Complete();
        // The checks ask whether a text is present, not whether it has any characters.
        empty.title = "";
        EXPECT_NO_THROW(platform->ScheduleNotification(&empty));
    }
    // Only the phone platform was given this service. Its one entry is the notification with the
    // empty title, so none of the refused calls got through.
    EXPECT_EQ(service->scheduled().size(), 1u);
    EXPECT_FALSE(desktop.GetLastNotification());
}

TEST_F(NotificationPlatformTest, ThePhonePlatformRegistersTheGameChannelsInOrder) {
    AndroidNotificationsPlatform platform(service);
    // Nothing but the constructor has run, so the channels are registered there.
    const auto& channels = service->channels();
    ASSERT_EQ(channels.size(), 3u);
    EXPECT_EQ(channels[0].id, "game_channel0");
    EXPECT_EQ(channels[0].name, "Default Game Channel");
    EXPECT_EQ(channels[0].description, "Generic notifications");
    EXPECT_EQ(channels[1].id, "news_channel2");
    EXPECT_EQ(channels[1].name, "News Channel");
    EXPECT_EQ(channels[1].description, "News feed notifications");
    EXPECT_EQ(channels[2].id, "reminder_channel1");
    EXPECT_EQ(channels[2].name, "Reminder Channel");
    EXPECT_EQ(channels[2].description, "Reminder notifications");
    for (const auto& c : channels) {
        EXPECT_EQ(c.importance, 4);
        EXPECT_TRUE(c.canShowBadge);
        EXPECT_FALSE(c.enableLights);
        EXPECT_TRUE(c.enableVibration);
        EXPECT_FALSE(c.canBypassDnd);
        EXPECT_EQ(c.lockScreenVisibility, 1);
    }
}

TEST_F(NotificationPlatformTest, ThePhonePlatformSendsTheFieldsAndKeepsThePlatformsId) {
    AndroidNotificationsPlatform platform(service);
    GameNotification plain = Complete();
    GameNotification badged = Complete();
    badged.badgeNumber = 1;
    badged.group = "reminder_channel1";
    badged.threadId = "VaultReady";
    badged.threadSummary = true;
    badged.smallIcon = "notification_icon";
    // One scripted answer for two sends: the first gets the id 70, the second whatever the service
    // gives by itself, which is why only its presence is checked.
    script.Enqueue("LocalNotifications.SendNotification", "70");
    platform.ScheduleNotification(&plain);
    platform.ScheduleNotification(&badged);
    // The id is written back into the caller's record, so scheduling takes a pointer and the
    // record must be kept to be sent again.
    EXPECT_EQ(plain.id, 70);
    ASSERT_TRUE(badged.id);
    const auto sends = journal.CallsTo("LocalNotifications.SendNotification");
    ASSERT_EQ(sends.size(), 2u);
    // With no group the default channel is used, and with no badge number -1 is sent.
    EXPECT_EQ(sends[0][0], "game_channel0");
    EXPECT_EQ(sends[0][4], "-1");
    // The group goes out as the channel id, first in the list. The last field is the record's own
    // id, empty here because the notification had not been scheduled before.
    EXPECT_EQ(sends[1], (std::vector<std::string>{"reminder_channel1", "T", "B", badged.deliveryTime->ToString("o"),
                                                  "1", "VaultReady", "true", "notification_icon", ""}));
    // The same record again goes under the id it was given.
    platform.ScheduleNotification(&plain);
    EXPECT_EQ(journal.CallsTo("LocalNotifications.SendNotification")[2].back(), "70");
    // Three sends but two entries: the repeated id replaced its earlier entry.
    EXPECT_EQ(service->scheduled().size(), 2u);

    platform.CancelAllScheduledNotifications();
    platform.DismissAllDisplayedNotifications();
    EXPECT_TRUE(service->scheduled().empty());
    EXPECT_EQ(journal.Count("LocalNotifications.CancelAllDisplayedNotifications"), 1u);
}

TEST_F(NotificationPlatformTest, TheOpeningNotificationAndReceivedOnesComeBackConverted) {
    AndroidNotificationsPlatform platform(service);
    EXPECT_FALSE(platform.GetLastNotification());
    Engine::LocalNotificationIntent intent{9, "news_channel2", {}};
    intent.notification.title = "T";
    intent.notification.text = "B";
    intent.notification.number = 1;
    intent.notification.group = "Event";
    service->SetLastNotificationIntent(intent);
    const auto last = platform.GetLastNotification();
    ASSERT_TRUE(last);
    EXPECT_EQ(last->id, 9);
    // The names cross over on the way back: the channel id becomes the group and the
    // notification's own group becomes the thread id, the reverse of what sending does.
    EXPECT_EQ(last->group, "news_channel2");
    EXPECT_EQ(last->threadId, "Event");
    EXPECT_EQ(last->badgeNumber, 1);
    EXPECT_FALSE(last->subtitle);
    // Adds up ids instead of counting calls, so a single 9 shows both that the right notification
    // came and that it came once; a second delivery would make 18.
    int received = 0;
    Engine::Subscription s =
        platform.notificationReceived().Subscribe([&](const GameNotification& n) { received += *n.id; });
    service->Receive(intent);
    // After this the platform passes nothing on, although the service still receives.
    platform.Dispose();
    service->Receive(intent);
    EXPECT_EQ(received, 9);
}

} // namespace
} // namespace Vellgate::Online
