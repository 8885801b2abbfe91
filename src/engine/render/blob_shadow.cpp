/*
 * Lists shadows while they are enabled, and centres each under the object it follows.
 */
#include "engine/render/blob_shadow.h"

#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(BlobShadow)

void BlobShadow::onEnable() { Running<BlobShadow>::add(*this); }
void BlobShadow::onDisable() { Running<BlobShadow>::remove(*this); }

vec3 BlobShadow::centre() const {
    constexpr float aboveRugs = 0.028F;
    // Only x and z follow; the height stays this object's, so a jump does not lift the shadow.
    const vec3 over = (follow ? *follow : object()).position();
    return {over.x, object().position().y + aboveRugs, over.z};
}

}  // namespace engine
