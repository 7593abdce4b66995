#include "model/CBaseGraph.h"

namespace kv {

void CBaseGraph::Symmetrize()
{
    if (Count < 2)
        return;
    for (int i = 1; i < Count; ++i)
        for (int j = i + 1; j <= Count; ++j) {
            const std::uint8_t v = Matrix[i][j] | Matrix[j][i];
            Matrix[i][j] = v;
            Matrix[j][i] = v;
        }
}

void CBaseGraph::ClearCells()
{
    Items.fill(1);
    Items[0] = 0;
    for (auto& row : Matrix)
        row.fill(0);
    Count = 0;
}

} // namespace kv
