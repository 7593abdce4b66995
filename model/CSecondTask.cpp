#include "model/CSecondTask.h"

#include "model/vertex_mask.h"
#include "platform/large_buffer.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace kv {

namespace {

// Calls visit(v) for each vertex v of `mask` in ascending order, a 64-bit word at a time (which
// costs less than stepping through the 128-bit mask), until visit returns false; false then.
template <typename Visit> inline bool EachVertex(VertexMask mask, Visit visit)
{
    for (std::uint64_t low = static_cast<std::uint64_t>(mask); low != 0; low &= low - 1)
        if (!visit(std::countr_zero(low)))
            return false;
    for (std::uint64_t high = static_cast<std::uint64_t>(mask >> 64); high != 0; high &= high - 1)
        if (!visit(64 + std::countr_zero(high)))
            return false;
    return true;
}

// The ordered search for maximal independent sets. It decides the vertices in ascending order,
// "not chosen" before "chosen", so the sets come out in ascending subset code. A branch is entered
// only with a witness that it can be completed into a set the acceptance test accepts, so no branch
// entered is a dead end; the branch that agrees with the parent's witness reuses it. On a matrix
// that is not symmetric the witness is a whole completion. On a symmetric one it is only the chosen
// vertices and enough open ones to give every needy vertex a chosen neighbour: any such set grows
// into a maximal independent set by choosing open vertices while there are any, so the rest is
// never worked out. Which witness is found changes neither the list nor the steps reported, only
// how much is searched.
// The states of a symmetric search known to have no witness, by their open and needy vertices,
// which alone decide it there. A table of fixed size, made at the first dead end stored: a state
// that maps to a used slot takes its place, so it remembers recent dead ends and forgets old ones.
std::size_t DeadEndSlot(VertexMask open, VertexMask needy, int bits)
{
    std::uint64_t h = static_cast<std::uint64_t>(open) * 0x9E3779B97F4A7C15ULL;
    h ^= static_cast<std::uint64_t>(open >> 64) + (h >> 29);
    h = (h ^ static_cast<std::uint64_t>(needy)) * 0xBF58476D1CE4E5B9ULL;
    h ^= static_cast<std::uint64_t>(needy >> 64) + (h >> 31);
    h *= 0x94D049BB133111EBULL;
    return static_cast<std::size_t>(h >> (64 - bits));
}

// The same table for the threads of a shared search, each slot read and written whole: a slot's
// count is odd while a thread writes it, and a reading thread trusts what it read only when the
// count was even and the same before and after. A thread that finds a slot being written leaves it.
class SharedDeadEnds {
public:
    bool Holds(VertexMask open, VertexMask needy) const
    {
        const Slot& slot = slots_[DeadEndSlot(open, needy, kBits)];
        const std::uint64_t before = slot.count.load(std::memory_order_acquire);
        if ((before & 1) != 0)
            return false;
        const std::uint64_t words[4]
            = { slot.words[0].load(std::memory_order_relaxed), slot.words[1].load(std::memory_order_relaxed),
                  slot.words[2].load(std::memory_order_relaxed), slot.words[3].load(std::memory_order_relaxed) };
        std::atomic_thread_fence(std::memory_order_acquire);
        if (slot.count.load(std::memory_order_relaxed) != before)
            return false;
        return words[0] == static_cast<std::uint64_t>(open) && words[1] == static_cast<std::uint64_t>(open >> 64)
            && words[2] == static_cast<std::uint64_t>(needy) && words[3] == static_cast<std::uint64_t>(needy >> 64)
            && needy != 0;
    }

    void Add(VertexMask open, VertexMask needy)
    {
        Slot& slot = slots_[DeadEndSlot(open, needy, kBits)];
        std::uint64_t count = slot.count.load(std::memory_order_relaxed);
        if ((count & 1) != 0 || !slot.count.compare_exchange_strong(count, count + 1, std::memory_order_acquire))
            return;
        std::atomic_thread_fence(std::memory_order_release);
        slot.words[0].store(static_cast<std::uint64_t>(open), std::memory_order_relaxed);
        slot.words[1].store(static_cast<std::uint64_t>(open >> 64), std::memory_order_relaxed);
        slot.words[2].store(static_cast<std::uint64_t>(needy), std::memory_order_relaxed);
        slot.words[3].store(static_cast<std::uint64_t>(needy >> 64), std::memory_order_relaxed);
        slot.count.store(count + 2, std::memory_order_release);
    }

private:
    static constexpr int kBits = 14;

