/*
 * Renders subjects or a level off screen and tiles the pictures into one PNG. The constructor
 * completes the request, opens the window and starts the game on it. The public shoot() then loads
 * each subject in turn, lets game time run, stages it and takes a tile for each viewpoint and
 * frame. Time moves on through pass(), which also collects the faults that decide the result. The
 * subjects share one world and one Drawing service, so take() sets the interface flag and the
 * debug lines afresh for each picture.
 */
#include "view/studio.h"

#include <fmt/core.h>

#include <cmath>

#include "app/game.h"
#include "engine/base/errors.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"
#include "view/sheet.h"
#include "view/staging.h"

namespace view {

using namespace engine;

namespace {

constexpr float frameSeconds = 1.0F / 60;

bool isScene(const std::string& name) { return name.starts_with("scenes/") || name.find("/scenes/") != name.npos; }

// A name ending in a slash stands for the models below it: "trees/" gives each listed .glb name
// that starts with "trees/". Without a match it adds nothing, so the check for an empty list has
// to follow this call.
std::vector<std::string> withFoldersListed(const std::vector<std::string>& names) {
    std::vector<std::string> listed;
    for (const std::string& name : names) {
        if (!name.ends_with('/')) {
            listed.push_back(name);
            continue;
        }
        for (const std::string& model : namesBelow(Folders::besideProgram().assets + "/models", ".glb"))
            if (model.starts_with(name)) listed.push_back(model);
    }
    return listed;
}

// One thing is shown from all round, many things from one side each, and a place through its own cameras.
Request withDefaults(Request request) {
    request.subjects = withFoldersListed(request.subjects);
    if (request.subjects.empty() && !request.level) throw std::invalid_argument("nothing to look at: try --help");
    // The level is tested first because the list may be empty when there is one, and front() needs
    // an element. The first subject decides for the whole list.
    const bool place = request.level || isScene(request.subjects.front());
    const bool strip = request.strip > 0 || !request.clip.empty();
    const bool aimed = !request.eye.empty() || !request.cameras.empty() || request.top || request.interface;
    const bool many = request.subjects.size() > 1;
    // A place without a focus gets no angles here, which lets viewpointsOf() fall back to its
    // empty view.
    if (request.angles.empty() && !aimed && (!place || !request.focus.empty()))
        request.angles = strip ? std::vector{20.0F, 90.0F}
                               : (many || place ? std::vector{25.0F} : std::vector{0.0F, 35.0F, 90.0F, 200.0F});
    // An eye is three numbers, so six numbers and one camera make three views, and without a strip
    // the tiles become 800x450.
    const std::size_t views = request.eye.size() / 3 + request.cameras.size();
    if (request.size.empty()) {
        request.size = strip ? "240x360" : (many ? "320x320" : "420x520");
        if (place || aimed) request.size = strip ? "480x270" : (views > 1 ? "800x450" : "1280x720");
    }
    return request;
}

int trianglesIn(const Object& subject) {
    std::size_t indices = 0;
    for (const MeshRenderer* renderer : subject.allBelow<MeshRenderer>(true)) {
        keepSurfaces(*renderer->mesh());  // once drawn, only the renderer has the triangles
        for (const SharedSurface& surface : renderer->mesh()->surfaces) indices += surface->indices.size();
    }
    return int(indices / 3);
}

}  // namespace

Studio::Studio(Request request) : request_(withDefaults(std::move(request))) {
    Window::Options options{.offScreen = true, .smoothing = Window::Smoothing::on};
    if (std::sscanf(request_.size.c_str(), "%4dx%4d", &options.width, &options.height) != 2 || options.width < 1 ||
        options.height < 1)
        throw std::invalid_argument("--size: expected WxH");
    // The game gets a bare pointer to the window. The window is therefore made first, and as the
    // earlier member it is destroyed after the game.
    window_ = std::make_unique<Window>(options);
    game_ = std::make_unique<bloom::Game>(
        std::make_unique<Platform>(),
        bloom::Game::Setup{.screenSize = {options.width, options.height}, .window = window_.get()});
    world().service<Drawing>().everyFrame = false;
}

// Defined here because the header just declares Game, and unique_ptr needs the whole type to
// delete it.
Studio::~Studio() = default;

World& Studio::world() { return game_->world(); }

bool Studio::shoot() {
    if (request_.level) {
        game_->openLevel(*request_.level);
        shoot(world().top(), "level " + std::to_string(*request_.level));
    }
    for (const std::string& name : request_.subjects) {
        Object& subject = load(name);
        shoot(subject, name);
        // Hidden so that it does not stand in the next subject's pictures. For a scene load()
        // returns the world's top, which stays visible.
        if (&subject != &world().top()) subject.hide();
    }
    const bool strip = request_.strip > 0 || !request_.clip.empty();
    // Narrow strips get one row per viewpoint, with time running across. Otherwise as many tiles
    // as fit in 1930 pixels share a row: four at 420 wide, one at 1280.
    const int fitting = strip && window_->width() < 300 ? request_.frames : std::max(1, 1930 / window_->width());
    writePng(request_.output, contactSheet(tiles_, request_.columns > 0 ? request_.columns : fitting));
    fmt::print("wrote {}\n", request_.output);
    return faultless_;
}

Object& Studio::load(const std::string& name) {
    const Folders& folders = world().folders();
    const bool ownFile = name.ends_with(".yaml");
    if (ownFile || fileExists(folders.content + "/" + name + ".yaml")) {
        const Data description = ownFile ? Data::load(name) : world().contentFile(name);
        // Outside the scene folders, a description with a name, or without children, is one
        // object. One that has just children is added as roots, like a scene.
        if (!isScene(name) && (description.find("name") || !description.find("children")))
            return world().load(description, nullptr, true);
        if (isScene(name) && name != "scenes/persistent") world().addRoots(world().contentFile("scenes/persistent"));
        world().addRoots(description);
        if (Object* conductor = world().find("Conductor")) conductor->hide();  // or it would start a level
        return world().top();
    }
    const bool isTemplate = fileExists(folders.content + "/templates/" + name + ".yaml");
    // Text starting with a brace is taken as YAML itself. Any other name becomes "use: name" if a
    // template file exists for it, or else "model: name".
    const std::string yaml = name.starts_with('{') ? name : (isTemplate ? "use: " : "model: ") + name;
    return world().load(Data::parse(yaml, "command line"), nullptr, true);
}

void Studio::shoot(Object& subject, const std::string& name) {
    for (const std::string& yaml : request_.additions) world().load(Data::parse(yaml, "--add"));
    pass(frameSeconds);
    const float clipLength = stage(subject, request_);
    // At least one frame runs after staging, even if the request asks for no running time.
    pass(std::max(request_.run, frameSeconds));
    if (request_.tree) printTree(subject);

    // Worked out after staging and running, so the framing fits the pose reached by then. The same
    // viewpoints serve the whole strip.
    const std::vector<Viewpoint> viewpoints = viewpointsOf(subject, request_);
    const float span = request_.strip > 0 ? request_.strip : clipLength;
    // With neither a strip nor a clip length the span is 0 and a single frame is taken.
    const auto frames = std::size_t(span > 0 ? request_.frames : 1);
    const std::size_t first = tiles_.size();
    tiles_.resize(first + frames * viewpoints.size());
    std::string drawn;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        // The first tile shows the start and the last one the end, so 6 frames over 1 second are
        // 0.2 seconds apart. A single frame does not get here, which avoids dividing by zero.
        if (frame > 0) pass(span / float(frames - 1));
        for (std::size_t row = 0; row < viewpoints.size(); ++row) {
            // Tiles are stored row by row though taken column by column, so that all views show
            // the same moment. With 6 frames, row 1 and frame 2 land at first + 8.
            tiles_[first + row * frames + frame] = take(viewpoints[row]);
            if (frame == 0) drawn += fmt::format(" {}", world().service<Drawing>().trianglesDrawn());
        }
    }
    const vec3 size = glm::max(drawnBounds(subject).size(), 0.0F);
    fmt::print("{}: {} triangles, {:.2f} x {:.2f} x {:.2f} m; drawn:{}\n", name, trianglesIn(subject), size.x, size.y,
               size.z, drawn);
}

