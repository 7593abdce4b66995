#include "model/CSecondTask.h"

#include "model/vertex_mask.h"
#include "platform/large_buffer.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace kv {

namespace {

// The ordered search for maximal independent sets. It decides the vertices in ascending order,
// "not chosen" before "chosen", so the sets come out in ascending subset code. A branch is entered
// only with a witness, a completion of it that the acceptance test accepts, so no branch entered
// is a dead end; the branch that agrees with the parent's witness reuses it.
// Observed says whether an observer is told each step; the search without one is compiled apart,
// so that it pays nothing for the reports.
template <bool Observed> class SupportSearch {
public:
    SupportSearch(const CStandartGraph& graph, int n, CSecondTask& task)
        : n_(n)
        , task_(task)
        , observer_(task.Observer)
    {
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j) {
                if (i == j || graph.Matrix[i][j] == 0)
                    continue;
                // Any stored cell forbids choosing both ends; domination reads the unchosen
                // vertex's own row, as the acceptance test does.
                conflicts_[i] |= VertexBit(j);
                conflicts_[j] |= VertexBit(i);
                dominators_[i] |= VertexBit(j);
                dominatedBy_[j] |= VertexBit(i);
            }
        // A looped vertex is neither open nor needy: its loop is an edge only it covers, so it is
        // in every support and never chosen, and it needs no chosen neighbour.
        for (int v = 1; v <= n; ++v)
            if (graph.Matrix[v][v] == 0)
                root_.open |= VertexBit(v);
        symmetric_ = conflicts_ == dominators_;
        // Without an observer nobody hears of the decisions, so those that every set shares are
        // made once here rather than again below each branching vertex; the search then costs the
        // same whatever the numbering puts after the last vertex that branches.
        if constexpr (!Observed)
            DecideForced(root_);
    }

    void Run()
    {
        VertexMask witness = 0;
        if (Complete(root_, witness))
            Descend(root_, witness);
    }

private:
    struct Branch {
        VertexMask chosen = 0;
        // Undecided vertices that can still be chosen.
        VertexMask open = 0;
        // Vertices with a chosen neighbour.
        VertexMask dominated = 0;
        // Vertices that will not be chosen and have no chosen neighbour yet.
        VertexMask needy = 0;
    };

    Branch Choose(Branch b, int v) const
    {
        b.chosen |= VertexBit(v);
        b.dominated |= dominatedBy_[v];
        const VertexMask shut = b.open & conflicts_[v];
        b.open &= ~(conflicts_[v] | VertexBit(v));
        b.needy = (b.needy | shut) & ~b.dominated;
        return b;
    }

    static Branch Exclude(Branch b, int v)
    {
        b.open &= ~VertexBit(v);
        b.needy |= VertexBit(v) & ~b.dominated;
        return b;
    }

    // Chooses every vertex that each maximal independent set below `b` holds, until none is left:
    // an open vertex that nobody else can dominate (an open vertex has no chosen neighbour, so it
    // must be chosen itself), and the one possible dominator of a needy vertex. A needy vertex
    // that nobody can dominate is left for Complete to refuse.
    void DecideForced(Branch& b) const
    {
        for (bool changed = true; changed;) {
            changed = false;
            for (VertexMask rest = b.open; rest != 0; rest &= rest - 1) {
                const int v = LowestVertex(rest);
                if (HasVertex(b.open, v) && (dominators_[v] & b.open) == 0) {
                    b = Choose(b, v);
                    changed = true;
                }
            }
            for (VertexMask rest = b.needy; rest != 0; rest &= rest - 1) {
                // A choice made earlier in this pass may have dominated it already.
                const int u = LowestVertex(rest);
                const VertexMask candidates = dominators_[u] & b.open;
                if (HasVertex(b.needy, u) && candidates != 0 && (candidates & (candidates - 1)) == 0) {
                    b = Choose(b, LowestVertex(candidates));
                    changed = true;
                }
            }
        }
    }

