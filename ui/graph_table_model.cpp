#include "ui/graph_table_model.h"

#include "tutor/random_fill.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

namespace kv {

GraphTableModel::GraphTableModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void GraphTableModel::Restore(const State& state)
{
    beginResetModel();
    edits_.Restore(state);
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::SetKind(GraphKind kind)
{
    if (kind == edits_.Kind())
        return;
    beginResetModel();
    edits_.SetKind(kind);
    endResetModel();
    emit GraphChanged();
}

int GraphTableModel::VertexCount() const
{
    return edits_.VertexCount();
}

bool GraphTableModel::SetVertexCount(int n)
{
    if (n < 0 || n > kMaxVertices)
        return false;
    if (n == edits_.General().Count)
        return true;
    beginResetModel();
    edits_.SetVertexCount(n);
    endResetModel();
    emit GraphChanged();
    return true;
}

bool GraphTableModel::SetParts(int firstPart, int secondPart)
{
    const CSharedGraph& shared = edits_.Shared();
    if (firstPart == shared.FirstPart && secondPart == shared.SecondPart)
        return true;
    GraphEdits resized = edits_;
    if (!resized.SetParts(firstPart, secondPart))
        return false;
    beginResetModel();
    edits_ = resized;
    endResetModel();
    emit GraphChanged();
    return true;
}

std::uint8_t GraphTableModel::Weight(int a, int b) const
{
    return edits_.Weight(a, b);
}

bool GraphTableModel::SetWeight(int a, int b, std::uint8_t weight)
{
    const QModelIndex cell = CellOf(a, b);
    if (!cell.isValid())
        return false;
    edits_.SetWeight(a, b, weight);
    const QModelIndex mirror = edits_.Kind() == GraphKind::General ? CellOf(b, a) : cell;
    emit dataChanged(cell, cell);
    if (mirror != cell)
        emit dataChanged(mirror, mirror);
    emit GraphChanged();
    return true;
}

void GraphTableModel::Assign(const CStandartGraph& graph)
{
    beginResetModel();
    edits_.Assign(graph);
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::Assign(const CSharedGraph& graph)
{
    beginResetModel();
    edits_.Assign(graph);
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::AssignText(GraphKind kind, std::string_view text)
{
    GraphEdits read = edits_;
    read.AssignText(kind, text);
    beginResetModel();
    edits_ = read;
    endResetModel();
    emit GraphChanged();
}

void GraphTableModel::Fill(const RandomFill& fill)
{
    beginResetModel();
    edits_.Fill(fill);
    endResetModel();
    emit GraphChanged();
}

std::pair<int, int> GraphTableModel::VerticesAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return { 0, 0 };
    if (Kind() == GraphKind::General)
        return { index.row() + 1, index.column() + 1 };
    return { index.row() + 1, Shared().FirstPart + index.column() + 1 };
}

QModelIndex GraphTableModel::CellOf(int a, int b) const
{
    if (!edits_.HasCell(a, b))
        return QModelIndex();
    if (Kind() == GraphKind::General)
        return index(a - 1, b - 1);
    const int n1 = Shared().FirstPart;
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
    return Kind() == GraphKind::General ? General().Count : Shared().FirstPart;
}

int GraphTableModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return Kind() == GraphKind::General ? General().Count : Shared().SecondPart;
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
    if (Kind() == GraphKind::Bipartite && orientation == Qt::Horizontal)
        return Shared().FirstPart + section + 1;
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
