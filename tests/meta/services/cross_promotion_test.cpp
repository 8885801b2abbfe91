/*
 * Runs a small web server on the local machine that hands out a list of promoted apps and their
 * pictures, then checks which advert the game shows and what it stores. A test sets the list,
 * starts the services afresh, waits until the promotion is no longer busy and asks for an advert.
 * Good entries take turns and share a cached picture, while broken or hostile ones must end in no
 * panel and leave no files.
 */
#include "meta/services/cross_promotion.h"

#include <fmt/core.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "engine/assets/bitmap.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "support/bare_world.h"
#include "support/temporary_folder.h"

using namespace bloom;

namespace {

struct Promotion : BareWorld {
    TemporaryFolder folder;
    httplib::Server server;
    std::thread serving;
    std::string host, list;
    // Atomic because the server's threads count here while the test's own thread reads. Redirects
    // and the list are not counted.
    std::atomic<int> downloads = 0;
    RecordingDevice& device = static_cast<RecordingDevice&>(*platform.device);
    Preferences& saved = *platform.preferences;

    Promotion() {
        // The inner handler keeps its own copy of the bytes, since it is called long after this
        // lambda's argument is gone.
        const auto serve = [this](const char* path, const std::string& bytes) {
            server.Get(path, [this, bytes](const auto&, auto& response) {
                ++downloads;
                response.set_content(bytes, "image/png");
            });
        };
        serve("/good.png", png(8));
        serve("/wide.png", png(3000));
        // A sound picture followed by 5 x 1,048,576 = 5,242,880 spaces, so its size alone sets it
        // apart from good.png.
        serve("/heavy.png", png(8) + std::string(5 << 20, ' '));
        serve("/text.png", "<html>");
        server.Get("/local.png",
                   [this](const auto&, auto& response) { response.set_redirect("file://" + folder / "8"); });
        // Redirects to itself without end, so the client has to give up by its own limit.
        server.Get("/round.png", [](const auto&, auto& response) { response.set_redirect("/round.png"); });
        server.Get("/Quenmoor/tolvarAndroidCrossPromotion.json",
                   [this](const auto&, auto& response) { response.set_content(list, "application/json"); });
        server.set_keep_alive_max_count(1);
        // Binding comes first because the port is not known until then, and both the setting and
        // the picture addresses need it. The constructor then waits until the server runs, so no
        // test asks too early.
        host = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        serving = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
        platform.settings->set("promotion_host", host);
        // This folder is not created here, which lets the last test take its absence as proof that
        // nothing was stored.
        platform.dataFolder.path = folder / "data";
    }
    ~Promotion() override {
        // Stopping makes the listening call return, so the join can finish. A thread destroyed
        // while still joinable would end the program.
        server.stop();
        serving.join();
    }

    std::string png(int width) const {
        writePng(folder / std::to_string(width), Bitmap(width, 8, {255, 0, 0, 255}));
        return *readFile(folder / std::to_string(width));
    }
    // A picture that begins with a slash is put on the local server; anything else, such as a file
    // address, goes in unchanged. Value 0 marks the app as not enabled.
    std::string entry(const std::string& id, const std::string& picture = "/good.png", int value = 1) const {
        return fmt::format(R"({{"id":"{}","name":"n","image_url":"{}","value":"{}","desc":"d"}})", id,
                           picture[0] == '/' ? host + picture : picture, value);
    }
    HouseAdServerData& promotion() { return world.instance<HouseAdServerData>(); }
    // The earlier services are destroyed and given a moment to go before new ones start, so one
    // test can try many lists in turn.
    void launchWith(const std::string& json) {
        list = json;
        if (Object* earlier = world.find("Services")) earlier->destroy();
        run(0.01F);
        launchServices();
    }
    bool show() {
        while (promotion().isBusy()) run(0.01F);
        return promotion().ShowHouseAd();
    }
};

TEST_F(Promotion, GoesRoundTheAppsThatAreEnabledAndNotInstalled) {
    saved.setInt("houseAdCounter", 3);
    device.installedApps = {"org.b"};
    launchWith(
        fmt::format("[{},{},{},{}]", entry("org.a"), entry("org.b"), entry("org.c"), entry("org.d", "/good.png", 0)));
    ASSERT_TRUE(show());
    tap("Promotion/Close");
    ASSERT_TRUE(show());
    tap("Promotion/Poster");
    EXPECT_EQ(device.openedLinks, std::vector<std::string>{"market://details?id=org.c"});
    ASSERT_TRUE(show());
    // The three shows were org.a, org.c, org.a. Counting places from 0, the stored 3 points at
    // org.d, which is disabled, so it goes round to org.a; then org.b is installed and gives way
    // to org.c.
    EXPECT_EQ(saved.getInt("org.a"), 2);
    EXPECT_EQ(saved.getInt("org.c"), 1);
    EXPECT_EQ(saved.getInt("houseAdCounter"), 1);
    // Both apps name the same picture, so it is fetched once.
    EXPECT_EQ(downloads, 1);
}

TEST_F(Promotion, ADamagedCachedPictureIsFetchedAgain) {
    const std::string cached = folder / "data/promotions/good.png";
    // In a PNG the signature and header chunk take 8 + 25 = 33 bytes. Cut at 40, the file still
    // tells its dimensions but has lost its pixels.
    writeFile(cached, png(8).substr(0, 40));
    // The bare 7 is no entry and must not spoil the ones around it.
    launchWith("[" + entry("org.a") + ", 7, " + entry("org.b") + "]");
    EXPECT_TRUE(show());
    EXPECT_TRUE(decodeBitmap(*readFile(cached), 8));
}

TEST_F(Promotion, WhateverTheServerSendsTheWorstResultIsNoPanel) {
    // Show counts are saved under the app's id, so an entry calling itself totalGems could
    // otherwise change the player's gems.
    saved.setInt("totalGems", 40);
    std::vector<std::string> lists{"",
                                   "{}",
                                   "[[",
                                   "[null]",
                                   R"([{"id":"org.a"}])",
                                   std::string(100'000, '[') + std::string(100'000, ']'),
                                   "[" + entry("org.a") + std::string(300'000, ' ') + "]"};
    for (const char* id : {"totalGems", "", "org.", ".org", "org..a", "org.a&b=c"})
        lists.push_back("[" + entry(id) + "]");
    for (const std::string& picture :
         std::vector<std::string>{"/wide.png", "/heavy.png", "/text.png", "/missing.png", "/local.png", "/round.png",
                                  "/..", "/..%2Fpreferences.db", "file://" + folder / "8"})
        lists.push_back("[" + entry("org.a", picture) + "]");
    for (const std::string& json : lists) {
        launchWith(json);
        // Some lists run to hundreds of thousands of characters, so the failure message quotes
        // just the beginning.
        EXPECT_FALSE(show()) << json.substr(0, 120);
    }
    EXPECT_EQ(saved.getInt("totalGems"), 40);
    EXPECT_FALSE(std::filesystem::exists(folder / "data"));
}

}  // namespace
