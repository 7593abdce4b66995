/*
 * Turns clicks on the picture into edge edits. ClickOnGraph judges the click from the present
 * edits and the ringed vertex, the ring is updated, and only then does an outcome that adds or
 * removes an edge go through the form's Edit to the table model. The table then moves to the cell
 * concerned.
 */
#include "ui/graph_picture_edits.h"

#include "tutor/graph_editing.h"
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
    const GraphClick click = ClickOnGraph(form_.model_->Edits(), form_.GraphPicture->Chosen(), vertex);
    form_.GraphPicture->SetChosen(click.Chosen);
    // The vertex of the earlier click comes from the result, because SetChosen has already
    // replaced the ring.
    const int chosen = click.From;
    switch (click.Did) {
    case GraphClick::Outcome::LetGo:
        return;
    case GraphClick::Outcome::Chosen:
        form_.SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Vertex %1 chosen: click another vertex to add or remove the edge")
                            .arg(vertex));
        return;
    case GraphClick::Outcome::SamePart:
        form_.SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Vertices %1 and %2 are in the same part: no edge joins them")
                            .arg(chosen)
                            .arg(vertex));
        return;
    case GraphClick::Outcome::Added:
    case GraphClick::Outcome::Removed:
        break;
    }
    const QModelIndex cell = form_.model_->CellOf(chosen, vertex);
    // The outcome names what is to be done: the model still holds the old weight until the lambda
    // below runs.
    const bool present = click.Did == GraphClick::Outcome::Removed;
    // Removing is storing weight 0. The lambda captures locals by reference, so it must run before
    // Click returns.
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
