#pragma once

#include "engine/ui/image.h"
#include "meta/services/promotion_list.h"

namespace bloom {

using namespace engine;

// Shows the maker's other apps in turn, one picture at a time. It lives under /Services, and does nothing unless the
// setting `promotion_host` is filled in.
class HouseAdServerData : public Component {
public:
    Ref<Image> AdImage;
    Ref<Object> panel;
    bool Disabel_Inhouse_Ads = false;
    SCENE_FIELDS(AdImage, panel, Disabel_Inhouse_Ads)
    SCENE_OPERATIONS(ClickADBtn, DisableAd)

    bool ShowHouseAd();  // false if no picture is ready; one is then prepared for next time
    void ClickADBtn();
    void DisableAd();
    bool isLoaded() const { return bool(prepared); }
    bool isBusy() const { return listRequest.running() || pictureRequest.running(); }

private:
    void onStart() override;
    Routine fetchList(std::string host);
    void LoadHouseAd();
    Routine preparePicture(std::string address);
    void pointAt(int entry);
    const AdDateFromServer& current() const { return adData[std::size_t(currentAd)]; }
    int following() const { return (currentAd + 1) % int(adData.size()); }

    std::vector<AdDateFromServer> adData;
    int currentAd = 0;
    Picture prepared;
    std::string shownId;
    RunningRoutine listRequest, pictureRequest;
};

}  // namespace bloom
