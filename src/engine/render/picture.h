#pragma once

#include <memory>
#include <string>

#include "engine/base/math.h"

namespace engine {

struct Bitmap;
class Value;
class World;

// A shared handle to pixels, or an empty one. It needs no graphics context: a file is decoded when first drawn.
// Scene files write a picture as its name, such as `icons/gem`.
class Picture {
public:
    Picture() = default;
    explicit Picture(Bitmap bitmap);
    static Picture fromFile(std::string name, std::string file);
    static Picture forCamera(int width, int height);  // blank until a camera draws into it

    explicit operator bool() const { return content_ != nullptr; }
    bool operator==(const Picture&) const = default;

    const std::string& name() const;  // empty unless it came from a file
    int width() const;
    int height() const;
    vec2 size() const { return {width(), height()}; }

    Bitmap pixels() const;
    Bitmap& edit();  // for every holder of this picture; the change shows when it is next drawn
    long holders() const { return content_.use_count(); }

private:
    friend class Textures;
    struct Content;
    std::shared_ptr<Content> content_;
};

// The baked picture of that name, shared by all who ask. Throws ContentError if there is none.
Picture pictureNamed(World& world, const std::string& name);
void readField(const Value& value, Picture& picture);
// Drops the pictures and models that were read from files and that nothing holds any more; they are read again when
// next asked for. Returns how many went.
int releaseUnusedAssets(World& world);

}  // namespace engine