    // The exact witness test: finds a set of open vertices that completes `b` into a maximal
    // independent set, and stores the whole set in `witness`. Which completion it finds does not
    // matter: the search asks only whether one exists, and goes on from the one found.
    bool Complete(Branch b, VertexMask& witness) const
    {
        for (;;) {
            if (symmetric_ && b.needy == 0) {
                // On a symmetric matrix, with nothing needy, choosing the lowest open vertex always
                // succeeds (every vertex it shuts out is its neighbour, so dominated), and so does
                // the rest of that greedy completion; only the chosen and the open vertices change.
                VertexMask chosen = b.chosen;
                for (VertexMask open = b.open; open != 0;) {
                    const int v = LowestVertex(open);
                    chosen |= VertexBit(v);
                    open &= ~(conflicts_[v] | VertexBit(v));
                }
                witness = chosen;
                return true;
            }
            if (b.needy == 0)
                break;
            // A needy vertex nobody can dominate any more ends the branch; one with a single
            // possible dominator forces it, and every such choice is made in the same pass (any
            // completion holds them all). Only when none is forced does the branch split, on the
            // needy vertex with the fewest possible dominators.
            bool forced = false;
            for (VertexMask rest = b.needy; rest != 0; rest &= rest - 1) {
                const int u = LowestVertex(rest);
                // A choice made earlier in this pass may have dominated it already.
                if (!HasVertex(b.needy, u))
                    continue;
                const VertexMask candidates = dominators_[u] & b.open;
                if (candidates == 0)
                    return false;
                if ((candidates & (candidates - 1)) == 0) {
                    b = Choose(b, LowestVertex(candidates));
                    forced = true;
                }
            }
            if (forced)
                continue;
            int best = 0;
            int bestTotal = kMaxVertices + 1;
            for (VertexMask rest = b.needy; rest != 0; rest &= rest - 1) {
                const int u = LowestVertex(rest);
                const int total = VertexTotal(dominators_[u] & b.open);
                if (total < bestTotal) {
                    best = u;
                    bestTotal = total;
                }
            }
            // Either the first candidate is chosen, or it stays unchosen and a later one is tried.
            Branch rest = b;
            for (VertexMask candidates = dominators_[best] & b.open; candidates != 0; candidates &= candidates - 1) {
                const int j = LowestVertex(candidates);
                if (Complete(Choose(rest, j), witness))
                    return true;
                rest = Exclude(rest, j);
            }
            return false;
        }
        if (b.open == 0) {
            witness = b.chosen;
            return true;
        }
        // Nothing is needy on a matrix that is not symmetric: choosing may strand a vertex.
        const int a = LowestVertex(b.open);
        return Complete(Choose(b, a), witness) || Complete(Exclude(b, a), witness);
    }

    // Lists every set below `b` in order. The branch agreeing with the witness goes on in the loop;
    // the other is entered, by recursion or by the loop, only when it has a witness of its own.
    void Descend(Branch b, VertexMask witness)
    {
        for (;;) {
            if (stopped_)
                return;
            if (b.open == 0) {
                Emit(b.chosen);
                return;
            }
            const int k = LowestVertex(b.open);
            const Branch without = Exclude(b, k);
            const Branch with = Choose(b, k);
            VertexMask other = 0;
            if (HasVertex(witness, k)) {
                // Most refusals are k itself left with nobody to dominate it; that needs no search.
                const bool stranded = !HasVertex(b.dominated, k) && (dominators_[k] & without.open) == 0;
                const bool canLeave = !stranded && Complete(without, other);
                if (canLeave) {
                    if (!Tell([&] { return observer_->LeftOut(k); }))
                        return;
                    Descend(without, other);
                    if (stopped_ || !Tell([&] { return observer_->Back(k, true); }))
                        return;
                }
                if (!Tell([&] { return observer_->Taken(k, !canLeave); }))
                    return;
                b = with;
            } else {
                if (!Tell([&] { return observer_->LeftOut(k); }))
                    return;
                Descend(without, witness);
                if (stopped_)
                    return;
                const bool canTake = Complete(with, other);
                if (!Tell([&] { return observer_->Back(k, canTake); }) || !canTake)
                    return;
                if (!Tell([&] { return observer_->Taken(k, false); }))
                    return;
                b = with;
                witness = other;
            }
        }
    }

