/*
 * Decides when a playtest is worth a picture, and files the pictures by level. watch() compares
 * what shows now with what it saw last frame, sets a time for each change, and hands at most one
 * due shot a frame to take(). All times are on the session's clock.
 */
#include "playtest/album.h"

#include <fmt/core.h>

#include <filesystem>

#include "engine/render/camera.h"
#include "playtest/looks.h"
#include "playtest/steering.h"

namespace bloom {

void Album::watch(int level) {
    World& world = session_.world();
    // A further change before the picture is due puts it off again; a change to nothing leaves it
    // due.
    const auto note = [&](const char* kind, const std::string& state, float settling) {
        if (std::exchange(seen_[kind], state) != state && !state.empty()) due_[kind] = session_.clock() + settling;
    };
    const auto camera = Camera::main(world);
    // The line of talk or narration that shows in a box that asks to be tapped on.
    std::string said;
    for (const Pressable& pressable : session_.pressables())
        if (const Look look = lookOf(session_, pressable.handler->object()); asksToGoOn(look))
            for (const std::string& words : look.words) said += words;
    note("instruction", shownInstruction(session_), 1.55F);
    note("camera", camera ? camera->object().path() : "", 0.8F);
    note("talk", said, 1.4F);
    const std::string aimed = shownLabel(session_);  // the name under the dot
    note("aim", aimed, 0.25F);
    // Holds the lost name for one frame only, so it fires once, 0.6 s after the aim leaves.
    note("after-aim", aimed.empty() && !seen_["last aim"].empty() ? seen_["last aim"] : "", 0.6F);
    seen_["last aim"] = seen_["aim"];

    if (due_.contains("talk") || due_.contains("instruction")) due_.erase("camera");  // one picture shows both

    std::string what = session_.clock() > lastTaken_ + 3 ? "meanwhile" : "";
    // Of several shots due together, the last by name gives its name to the one picture, and all
    // are struck off.
    std::erase_if(due_, [&](const auto& shot) {
        if (shot.second <= session_.clock()) what = shot.first;
        return shot.second <= session_.clock();
    });
    if (!what.empty() && session_.clock() > lastTaken_ + 0.3) take(level, what);
}

void Album::take(int level, const std::string& what) {
    const std::string folder = fmt::format("{}/level-{:03}", folder_, level);
    // level_ starts at -1, so the first picture also empties its folder.
    if (std::exchange(level_, level) != level) {
        taken_ = 0;
        std::filesystem::create_directories(folder);
        for (const std::string& old : namesBelow(folder, ".png"))
            std::filesystem::remove(fmt::format("{}/{}.png", folder, old));
    }
    lastTaken_ = session_.clock();
    session_.savePicture(fmt::format("{}/{:03}-{}.png", folder, taken_++, what));
}

void Album::takeBusiest(int level) {
    std::filesystem::create_directories(folder_);
    session_.savePicture(fmt::format("{}/level-{:03}-busiest.png", folder_, level));
}

}  // namespace bloom
