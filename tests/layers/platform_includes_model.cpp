// Platform code that reaches up into the model: the layer tests compile it alone, and it must
// fail wherever only platform/ is visible.
#include "model/CSet.h"

static_assert(kv::kMaxVertices == 100);
