#pragma once

#include "model/CBaseTask.h"
#include "model/CSet.h"
#include "model/CStandartGraph.h"
#include "model/second_task_observer.h"
#include "model/vertex_mask.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace kv {

// Task 2.1: every minimal support (inclusion-minimal vertex cover) of a graph, listed as the
// complements of the maximal independent sets in ascending order of their subset code, vertex 1
// being the most significant bit.
class CSecondTask : public CBaseTask {
public:
    // The list holds at most this many supports, since SupportCount and Current are 16-bit.
    static constexpr std::uint16_t MaxSupports = 65535;
    // What the window and the command-line companion say when Capped is set.
    static constexpr std::string_view CappedNotice = "Only the first 65535 minimal supports are listed.";

    CStandartGraph Graph;
    std::vector<CSet> Supports;
    std::uint16_t Current = 0;
    std::uint16_t SupportCount = 0;
    // True when the last Run stopped at MaxSupports while the graph has more supports.
    bool Capped = false;
    // Told each step of Solve (and so of Run) when set; not owned. It may end the search early.
    SecondTaskObserver* Observer = nullptr;

    void Reset() override;
    void Run() override;

    // The list of Run without notifying the owner; for the algorithms' own users.
    void Solve();
    // The same list, each support given to `found` in order as the mask of its vertices rather than
    // kept, with Supports left empty (SupportCount and Capped as Solve sets them): for a check that
    // compares a list with the task's, which needs no more. The observer is not told.
    void SolveEach(const std::function<void(VertexMask)>& found);
    // SolveEach with the search shared among up to `threads` threads, `found` still called on this
    // thread in the list's order: the same list, SupportCount and Capped. With one thread it is
    // SolveEach itself; a search whose sets come with hardly any work stays on this thread alone.
    // Returns how many threads searched. An exception thrown by `found` or by the search ends the
    // other threads' work and goes on to the caller.
    unsigned SolveEachOnThreads(const std::function<void(VertexMask)>& found, unsigned threads);

private:
    // Lets the tests and the benchmarks walk every subset against the acceptance test.
    friend struct CSecondTaskAccess;

    using ChosenFlags = std::array<std::uint8_t, kMaxVertices + 1>;

    // The acceptance test that defines the list: the chosen vertices 1..Graph.Count are
    // independent (a chosen vertex with a loop fails) and every unchosen vertex without a loop has
    // a chosen neighbour; a looped vertex's loop is covered by itself alone, so it is in every
    // support and needs no neighbour. The search in Solve lists exactly the sets this accepts.
    bool IsMaximalIndependent(const ChosenFlags& chosen) const;
};

} // namespace kv
