#include "meta/services/reminders.h"

#include "engine/base/log.h"
#include "engine/platform/notifications.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"

namespace bloom {

REGISTER_COMPONENT(NotificationSchedule)
REGISTER_COMPONENT(NotificationReciveChecking)
REGISTER_COMPONENT(NotificationManager)

void NotificationSchedule::ScheduleNotification(const std::string& title, const std::string& message, int badge,
                                                int hoursToFire, const std::string& data) {
    constexpr std::int64_t secondsInHour = 3600;
    const NotificationChannel channel{"channel_id", "Default Channel", "Generic notifications", true};
    const std::int64_t fireTime = world().service<WallClock>().now() + hoursToFire * secondsInHour;
    Notifications& notifications = world().service<Notifications>();
    notifications.registerChannel(channel);
    notifications.schedule({channel.id, title, message, largeIcon, data, badge, fireTime});
    log::debug("Notification Scheduled");
}

void NotificationReciveChecking::CheckForTrigger() {
    Notifications& notifications = world().service<Notifications>();
    notifications.cancelAll();
    const auto data = notifications.openingData();
    if (!data) return;
    log::info("Push notification: {}", *data);
    Preferences& preferences = world().service<Preferences>();
    if (*data == "rewarded") preferences.setInt("rewardednotification", 1);
    preferences.setInt("OpenedGameThroughNotification", 1);
}

void NotificationManager::CallAndResetNotifications(int levelNumber) {
    get<NotificationReciveChecking>().CheckForTrigger();
    if (levelNumber < 0 || levelNumber >= int(notificationsString.size())) return;
    const std::string& text = notificationsString[std::size_t(levelNumber)];
    for (const int hours : {23, 46, 70})
        get<NotificationSchedule>().ScheduleNotification(title, text, 1, hours, "General");
}

}  // namespace bloom