    // An empty slot's needy set is empty, which no stored state has.
    struct Slot {
        std::atomic<std::uint64_t> count { 0 };
        std::array<std::atomic<std::uint64_t>, 4> words {};
    };

    std::vector<Slot> slots_ = std::vector<Slot>(std::size_t { 1 } << kBits);
};

class DeadEnds {
public:
    // From now on the table is `shared`, which other threads read and write too.
    void Share(SharedDeadEnds* shared) { shared_ = shared; }

    bool Holds(VertexMask open, VertexMask needy) const
    {
        if (shared_ != nullptr)
            return shared_->Holds(open, needy);
        if (slots_.empty())
            return false;
        const Slot& slot = slots_[SlotOf(open, needy)];
        return slot.needy == needy && slot.open == open;
    }

    void Add(VertexMask open, VertexMask needy)
    {
        if (shared_ != nullptr) {
            shared_->Add(open, needy);
            return;
        }
        if (slots_.empty())
            slots_.resize(kSlots);
        slots_[SlotOf(open, needy)] = { open, needy };
    }

private:
    static constexpr std::size_t kSlots = std::size_t { 1 } << 12;

    // An empty slot's needy set is empty, which no stored state has.
    struct Slot {
        VertexMask open = 0;
        VertexMask needy = 0;
    };

    static std::size_t SlotOf(VertexMask open, VertexMask needy) { return DeadEndSlot(open, needy, 12); }

    std::vector<Slot> slots_;
    SharedDeadEnds* shared_ = nullptr;
};

// A search shared among threads lists its sets in pieces. A piece is a subtree of the search, from
// a branch and what the search knew there, searched by one thread; while it searches, that thread
// may give the rest of a branching (the subtree after the one it is in) to a thread with nothing
// to do, as a piece of its own. The piece's list is then its chunks in order: the sets its own
// thread found, and between them the pieces given away, each where its subtree comes in the list.
struct ListPiece;

struct ListChunk {
    std::vector<VertexMask> sets;
    // The piece given away after the sets, if any.
    ListPiece* part = nullptr;
};

struct ListPiece {
    VertexMask chosen = 0;
    VertexMask open = 0;
    VertexMask dominated = 0;
    VertexMask needy = 0;
    VertexMask witness = 0;
    VertexMask gone = 0;
    // About how many sets of the list come before the piece, as guessed when it was given away.
    std::size_t before = 0;
    // Written by the piece's thread alone until `done`, which is set under the shared mutex.
    std::vector<ListChunk> chunks;
    bool done = false;
};

// Gives the list its supports in order, up to the cap; the one past it only says the list is
// capped, which ends the whole search.
struct ListHand;

// What the threads of a shared search share, under `mutex` unless atomic.
struct SharedSearch {
    std::mutex mutex;
    // Every piece, in the order they were made (the first is the whole search).
    std::deque<ListPiece> pieces;
    // The pieces made and not taken yet.
    std::deque<ListPiece*> queue;
    // The threads with nothing to do, less the pieces queued for them: read at every branch, so
    // kept on a cache line of its own, which the writes below do not disturb.
    alignas(64) std::atomic<int> wanted { 0 };
    alignas(64) std::atomic<bool> stop { false };
    std::condition_variable work;
    std::condition_variable pieceDone;
    std::exception_ptr failure;
    // How many supports the list has been given: each piece not handed on yet comes after them.
    alignas(64) std::atomic<std::size_t> handedOn { 0 };
    ListHand* hand = nullptr;
    // Made when the other threads start; until then the first piece keeps a table of its own.
    std::unique_ptr<SharedDeadEnds> deadEnds;
    // Starts the other threads, once the first piece has found enough sets to be worth sharing.
    std::function<void()> start;
    bool started = false;
};

struct ListHand {
    CSecondTask& task;
    const std::function<void(VertexMask)>& found;
    SharedSearch& shared;
    std::size_t count = 0;

