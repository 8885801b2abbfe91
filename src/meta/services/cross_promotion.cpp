/*
 * Downloads a list of apps, picks one that is not installed, fetches its picture and shows it on a
 * panel. onStart asks for the list, Processjson stores it and LoadHouseAd chooses an entry; the
 * picture's callback then fills ad and sets isLoaded, which ShowHouseAd needs before it shows
 * anything. Showing moves currentAd on and clears isLoaded, and closing the panel loads the next
 * picture. The requests run as routines on a separate WebRequests object, so a callback may come
 * when the component that asked has gone.
 */
#include "meta/services/cross_promotion.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/assets/bitmap.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"

namespace bloom {

namespace {

constexpr const char* pointerKey = "houseAdCounter";
constexpr Http::Limits listLimits{256 << 10, 15}, pictureLimits{4 << 20, 30};
constexpr int longestPictureSide = 2048;

// A failed write is only logged: the picture is already in memory and is shown all the same.
void keepInCache(const std::string& file, const Bitmap& bitmap) {
    try {
        writePng(file, bitmap);
    } catch (const ContentError& error) {
        log::info("{}", error.what());
    }
}

}  // namespace

REGISTER_COMPONENT(WebRequests)
REGISTER_COMPONENT(ShowHouseAdAnimation)
REGISTER_COMPONENT(HouseAdServerData)

// ---- The requests

WebRequests& WebRequests::runner(World& world) {
    if (const auto running = world.instance<WebRequests>()) return *running;
    return world.create("WebRequests").add<WebRequests>();
}

// Without a slash, npos + 1 wraps to 0 and the whole text comes back; a text ending in a slash
// gives an empty one.
std::string WebRequests::GetLastBit(std::string_view s) { return std::string(s.substr(s.rfind('/') + 1)); }

// All requests share one runner, so this stops the list as well as any picture. It makes no runner
// if there is none.
void WebRequests::StopAllRequests(World& world) {
    if (const auto running = world.instance<WebRequests>()) running->stopRoutines();
}

RunningRoutine WebRequests::Get(World& world, const std::string& url, OnError onError,
                                std::function<void(const std::string&)> onSuccess) {
    WebRequests& requests = runner(world);
    return requests.start(requests.getting(url, std::move(onError), std::move(onSuccess)));
}

// The parameters are taken by value because the routine goes on over later frames, when the
// caller's own strings may be gone.
Routine WebRequests::getting(std::string url, OnError onError, std::function<void(const std::string&)> onSuccess) {
    const auto response = world().service<Http>().get(url, listLimits);
    while (!response->done) co_await nextFrame();
    if (!response->error.empty()) co_return onError(response->error);
    onSuccess(response->body);
}

RunningRoutine WebRequests::GetTexture(World& world, const std::string& url, OnError onError,
                                       std::function<void(Picture)> onSuccess, bool /*is_cache*/) {
    // The name comes from the list, so it is taken only if it is a plain file name: it names a file of ours.
    image_name = plainFileName(url);
    if (image_name.empty()) {
        onError("the picture has no plain file name");
        return {};
    }
    WebRequests& requests = runner(world);
    return requests.start(requests.gettingTexture(url, image_name, std::move(onError), std::move(onSuccess)));
}

Routine WebRequests::gettingTexture(std::string url, std::string name, OnError onError,
                                    std::function<void(Picture)> onSuccess) {
    // Cut at the first dot: "shop.v2.png" gives "shop", which is looked for among the game's own
    // pictures.
    const std::string base = name.substr(0, name.find('.'));
    log::info("{}::{}", name, base);
    const std::string resource = "Textures/" + base;
    if (fileExists(world().folders().assets + "/pictures/" + resource + ".png"))
        co_return onSuccess(pictureNamed(world(), resource));

    // Kept apart from the saved game, so that no name from outside can reach it.
    const std::string& dataFolder = world().service<DataFolder>().path;
    const std::string cached = dataFolder.empty() ? "" : dataFolder + "/promotions/" + name;
    // A kept file that cannot be decoded counts as missing, and the picture is downloaded again.
    if (std::optional<Bitmap> kept = decodeBitmap(readFile(cached).value_or(""), longestPictureSide))
        co_return onSuccess(Picture(std::move(*kept)));

    const auto response = world().service<Http>().get(url, pictureLimits);
    while (!response->done) co_await nextFrame();
    if (!response->error.empty()) co_return onError(response->error);
    std::optional<Bitmap> downloaded = decodeBitmap(response->body, longestPictureSide);
    if (!downloaded) co_return;  // not a picture, or one too big to keep
    // Written before the callback, since the move below gives the bitmap away.
    if (!cached.empty()) keepInCache(cached, *downloaded);
    onSuccess(Picture(std::move(*downloaded)));
}

// ---- The panel's animation

void ShowHouseAdAnimation::OnOpenBtnClick() {
    adPanel->show();
    adPanel->get<Animator>().trigger("ShowPanel");
    log::info("open");
}

void ShowHouseAdAnimation::OnCloseBtnClick() {
    adPanel->get<Animator>().trigger("HidePanel");
    if (const auto promotion = object().tryGet<HouseAdServerData>()) promotion->LoadHouseAd();
    DisableAd();
}

void ShowHouseAdAnimation::DisableAd() {
    adPanel->hide();
    if (Object* holder = adPanel->parent()) holder->hide();
}

// ---- The list and the choice

void HouseAdServerData::onStart() {
    const std::string host = world().service<Settings>().text("promotion_host");
    if (Disabel_Inhouse_Ads || host.empty()) return;
    log::info("start downloading");
    // The saved position may lie beyond a list that has become shorter; LoadHouseAd checks the
    // range before using it.
    currentAd = world().service<Preferences>().getInt(pointerKey);
    url = promotionListAddress(host);
    listRequest = WebRequests::Get(
        world(), url, [](const std::string& message) { log::info("ERROR: {}", message); },
        [self = Ref<HouseAdServerData>(this)](const std::string& text) {
            if (self) self->Processjson(text);
        });
}

void HouseAdServerData::Processjson(const std::string& data) {
    for (AdDateFromServer& each : readPromotionList(data)) adData.push_back(std::move(each));
    LoadHouseAd();
}

int HouseAdServerData::CheckAnyAvailableAds() const {
    const auto first = std::ranges::find_if(adData, &AdDateFromServer::isEnabled);
    return first == adData.end() ? -1 : int(first - adData.begin());
}

bool HouseAdServerData::CheckAppInstall(const std::string& bundleId) const {
    const bool installed = world().service<Device>().isAppInstalled(bundleId);
    if (installed)
        log::info("install");
    else
        log::info(" no install");
    return installed;
}

void HouseAdServerData::pointAt(int entry) {
    currentAd = entry;
    world().service<Preferences>().setInt(pointerKey, entry);
}

void HouseAdServerData::LoadHouseAd() {
    if (pictureRequest.running()) return;  // one picture at a time, or two would race for one cache file
    // With an empty list the search gives -1 and the method returns, so following() below does not
    // divide by zero. A saved 5 with a list of 3 falls back to the first enabled entry.
    if (currentAd < 0 || currentAd >= int(adData.size()) || !current().isEnabled()) {
        const int first = CheckAnyAvailableAds();
        if (first < 0) {
            log::info("No Ads available Error Code -1");
            return pointAt(0);
        }
        pointAt(first);
    }
    log::info("load start");
    isLoadingAd = true;
    // Each entry is tried once at most, so the loop ends even if every app is installed. With
    // three entries and currentAd 1 it asks 1, 2 and 0 and is back at 1; pointAt then saves 2. The
    // steps inside change currentAd only in memory.
    for (std::size_t tries = 0; tries < adData.size(); ++tries) {
        if (!CheckAppInstall(current().id)) return DownloadImages(currentAd);
        currentAd = following();
    }
    pointAt(following());
}

void HouseAdServerData::DownloadImages(int countId) {
    log::info("start downloading");
    RequestDownloadImageService(adData[std::size_t(countId)]);
}

void HouseAdServerData::RequestDownloadImageService(const AdDateFromServer& obj) {
    // The callback keeps its own copy of the entry, because obj refers into adData, and tests self
    // before touching the component.
    pictureRequest = WebRequests::GetTexture(
        world(), obj.image_url, [](const std::string&) {},
        [self = Ref<HouseAdServerData>(this), obj](Picture picture) {
            if (!self || !picture) return;
            self->ad = Ad{obj.id, obj.name, std::move(picture), obj.value, obj.desc};
            self->isLoaded = true;
            self->isLoadingAd = false;
            if (self->AdImage) self->AdImage->picture = self->ad.image;
            releaseUnusedAssets(self->world());  // the poster that was shown before
        });
}

void HouseAdServerData::StopImageDownload() {
    if (!pictureRequest.running()) return;
    WebRequests::StopAllRequests(world());
    stopRoutines();
}

// ---- Showing

bool HouseAdServerData::ShowHouseAd() {
    if (!isLoaded) {
        if (!listRequest.running()) LoadHouseAd();  // a list still on its way is waited for, not taken as empty
        return false;
    }
    log::info("in show House Ad");
    AdImage->picture = ad.image;
    // LoadHouseAd may have passed over installed apps without saving the new position, so it is
    // saved here.
    pointAt(currentAd);
    Preferences& preferences = world().service<Preferences>();
    // The count is kept under the app's id itself; readPromotionList lets through only ids with a
    // dot, which keeps them apart from the game's own keys.
    const int shown = preferences.getInt(ad.id);
    log::info("current AdCountShowCount{}", shown);
    preferences.setInt(ad.id, shown + 1);
    log::info("{}", shown + 1);
    panel->show();
    if (panel->childCount() > 0) panel->child(0).show();
    if (const auto animation = object().tryGet<ShowHouseAdAnimation>()) animation->OnOpenBtnClick();
    // The turn moves on as soon as the picture is shown: in a list of three, entry 2 is followed
    // by entry 0. Clearing isLoaded keeps this poster from being shown again before another load.
    pointAt(following());
    isLoaded = false;
    return true;
}

void HouseAdServerData::ClickADBtn() {
    // The link is opened first, because DisableAd starts the next load, whose callback replaces
    // ad.
    world().service<Device>().openLink("market://details?id=" + ad.id);
    DisableAd();
}

void HouseAdServerData::DisableAd() {
    if (panel->childCount() > 0) panel->child(0).hide();
    panel->hide();
    LoadHouseAd();
}

}  // namespace bloom
