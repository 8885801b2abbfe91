/*
 * Plans local notifications that call an absent player back, and records when one of them has
 * opened the game. NotificationManager uses the other two components in a fixed order:
 * CheckForTrigger cancels what was planned and reads the opening data, then ScheduleNotification
 * plans anew. The other way round, the cancelling would wipe out the new reminders.
 */
#include "meta/services/reminders.h"

#include "engine/base/log.h"
#include "engine/platform/notifications.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"

namespace bloom {

REGISTER_COMPONENT(NotificationSchedule)
REGISTER_COMPONENT(NotificationReciveChecking)
REGISTER_COMPONENT(NotificationManager)

void NotificationSchedule::Schedule_Notification(const std::string& title, const std::string& message, int badge,
                                                 int hoursToFire, const std::string& data) {
    constexpr std::int64_t secondsInHour = 3600;
    NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications", true};
    channel.canBypassDnd = false;
    channel.canShowBadge = channel.enableLights = channel.enableVibration = true;
    channel.lockScreenVisibility = "public";

    Notification notification{channel.id, title, message, largeIcon, data};
    notification.badge = badge;
    // The 64-bit constant widens the product: 46 hours add 165,600 seconds to the clock.
    notification.fireTime = world().service<WallClock>().now() + hoursToFire * secondsInHour;
    notification.shouldAutoCancel = false;
    notification.style = "plain";

    Notifications& notifications = world().service<Notifications>();
    // The channel comes first, because Android does not show a notification whose channel does not
    // exist.
    notifications.registerChannel(channel);
    notifications.schedule(notification);
    log::debug("Notification Scheduled");
}

void NotificationReciveChecking::CheckForTrigger() {
    Notifications& notifications = world().service<Notifications>();
    notifications.cancelAll();
    log::info("Notification receive checking line 33 Inside Check Trigger");
    const auto data = notifications.openingData();
    if (!data) return;
    Preferences& preferences = world().service<Preferences>();
    // Only the data "rewarded" sets this key, while any data sets the one below; neither is reset
    // here.
    if (*data == "rewarded") preferences.setInt("rewardednotification", 1);
    log::info("Push notification: {}", *data);
    preferences.setInt("OpenedGameThroughNotification", 1);
    // A listener must not add or remove listeners, as that could invalidate this loop over the
    // vector.
    for (const Listener& each : NotificationReciveCheckingCallBack) each(*data);
}

void NotificationManager::CallAndResetNotifications(int levelNumber) {
    // This runs for a level outside the list too, so old reminders are cancelled even if none
    // replace them.
    __NotificationReciveChecking->CheckForTrigger();
    // A level outside the list has no text of its own, so nothing is promised for it.
    if (levelNumber < 0 || levelNumber >= int(notificationsString.size())) return;
    notificationText = notificationsString[std::size_t(levelNumber)];
    for (const int hours : {23, 46, 70})
        notificationSchedule->ScheduleNotification(title, notificationText, 1, hours, "General");
}

// Not called today: the level passes the last claimed day less seven, which is never above zero.
void NotificationManager::ScheduleDailyRewardNotifications(int remaining) {
    constexpr int hoursInDay = 24;
    notificationDetails = "Come back now and collect your gems reward";
    // A remaining of 3 gives 0, 24 and 48 hours; zero or less plans nothing.
    for (int day = 0; day < remaining; ++day)
        notificationSchedule->ScheduleNotification(title, notificationDetails, 1, day * hoursInDay, "General");
}

}  // namespace bloom
