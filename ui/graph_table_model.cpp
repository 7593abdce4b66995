#include "ui/graph_table_model.h"

#include "ui/random_fill.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

#include <algorithm>

namespace kv {

GraphTableModel::GraphTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
    general_.Clear();
    shared_.Clear();
}

void GraphTableModel::Restore(const State& state)
{
    beginResetModel();
    kind_ = state.Kind;
    general_ = state.General;
    shared_ = state.Shared;
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::SetKind(GraphKind kind)
{
    if (kind == kind_)
        return;
    beginResetModel();
    kind_ = kind;
    endResetModel();
    emit GraphChanged();
}

int GraphTableModel::VertexCount() const
{
    return kind_ == GraphKind::General ? general_.Count : shared_.Count;
}

bool GraphTableModel::SetVertexCount(int n)
{
    if (n < 0 || n > kMaxVertices)
        return false;
    if (n == general_.Count)
        return true;
    beginResetModel();
    // The cells of the vertices cut off go, so that growing again shows no old edges.
    for (int i = 1; i <= kMaxVertices; ++i)
        for (int j = 1; j <= kMaxVertices; ++j)
            if (i > n || j > n)
                general_.Matrix[i][j] = 0;
    general_.Count = std::uint8_t(n);
    general_.UpdateTotals();
    endResetModel();
    emit GraphChanged();
    return true;
}

bool GraphTableModel::SetParts(int firstPart, int secondPart)
{
    if (firstPart < 0 || secondPart < 0 || firstPart + secondPart > kMaxVertices)
        return false;
    if (firstPart == shared_.FirstPart && secondPart == shared_.SecondPart)
        return true;
    CSharedGraph resized;
    resized.Clear();
    resized.FirstPart = std::uint8_t(firstPart);
    resized.SecondPart = std::uint8_t(secondPart);
    resized.Count = std::uint8_t(firstPart + secondPart);
    const int rows = std::min<int>(firstPart, shared_.FirstPart);
    const int columns = std::min<int>(secondPart, shared_.SecondPart);
    for (int a = 1; a <= rows; ++a)
        for (int b = 1; b <= columns; ++b) {
            const std::uint8_t w = shared_.Matrix[a][shared_.FirstPart + b];
            resized.Matrix[a][firstPart + b] = w;
            resized.Matrix[firstPart + b][a] = w;
        }
    resized.UpdateTotals();
    beginResetModel();
    shared_ = resized;
    endResetModel();
    emit GraphChanged();
    return true;
}

std::uint8_t GraphTableModel::Weight(int a, int b) const
{
    const int count = VertexCount();
    if (a < 1 || b < 1 || a > count || b > count)
        return 0;
    if (kind_ == GraphKind::General)
        return general_.Matrix[a][b];
    const int n1 = shared_.FirstPart;
    if ((a <= n1) == (b <= n1))
        return 0;
    return a <= n1 ? shared_.Matrix[a][b] : shared_.Matrix[b][a];
}

bool GraphTableModel::SetWeight(int a, int b, std::uint8_t weight)
{
    const QModelIndex cell = CellOf(a, b);
    if (!cell.isValid())
        return false;
    QModelIndex mirror = cell;
    if (kind_ == GraphKind::General) {
        general_.Matrix[a][b] = weight;
        general_.Matrix[b][a] = weight;
        general_.UpdateTotals();
        mirror = CellOf(b, a);
    } else {
        shared_.Matrix[a][b] = weight;
        shared_.Matrix[b][a] = weight;
        shared_.UpdateTotals();
    }
    emit dataChanged(cell, cell);
    if (mirror != cell)
        emit dataChanged(mirror, mirror);
    emit GraphChanged();
    return true;
}

void GraphTableModel::Assign(const CStandartGraph& graph)
{
    CStandartGraph taken;
    taken.Clear();
    taken.Count = std::uint8_t(graph.VertexCount());
    for (int i = 1; i <= taken.Count; ++i)
        for (int j = 1; j <= taken.Count; ++j)
            taken.Matrix[i][j] = graph.Matrix[i][j];
    taken.Symmetrize();
    taken.UpdateTotals();
    beginResetModel();
    general_ = taken;
    kind_ = GraphKind::General;
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::Assign(const CSharedGraph& graph)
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
    beginResetModel();
    shared_ = taken;
    kind_ = GraphKind::Bipartite;
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::Fill(const RandomFill& fill)
{
    beginResetModel();
    if (kind_ == GraphKind::General)
        FillRandom(general_, fill);
    else
        FillRandom(shared_, fill);
    endResetModel();
    emit GraphChanged();
}

std::pair<int, int> GraphTableModel::VerticesAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return { 0, 0 };
    if (kind_ == GraphKind::General)
        return { index.row() + 1, index.column() + 1 };
    return { index.row() + 1, shared_.FirstPart + index.column() + 1 };
}

QModelIndex GraphTableModel::CellOf(int a, int b) const
{
    const int count = VertexCount();
    if (a < 1 || b < 1 || a > count || b > count)
        return QModelIndex();
    if (kind_ == GraphKind::General)
        return index(a - 1, b - 1);
    const int n1 = shared_.FirstPart;
    if ((a <= n1) == (b <= n1))
        return QModelIndex();
    if (a > n1)
        std::swap(a, b);
    return index(a - 1, b - n1 - 1);
}

std::optional<std::uint8_t> GraphTableModel::ParseWeight(const QString& text, QString& reason)
{
    const QString trimmed = text.trimmed();
    bool isNumber = false;
    const qlonglong value = trimmed.toLongLong(&isNumber);
    if (!isNumber) {
        reason = trimmed.isEmpty() ? QCoreApplication::translate(
                     "GraphTableModel", "A weight is needed: a whole number from 0 to 255 (0 = no edge)")
                                   : QCoreApplication::translate("GraphTableModel",
                                       "'%1' is not a whole number: a weight is 0 to 255 (0 = no edge)")
                                         .arg(trimmed.left(40));
        return std::nullopt;
    }
    if (value < 0 || value > 255) {
        reason
            = QCoreApplication::translate("GraphTableModel", "%1 is out of range: a weight is 0 to 255 (0 = no edge)")
                  .arg(value);
        return std::nullopt;
    }
    return std::uint8_t(value);
}

int GraphTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return kind_ == GraphKind::General ? general_.Count : shared_.FirstPart;
}

int GraphTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return kind_ == GraphKind::General ? general_.Count : shared_.SecondPart;
}

QVariant GraphTableModel::data(const QModelIndex& index, int role) const
{
    const auto [a, b] = VerticesAt(index);
    if (a == 0)
        return QVariant();
    const int weight = Weight(a, b);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return weight;
    case Qt::TextAlignmentRole:
        return int(Qt::AlignCenter);
    case Qt::ForegroundRole:
        // No edge reads at a glance as grey.
        return weight == 0 ? QVariant(QBrush(QColor(160, 160, 160))) : QVariant();
    case Qt::BackgroundRole:
        // The diagonal holds loops, which the picture draws as small circles beside their vertices.
        return a == b ? QVariant(QBrush(QColor(232, 232, 232))) : QVariant();
    case Qt::ToolTipRole:
        return a == b ? QCoreApplication::translate("GraphTableModel", "Loop at vertex %1").arg(a)
                      : QCoreApplication::translate("GraphTableModel", "Edge %1-%2").arg(a).arg(b);
    default:
        return QVariant();
    }
}

QVariant GraphTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    // The second part's columns carry its vertices' numbers, FirstPart + 1 on.
    if (kind_ == GraphKind::Bipartite && orientation == Qt::Horizontal)
        return shared_.FirstPart + section + 1;
    return section + 1;
}

Qt::ItemFlags GraphTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

bool GraphTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole)
        return false;
    const auto [a, b] = VerticesAt(index);
    if (a == 0)
        return false;
    QString reason;
    const auto weight = ParseWeight(value.toString(), reason);
    if (!weight)
        return false;
    return SetWeight(a, b, *weight);
}

} // namespace kv
