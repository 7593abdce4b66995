/*
 * Saves a practice to a session file, opens such a file again and asks about unsaved moves when
 * the window closes. Save collects the session from the form's PracticeInput, the student's name
 * and the chosen path. Open builds and replays the practice in local objects, then replaces the
 * form's steps, graph and settings and hands the practice to StepsPractice::Resume. While a
 * session is opened, Save refuses and CloseQuery lets the window close without asking.
 */
#include "ui/steps_session.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/CProject.h"
#include "project/saved_session.h"
#include "tutor/practice_input.h"
#include "tutor/task_tutor.h"
#include "ui/KV_MainUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/graph_preview.h"
#include "ui/kept_settings.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStringList>

#include <memory>
#include <optional>

namespace kv {

namespace {

// The session files' filter: its description in the user's language, its pattern a format.
QString SessionFilter()
{
    return QCoreApplication::translate("StepsForm", "Practice session (*.json)") + QStringLiteral("|*.json");
}

// The student's name, asked once and kept for every later session; none when the student cancels.
std::optional<std::string> StudentName(QWidget* parent)
{
    const QString kept = KeptStudentName();
    if (!kept.isEmpty())
        return kept.toStdString();
    QInputDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("StudentNameDialog"));
    dialog.setWindowTitle(QApplication::applicationName());
    dialog.setLabelText(
        QCoreApplication::translate("StepsForm", "Your name, as your teacher knows you (asked only this once):"));
    // A blank name counts as cancelling. Nothing is kept then, so the next save asks again.
    if (dialog.exec() != QDialog::Accepted || dialog.textValue().trimmed().isEmpty())
        return std::nullopt;
    const QString name = dialog.textValue().trimmed();
    Keep(kStudentSetting, name);
    return name.toStdString();
}

// A session's date, saved as an ISO time in UTC, as the user's locale writes a date and time.
QString ShownDate(const std::string& saved)
{
    // A time ending in Z is read as UTC, so 10:00Z is shown as 12:00 where local time is two hours
    // ahead. Text that is no ISO time is shown as it was saved.
    const QDateTime time = QDateTime::fromString(QString::fromStdString(saved), Qt::ISODate);
    if (!time.isValid())
        return QString::fromStdString(saved);
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

} // namespace

StepsSession::StepsSession(TStepsForm& form)
    : form_(form)
{
}

bool StepsSession::CloseQuery()
{
    const PracticeInput* input = form_.Input();
    if (!input || !input->Unsaved() || form_.OpenedSession())
        return true;
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
        QCoreApplication::translate("StepsForm", "The practice has moves that were not saved.\nSave the session?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, &form_);
    box.setObjectName(QStringLiteral("UnsavedSessionBox"));
    NameDiscardButton(box);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        // A save that was refused or cancelled returns false, which keeps the window open with its
        // moves.
        return Save();
    case QMessageBox::Discard:
        // The pointer above is to const, so the mark is made through practice_.
        form_.practice_.Input()->MarkDiscarded();
        return true;
    // Cancel, which Escape also gives, keeps the window open.
    default:
        return false;
    }
}

bool StepsSession::Save()
{
    // Tested first, because predictions also have an input with moves and would pass the next
    // test.
    if (form_.prediction_.RefusesSave())
        return false;
    PracticeInput* input = form_.practice_.Input();
    if (!input || form_.OpenedSession() || input->Moves().empty()) {
        Prompts().Message(&form_,
            QCoreApplication::translate(
                "StepsForm", "There is no practice to save: choose Practice and make a move first."));
        return false;
    }
    // The name and the path are both asked before anything is written, so cancelling either leaves
    // no file and the moves still unsaved.
    const std::optional<std::string> student = StudentName(&form_);
    if (!student)
        return false;
    const std::optional<QString> file
        = Prompts().SaveFileName(&form_, QCoreApplication::translate("StepsForm", "Save session"), SessionFilter(),
            QStringLiteral("session_task%1.json").arg(input->Session().Task()), QStringLiteral(".json"));
    if (!file)
        return false;
    SavedSession session = MakeSavedSession(input->Session(), input->Moves(), form_.PractisedGraph());
    // The seed and the exercise are recorded only when the last exercise's graph has this
    // session's hash; a practice on another graph goes without them.
    if (const std::optional<ExerciseNote>& last = MainForm->LastExercise(); last && last->GraphHash == session.Hash) {
        session.Seed = last->Seed;
        session.Exercise = last->Drawn;
    }
    session.Date = SessionDate(QDateTime::currentSecsSinceEpoch());
    session.Student = *student;
    WriteFileAtomically(file->toStdString(), SavedSessionJson(session));
    // Marked only after the write: should it throw, the moves still count as unsaved.
    input->MarkSaved();
    return true;
}

void StepsSession::OpenChosen()
{
    if (const std::optional<QString> file
        = Prompts().OpenFileName(&form_, QCoreApplication::translate("StepsForm", "Open session"), SessionFilter()))
        Open(file->toStdString());
}

void StepsSession::Open(const std::string& path)
{
    // Everything is read and checked before the window changes.
    SavedSession saved = ReadSavedSession(ReadWholeFile(path));
    // The graph is needed to build the practice again, so a session without one is refused here.
    if (saved.Graph.empty())
        throw RuntimeError(
            QCoreApplication::translate("StepsForm", "The session names no graph: it was not saved by the Steps window")
                .toStdString());
    const std::unique_ptr<CBaseGraph> played = ReadSessionGraph(saved.Task, saved.Graph);
    PracticeSession practice(saved.Task, *played, saved.Mode);
    // The saved moves are played into the new practice, which brings it to where the session was
    // left.
    ReplaySavedSession(practice, saved);
    const CBaseGraph& graph = *played;

    // The window changes from here on. Watching stops before the steps it runs through are
    // replaced.
    form_.watch_.Stop();
    // Taken while practice still holds its contents; it is moved away further down.
    form_.steps_ = practice.Steps();
    // The picture settings only, without the bitmaps.
    CImage settings;
    if (form_.project_)
        CopyPictureSettings(form_.project_->Options.Image, settings);
    // With no project open there are no settings to copy, so the initial ones are used.
    form_.settings_ = form_.project_ ? settings : InitialPictureSettings();
    // Reset as a whole, so that no pointer to the former graph remains; just one of Shared and
    // Graph is set below.
    form_.subject_ = ShownView {};
    form_.subject_.Task = std::uint8_t(saved.Task);
    form_.subject_.Input = true;
    // The weights are drawn as the Edge weights box says, as for the project's own steps.
    form_.settings_.ShowWeights = Weighted(saved.Task) && form_.WeightsCheck->isChecked();
    // The graph is copied into the form and subject_ points at that copy, because played is
    // destroyed when this method returns.
    if (const auto* shared = dynamic_cast<const CSharedGraph*>(&graph)) {
        form_.shared_ = *shared;
        form_.subject_.Shared = &form_.shared_;
    } else {
        form_.graph_ = dynamic_cast<const CStandartGraph&>(graph);
        form_.subject_.Graph = &form_.graph_;
    }
    form_.stale_ = false;
    {
        // With signals blocked, the new tick runs no handler of the box while the form is only
        // half changed.
        const QSignalBlocker quiet(form_.SupportsCheck);
        form_.SupportsCheck->setChecked(saved.Mode == PracticeMode::Supports);
    }
    form_.setWindowTitle(QCoreApplication::translate("StepsForm", "Steps - saved session of %1, %2")
                             .arg(QString::fromStdString(saved.Student), ShownDate(saved.Date)));
    // Moved only after the mode, name and date have been read from saved. The lines below take the
    // moves from opened_, so it must be set before Resume and ShowMoves.
    form_.opened_ = std::move(saved);
    {
        // The session is shown in Practice as it was left, not started afresh.
        const QSignalBlocker quiet(form_.PracticeRadio);
        form_.PracticeRadio->setChecked(true);
    }
    form_.ShowNewSteps();
    form_.practice_.Resume(std::move(practice), form_.opened_->Moves);
    form_.MoveEdit->clear();
    form_.VerdictLabel->clear();
    ShowMoves();
    form_.ShowMode();
}

void StepsSession::ShowMoves()
{
    QListWidget* moves = form_.MovesList;
    const bool opened = form_.OpenedSession().has_value();
    form_.outlineCaption_->setText(opened ? QCoreApplication::translate("StepsForm", "Moves of the session")
                                          : QCoreApplication::translate("StepsForm", "Method"));
    // The two lists are shown in turn, never together.
    moves->setVisible(opened);
    form_.OutlineList->setVisible(!opened);
    // Cleared before the early return, so no moves of an earlier session stay behind in the hidden
    // list.
    moves->clear();
    if (!opened)
        return;
    QStringList lines;
    const std::vector<MoveRecord>& records = form_.OpenedSession()->Moves;
    lines.reserve(qsizetype(records.size()));
    // Records count from 0 and the lines from 1: record 0 is listed as "1. ".
    for (std::size_t k = 0; k < records.size(); ++k)
        lines << QString::number(k + 1) + QStringLiteral(". ")
                + QString::fromStdString(MoveRecordVerdictLine(records[k]));
    moves->addItems(lines);
}

} // namespace kv
