/*
 * Gathers the services from outside the game, provides them to a world and moves them on at the
 * end of a frame. The default constructor fills every pointer with a service; the desktop
 * constructor builds on that and replaces some of them, going on to those that keep files only if
 * it has a folder.
 */
#include "engine/platform/platform.h"

#include <filesystem>

#include "engine/platform/adverts.h"
#include "engine/platform/analytics.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/notifications.h"
#include "engine/platform/preferences.h"
#include "engine/platform/review.h"
#include "engine/platform/settings.h"
#include "engine/platform/wall_clock.h"
#include "engine/world/world.h"

namespace engine {

Platform::Platform()
    : settings(std::make_unique<Settings>()),
      preferences(std::make_unique<Preferences>()),
      clock(std::make_unique<FixedClock>()),
      device(std::make_unique<RecordingDevice>()),
      http(makeHttp()),
      adverts(std::make_unique<LocalAdverts>()),
      analytics(std::make_unique<RecordingAnalytics>()),
      review(std::make_unique<ReviewWithoutCard>()),
      notifications(std::make_unique<NotificationList>()) {}

// Delegating first means that the early return below still leaves every pointer filled, with
// preferences, analytics and notifications as the default constructor made them.
Platform::Platform(const std::string& contentFolder, const std::string& folder) : Platform() {
    *settings = Settings::load(contentFolder + "/settings.yaml", folder.empty() ? "" : folder + "/settings.yaml");
    clock = std::make_unique<SystemClock>();
    device = makeDesktopDevice();
    if (folder.empty()) return;

    std::error_code reportedOnFirstSave;
    std::filesystem::create_directories(folder, reportedOnFirstSave);
    dataFolder.path = folder;
    preferences = std::make_unique<Preferences>(openPreferenceDatabase(folder));
    analytics = makeAnalyticsFile(folder + "/analytics.jsonl");
    notifications = std::make_unique<NotificationList>(folder + "/notifications.json");
}

// Defined here because deleting the services needs their full types, which the header only
// declares.
Platform::~Platform() = default;

void Platform::provideTo(World& world) {
    // Each service goes in under the type its pointer is declared with, so a DesktopDevice is
    // provided as a Device.
    const auto provide = [&](auto&... service) { (world.provide(service), ...); };
    provide(dataFolder, *settings, *preferences, *clock, *device, *http, *adverts, *analytics, *review, *notifications);
}

void Platform::endFrame(float realSeconds) {
    http->update();
    adverts->update(realSeconds);
    preferences->save();
}

}  // namespace engine
