#pragma once

#include <memory>
#include <string>

namespace engine {

class Adverts;
class Analytics;
class Device;
class Http;
class Notifications;
class Preferences;
class Settings;
class StoreReview;
class WallClock;
class World;

// Where files that the game may keep between runs go. An empty path means nowhere.
struct DataFolder {
    std::string path;
};

// Every service from outside the game. Replace any of them before providing the bundle to a world.
struct Platform {
    // Nothing on disk, a fixed clock, a RecordingDevice and RecordingAnalytics: for tests and tools.
    Platform();
    // The real desktop services, keeping their files in `dataFolder`; with an empty one nothing is kept.
    Platform(const std::string& contentFolder, const std::string& dataFolder);
    ~Platform();

    // Components then reach each one by its interface: service<Preferences>().
    void provideTo(World& world);
    // Once, at the very end of each frame: moves requests and advertisements on, and saves the frame's writes.
    void endFrame(float realSeconds);

    DataFolder dataFolder;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<Device> device;
    std::unique_ptr<Http> http;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<StoreReview> review;
    std::unique_ptr<Notifications> notifications;
};

}  // namespace engine
