#include "bake/kit/recipe.h"
#include "bake/sound/sound_source.h"

namespace bake {

// The entry `click` of content/sounds/ui.yaml becomes the sound ui/click.
JOB_PER_FILE("sounds", ".yaml") {
    const engine::Data sources = job.data("sounds/" + job.subject() + ".yaml");
    for (const engine::Data& source : sources.map())
        job.write("sounds/" + job.subject() + "/" + source.key + ".ogg", sound::render(source));
}

}  // namespace bake
