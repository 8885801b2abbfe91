#pragma once

#include "engine/render/picture.h"
#include "engine/ui/image.h"
#include "engine/world/scene_instance.h"
#include "meta/services/promotion_list.h"

namespace bloom {

using namespace engine;

// An app of the list, ready to be shown.
struct Ad {
    std::string id, name;
    Picture image;
    std::string value, desc;
};

// Runs the promotion's requests on an object of its own, named after it, which a scene load takes away.
class WebRequests : public Component {
public:
    using OnError = std::function<void(const std::string& message)>;
    static inline std::string image_name;  // of the picture asked for last

    static RunningRoutine Get(World& world, const std::string& url, OnError onError,
                              std::function<void(const std::string& text)> onSuccess);
    // From the game's own pictures, else from the cache, else downloaded and then kept in the cache.
    static RunningRoutine GetTexture(World& world, const std::string& url, OnError onError,
                                     std::function<void(Picture)> onSuccess, bool is_cache = true);
    static std::string GetLastBit(std::string_view s);
    static void StopAllRequests(World& world);

private:
    static WebRequests& runner(World& world);
    Routine getting(std::string url, OnError onError, std::function<void(const std::string&)> onSuccess);
    Routine gettingTexture(std::string url, std::string name, OnError onError, std::function<void(Picture)> onSuccess);
};

// Opens and closes the panel.
class ShowHouseAdAnimation : public Component {
public:
    Ref<Object> adPanel;  // its animator knows "ShowPanel" and "HidePanel"
    SCENE_FIELDS(adPanel)
    SCENE_OPERATIONS(OnOpenBtnClick, OnCloseBtnClick, DisableAd)

    void OnOpenBtnClick();
    void OnCloseBtnClick();
    void DisableAd();
};

// Shows the maker's other apps in turn, one picture at a time. It lives under /Services, and does nothing unless the
// setting `promotion_host` is filled in.
class HouseAdServerData : public Component, public SceneInstance<HouseAdServerData> {
public:
    Ref<Image> AdImage;
    Ref<Object> panel;
    bool Disabel_Inhouse_Ads = false;
    int maxAdCounter = 0;  // how often an app may be shown; as always, no app has been held back by it
    SCENE_FIELDS(AdImage, panel, Disabel_Inhouse_Ads, maxAdCounter)
    SCENE_OPERATIONS(ClickADBtn, DisableAd)

    std::vector<AdDateFromServer> adData;
    Ad ad;
    std::string url;
    int currentAd = 0;  // the next app to consider, kept in "houseAdCounter"
    bool isLoaded = false, isLoadingAd = false;

    bool ShowHouseAd();  // false if no picture is ready; one is then prepared for next time
    void ClickADBtn();
    void DisableAd();
    void StopImageDownload();
    void LoadHouseAd();
    bool isBusy() const { return listRequest.running() || pictureRequest.running(); }

private:
    void onStart() override;
    void Processjson(const std::string& data);
    int CheckAnyAvailableAds() const;
    bool CheckAppInstall(const std::string& bundleId) const;
    void DownloadImages(int countId);
    void RequestDownloadImageService(const AdDateFromServer& obj);
    void pointAt(int entry);
    const AdDateFromServer& current() const { return adData[std::size_t(currentAd)]; }
    int following() const { return (currentAd + 1) % int(adData.size()); }

    RunningRoutine listRequest, pictureRequest;
};

}  // namespace bloom
