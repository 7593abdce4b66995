#include "model/CSet.h"

namespace kv {

void CSet::Reset()
{
    Count = 0;
    Items.fill(1);
    Items[0] = 0;
}

} // namespace kv
