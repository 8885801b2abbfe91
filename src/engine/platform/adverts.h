#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdvertKind { interstitial, rewardedVideo, rewardedInterstitial };

struct AdvertEvent {
    enum class What { loaded, failedToLoad, failedToShow, rewarded, closed };
    AdvertKind kind;
    What what;
};

// What the game draws for a provider that has no screen of its own.
struct AdvertCard {
    AdvertKind kind;
    float seconds, secondsLeft;
};

// Full-screen advertisements. Each load is good for one showing.
class Adverts {
public:
    static constexpr const char* testUnit = "test";  // for a provider's own test advertisements

    virtual ~Adverts() = default;
    virtual void load(AdvertKind kind, const std::string& unitId) = 0;
    virtual void release(AdvertKind kind) = 0;
    virtual bool isLoaded(AdvertKind kind) const = 0;
    virtual void show(AdvertKind kind) = 0;
    virtual void update(float realSeconds) = 0;
    virtual std::vector<AdvertEvent> takeEvents() = 0;  // those since the last call, oldest first

    virtual std::optional<AdvertCard> card() const { return std::nullopt; }
    virtual void closeCard() {}
};

// Stands in for a network with a card and a short countdown. A video pays if it is closed after the countdown.
class LocalAdverts : public Adverts {
public:
    std::array<bool, 3> inStock{true, true, true};  // by kind; loading one that is not fails

    void load(AdvertKind kind, const std::string& unitId) override;
    void release(AdvertKind kind) override;
    bool isLoaded(AdvertKind kind) const override;
    void show(AdvertKind kind) override;
    void update(float realSeconds) override;
    std::vector<AdvertEvent> takeEvents() override;
    std::optional<AdvertCard> card() const override { return showing; }
    void closeCard() override;

private:
    enum class State { empty, loading, loaded };
    std::array<State, 3> states{};
    std::optional<AdvertCard> showing;
    std::vector<AdvertEvent> events;
};

}  // namespace engine
