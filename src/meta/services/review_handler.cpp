/*
 * Runs the store's rating flow as a routine over several frames: it asks for a ticket, waits until
 * the store has stopped working, launches and waits again.
 */
#include "meta/services/review_handler.h"

#include "engine/base/log.h"
#include "engine/platform/review.h"

namespace bloom {

REGISTER_COMPONENT(AndroidReviewHandler)

void AndroidReviewHandler::Review() {
    log::info("in corrountine");
    start(ReviewRequest());
}

Routine AndroidReviewHandler::ReviewRequest() {
    using Step = StoreReview::Step;
    // Logged for every request, before anything has failed.
    log::info("error 1");
    StoreReview& store = world().service<StoreReview>();
    _reviewManager = &store;
    store.requestTicket();
    while (store.lastStep() == Step::working) co_await nextFrame();
    // Launching needs the ticket, so a failed request ends here.
    if (store.lastStep() == Step::failed) {
        log::info("error");
        co_return;
    }
    _playReviewInfo = true;
    store.launch();
    while (store.lastStep() == Step::working) co_await nextFrame();
    _playReviewInfo = false;
    if (store.lastStep() == Step::failed) log::info("error");
}

}  // namespace bloom
