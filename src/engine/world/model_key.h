#pragma once

namespace engine {

class Object;
class Value;

// What `model: name` means in a scene file: the model's first node is `object`, and the others become objects below it.
// The renderer defines it. Nothing that it adds runs before the whole file has been read.
void buildModel(Object& object, const Value& name);

}  // namespace engine
