/*
 * Moves graphs between the graph editor and text files, the clipboard and a new project. Open lets
 * MayReplaceEdits settle unsaved edits first, which may lead through SaveAs, and only then
 * replaces the graph. The history is kept in step: opening forgets the edits, saving or using the
 * graph marks it clean, and a paste is recorded as an edit. The file last opened or saved is
 * remembered, to propose names from.
 */
#include "ui/graph_editor_files.h"

#include "platform/file_names.h"
#include "presentation/options_record.h"
#include "project/CProject.h"
#include "project/task_descriptor.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/guarded.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include <memory>
#include <optional>

namespace kv {

GraphEditorFiles::GraphEditorFiles(TGraphEditorForm& form)
    : form_(form)
{
}

void GraphEditorFiles::Open()
{
    if (!MayReplaceEdits())
        return;
    const auto path = Prompts().OpenFileName(&form_, QCoreApplication::translate("GraphEditorForm", "Open graph..."),
        QCoreApplication::translate("GraphEditorForm", "Text only file (*.txt)") + QStringLiteral("|*txt"));
    if (!path)
        return;
    const std::string file = path->toStdString();
    // The file is read as the tasks read it, into a fresh graph: a failure leaves the editor as it was.
    form_.history_.Load([&] {
        const TaskDescriptor& task = *DescriptorOf(form_.ChosenTask());
        const std::unique_ptr<CBaseGraph> graph = task.ReadInput(file);
        // The casts are unchecked, so the descriptor's Bipartite() must agree with the type of
        // graph its ReadInput makes.
        if (task.Bipartite())
            form_.model_->Assign(static_cast<const CSharedGraph&>(*graph));
        else
            form_.model_->Assign(static_cast<const CStandartGraph&>(*graph));
    });
    // Reached only once the graph is in; an exception passes through Load and leaves the
    // remembered file name as it was.
    form_.ForgetEdits();
    fileName_ = file;
    form_.SyncControls();
    form_.SetStatus(QCoreApplication::translate("GraphEditorForm", "Opened %1").arg(*path));
}

bool GraphEditorFiles::SaveAs()
{
    const auto path = Prompts().SaveFileName(&form_, QCoreApplication::translate("GraphEditorForm", "Save graph..."),
        QCoreApplication::translate("GraphEditorForm", "Text only file (*.txt)") + QStringLiteral("|*.txt"),
        QString::fromStdString(ProposedFileName()), QStringLiteral(".txt"));
    if (!path)
        return false;
    const std::string file = WithExtension(path->toStdString(), ".txt");
    if (form_.model_->Kind() == GraphKind::Bipartite)
        form_.model_->Shared().SaveToFile(file);
    else
        form_.model_->General().SaveToFile(file);
    // Comes after the write, so an exception from it leaves the edits counted as unsaved.
    form_.history_.MarkClean();
    fileName_ = file;
    form_.SetStatus(QCoreApplication::translate("GraphEditorForm", "Saved as %1").arg(QString::fromStdString(file)));
    return true;
}

void GraphEditorFiles::Use()
{
    if (!form_.project_)
        return;
    // The project is named here, the graph file's name proposed (the open project's without one).
    const QString proposed = fileName_.empty() ? QString::fromStdString(form_.project_->Name)
                                               : QFileInfo(QString::fromStdString(fileName_)).completeBaseName();
    // A remembered "graphs/net.v2.txt" proposes "net.v2": only the folder and the last suffix go.
    const std::optional<QString> asked
        = Prompts().Text(&form_, QCoreApplication::translate("GraphEditorForm", "Use for a new project"),
            QCoreApplication::translate("GraphEditorForm", "Project name:"), proposed);
    if (!asked)
        return;
    const QString name = *asked;
    // Cancelling ended quietly above; an empty name that was accepted gets a message, and no
    // project is started.
    if (name.isEmpty()) {
        ShowMessage(&form_, QCoreApplication::translate("GraphEditorForm", "Fill all fields!"));
        return;
    }
    const std::uint8_t task = form_.ChosenTask();
    // Both branches of the conditional need a common type, so the cast takes the bipartite graph
    // to the base class.
    const CBaseGraph& graph = form_.model_->Kind() == GraphKind::Bipartite
        ? static_cast<const CBaseGraph&>(form_.model_->Shared())
        : form_.model_->General();
    form_.project_->StartProject(name.toStdString(), task, graph);
    form_.history_.MarkClean();
    form_.SetStatus(
        QCoreApplication::translate("GraphEditorForm", "Project '%1' started with task %2").arg(name).arg(task));
}

void GraphEditorFiles::Paste()
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const GraphKind kind = form_.model_->Kind();
    // The text is read as the kind of graph the editor already holds. An exception skips
    // SyncControls, and Edit clears the name.
    form_.Edit(QCoreApplication::translate("GraphEditorForm", "Paste"), [&] { form_.model_->AssignText(kind, text); });
    form_.SyncControls();
}

int GraphEditorFiles::AskAboutUnsavedEdits()
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
        QCoreApplication::translate(
            "GraphEditorForm", "The graph has changes that were neither saved nor used for a project.\nSave them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
    box.setObjectName(QStringLiteral("UnsavedEditsBox"));
    NameDiscardButton(box);
    box.setDefaultButton(QMessageBox::Save);
    // The result is the button's value; Escape counts as Cancel.
    return box.exec();
}

bool GraphEditorFiles::MayReplaceEdits()
{
    if (!form_.Modified())
        return true;
    switch (AskAboutUnsavedEdits()) {
    case QMessageBox::Save:
        // Cancelling the file dialog here also answers no, so the edits are not lost.
        return SaveAs();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

std::string GraphEditorFiles::ProposedFileName() const
{
    // The whole remembered path is proposed here, while Use cuts it down to the base name.
    if (!fileName_.empty())
        return fileName_;
    return form_.project_ ? form_.project_->Name : InitialProjectName();
}

} // namespace kv
