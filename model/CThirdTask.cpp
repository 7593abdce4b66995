#include "model/CThirdTask.h"

#include <algorithm>
#include <array>

namespace kv {

namespace {

// The transport network: node 0 is the source, 1..n the vertices, n + 1 the sink.
using NodeTable = ThirdTaskObserver::NodeTable;
using NodeRow = ThirdTaskObserver::NodeRow;

} // namespace

void CThirdTask::Reset()
{
    Number = "3.4";
    Definition = "Find biggest paircombination of graph using the algorithm of Ford&Falcerson";
    Graph.Clear();
    Matching.Clear();
    OutputView = 0;
}

void CThirdTask::Solve()
{
    Matching.Clear();
    const int n = Graph.VertexCount();
    const int first = Graph.FirstPartCount();
    const int sink = n + 1;
    ThirdTaskObserver* const observer = Observer;

    NodeTable arc {};
    NodeTable blocked {};
    NodeRow label {};
    NodeRow path {};
    NodeRow matched {};

    for (int i = 1; i <= n; ++i)
        for (int j = i + 1; j <= n; ++j) {
            arc[i][j] = Graph.Matrix[i][j];
            arc[j][i] = Graph.Matrix[j][i];
        }
    for (int i = 1; i <= first; ++i)
        arc[0][i] = arc[i][0] = 1;
    for (int j = first + 1; j <= n; ++j)
        arc[j][sink] = arc[sink][j] = 1;

    // A greedy first matching: each first-part vertex takes its lowest free neighbour.
    for (int i = 1; i <= first; ++i)
        for (int j = first + 1; j <= n; ++j)
            if (matched[i] == 0 && matched[j] == 0 && Graph.Matrix[i][j] != 0) {
                matched[i] = static_cast<std::uint8_t>(j);
                matched[j] = static_cast<std::uint8_t>(i);
            }
    if (observer)
        observer->Greedy(matched);

    // A forward arc carries flow when blocked, its reverse when open.
    auto setFlow = [&blocked](int from, int to, bool carries) {
        blocked[from][to] = carries ? 1 : 0;
        blocked[to][from] = carries ? 0 : 1;
    };
    for (int i = 1; i <= first; ++i)
        for (int j = first + 1; j <= n; ++j)
            if (Graph.Matrix[i][j] != 0)
                setFlow(i, j, matched[i] == j);
    for (int i = 1; i <= first; ++i)
        setFlow(0, i, matched[i] != 0);
    for (int j = first + 1; j <= n; ++j)
        setFlow(j, sink, matched[j] != 0);

    for (;;) {
        label.fill(0);
        for (int i = 1; i <= sink; ++i)
            if (arc[0][i] != 0 && blocked[0][i] == 0) {
                label[i] = 1;
                if (observer)
                    observer->Label(i, 1, 0);
            }

        // Labels grow level by level, so the path found is a shortest one.
        int reached = 0;
        for (int level = 1; level <= n && reached == 0; ++level) {
            bool grew = false;
            for (int p = 1; p <= n && reached == 0; ++p) {
                if (label[p] != level)
                    continue;
                for (int q = 1; q <= sink; ++q)
                    if (arc[p][q] != 0 && blocked[p][q] == 0 && label[q] == 0) {
                        label[q] = static_cast<std::uint8_t>(level + 1);
                        grew = true;
                        if (observer)
                            observer->Label(q, level + 1, p);
                        if (q == sink) {
                            reached = level;
                            break;
                        }
                    }
            }
            if (!grew)
                break;
        }
        if (observer)
            observer->Labelled(label, reached);
        if (reached == 0)
            break;

        // Walk back from the sink, taking the lowest usable node of each level.
        path[reached + 1] = static_cast<std::uint8_t>(sink);
        for (int k = reached; k >= 1; --k) {
            const int next = path[k + 1];
            for (int q = 1; q <= n; ++q)
                if (label[q] == k && arc[q][next] != 0 && blocked[q][next] == 0) {
                    path[k] = static_cast<std::uint8_t>(q);
                    break;
                }
        }
        path[0] = 0;
        for (int k = 1; k <= reached + 1; ++k) {
            blocked[path[k - 1]][path[k]] ^= 1;
            blocked[path[k]][path[k - 1]] ^= 1;
        }
        if (observer)
            observer->Augmented(path, reached, blocked);
    }

    for (int i = 1; i <= first; ++i)
        for (int j = first + 1; j <= n; ++j) {
            Matching.Matrix[i][j] = blocked[i][j] == 1 ? Graph.Matrix[i][j] : 0;
            Matching.Matrix[j][i] = blocked[j][i] == 0 ? Graph.Matrix[i][j] : 0;
        }
    OutputView = 1;
    Matching.Count = Graph.Count;
    Matching.FirstPart = Graph.FirstPart;
    Matching.SecondPart = Graph.SecondPart;
    Matching.UpdateTotals();
}

void CThirdTask::Run()
{
    Solve();
    NotifyChanged();
}

} // namespace kv
