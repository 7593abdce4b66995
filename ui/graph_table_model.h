#pragma once

#include "tutor/graph_editing.h"

#include <QAbstractTableModel>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace kv {

// The edited graph as a table of weights. A general graph of n vertices is an n x n table whose
// mirrored cells always agree, the diagonal holding loops; a bipartite graph is a table of
// FirstPart rows and SecondPart columns, headed by the vertex numbers the report gives them.
// Each graph is kept as the reader leaves an input graph after reading (symmetric, totals
// counted), so it can be drawn, saved or started as a project as it stands.
class GraphTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GraphTableModel(QObject* parent = nullptr);

    GraphKind Kind() const { return edits_.Kind(); }
    // Both graphs are kept; switching shows the other one as it was left.
    void SetKind(GraphKind kind);

    const CStandartGraph& General() const { return edits_.General(); }
    const CSharedGraph& Shared() const { return edits_.Shared(); }
    // The edits the table shows, for what reads them without changing them.
    const GraphEdits& Edits() const { return edits_; }
    // The number of vertices of the graph of the present kind.
    int VertexCount() const;

    // Resizes the general graph to n vertices (0..100), keeping the cells that still fit;
    // false, changing nothing, for any other n.
    bool SetVertexCount(int n);
    // Resizes the bipartite graph's parts (their sum at most 100), keeping each cell that still
    // fits at its row and column of the table; false, changing nothing, for other sizes.
    bool SetParts(int firstPart, int secondPart);

    // The weight between vertices a and b (numbered as the report numbers them) in the graph of
    // the present kind; 0 for a pair that is no cell of it.
    std::uint8_t Weight(int a, int b) const;
    // Sets the edge a-b and its mirror to `weight` (0 removes it); a == b sets the loop of a
    // general graph. False, changing nothing, for a pair that is no cell of the graph.
    bool SetWeight(int a, int b, std::uint8_t weight);

    // Replaces the graph of that kind and switches to it. Only the cells an input graph file
    // holds are taken, made symmetric as the reader makes them.
    void Assign(const CStandartGraph& graph);
    void Assign(const CSharedGraph& graph);
    // Refills the edges of the present graph at its size.
    void Fill(const RandomFill& fill);
    // Puts in a graph file's text or an edge list as the graph of `kind`; a text that cannot be read
    // throws and changes nothing.
    void AssignText(GraphKind kind, std::string_view text);

    // Everything the model holds, to be put back as it was (an edit undone).
    using State = GraphEditState;
    State Snapshot() const { return edits_.State(); }
    void Restore(const State& state);

    // The vertices a table cell joins, or {0, 0} for an invalid index.
    std::pair<int, int> VerticesAt(const QModelIndex& index) const;
    // The cell that holds the pair a-b (for a general graph the one in row a), or an invalid index.
    QModelIndex CellOf(int a, int b) const;

    // A cell's text as a weight, or the reason it is refused.
    static std::optional<std::uint8_t> ParseWeight(const QString& text, QString& reason);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Takes a weight 0..255 (a number or its text); refuses anything else.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // Once for every change of the edited graph, after the table has been told of it.
    void GraphChanged();

private:
    GraphEdits edits_;
};

} // namespace kv
