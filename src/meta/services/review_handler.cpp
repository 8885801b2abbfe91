#include "meta/services/review_handler.h"

#include "engine/base/log.h"
#include "engine/platform/review.h"

namespace bloom {

REGISTER_COMPONENT(AndroidReviewHandler)

Routine AndroidReviewHandler::ReviewRequest() {
    using Step = StoreReview::Step;
    StoreReview& store = world().service<StoreReview>();
    store.requestTicket();
    while (store.lastStep() == Step::working) co_await nextFrame();
    if (store.lastStep() == Step::succeeded) store.launch();
    while (store.lastStep() == Step::working) co_await nextFrame();
    if (store.lastStep() == Step::failed) log::info("The store's review flow reported an error");
}

}  // namespace bloom
