#include "ui/graph_picture_edits.h"

#include "ui/KV_GraphEditorUnit.h"
#include "ui/graph_picture_view.h"

#include <QCoreApplication>
#include <QSpinBox>
#include <QTableView>

#include <cstdint>

namespace kv {

GraphPictureEdits::GraphPictureEdits(TGraphEditorForm& form)
    : form_(form)
{
}

void GraphPictureEdits::Click(int vertex)
{
    const int chosen = form_.GraphPicture->Chosen();
    if (vertex == 0 || vertex == chosen) {
        form_.GraphPicture->SetChosen(0);
        return;
    }
    if (chosen == 0) {
        form_.GraphPicture->SetChosen(vertex);
        form_.SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Vertex %1 chosen: click another vertex to add or remove the edge")
                            .arg(vertex));
        return;
    }
    form_.GraphPicture->SetChosen(0);
    const QModelIndex cell = form_.model_->CellOf(chosen, vertex);
    if (!cell.isValid()) {
        form_.SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Vertices %1 and %2 are in the same part: no edge joins them")
                            .arg(chosen)
                            .arg(vertex));
        return;
    }
    const bool present = form_.model_->Weight(chosen, vertex) != 0;
    form_.Edit(present ? QCoreApplication::translate("GraphEditorForm", "Edge removed")
                       : QCoreApplication::translate("GraphEditorForm", "Edge added"),
        [&] { form_.model_->SetWeight(chosen, vertex, present ? 0 : std::uint8_t(form_.WeightSpinEdit->value())); });
    form_.GraphTable->setCurrentIndex(cell);
    form_.GraphTable->scrollTo(cell);
    form_.SetStatus(present
            ? QCoreApplication::translate("GraphEditorForm", "Edge %1-%2 removed").arg(chosen).arg(vertex)
            : QCoreApplication::translate("GraphEditorForm", "Edge %1-%2 added with weight %3")
                  .arg(chosen)
                  .arg(vertex)
                  .arg(form_.WeightSpinEdit->value()));
}

} // namespace kv
