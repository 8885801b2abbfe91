#pragma once

namespace engine {

// The store's flow for rating the game from inside it: ask for a ticket, then launch it. Each step takes a while.
class StoreReview {
public:
    enum class Step { working, succeeded, failed };

    virtual ~StoreReview() = default;
    virtual void requestTicket() = 0;
    virtual void launch() = 0;
    virtual Step lastStep() const = 0;
};

// A desktop has no store, so the flow completes without a card.
class ReviewWithoutCard : public StoreReview {
public:
    bool reachable = true;
    int launches = 0;

    void requestTicket() override {}
    void launch() override { ++launches; }
    Step lastStep() const override { return reachable ? Step::succeeded : Step::failed; }
};

}  // namespace engine