    bool operator()(VertexMask support)
    {
        if (count == CSecondTask::MaxSupports) {
            task.Capped = true;
            shared.stop = true;
            return false;
        }
        found(support);
        // Told the other threads every so many sets: a lower bound is all they need.
        if (++count % 64 == 0)
            shared.handedOn.store(count, std::memory_order_relaxed);
        return true;
    }
};

// The first piece's sets after which the other threads are started, when those sets took at
// least as many full witness tests and at most kMostTestsShared times as many: a search that
// finds its sets with hardly any is quicker alone, its list written as it goes, and one that
// needs many more lives on its table of dead ends, which one thread keeps the most use of.
constexpr std::size_t kWorthSharing = 1024;
constexpr std::size_t kMostTestsShared = 16;

// Observed says whether an observer is told each step; the search without one is compiled apart,
// so that it pays nothing for the reports.
template <bool Observed> class SupportSearch {
public:
    // With `found` each support goes there as a mask and Supports stays empty.
    SupportSearch(
        const CStandartGraph& graph, int n, CSecondTask& task, const std::function<void(VertexMask)>* found = nullptr)
        : n_(n)
        , task_(task)
        , observer_(task.Observer)
        , found_(found)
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
        int degrees = 0;
        for (int k = 1; k <= n; ++k)
            degrees += VertexTotal(conflicts_[k]);
        forcing_ = degrees <= kMostForcingDegree * n;
        // reach_[k]: k, its neighbours and theirs, the needy vertices deciding k may leave without
        // a dominator in a witness.
        for (int k = 1; k <= n; ++k) {
            reach_[k] = VertexBit(k) | conflicts_[k] | dominatedBy_[k];
            for (VertexMask rest = conflicts_[k]; rest != 0; rest &= rest - 1)
                reach_[k] |= dominatedBy_[LowestVertex(rest)];
        }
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
            Descend(root_, witness, 0);
    }

    // The whole search as the first piece of `shared`, its sets handed on to the list as they are
    // found until it first gives a subtree away.
    void RunShared(SharedSearch& shared)
    {
        static_assert(!Observed);
        ListPiece& piece = shared.pieces.emplace_back();
        if (!Complete(root_, piece.witness))
            return;
        piece.chosen = root_.chosen;
        piece.open = root_.open;
        piece.dominated = root_.dominated;
        piece.needy = root_.needy;
        SearchPiece(shared, piece, true);
    }

