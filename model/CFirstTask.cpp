#include "model/CFirstTask.h"

#include <array>

namespace kv {

void CFirstTask::Reset()
{
    Number = "1.9";
    Definition = "Create minimal skeleton tree of graph using the algorithm of Primus";
    Graph.Clear();
    Tree.Clear();
    OutputView = 0;
}

void CFirstTask::Solve()
{
    Tree.Clear();
    const int n = Graph.Count;
    std::array<bool, kMaxVertices + 1> inTree{};
    inTree[1] = true;
    for (int pass = 1; pass < n; ++pass) {
        int a = 0;
        int b = 0;
        for (int i = 1; i < n; ++i)
            for (int j = i + 1; j <= n; ++j) {
                const std::uint8_t w = Graph.Matrix[i][j];
                if (w == 0 || inTree[i] == inTree[j])
                    continue;
                if (a == 0 || w < Graph.Matrix[a][b]) {
                    a = i;
                    b = j;
                }
            }
        if (a == 0)
            continue;
        inTree[a] = true;
        inTree[b] = true;
        Tree.Matrix[a][b] = Graph.Matrix[a][b];
        Tree.Matrix[b][a] = Graph.Matrix[b][a];
    }
    OutputView = 1;
    Tree.Count = Graph.Count;
    Tree.UpdateTotals();
}

void CFirstTask::Run()
{
    Solve();
    NotifyChanged();
}

}  // namespace kv
