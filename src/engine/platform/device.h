#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

// The machine in the player's hands.
class Device {
public:
    virtual ~Device() = default;
    virtual void vibrate() = 0;
    virtual void openLink(const std::string& address) = 0;  // an empty address does nothing
    virtual bool isAppInstalled(const std::string& packageId) const = 0;
    virtual int memoryMegabytes() const = 0;
    virtual bool isOnline() const = 0;
    virtual void keepAwake(bool awake) = 0;
};

std::unique_ptr<Device> makeDesktopDevice();

// Touches nothing outside and remembers what it was asked: for tools and tests.
class RecordingDevice : public Device {
public:
    int vibrations = 0;
    std::vector<std::string> openedLinks;
    std::set<std::string> installedApps;
    int memory = 4096;
    bool online = true, keptAwake = false;

    void vibrate() override { ++vibrations; }
    void openLink(const std::string& address) override {
        if (!address.empty()) openedLinks.push_back(address);
    }
    bool isAppInstalled(const std::string& packageId) const override { return installedApps.contains(packageId); }
    int memoryMegabytes() const override { return memory; }
    bool isOnline() const override { return online; }
    void keepAwake(bool awake) override { keptAwake = awake; }
};

// Where this user's saved game and settings go unless another folder is asked for.
std::string userDataFolder(const std::string& programName);

}  // namespace engine