    // Searches `piece` into its chunks; `first` for the first piece, whose sets up to the first
    // subtree given away go to the list at once.
    void SearchPiece(SharedSearch& shared, ListPiece& piece, bool first = false)
    {
        static_assert(!Observed);
        shared_ = &shared;
        piece_ = &piece;
        first_ = first;
        produced_ = 0;
        buffered_ = 0;
        top_ = 0;
        stopped_ = false;
        deadEnds_.Share(shared.deadEnds.get());
        // One rest for each branching a path can pass, at most one a vertex.
        rests_.resize(kMaxVertices + 1);
        piece.chunks.emplace_back();
        DescendShared(Branch { piece.chosen, piece.open, piece.dominated, piece.needy }, piece.witness, piece.gone);
        shared_ = nullptr;
        piece_ = nullptr;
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

    // Forced decisions are looked for below the root only where vertices have at most this many
    // neighbours on average: on denser graphs few are forced, and a decision touches so many
    // vertices that looking costs more than it saves.
    static constexpr int kMostForcingDegree = 26;

    // DecideForced for a branch whose parent had nothing forced, where only the vertices in `gone`
    // have stopped being open since: only the vertices that could dominate or be dominated by them
    // are looked at, again after each decision made. Besides the choices DecideForced makes, a
    // vertex next to every possible dominator of a needy vertex is left out, as no set below the
    // branch holds it. Every decision is one that every set below the branch shares; the vertices
    // left out are returned, as a witness that does not dominate them needs mending.
    void DecideForcedAfter(Branch& b, VertexMask gone, VertexMask witness) const
    {
        while (gone != 0) {
            VertexMask watched = gone & b.needy;
            for (VertexMask rest = gone; rest != 0; rest &= rest - 1)
                watched |= dominatedBy_[LowestVertex(rest)];
            const VertexMask open = b.open;
            for (VertexMask rest = watched & b.open; rest != 0; rest &= rest - 1) {
                const int v = LowestVertex(rest);
                if (HasVertex(b.open, v) && (dominators_[v] & b.open) == 0)
                    b = Choose(b, v);
            }
            for (VertexMask rest = watched & b.needy; rest != 0; rest &= rest - 1) {
                const int u = LowestVertex(rest);
                if (!HasVertex(b.needy, u))
                    continue;
                const VertexMask candidates = dominators_[u] & b.open;
                if (candidates != 0 && (candidates & (candidates - 1)) == 0) {
                    b = Choose(b, LowestVertex(candidates));
                    continue;
                }
                VertexMask barred = b.open;
                for (VertexMask c = candidates; c != 0 && barred != 0; c &= c - 1)
                    barred &= conflicts_[LowestVertex(c)];
                for (; barred != 0; barred &= barred - 1) {
                    const int v = LowestVertex(barred);
                    if (!symmetric_ || (dominators_[v] & witness) != 0)
                        b = Exclude(b, v);
                }
            }
            gone = open & ~b.open;
        }
    }

    // The exact witness test: finds a witness for `b`, as described above, and stores it in
    // `witness`. Which one it finds does not matter: the search asks only whether one exists, and
    // goes on from the one found.
    bool Complete(Branch b, VertexMask& witness)
    {
        if constexpr (!Observed)
            ++completions_;
        for (;;) {
            if (b.needy == 0) {
                if (!symmetric_)
                    break;
                // The chosen vertices grow into a maximal independent set through the open ones.
                witness = b.chosen;
                return true;
            }
            // A needy vertex nobody can dominate any more ends the branch; one with a single
            // possible dominator forces it, and every such choice is made in the same pass (any
            // completion holds them all). Only when none is forced does the branch split, on the
            // needy vertex with the fewest possible dominators.
            // Counted through the open vertices, which are fewer than the needy ones below the
            // first few choices: the needy vertices with no open dominator and with one.
            VertexMask once = 0;
            VertexMask twice = 0;
            EachVertex(b.open, [&](int v) {
                twice |= once & dominatedBy_[v];
                once |= dominatedBy_[v];
                return true;
            });
            if ((b.needy & ~once) != 0)
                return false;
            const VertexMask single = b.needy & ~twice;
            if (single != 0) {
                EachVertex(single, [&](int u) {
                    // A choice made earlier in this pass may have dominated it already.
                    if (HasVertex(b.needy, u)) {
                        const VertexMask candidates = dominators_[u] & b.open;
                        if (candidates != 0)
                            b = Choose(b, LowestVertex(candidates));
                    }
                    return true;
                });
                continue;
            }
            if (symmetric_) {
                // Most branches are settled by giving each needy vertex, in turn, its lowest open
                // dominator; only when that strands one is the exact search below needed, and its
                // dead ends are remembered, as the same state comes back on many paths.
                if (CoverGreedily(b, witness))
                    return true;
                if (deadEnds_.Holds(b.open, b.needy))
                    return false;
            }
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
            if (symmetric_)
                deadEnds_.Add(b.open, b.needy);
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

    // On a symmetric matrix: chooses for each needy vertex in ascending order its lowest open
    // dominator, unless an earlier choice dominated it; true with the witness when every needy
    // vertex got one. Choosing never makes a vertex needy there, so one pass decides it.
    bool CoverGreedily(Branch b, VertexMask& witness) const
    {
        const bool covered = EachVertex(b.needy, [&](int u) {
            if (!HasVertex(b.needy, u))
                return true;
            const VertexMask candidates = dominators_[u] & b.open;
            if (candidates == 0)
                return false;
            b = Choose(b, LowestVertex(candidates));
            return true;
        });
        if (covered)
            witness = b.chosen;
        return covered;
    }

    // Lists every set below `b` in order. The branch agreeing with the witness goes on in the loop;
    // the other is entered, by recursion or by the loop, only when it has a witness of its own.
    void Descend(Branch b, VertexMask witness, VertexMask gone)
    {
        for (;;) {
            if (stopped_)
                return;
            if constexpr (!Observed) {
                if (forcing_ && gone != 0)
                    DecideForcedAfter(b, gone, witness);
            }
            if (b.open == 0) {
                Emit(b.chosen);
                return;
            }
            const int k = LowestVertex(b.open);
            // On a symmetric matrix a witness that neither holds k nor dominates it, where nothing
            // else does, still holds with k added: k has no chosen or witness neighbour.
            if (symmetric_ && !HasVertex(witness, k) && !HasVertex(b.dominated, k) && (dominators_[k] & witness) == 0)
                witness |= VertexBit(k);
            const Branch without = Exclude(b, k);
            const Branch with = Choose(b, k);
            VertexMask other = 0;
            if (HasVertex(witness, k)) {
                const bool canLeave = HasWitness(without, k, witness, other);
                if (canLeave) {
                    if (!Tell([&] { return observer_->LeftOut(k); }))
                        return;
                    Descend(without, other, VertexBit(k));
                    if (stopped_ || !Tell([&] { return observer_->Back(k, true); }))
                        return;
                }
                if (!Tell([&] { return observer_->Taken(k, !canLeave); }))
                    return;
                gone = b.open & ~with.open;
                b = with;
            } else {
                if (!Tell([&] { return observer_->LeftOut(k); }))
                    return;
                Descend(without, witness, VertexBit(k));
                if (stopped_)
                    return;
                const bool canTake = HasWitness(with, k, witness, other);
                if (!Tell([&] { return observer_->Back(k, canTake); }) || !canTake)
                    return;
                if (!Tell([&] { return observer_->Taken(k, false); }))
                    return;
                gone = b.open & ~with.open;
                b = with;
                witness = other;
            }
        }
    }

    // Descend for a piece of a shared search: the same decisions in the same order, the branch
    // after each subtree entered kept where another thread may be given it.
    void DescendShared(Branch b, VertexMask witness, VertexMask gone)
    {
        for (;;) {
            if (stopped_)
                return;
            if (forcing_ && gone != 0)
                DecideForcedAfter(b, gone, witness);
            if (b.open == 0) {
                EmitShared(FirstVertices(n_) & ~b.chosen);
                return;
            }
            const int k = LowestVertex(b.open);
            if (symmetric_ && !HasVertex(witness, k) && !HasVertex(b.dominated, k) && (dominators_[k] & witness) == 0)
                witness |= VertexBit(k);
            const Branch without = Exclude(b, k);
            const Branch with = Choose(b, k);
            const VertexMask shut = b.open & ~with.open;
            VertexMask other = 0;
            if (HasVertex(witness, k)) {
                if (HasWitness(without, k, witness, other) && !Aside(without, other, with, witness, shut, k, false))
                    return;
            } else {
                // Whether k can be taken is asked after the subtree without it, as Descend asks it.
                if (!Aside(without, witness, with, witness, shut, k, true))
                    return;
            }
            gone = shut;
            b = with;
        }
    }

    // The branch taken after a subtree: what the loop of DescendShared goes on with.
    struct Rest {
        Branch branch;
        VertexMask witness = 0;
        VertexMask gone = 0;
        // The vertex the branching decides.
        int k = 0;
        // Whether `witness` is the branch's own, still the parent's (its own not asked for yet), or
        // the branch was found to have none.
        enum class Witness { Own, Unasked, None } state = Witness::Own;
        // How many sets the piece had found when the subtree before it was entered.
        std::size_t produced = 0;
        // The piece it became when given away.
        ListPiece* part = nullptr;
    };

    // Makes the rest's witness its own, if it has one; false when it has none.
    bool AskWitness(Rest& rest)
    {
        if (rest.state == Rest::Witness::Unasked) {
            VertexMask own = 0;
            const bool has = HasWitness(rest.branch, rest.k, rest.witness, own);
            rest.witness = own;
            rest.state = has ? Rest::Witness::Own : Rest::Witness::None;
        }
        return rest.state == Rest::Witness::Own;
    }

    // Searches the subtree `b` (k left out) with the rest `rest` to come after it; true when this
    // thread goes on with the rest (its witness then in `restWitness`), false when it was given
    // away (its piece's chunk then follows), has no witness, or the search stopped. `unasked` when
    // `restWitness` is still the parent's.
    bool Aside(Branch b, VertexMask witness, const Branch& rest, VertexMask& restWitness, VertexMask restGone, int k,
        bool unasked)
    {
        // Kept in place, as the rests never move while a piece is searched.
        Rest& kept = rests_[static_cast<std::size_t>(top_++)];
        kept.branch = rest;
        kept.witness = restWitness;
        kept.gone = restGone;
        kept.k = k;
        kept.state = unasked ? Rest::Witness::Unasked : Rest::Witness::Own;
        kept.produced = produced_;
        kept.part = nullptr;
        DescendShared(b, witness, VertexBit(k));
        Rest& done = rests_[static_cast<std::size_t>(--top_)];
        if (stopped_)
            return false;
        if (done.part != nullptr) {
            piece_->chunks.back().part = done.part;
            piece_->chunks.emplace_back();
            return false;
        }
        if (!AskWitness(done))
            return false;
        restWitness = done.witness;
        return true;
    }

    // A subtree of the piece after this many of its sets is deemed worth a thread of its own: the
    // rest of a branching whose first subtree has found them already.
    static constexpr std::size_t kWorthGiving = 2048;

    // Gives the innermost rest worth it to a thread that has nothing to do: the nearest one in the
    // list's order, as the list may end at the cap before those further on.
    void GiveAway()
    {
        if (produced_ < kWorthGiving)
            return;
        // The rests were kept in the order of the sets found, so the innermost worth giving is found
        // by halving.
        const auto worth = std::upper_bound(rests_.begin(), rests_.begin() + top_, produced_ - kWorthGiving,
            [](std::size_t produced, const Rest& rest) { return produced < rest.produced; });
        // Where each rest comes in the list is guessed from the sets found so far: each rest
        // inside it about as large as the subtree before it has found. A rest past the cap by that
        // guess is left, and so are those further on, as the list most likely ends before them.
        std::size_t position = piece_->before + produced_;
        for (auto inner = rests_.begin() + top_; inner != worth;)
            position += produced_ - (--inner)->produced;
        for (auto at = worth; at != rests_.begin();) {
            Rest& rest = *--at;
            const std::size_t guess = produced_ - rest.produced;
            if (position > CSecondTask::MaxSupports)
                return;
            position += guess;
            if (rest.part != nullptr || !AskWitness(rest))
                continue;
            const std::lock_guard<std::mutex> lock(shared_->mutex);
            if (shared_->wanted.load(std::memory_order_relaxed) <= 0)
                return;
            ListPiece& part = shared_->pieces.emplace_back();
            part.chosen = rest.branch.chosen;
            part.open = rest.branch.open;
            part.dominated = rest.branch.dominated;
            part.needy = rest.branch.needy;
            part.witness = rest.witness;
            part.gone = rest.gone;
            part.before = position - guess;
            rest.part = &part;
            shared_->queue.push_back(&part);
            shared_->wanted.fetch_sub(1, std::memory_order_relaxed);
            shared_->work.notify_one();
            return;
        }
    }

    static constexpr std::size_t kGivingCheck = 16;
    // Every so many sets a piece's thread looks whether the list is settled before them.
    static constexpr std::size_t kPieceCheck = 64;

    void EmitShared(VertexMask support)
    {
        // Whether a rest is worth giving changes only with the sets found, so it is looked at only
        // here, every few sets.
        if (++produced_ % kGivingCheck == 0 && shared_->wanted.load(std::memory_order_relaxed) > 0)
            GiveAway();
        if (first_ && piece_->chunks.size() == 1) {
            if (!(*shared_->hand)(support)) {
                stopped_ = true;
                return;
            }
            if (produced_ == kWorthSharing && !shared_->started && completions_ >= kWorthSharing
                && completions_ <= kMostTestsShared * kWorthSharing) {
                shared_->started = true;
                shared_->deadEnds = std::make_unique<SharedDeadEnds>();
                deadEnds_.Share(shared_->deadEnds.get());
                shared_->start();
            }
            return;
        }
        if (buffered_ % kPieceCheck == 0
            && (shared_->stop.load(std::memory_order_relaxed)
                || shared_->handedOn.load(std::memory_order_relaxed) + buffered_ > CSecondTask::MaxSupports)) {
            // The list holds at most the cap, and one set past it says it is capped: nothing of
            // this piece from here on is read.
            stopped_ = true;
            return;
        }
        piece_->chunks.back().sets.push_back(support);
        ++buffered_;
    }

    // Whether `after`, the branch that decides k the other way than `witness` does, has a witness
    // of its own, stored in `other`. On a symmetric matrix the parent's witness mostly needs only
    // mending where deciding k touched it; the search runs afresh only when mending fails.
    bool HasWitness(const Branch& after, int k, VertexMask witness, VertexMask& other)
    {
        if (symmetric_) {
            switch (Mend(after, witness & after.open, reach_[k], other)) {
            case Mending::Mended:
                return true;
            case Mending::Dead:
                return false;
            case Mending::Unsure:
                break;
            }
        } else if (HasVertex(after.needy, k) && (dominators_[k] & after.open) == 0) {
            // Most refusals are k itself left with nobody to dominate it; that needs no search.
            return false;
        }
        return Complete(after, other);
    }

    enum class Mending { Mended, Dead, Unsure };

    // On a symmetric matrix: `kept`, open vertices of `b` apart from each other, dominate every
    // needy vertex of `b` outside `touched`. Gives each needy vertex in `touched` that they do not
    // dominate its lowest open dominator apart from them; Dead when one has no open dominator at
    // all, Unsure when every one it has is next to them. On sparse graphs the few needy vertices
    // near k are looked at one by one; on dense ones nearly every needy vertex is near k, and those
    // the kept vertices leave bare are found through the kept vertices, which are fewer.
    Mending Mend(const Branch& b, VertexMask kept, VertexMask touched, VertexMask& witness) const
    {
        if (forcing_) {
            bool dead = false;
            const bool mended = EachVertex(b.needy & touched, [&](int u) {
                const VertexMask candidates = dominators_[u] & b.open;
                if (candidates == 0) {
                    dead = true;
                    return false;
                }
                if ((candidates & kept) != 0)
                    return true;
                // Its lowest candidate apart from the kept vertices joins them, if it has one.
                return !EachVertex(candidates, [&](int v) {
                    if ((conflicts_[v] & kept) != 0)
                        return true;
                    kept |= VertexBit(v);
                    return false;
                });
            });
            if (!mended)
                return dead ? Mending::Dead : Mending::Unsure;
        } else {
            // The needy vertices that `kept` leaves without a dominator, found through the few kept
            // vertices rather than the many needy ones; any of them with no open dominator at all
            // settles it before any mending is tried.
            VertexMask covered = 0;
            EachVertex(kept, [&](int v) {
                covered |= dominatedBy_[v];
                return true;
            });
            const VertexMask bare = b.needy & touched & ~covered;
            if (!EachVertex(bare, [&](int u) { return (dominators_[u] & b.open) != 0; }))
                return Mending::Dead;
            const bool mended = EachVertex(bare, [&](int u) {
                if (HasVertex(covered, u))
                    return true;
                const bool apart = !EachVertex(dominators_[u] & b.open, [&](int v) {
                    if ((conflicts_[v] & kept) != 0)
                        return true;
                    kept |= VertexBit(v);
                    covered |= dominatedBy_[v];
                    return false;
                });
                return apart;
            });
            if (!mended)
                return Mending::Unsure;
        }
        witness = b.chosen | kept;
        return Mending::Mended;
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
        if (!Observed && found_ != nullptr) {
            (*found_)(FirstVertices(n_) & ~chosen);
            ++task_.SupportCount;
            return;
        }
        // Made in place in the list rather than copied into it.
        CSet& support = task_.Supports.emplace_back();
        support.Reset();
        support.Count = static_cast<std::uint8_t>(n_);
        // A word at a time: a support is written for each of up to 65535 sets.
        const std::uint64_t words[2] = { static_cast<std::uint64_t>(chosen), static_cast<std::uint64_t>(chosen >> 64) };
        for (std::size_t w = 0; w < 2; ++w)
            for (std::uint64_t rest = words[w]; rest != 0; rest &= rest - 1)
                support.Items[64 * w + static_cast<std::size_t>(std::countr_zero(rest))] = 0;
        ++task_.SupportCount;
        Tell([&] { return observer_->Found(task_.Supports.back(), task_.SupportCount); });
    }

    int n_;
    CSecondTask& task_;
    SecondTaskObserver* observer_;
    const std::function<void(VertexMask)>* found_;
    std::array<VertexMask, kMaxVertices + 1> conflicts_ {};
    // dominators_[u]: the vertices whose choice gives u a chosen neighbour.
    std::array<VertexMask, kMaxVertices + 1> dominators_ {};
    // dominatedBy_[j]: the vertices that choosing j gives a chosen neighbour.
    std::array<VertexMask, kMaxVertices + 1> dominatedBy_ {};
    std::array<VertexMask, kMaxVertices + 1> reach_ {};
    Branch root_;
    bool symmetric_ = false;
    bool forcing_ = false;
    DeadEnds deadEnds_;
    bool stopped_ = false;
    // How many witness tests ran the full search, for the shared search's start.
    std::size_t completions_ = 0;
    // While a piece of a shared search is searched: what the threads share, the piece, whether it
    // is the first, its sets found and those kept in its chunks, and the rests to come.
    SharedSearch* shared_ = nullptr;
    ListPiece* piece_ = nullptr;
    bool first_ = false;
    std::size_t produced_ = 0;
    std::size_t buffered_ = 0;
    int top_ = 0;
    std::vector<Rest> rests_;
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

void CSecondTask::SolveEach(const std::function<void(VertexMask)>& found)
{
    Supports.clear();
    SupportCount = 0;
    Current = 0;
    Capped = false;
    const int n = Graph.VertexCount();
    if (n > 0)
        SupportSearch<false>(Graph, n, *this, &found).Run();
    if (SupportCount > 0)
        Current = 1;
}

namespace {

// What each thread but the first does: takes the pieces given away, one at a time, and searches
// each, until the search ends.
void SearchPieces(const SupportSearch<false>& prepared, SharedSearch& shared)
{
    SupportSearch<false> search = prepared;
    std::unique_lock<std::mutex> lock(shared.mutex);
    for (;;) {
        shared.wanted.fetch_add(1, std::memory_order_relaxed);
        shared.work.wait(lock, [&] { return shared.stop || !shared.queue.empty(); });
        if (shared.stop)
            return;
        ListPiece& piece = *shared.queue.front();
        shared.queue.pop_front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            search.SearchPiece(shared, piece);
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
        if (failure && !shared.failure) {
            shared.failure = failure;
            shared.stop = true;
        }
        piece.done = true;
        shared.pieceDone.notify_all();
    }
}

// Hands on the sets of `piece` after its first chunk's, and of the pieces it gave away, in order,
// each given-away piece once its thread is done; false when the list is capped or a thread failed.
bool HandOn(SharedSearch& shared, ListPiece& piece)
{
    for (ListChunk& chunk : piece.chunks) {
        for (const VertexMask support : chunk.sets)
            if (!(*shared.hand)(support))
                return false;
        std::vector<VertexMask>().swap(chunk.sets);
        if (chunk.part == nullptr)
            continue;
        {
            std::unique_lock<std::mutex> lock(shared.mutex);
            shared.pieceDone.wait(lock, [&] { return shared.failure || chunk.part->done; });
            if (shared.failure)
                return false;
        }
        if (!HandOn(shared, *chunk.part))
            return false;
    }
    return true;
}

} // namespace

unsigned CSecondTask::SolveEachOnThreads(const std::function<void(VertexMask)>& found, unsigned threads)
{
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    threads = 1;
#endif
    const int n = Graph.VertexCount();
    // A graph too small to have that many sets never starts them.
    if (threads <= 1 || n == 0 || SupportRoom(n) < kWorthSharing) {
        SolveEach(found);
        return 1;
    }
    Supports.clear();
    SupportCount = 0;
    Current = 0;
    Capped = false;
    SupportSearch<false> search(Graph, n, *this, &found);
    SharedSearch shared;
    ListHand hand { *this, found, shared };
    shared.hand = &hand;
    std::vector<std::thread> workers;
    shared.start = [&] {
        // A thread that cannot be had leaves its share to those started.
        try {
            for (unsigned t = 1; t < threads; ++t)
                workers.emplace_back(SearchPieces, std::cref(search), std::ref(shared));
        } catch (const std::system_error&) {
        }
    };
    std::exception_ptr failure;
    try {
        // A copy searches, so that the threads started copy the search as it was prepared.
        SupportSearch<false> first = search;
        first.RunShared(shared);
        if (!shared.pieces.empty() && !shared.stop) {
            ListPiece& whole = shared.pieces.front();
            // Its first chunk went to the list as it was found.
            std::vector<VertexMask>().swap(whole.chunks.front().sets);
            HandOn(shared, whole);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    {
        const std::lock_guard<std::mutex> lock(shared.mutex);
        shared.stop = true;
        if (!failure)
            failure = shared.failure;
    }
    shared.work.notify_all();
    for (std::thread& worker : workers)
        worker.join();
    SupportCount = static_cast<std::uint16_t>(hand.count);
    if (failure)
        std::rethrow_exception(failure);
    if (SupportCount > 0)
        Current = 1;
    return static_cast<unsigned>(workers.size()) + 1;
}

void CSecondTask::Run()
{
    Solve();
    NotifyChanged();
}

} // namespace kv
