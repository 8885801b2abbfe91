#pragma once

#include "engine/world/component.h"
#include "engine/world/scene_instance.h"

namespace bloom {

using namespace engine;

// Sends one notification on the game's channel.
class NotificationSchedule : public Component {
public:
    std::string largeIcon = "icon_0";
    SCENE_FIELDS(largeIcon)

    void ScheduleNotification(const std::string& title, const std::string& message, int badge, int hoursToFire,
                              const std::string& data) {
        Schedule_Notification(title, message, badge, hoursToFire, data);
    }
    void Schedule_Notification(const std::string& title, const std::string& message, int badge, int hoursToFire,
                               const std::string& data);
};

// Clears every notification, and notes whether one of them opened the game.
class NotificationReciveChecking : public Component {
public:
    using Listener = std::function<void(const std::string& data)>;
    // Hears the data of the notification that opened the game, each time it is read.
    std::vector<Listener> NotificationReciveCheckingCallBack;

    void CheckForTrigger();
};

// Reminds an absent player of the level that is waiting. It lives under /Services, beside the two above.
class NotificationManager : public Component, public SceneInstance<NotificationManager> {
public:
    std::string title;
    Ref<NotificationReciveChecking> __NotificationReciveChecking;
    Ref<NotificationSchedule> notificationSchedule;
    std::vector<std::string> notificationsString;  // one for each level
    SCENE_FIELDS(title, __NotificationReciveChecking, notificationSchedule, notificationsString)

    std::string notificationText;  // of the level last scheduled
    std::string notificationDetails;

    void CallAndResetNotifications(int levelNumber);
    void ScheduleDailyRewardNotifications(int remaining);
};

}  // namespace bloom
