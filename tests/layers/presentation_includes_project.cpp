// Drawing code that reaches up into the project: the layer tests compile it alone, and it must
// fail wherever only presentation/ and the layers below it are visible.
#include "project/project_tasks.h"

static_assert(sizeof(kv::ProjectTasks) > 0);
