#include "meta/services/cross_promotion.h"

#include <algorithm>

#include "engine/assets/bitmap.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/ui/image.h"

namespace bloom {

namespace {

constexpr const char* pointerKey = "houseAdCounter";
constexpr Http::Limits listLimits{256 << 10, 15}, pictureLimits{4 << 20, 30};
constexpr int longestPictureSide = 2048;

Picture builtInPicture(World& world, const std::string& fileName) {
    const std::string name = "promotions/" + fileName.substr(0, fileName.find('.'));
    return fileExists(world.folders().assets + "/pictures/" + name + ".png") ? pictureNamed(world, name) : Picture();
}

void keepInCache(const std::string& file, const Bitmap& bitmap) {
    try {
        writePng(file, bitmap);
    } catch (const ContentError& error) {
        log::info("{}", error.what());
    }
}

}  // namespace

REGISTER_COMPONENT(HouseAdServerData)

void HouseAdServerData::onStart() {
    const std::string host = world().service<Settings>().text("promotion_host");
    if (Disabel_Inhouse_Ads || host.empty()) return;
    currentAd = world().service<Preferences>().getInt(pointerKey);
    listRequest = start(fetchList(host));
}

Routine HouseAdServerData::fetchList(std::string host) {
    const auto response = world().service<Http>().get(promotionListAddress(host), listLimits);
    while (!response->done) co_await nextFrame();
    if (!response->error.empty()) {
        log::info("ERROR: {}", response->error);
        co_return;
    }
    adData = readPromotionList(response->body);
    LoadHouseAd();
}

void HouseAdServerData::pointAt(int entry) {
    currentAd = entry;
    world().service<Preferences>().setInt(pointerKey, entry);
}

void HouseAdServerData::LoadHouseAd() {
    if (pictureRequest.running()) return;
    if (currentAd < 0 || currentAd >= int(adData.size()) || !current().isEnabled()) {
        const auto first = std::ranges::find_if(adData, &AdDateFromServer::isEnabled);
        if (first == adData.end()) {
            log::info("No Ads available Error Code -1");
            return pointAt(0);
        }
        pointAt(int(first - adData.begin()));
    }
    for (std::size_t tries = 0; tries < adData.size(); ++tries) {
        if (!world().service<Device>().isAppInstalled(current().id)) {
            pictureRequest = start(preparePicture(current().image_url));
            return;
        }
        currentAd = following();
    }
    pointAt(following());
}

Routine HouseAdServerData::preparePicture(std::string address) {
    const std::string name = plainFileName(address);
    if (name.empty()) co_return;
    prepared = builtInPicture(world(), name);
    if (prepared) co_return;

    const std::string& dataFolder = world().service<DataFolder>().path;
    const std::string cached = dataFolder.empty() ? "" : dataFolder + "/promotions/" + name;
    std::optional<Bitmap> bitmap = decodeBitmap(readFile(cached).value_or(""), longestPictureSide);
    if (!bitmap) {
        const auto response = world().service<Http>().get(address, pictureLimits);
        while (!response->done) co_await nextFrame();
        bitmap = decodeBitmap(response->body, longestPictureSide);
        if (bitmap && !cached.empty()) keepInCache(cached, *bitmap);
    }
    if (bitmap) prepared = Picture(std::move(*bitmap));
}

bool HouseAdServerData::ShowHouseAd() {
    if (!prepared) {
        if (!listRequest.running()) LoadHouseAd();
        return false;
    }
    AdImage->picture = std::exchange(prepared, {});
    shownId = current().id;
    Preferences& preferences = world().service<Preferences>();
    preferences.setInt(shownId, preferences.getInt(shownId) + 1);
    panel->show();
    pointAt(following());
    return true;
}

void HouseAdServerData::ClickADBtn() {
    world().service<Device>().openLink("market://details?id=" + shownId);
    DisableAd();
}

void HouseAdServerData::DisableAd() {
    panel->hide();
    LoadHouseAd();
}

}  // namespace bloom
