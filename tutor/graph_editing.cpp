#include "tutor/graph_editing.h"

#include "model/graph_link.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <utility>

namespace kv {

GraphEdits::GraphEdits()
{
    state_.General.Clear();
    state_.Shared.Clear();
}

bool GraphEdits::SetKind(GraphKind kind)
{
    if (kind == state_.Kind)
        return false;
    state_.Kind = kind;
    return true;
}

const CBaseGraph& GraphEdits::Graph() const
{
    if (state_.Kind == GraphKind::General)
        return state_.General;
    return state_.Shared;
}

int GraphEdits::VertexCount() const
{
    return state_.Kind == GraphKind::General ? state_.General.Count : state_.Shared.Count;
}

bool GraphEdits::SetVertexCount(int n)
{
    if (n < 0 || n > kMaxVertices)
        return false;
    CStandartGraph& general = state_.General;
    if (n == general.Count)
        return true;
    // The cells of the vertices cut off go, so that growing again shows no old edges.
    for (int i = 1; i <= kMaxVertices; ++i)
        for (int j = 1; j <= kMaxVertices; ++j)
            if (i > n || j > n)
                general.Matrix[i][j] = 0;
    general.Count = std::uint8_t(n);
    general.UpdateTotals();
    return true;
}

bool GraphEdits::SetParts(int firstPart, int secondPart)
{
    if (firstPart < 0 || secondPart < 0 || firstPart + secondPart > kMaxVertices)
        return false;
    const CSharedGraph& shared = state_.Shared;
    if (firstPart == shared.FirstPart && secondPart == shared.SecondPart)
        return true;
    CSharedGraph resized;
    resized.Clear();
    resized.FirstPart = std::uint8_t(firstPart);
    resized.SecondPart = std::uint8_t(secondPart);
    resized.Count = std::uint8_t(firstPart + secondPart);
    const int rows = std::min<int>(firstPart, shared.FirstPart);
    const int columns = std::min<int>(secondPart, shared.SecondPart);
    for (int a = 1; a <= rows; ++a)
        for (int b = 1; b <= columns; ++b) {
            const std::uint8_t w = shared.Matrix[a][shared.FirstPart + b];
            resized.Matrix[a][firstPart + b] = w;
            resized.Matrix[firstPart + b][a] = w;
        }
    resized.UpdateTotals();
    state_.Shared = resized;
    return true;
}

bool GraphEdits::HasCell(int a, int b) const
{
    const int count = VertexCount();
    if (a < 1 || b < 1 || a > count || b > count)
        return false;
    if (state_.Kind == GraphKind::General)
        return true;
    const int n1 = state_.Shared.FirstPart;
    return (a <= n1) != (b <= n1);
}

std::uint8_t GraphEdits::Weight(int a, int b) const
{
    if (!HasCell(a, b))
        return 0;
    if (state_.Kind == GraphKind::General)
        return state_.General.Matrix[a][b];
    return a <= state_.Shared.FirstPart ? state_.Shared.Matrix[a][b] : state_.Shared.Matrix[b][a];
}

bool GraphEdits::SetWeight(int a, int b, std::uint8_t weight)
{
    if (!HasCell(a, b))
        return false;
    if (state_.Kind == GraphKind::General) {
        state_.General.Matrix[a][b] = state_.General.Matrix[b][a] = weight;
        state_.General.UpdateTotals();
    } else {
        state_.Shared.Matrix[a][b] = state_.Shared.Matrix[b][a] = weight;
        state_.Shared.UpdateTotals();
    }
    return true;
}

void GraphEdits::Assign(const CStandartGraph& graph)
{
    CStandartGraph taken;
    taken.Clear();
    taken.Count = std::uint8_t(graph.VertexCount());
    for (int i = 1; i <= taken.Count; ++i)
        for (int j = 1; j <= taken.Count; ++j)
            taken.Matrix[i][j] = graph.Matrix[i][j];
    taken.Symmetrize();
    taken.UpdateTotals();
    state_.General = taken;
    state_.Kind = GraphKind::General;
}

void GraphEdits::Assign(const CSharedGraph& graph)
{
    CSharedGraph taken;
    taken.Clear();
    taken.FirstPart = graph.FirstPart;
    taken.SecondPart = graph.SecondPart;
    taken.Count = std::uint8_t(graph.VertexCount());
    // The rows of the file are the first part's; a mirrored lower block is the same edges again.
    for (int a = 1; a <= taken.FirstPart; ++a)
        for (int j = taken.FirstPart + 1; j <= taken.Count; ++j) {
            taken.Matrix[a][j] = graph.Matrix[a][j];
            taken.Matrix[j][a] = graph.Matrix[a][j];
        }
    taken.UpdateTotals();
    state_.Shared = taken;
    state_.Kind = GraphKind::Bipartite;
}

void GraphEdits::AssignText(GraphKind kind, std::string_view text)
{
    const bool bipartite = kind == GraphKind::Bipartite;
    const std::string file = IsEdgeList(text) ? EdgeListFileText(text, bipartite) : std::string(text);
    // Read into a fresh graph first, so that a text that cannot be read leaves the edits as they were.
    if (bipartite) {
        CSharedGraph read;
        read.LoadFromText(file);
        Assign(read);
    } else {
        CStandartGraph read;
        read.LoadFromText(file);
        Assign(read);
    }
}

void GraphEdits::Fill(const RandomFill& fill)
{
    if (state_.Kind == GraphKind::General)
        FillRandom(state_.General, fill);
    else
        FillRandom(state_.Shared, fill);
}

std::vector<std::uint8_t> TasksReading(bool bipartite)
{
    std::vector<std::uint8_t> tasks;
    for (int task = 1; const TaskTutor* tutor = TutorOf(task); ++task)
        if (tutor->Bipartite() == bipartite)
            tasks.push_back(std::uint8_t(task));
    return tasks;
}

GraphClick ClickOnGraph(const GraphEdits& edits, int chosen, int vertex)
{
    using Outcome = GraphClick::Outcome;
    if (vertex == 0 || vertex == chosen)
        return { Outcome::LetGo, 0, 0, 0 };
    if (chosen == 0)
        return { Outcome::Chosen, vertex, 0, 0 };
    if (!edits.HasCell(chosen, vertex))
        return { Outcome::SamePart, 0, chosen, vertex };
    return { edits.Weight(chosen, vertex) != 0 ? Outcome::Removed : Outcome::Added, 0, chosen, vertex };
}

void GraphEditStack::Push(const std::string& name, GraphEditState before, GraphEditState after, int cell)
{
    // An edit made after some were undone drops them, and with them a clean point among them.
    edits_.resize(index_);
    if (clean_ > int(index_))
        clean_ = -1;
    // Typing into the cell typed into last is the same edit, unless the graph was saved since.
    if (cell >= 0 && index_ > 0 && edits_.back().Cell == cell && clean_ != int(index_)) {
        edits_.back().After = std::move(after);
        return;
    }
    edits_.push_back({ name, std::move(before), std::move(after), cell });
    ++index_;
}

std::string GraphEditStack::UndoName() const
{
    return CanUndo() ? edits_[index_ - 1].Name : std::string();
}

std::string GraphEditStack::RedoName() const
{
    return CanRedo() ? edits_[index_].Name : std::string();
}

const GraphEditState& GraphEditStack::Undo()
{
    return edits_[--index_].Before;
}

const GraphEditState& GraphEditStack::Redo()
{
    return edits_[index_++].After;
}

void GraphEditStack::Clear()
{
    edits_.clear();
    index_ = 0;
    clean_ = 0;
}

} // namespace kv
