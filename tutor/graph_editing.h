#pragma once

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "tutor/random_fill.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

// Which input graph is edited: a general graph (tasks 1, 2 and 4) or a bipartite one (task 3).
enum class GraphKind : std::uint8_t { General, Bipartite };

// Everything the graph editor holds: the kind shown and both graphs, so that switching the kind
// shows the other one as it was left.
struct GraphEditState {
    GraphKind Kind = GraphKind::General;
    CStandartGraph General;
    CSharedGraph Shared;
};

// The edited graph and its edits, the same in the window and on the page. Each graph is kept as the
// reader leaves an input graph after reading (symmetric, totals counted), so it can be drawn, saved
// or started as a project as it stands. Vertices are numbered as the report numbers them.
class GraphEdits {
public:
    GraphEdits();

    const GraphEditState& State() const { return state_; }
    void Restore(const GraphEditState& state) { state_ = state; }

    GraphKind Kind() const { return state_.Kind; }
    // Whether switching changes anything.
    bool SetKind(GraphKind kind);
    const CStandartGraph& General() const { return state_.General; }
    const CSharedGraph& Shared() const { return state_.Shared; }
    // The graph of the present kind.
    const CBaseGraph& Graph() const;
    int VertexCount() const;

    // Resizes the general graph to n vertices (0..100), keeping the cells that still fit; false,
    // changing nothing, for any other n.
    bool SetVertexCount(int n);
    // Resizes the bipartite graph's parts (their sum at most 100), keeping each cell that still fits
    // at its row and column of the table; false, changing nothing, for other sizes.
    bool SetParts(int firstPart, int secondPart);

    // Whether a-b is a cell of the graph of the present kind (a loop only in a general graph, a
    // bipartite edge only across the parts).
    bool HasCell(int a, int b) const;
    // The weight between a and b; 0 for a pair that is no cell.
    std::uint8_t Weight(int a, int b) const;
    // Sets the edge a-b and its mirror to `weight` (0 removes it); a == b sets the loop of a
    // general graph. False, changing nothing, for a pair that is no cell of the graph.
    bool SetWeight(int a, int b, std::uint8_t weight);

    // Replaces the graph of that kind and switches to it. Only the cells an input graph file holds
    // are taken, made symmetric as the reader makes them.
    void Assign(const CStandartGraph& graph);
    void Assign(const CSharedGraph& graph);
    // Reads a graph file's text, or an edge list (`IsEdgeList`), as the graph of `kind` and puts it
    // in; a text that cannot be read throws the reader's RuntimeError and changes nothing.
    void AssignText(GraphKind kind, std::string_view text);
    // Refills the edges of the present graph at its size.
    void Fill(const RandomFill& fill);
    // The graph file of the present graph, as Save as... writes it.
    std::string FileText() const { return Graph().ToText(); }

private:
    GraphEditState state_;
};

// The tasks that read a graph of the kind, in their order (the general graph's, or the bipartite
// graph's), as their tutors say: those a new project may take the edited graph for.
std::vector<std::uint8_t> TasksReading(bool bipartite);

// What a click on the editor's picture did. A click on a vertex chooses it; a click on another
// vertex then adds the edge between them (or removes the edge there is) and lets go of the choice;
// a click on the chosen vertex or beside every vertex lets go of it.
struct GraphClick {
    enum class Outcome : std::uint8_t { LetGo, Chosen, SamePart, Added, Removed };
    Outcome Did = Outcome::LetGo;
    // The vertex chosen after the click (0 for none), and the pair the click joined or parted.
    int Chosen = 0;
    int From = 0;
    int To = 0;
};

// Works out the click on `vertex` (0 for none) with `chosen` chosen: which edge it adds or removes,
// or what it chooses. It changes nothing; an added edge gets the weight in the weight box.
GraphClick ClickOnGraph(const GraphEdits& edits, int chosen, int vertex);

// The editor's edits, to be undone and redone: each change of the graph is one edit, named for the
// Edit menu, and consecutive typed weights of one cell are one; the clean point is the graph as
// last opened, saved or used for a project.
class GraphEditStack {
public:
    // `cell` >= 0 names the cell a typed weight went to, so that typing into it again is the same
    // edit (unless the graph was saved in between); -1 for any other edit.
    void Push(const std::string& name, GraphEditState before, GraphEditState after, int cell = -1);
    bool CanUndo() const { return index_ > 0; }
    bool CanRedo() const { return index_ < edits_.size(); }
    // The name of the edit an undo or a redo would take ("" when there is none).
    std::string UndoName() const;
    std::string RedoName() const;
    // The graph as it was before the last edit, and as it was after the edit undone last; the edit
    // moves over. Only when CanUndo() and CanRedo().
    const GraphEditState& Undo();
    const GraphEditState& Redo();
    // Starts afresh: no edits, clean.
    void Clear();
    void MarkClean() { clean_ = int(index_); }
    bool Modified() const { return clean_ != int(index_); }

private:
    struct Edit {
        std::string Name;
        GraphEditState Before;
        GraphEditState After;
        int Cell = -1;
    };
    std::vector<Edit> edits_;
    std::size_t index_ = 0;
    // The number of edits made at the clean point; -1 when it can no longer be reached.
    int clean_ = 0;
};

} // namespace kv
