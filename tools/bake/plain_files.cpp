// What needs no modelling: drawings and the font.
#include "bake/kit/recipe.h"
#include "engine/assets/bitmap.h"

JOB_PER_FILE("pictures", ".svg") {
    job.save(job.subject(), engine::drawSvg(job.text("pictures/" + job.subject() + ".svg")));
}

JOB("fonts") { job.write("fonts/text.ttf", job.text("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf")); }
