#include "levels/kit/calling_husband.h"

namespace bloom {

// After a rough morning she rings David at work, and he sends her to bed.
class Level_CallingHusband : public CallingHusband {};
REGISTER_COMPONENT(Level_CallingHusband)

}  // namespace bloom