Bitmap Studio::take(const Viewpoint& viewpoint) {
    auto& drawing = world().service<Drawing>();
    drawing.withInterface = request_.interface || !viewpoint;
    drawing.debugLines.clear();
    if (request_.navigation)
        drawing.debugLines.push_back({world().system<Navigation>().mesh().outline(), Colour::hex(0x0a9a3c)});
    if (request_.colliders) {
        drawing.debugLines.push_back({world().system<Physics>().outline(false), Colour::hex(0x2050e0)});
        drawing.debugLines.push_back({world().system<Physics>().outline(true), Colour::hex(0xff7000)});
    }
    if (!viewpoint) return drawing.screenshot();

    Object& stand = world().create("StudioCamera");
    auto& camera = stand.add<Camera>();
    camera.depth = 1000;
    camera.background = Colour::hex(0xcfe6e2);
    // Set before the viewpoint runs, since viewpoints choose their own angle just when the request
    // has none.
    if (request_.fieldOfView > 0) camera.fieldOfView = request_.fieldOfView;
    viewpoint(camera);
    Bitmap shot = drawing.screenshot();
    stand.hide();
    stand.destroy();
    return shot;
}

void Studio::pass(float seconds) {
    // Rounds to whole frames, then stretches them to fill the time exactly: 0.04 seconds is 2.4
    // frames, so two steps of 0.02 run.
    const int frames = std::max(1, int(std::lround(seconds / frameSeconds)));
    for (int frame = 0; frame < frames; ++frame) game_->frame(seconds / float(frames));
    for (const Fault& fault : world().takeFaults()) {
        // The exchange clears the flag and lets the first fault through; later ones are taken from
        // the world but not printed.
        if (std::exchange(faultless_, false)) fmt::print(stderr, "{}\n", fault.message);
    }
}

}  // namespace view
