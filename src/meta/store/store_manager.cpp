#include "meta/store/store_manager.h"

#include "core/overlay/overlay.h"
#include "meta/economy/wallet.h"
#include "meta/store/appliers.h"
#include "meta/store/store_screen.h"

namespace bloom {

REGISTER_COMPONENT(StoreManager)

void StoreManager::pressProduct(StoreItem item) {
    Catalogue& catalogue = world().system<Catalogue>();
    if (catalogue.owned(item)) {
        offered_.reset();
        catalogue.select(item);
        screen->showProducts(item.category);
    } else {
        offered_ = item;
        screen->offer(item);
    }
    for (const auto& component : object().components())
        if (auto* applier = dynamic_cast<Applier*>(component.get()); applier && applier->serves(item.category))
            applier->change(item);
}

// The gems and the item change hands within one frame, and so are saved together.
void StoreManager::BuyThisProduct() {
    if (!offered_) return;
    const StoreItem item = *std::exchange(offered_, std::nullopt);
    Catalogue& catalogue = world().system<Catalogue>();
    const auto wallet = world().instance<CoinsManager>();
    const auto overlay = world().instance<PersistentCanvas>();
    const int cost = catalogue.product(item).cost;
    if (wallet->total() < cost) {
        overlay->ErrorSoundPlay();
        overlay->notEnoughCoins->show();
    } else {
        catalogue.own(item);
        catalogue.select(item);
        wallet->UniversalSubtractor(wallet->total(), cost, 20);
        wallet->SubtractGemsAnim(screen->buyNow);
        screen->celebration.invoke();
    }
    screen->showProducts(item.category);
}

}  // namespace bloom
