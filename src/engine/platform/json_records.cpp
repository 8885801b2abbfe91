// The desktop's analytics and notifications: both are records in the data folder.
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/platform/analytics.h"
#include "engine/platform/notifications.h"
#include "engine/platform/wall_clock.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// An indent of -1 puts the whole record on one line, which the analytics file relies on; 2 spreads
// it out for reading. Bytes that are not valid UTF-8 are replaced, where the default handler would
// throw.
std::string lineOf(const Json& json, int indent = -1) {
    return json.dump(indent, ' ', false, Json::error_handler_t::replace) + '\n';
}

class AnalyticsFile : public Analytics {
public:
    AnalyticsFile(std::string file) : file(std::move(file)) {}

    // Opening to append tries the file without harming what it holds, and creates it if it is not
    // there.
    std::string problem() override { return std::ofstream(file, std::ios::app) ? "" : file + " cannot be written"; }

    void send(const std::string& event, const Parameters& parameters) override {
        Json record{{"event", event}, {"time", SystemClock().now()}};
        if (!parameters.empty()) record["parameters"] = parameters;
        // The stream lives for this statement only, so the line is flushed and the file closed
        // before send returns.
        std::ofstream(file, std::ios::app) << lineOf(record);
    }

private:
    std::string file;
};

}  // namespace

std::unique_ptr<Analytics> makeAnalyticsFile(const std::string& file) { return std::make_unique<AnalyticsFile>(file); }

void NotificationList::registerChannel(const NotificationChannel& channel) {
    // Registering an id again replaces the earlier channel and moves it to the end. Nothing is
    // written here: the file shows the change after the next schedule or cancelAll.
    std::erase_if(channels, [&](const NotificationChannel& each) { return each.id == channel.id; });
    channels.push_back(channel);
}

void NotificationList::schedule(const Notification& notification) {
    scheduled.push_back(notification);
    write();
}

// Channels stay registered; only the notifications go.
void NotificationList::cancelAll() {
    scheduled.clear();
    write();
}

// Writes both lists anew each time instead of adding to the file, so a cancelled notification
// disappears from it. Without a file name the lists live in memory only.
void NotificationList::write() const {
    if (file.empty()) return;
    // Both keys start as arrays, so an empty list is written as [] and not left out.
    Json record{{"channels", Json::array()}, {"pending", Json::array()}};
    for (const NotificationChannel& each : channels)
        record["channels"].push_back({{"id", each.id},
                                      {"name", each.name},
                                      {"description", each.description},
                                      {"importance", each.highImportance ? "high" : "default"},
                                      {"canBypassDnd", each.canBypassDnd},
                                      {"canShowBadge", each.canShowBadge},
                                      {"enableLights", each.enableLights},
                                      {"enableVibration", each.enableVibration},
                                      {"lockScreenVisibility", each.lockScreenVisibility}});
    for (const Notification& each : scheduled)
        record["pending"].push_back({{"channel", each.channel},
                                     {"title", each.title},
                                     {"text", each.text},
                                     {"largeIcon", each.largeIcon},
                                     {"smallIcon", each.smallIcon},
                                     {"style", each.style},
                                     {"shouldAutoCancel", each.shouldAutoCancel},
                                     {"data", each.data},
                                     {"badge", each.badge},
                                     {"fireTime", each.fireTime}});
    if (!writeFile(file, lineOf(record, 2))) log::info("{} cannot be written", file);
}

}  // namespace engine
