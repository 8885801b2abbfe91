#pragma once

#include "playtest/session.h"

namespace engine {
class Camera;
}

namespace bloom {

// Takes a picture of every instruction, line of talk and change of camera, and one now and then in between.
class Album {
public:
    Album(Session& session, std::string folder) : session_(session), folder_(std::move(folder)) {}

    void watch(int level);  // after every frame
    void take(int level, const std::string& what);
    void takeBusiest(int level);  // beside the level's folder, replacing the last

private:
    Session& session_;
    std::string folder_;
    int taken_ = 0, level_ = -1;
    double lastTaken_ = 0;
    std::map<std::string, std::string> seen_;
    std::map<std::string, double> due_;
};

}  // namespace bloom
