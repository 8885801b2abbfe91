/*
 * Answers for a desktop machine through SDL, and through the system's list of network interfaces
 * for the online check. Haptics start with the first vibrate and last until the device is
 * destroyed. userDataFolder stands apart from the class and asks SDL for a folder to write in.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "engine/base/log.h"

namespace engine {

namespace {

class DesktopDevice : public Device {
public:
    ~DesktopDevice() override {
        // The motor has to be closed while its subsystem is still running.
        if (motor) SDL_HapticClose(motor);
        if (hasHaptics) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }

    void vibrate() override {
        // If the subsystem fails to start, the next call tries again. If it starts but finds no
        // motor, later calls do nothing.
        if (!hasHaptics) {
            hasHaptics = SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0;
            if (hasHaptics && SDL_NumHaptics() > 0) motor = SDL_HapticOpen(0);
        }
        if (motor && SDL_HapticRumbleInit(motor) == 0) SDL_HapticRumblePlay(motor, 0.6F, 250);
    }

    void openLink(const std::string& address) override {
        if (!address.empty() && SDL_OpenURL(address.c_str()) != 0)
            log::warning("Could not open {}: {}", address, SDL_GetError());
    }

    bool isAppInstalled(const std::string&) const override { return false; }
    int memoryMegabytes() const override { return SDL_GetSystemRAM(); }

    bool isOnline() const override {
        ifaddrs* first = nullptr;
        if (getifaddrs(&first) != 0) return false;
        // The list belongs to the caller, and this owner frees it on the early return as well.
        const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> interfaces(first, freeifaddrs);
        for (const ifaddrs* each = first; each; each = each->ifa_next)
            if ((each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK)) return true;
        return false;
    }

    void keepAwake(bool awake) override { awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

private:
    bool hasHaptics = false;
    SDL_Haptic* motor = nullptr;
};

}  // namespace

std::unique_ptr<Device> makeDesktopDevice() { return std::make_unique<DesktopDevice>(); }

std::string userDataFolder(const std::string& programName) {
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath(nullptr, programName.c_str()), SDL_free);
    if (!path) {
        log::warning("There is no folder for this user's data ({}); progress will not be saved.", SDL_GetError());
        return {};
    }
    std::string folder = path.get();
    // Platform adds names such as "/settings.yaml" to the folder, so "/data/game/" becomes
    // "/data/game" to avoid a double slash.
    if (folder.ends_with('/')) folder.pop_back();
    return folder;
}

}  // namespace engine
