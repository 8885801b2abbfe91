// Writes a picture of a model, a template, a scene or a level: see docs/drawing.md.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "view/studio.h"

// NOLINTNEXTLINE(bugprone-exception-escape): only a misspelt option name throws before the try, on the first run
int main(int argc, char** argv) {
    // Declared before the app because each option is bound by reference to its field and written
    // during the parse.
    view::Request request;
    CLI::App app("Writes a PNG of models, templates, a scene or a level. Paths are as in scene files.");
    // A vector option in CLI11 would otherwise go on taking the values that follow. With one value
    // per use, --show Door props/kettle shows Door and leaves props/kettle as the subject.
    auto repeated = [&](const char* name, view::Request::Texts& texts, const char* help) {
        app.add_option(name, texts, help)->allow_extra_args(false);
    };
    // The comma splits one value into several, and further uses add to the same list: --eye 1,2,3
    // --eye 4,5,6 leaves six numbers.
    auto numbers = [&](const char* name, std::vector<float>& values, const char* help) {
        app.add_option(name, values, help)->delimiter(',')->allow_extra_args(false);
    };
    app.add_option("subjects", request.subjects,
                   "props/kettle, props/ (all models below), a template, scenes/house, or any .yaml file");
    // Held as an optional, so level 0 can be told from no level at all.
    app.add_option("--level", request.level, "The real game at this level, in place of a subject");
    repeated("--add", request.additions, "One more object, as YAML: '{use: people/mother, at: /House/Kitchen/Sink}'");
    app.add_option("-o,--output", request.output, "The PNG to write");
    app.add_option("--size", request.size, "WxH of each view");
    app.add_option("--columns", request.columns, "Views in a row of the sheet");

    numbers("--angles", request.angles, "Degrees round the subject, 0 being its front: 0,90,180");
    app.add_option("--pitch", request.pitch, "Degrees above it");
    app.add_option("--zoom", request.zoom, "2 is twice as near");
    app.add_option("--focus", request.focus, "Circle this object in place of the whole subject");
    numbers("--eye", request.eye, "x,y,z to look from; repeat it, with --target, for more views");
    numbers("--target", request.target, "x,y,z to look at");
    repeated("--camera", request.cameras, "Look through this camera, or over the shoulder of someone at this spot");
    app.add_option("--fov", request.fieldOfView, "Vertical field of view");
    app.add_flag("--top", request.top, "A plan from just under the ceiling");
    app.add_flag("--ui", request.interface, "Draw the interface over chosen views too");

    // stage applies these kind by kind, whatever their order on the command line: an object both
    // shown and hidden ends up hidden.
    repeated("--show", request.show, "Show this object");
    repeated("--hide", request.hide, "Hide this object");
    repeated("--glow", request.glow, "Outline this object");
    repeated("--flag", request.flags, "[Path:]flag to raise on an animator");
    repeated("--play", request.states, "[Path:]state for an animator to play");
    // Without =weight the shape goes to 100.
    repeated("--shape", request.shapes, "[Path:]shape=weight, from 0 to 100");
    repeated("--call", request.calls, "A listener to call: Door.open, or '{Lamp.setActive: true}'");
    app.add_option("--run", request.run, "Seconds to let pass first");
    app.add_option("--clip", request.clip, "[Path:]clip to show as a strip of frames");
    app.add_option("--strip", request.strip, "Seconds to show as a strip of frames");
    // A number outside 2 to 64 is turned down while parsing; the default of 8 lies within.
    app.add_option("--frames", request.frames, "Frames in a strip")->check(CLI::Range(2, 64));

    app.add_flag("--colliders", request.colliders, "Draw colliders in blue and triggers in orange");
    app.add_flag("--nav", request.navigation, "Draw the navigation mesh in green");
    app.add_flag("--tree", request.tree, "Print every object with its place in the world");
    // On a bad option, and for --help too, this macro returns from main with CLI11's own exit
    // code, so no Studio is made.
    CLI11_PARSE(app, argc, argv);

    try {
        return view::Studio(request).shoot() ? 0 : 1;
    } catch (const std::exception& error) {
        // Errors go to stderr, apart from the tree that printTree writes to stdout.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
