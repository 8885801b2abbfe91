#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Sends one notification on the game's channel.
class NotificationSchedule : public Component {
public:
    std::string largeIcon = "icon_0";
    SCENE_FIELDS(largeIcon)

    void ScheduleNotification(const std::string& title, const std::string& message, int badge, int hoursToFire,
                              const std::string& data);
};

// Clears every notification, and notes whether one of them opened the game.
class NotificationReciveChecking : public Component {
public:
    void CheckForTrigger();
};

// Reminds an absent player of the level that is waiting. It lives under /Services, beside the two above.
class NotificationManager : public Component {
public:
    std::string title;
    std::vector<std::string> notificationsString;  // one for each level
    SCENE_FIELDS(title, notificationsString)

    void CallAndResetNotifications(int levelNumber);
};

}  // namespace bloom
