#pragma once

#include "bake/people/person.h"

namespace bake {

const Person& baby();

}  // namespace bake
