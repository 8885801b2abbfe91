#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct NotificationChannel {
    std::string id, name, description;
    bool highImportance = false;
    bool canBypassDnd = false, canShowBadge = true, enableLights = true;
    bool enableVibration = true;  // in the system's own pattern
    std::string lockScreenVisibility = "public";
};

struct Notification {
    std::string channel, title, text, largeIcon, data;
    std::string smallIcon;        // none: the system's own
    std::string style = "plain";  // no picture or long text
    int badge = 0;
    std::int64_t fireTime = 0;      // as WallClock::now
    bool shouldAutoCancel = false;  // it stays when tapped
};

// Reminders that the system shows while the game is closed.
class Notifications {
public:
    virtual ~Notifications() = default;
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    virtual void schedule(const Notification& notification) = 0;
    virtual void cancelAll() = 0;                                // displayed and scheduled
    virtual std::optional<std::string> openingData() const = 0;  // of the notification that opened the game
};

// Keeps the pending ones, and writes them as JSON to a file if it is given one.
class NotificationList : public Notifications {
public:
    std::optional<std::string> openedWith;

    explicit NotificationList(std::string file = {}) : file(std::move(file)) {}
    void registerChannel(const NotificationChannel& channel) override;
    void schedule(const Notification& notification) override;
    void cancelAll() override;
    std::optional<std::string> openingData() const override { return openedWith; }
    const std::vector<Notification>& pending() const { return scheduled; }

private:
    void write() const;

    std::string file;
    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
};

}  // namespace engine