    // Passes one report to the observer, if there is one; false when the search is to end.
    template <typename Report> bool Tell(Report report)
    {
        if constexpr (Observed) {
            if (!report())
                stopped_ = true;
        }
        return !stopped_;
    }

    void Emit(VertexMask chosen)
    {
        if (task_.SupportCount == CSecondTask::MaxSupports) {
            task_.Capped = true;
            stopped_ = true;
            return;
        }
        CSet support;
        support.Reset();
        support.Count = static_cast<std::uint8_t>(n_);
        // A word at a time: a support is written for each of up to 65535 sets.
        const std::uint64_t words[2] = { static_cast<std::uint64_t>(chosen), static_cast<std::uint64_t>(chosen >> 64) };
        for (std::size_t w = 0; w < 2; ++w)
            for (std::uint64_t rest = words[w]; rest != 0; rest &= rest - 1)
                support.Items[64 * w + static_cast<std::size_t>(std::countr_zero(rest))] = 0;
        task_.Supports.push_back(support);
        ++task_.SupportCount;
        Tell([&] { return observer_->Found(task_.Supports.back(), task_.SupportCount); });
    }

    int n_;
    CSecondTask& task_;
    SecondTaskObserver* observer_;
    std::array<VertexMask, kMaxVertices + 1> conflicts_ {};
    // dominators_[u]: the vertices whose choice gives u a chosen neighbour.
    std::array<VertexMask, kMaxVertices + 1> dominators_ {};
    // dominatedBy_[j]: the vertices that choosing j gives a chosen neighbour.
    std::array<VertexMask, kMaxVertices + 1> dominatedBy_ {};
    Branch root_;
    bool symmetric_ = false;
    bool stopped_ = false;
};

} // namespace

void CSecondTask::Reset()
{
    Number = "2.1";
    Definition = "Find all minimal supports of graph";
    Graph.Clear();
    Supports.clear();
    SupportCount = 0;
    Current = 0;
    Capped = false;
}

bool CSecondTask::IsMaximalIndependent(const ChosenFlags& chosen) const
{
    const int n = Graph.VertexCount();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (chosen[i] != 0 && chosen[j] != 0 && Graph.Matrix[i][j] != 0)
                return false;
    for (int i = 1; i <= n; ++i) {
        // An unchosen looped vertex is in the support for its own loop, so it needs no neighbour.
        if (chosen[i] != 0 || Graph.Matrix[i][i] != 0)
            continue;
        bool found = false;
        for (int j = 1; j <= n && !found; ++j)
            found = chosen[j] != 0 && Graph.Matrix[i][j] != 0;
        if (!found)
            return false;
    }
    return true;
}

namespace {

// How many maximal independent sets a symmetric matrix on n vertices can have at most (3^(n/3),
// with a 4 or a 2 for the vertices left over), up to the cap: room for the list reserved at once,
// so that it never moves while it grows. Only a hint: other matrices may need more.
std::size_t SupportRoom(int n)
{
    std::size_t room = n % 3 == 1 && n > 1 ? 4 : n % 3 == 2 ? 2 : 1;
    for (int left = n - (n % 3 == 1 && n > 1 ? 4 : n % 3); left >= 3 && room < CSecondTask::MaxSupports; left -= 3)
        room *= 3;
    return std::min<std::size_t>(room, CSecondTask::MaxSupports);
}

} // namespace

void CSecondTask::Solve()
{
    Supports.clear();
    SupportCount = 0;
    Current = 0;
    Capped = false;
    // With no vertex there is no non-empty subset to try, so the list stays empty.
    const int n = Graph.VertexCount();
    if (n > 0) {
        Supports.reserve(SupportRoom(n));
        AdviseLargeBuffer(Supports.data(), Supports.capacity() * sizeof(CSet));
        if (Observer != nullptr)
            SupportSearch<true>(Graph, n, *this).Run();
        else
            SupportSearch<false>(Graph, n, *this).Run();
    }
    if (SupportCount > 0)
        Current = 1;
}

void CSecondTask::Run()
{
    Solve();
    NotifyChanged();
}

} // namespace kv
