// All that a model recipe usually needs.
#pragma once

#include "bake/kit/model.h"
#include "bake/kit/recipe.h"
#include "bake/kit/sculpt.h"
#include "bake/kit/shapes.h"
