#include "ui/KV_GraphEditorUnit.h"

#include "platform/errors.h"
#include "platform/file_names.h"
#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "project/task_descriptor.h"
#include "tutor/task_tutor.h"
#include "ui/KV_MainUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/graph_picture_view.h"
#include "ui/graph_table_model.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/random_graph_dialog.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QUndoCommand>
#include <QUndoStack>

#include <functional>
#include <initializer_list>
#include <utility>

namespace kv {

TGraphEditorForm* GraphEditorForm = nullptr;

namespace {

// The tasks that read a graph of the kind, in their order: the general graph's and the
// bipartite graph's, as their tutors say.
std::vector<std::uint8_t> TasksReading(bool bipartite)
{
    std::vector<std::uint8_t> tasks;
    for (int task = 1; const TaskTutor* tutor = TutorOf(task); ++task)
        if (tutor->Bipartite() == bipartite)
            tasks.push_back(std::uint8_t(task));
    return tasks;
}

using Report = std::function<void(const QString&)>;

// A size box that lets any number be typed and, when it is outside the box's range, refuses it
// with the reason and keeps the size it had.
class SizeSpinBox : public QSpinBox {
public:
    SizeSpinBox(QWidget* parent, QString name, Report refused)
        : QSpinBox(parent)
        , name_(std::move(name))
        , refused_(std::move(refused))
    {
        setKeyboardTracking(false);
        setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    }

    // The extra words of the refusal, after the range ("n1 + n2 is at most 100").
    QString Why;

    QValidator::State validate(QString& input, int& pos) const override
    {
        const QValidator::State state = QSpinBox::validate(input, pos);
        if (state != QValidator::Invalid)
            return state;
        bool isNumber = false;
        input.trimmed().toLongLong(&isNumber);
        return isNumber ? QValidator::Intermediate : QValidator::Invalid;
    }

    void fixup(QString& input) const override
    {
        bool isNumber = false;
        input.trimmed().toLongLong(&isNumber);
        if (isNumber && refused_) {
            // One sentence for each case, so a translation words each whole.
            const QString reason = Why.isEmpty()
                ? QCoreApplication::translate("GraphEditorForm", "%1 is refused: %2 is %3 to %4")
                      .arg(input.trimmed().left(20), name_)
                      .arg(minimum())
                      .arg(maximum())
                : QCoreApplication::translate("GraphEditorForm", "%1 is refused: %2 is %3 to %4, as %5")
                      .arg(input.trimmed().left(20), name_)
                      .arg(minimum())
                      .arg(maximum())
                      .arg(Why);
            refused_(reason);
        }
        input = QString::number(value());
    }

private:
    QString name_;
    Report refused_;
};

// The cell editor: a weight that is no whole number 0..255 is refused with the reason, the editor
// staying open on Enter, and is never stored.
class WeightDelegate : public QStyledItemDelegate {
public:
    WeightDelegate(QObject* parent, Report refused)
        : QStyledItemDelegate(parent)
        , refused_(std::move(refused))
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        auto* editor = new QLineEdit(parent);
        editor->setObjectName(QStringLiteral("CellEdit"));
        editor->setAlignment(Qt::AlignCenter);
        editor->setFrame(false);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            line->setText(index.data(Qt::EditRole).toString());
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        auto* line = qobject_cast<QLineEdit*>(editor);
        if (!line)
            return;
        QString reason;
        const auto weight = GraphTableModel::ParseWeight(line->text(), reason);
        if (!weight) {
            refused_(reason);
            return;
        }
        if (index.data(Qt::EditRole).toInt() != *weight)
            model->setData(index, int(*weight), Qt::EditRole);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* line = qobject_cast<QLineEdit*>(object);
            if (line && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
                QString reason;
                if (!GraphTableModel::ParseWeight(line->text(), reason)) {
                    refused_(reason);
                    return true;
                }
            }
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

private:
    Report refused_;
};

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, 23);
    button->setAutoDefault(false);
    return button;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    return Place(new QLabel(text, parent), name, left, top, width, 13);
}

// One edit of the graph: the model as it was before and after. Consecutive typed weights of one
// cell are one edit.
class GraphEdit final : public QUndoCommand {
public:
    GraphEdit(GraphTableModel& model, bool& restoring, GraphTableModel::State before, GraphTableModel::State after,
        const QString& name, int cell)
        : QUndoCommand(name)
        , model_(model)
        , restoring_(restoring)
        , before_(std::move(before))
        , after_(std::move(after))
        , cell_(cell)
    {
    }

    int id() const override { return cell_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const GraphEdit*>(other);
        if (next->cell_ != cell_)
            return false;
        after_ = next->after_;
        return true;
    }
    void undo() override { Restore(before_); }
    // The edit is made before it is pushed; only a redo puts it back.
    void redo() override
    {
        if (!made_)
            Restore(after_);
        made_ = false;
    }

private:
    void Restore(const GraphTableModel::State& state)
    {
        restoring_ = true;
        model_.Restore(state);
        restoring_ = false;
    }

    GraphTableModel& model_;
    bool& restoring_;
    GraphTableModel::State before_;
    GraphTableModel::State after_;
    int cell_;
    bool made_ = true;
};

} // namespace

TGraphEditorForm::TGraphEditorForm()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , model_(new GraphTableModel(this))
    , undo_(new QUndoStack(this))
{
    setObjectName(QStringLiteral("GraphEditorForm"));
    setWindowTitle(QCoreApplication::translate("GraphEditorForm", "Graph editor"));
    resize(kWidth, kHeight);
    setMinimumSize(kWidth, kHeight);
    setFont(WindowFont());
    // Closing the main window ends the program, as it does without the editor open.
    setAttribute(Qt::WA_QuitOnClose, false);

    StatusBar = Place(new QLabel(this), "StatusBar", 4, 543, 903, 20);
    StatusBar->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    StatusBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The cell editor and the size boxes may still refuse a text while the window is being
    // destroyed, so they speak to the status line itself, as long as it exists.
    const Report status = [line = QPointer<QLabel>(StatusBar)](const QString& text) {
        if (line)
            line->setText(text);
    };

    KindLabel = Caption(this, "KindLabel", QCoreApplication::translate("GraphEditorForm", "Graph:"), 4, 9, 36);
    KindComboBox = Place(new QComboBox(this), "KindComboBox", 44, 4, 201, 22);
    KindComboBox->addItems({ QCoreApplication::translate("GraphEditorForm", "General (tasks 1, 2, 4)"),
        QCoreApplication::translate("GraphEditorForm", "Bipartite (task 3)") });
    SizeLabel = Caption(this, "SizeLabel", QStringLiteral("n:"), 256, 9, 14);
    auto* size = new SizeSpinBox(this, QStringLiteral("n"), status);
    SizeSpinEdit = Place(size, "SizeSpinEdit", 272, 4, 57, 22);
    SizeSpinEdit->setRange(0, kMaxVertices);
    FirstPartLabel = Caption(this, "FirstPartLabel", QStringLiteral("n1:"), 256, 9, 18);
    auto* first = new SizeSpinBox(this, QStringLiteral("n1"), status);
    first->Why = QCoreApplication::translate("GraphEditorForm", "n1 + n2 is at most 100");
    FirstPartSpinEdit = Place(first, "FirstPartSpinEdit", 276, 4, 57, 22);
    SecondPartLabel = Caption(this, "SecondPartLabel", QStringLiteral("n2:"), 342, 9, 18);
    auto* second = new SizeSpinBox(this, QStringLiteral("n2"), status);
    second->Why = QCoreApplication::translate("GraphEditorForm", "n1 + n2 is at most 100");
    SecondPartSpinEdit = Place(second, "SecondPartSpinEdit", 362, 4, 57, 22);

    GraphTable = Place(new QTableView(this), "GraphTable", 4, 32, 420, kPictureSide);
    GraphTable->setModel(model_);
    GraphTable->setItemDelegate(new WeightDelegate(GraphTable, status));
    GraphTable->horizontalHeader()->setDefaultSectionSize(34);
    GraphTable->horizontalHeader()->setMinimumSectionSize(20);
    GraphTable->verticalHeader()->setDefaultSectionSize(20);
    GraphTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GraphTable->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    GraphTable->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
        | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);

    WeightLabel = Caption(this, "WeightLabel", QCoreApplication::translate("GraphEditorForm", "Weight:"), 432, 9, 40);
    WeightSpinEdit = Place(new QSpinBox(this), "WeightSpinEdit", 476, 4, 57, 22);
    WeightSpinEdit->setRange(1, 255);
    WeightSpinEdit->setValue(1);
    HintLabel = Caption(this, "HintLabel",
        QCoreApplication::translate("GraphEditorForm", "Click two vertices to add the edge, or to remove it."), 544, 9,
        363);
    GraphPicture = Place(new TGraphPicture(this), "GraphPicture", 432, 32, kPictureSide, kPictureSide);
    GraphPicture->setAccessibleName(QCoreApplication::translate("GraphEditorForm", "Graph picture"));
    GraphTable->setAccessibleName(QCoreApplication::translate("GraphEditorForm", "Weights"));
    WeightSpinEdit->setAccessibleName(QCoreApplication::translate("GraphEditorForm", "Weight"));
    // The boxes are read out by their captions.
    for (const auto& [label, box] : { std::pair<QLabel*, QWidget*> { KindLabel, KindComboBox },
             { SizeLabel, SizeSpinEdit }, { FirstPartLabel, FirstPartSpinEdit },
             { SecondPartLabel, SecondPartSpinEdit }, { WeightLabel, WeightSpinEdit } })
        label->setBuddy(box);

    RandomButton
        = Button(this, "RandomButton", QCoreApplication::translate("GraphEditorForm", "Random..."), 4, 514, 81);
    OpenButton = Button(this, "OpenButton", QCoreApplication::translate("GraphEditorForm", "Open..."), 92, 514, 81);
    SaveAsButton
        = Button(this, "SaveAsButton", QCoreApplication::translate("GraphEditorForm", "Save as..."), 180, 514, 81);
    TaskLabel = Caption(this, "TaskLabel", QCoreApplication::translate("GraphEditorForm", "Task:"), 620, 519, 30);
    TaskComboBox = Place(new QComboBox(this), "TaskComboBox", 652, 514, 73, 23);
    UseButton = Button(
        this, "UseButton", QCoreApplication::translate("GraphEditorForm", "Use for a new project"), 732, 514, 175);
    // The window is laid out for the English captions; a longer one grows into the free room.
    GrowToCaption(*SaveAsButton);
    GrowToCaption(*TaskLabel, true);
    TaskLabel->setBuddy(TaskComboBox);
    WeightsCheck = Place(new QCheckBox(QCoreApplication::translate("GraphEditorForm", "Edge weights"), this),
        "WeightsCheck", 432, 516, 150, 20);
    WeightsCheck->setChecked(true);
    WeightsCheck->setToolTip(
        QCoreApplication::translate("GraphEditorForm", "Write each edge's weight on the picture (Task 1)"));

    setTabOrder(KindComboBox, SizeSpinEdit);
    setTabOrder(SizeSpinEdit, FirstPartSpinEdit);
    setTabOrder(FirstPartSpinEdit, SecondPartSpinEdit);
    setTabOrder(SecondPartSpinEdit, GraphTable);
    setTabOrder(GraphTable, WeightSpinEdit);
    setTabOrder(WeightSpinEdit, RandomButton);
    setTabOrder(RandomButton, OpenButton);
    setTabOrder(OpenButton, SaveAsButton);
    setTabOrder(SaveAsButton, WeightsCheck);
    setTabOrder(WeightsCheck, TaskComboBox);
    setTabOrder(TaskComboBox, UseButton);

    CreateMenu();
    ConnectEvents();

    SyncControls();
    RedrawPicture();
    ShowTotals();
}

void TGraphEditorForm::CreateMenu()
{
    // The menu bar stands above everything else.
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->x(), child->y() + kMenuHeight);
    MenuBar = new QMenuBar(this);
    MenuBar->setObjectName(QStringLiteral("MenuBar"));
    MenuBar->setGeometry(0, 0, kWidth, kMenuHeight);
    QMenu* editMenu = MenuBar->addMenu(QCoreApplication::translate("GraphEditorForm", "&Edit"));
    UndoItem = undo_->createUndoAction(this, QCoreApplication::translate("GraphEditorForm", "&Undo"));
    UndoItem->setObjectName(QStringLiteral("UndoItem"));
    UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoItem = undo_->createRedoAction(this, QCoreApplication::translate("GraphEditorForm", "&Redo"));
    RedoItem->setObjectName(QStringLiteral("RedoItem"));
    RedoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editMenu->addAction(UndoItem);
    editMenu->addAction(RedoItem);
    last_ = model_->Snapshot();
}

void TGraphEditorForm::ConnectEvents()
{
    auto guard
        = [this](auto handler) { return [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); }; };
    connect(KindComboBox, &QComboBox::currentIndexChanged, this, guard(&TGraphEditorForm::KindComboBoxChange));
    connect(SizeSpinEdit, &QSpinBox::valueChanged, this, guard(&TGraphEditorForm::SizeSpinEditChange));
    connect(FirstPartSpinEdit, &QSpinBox::valueChanged, this, guard(&TGraphEditorForm::PartsSpinEditChange));
    connect(SecondPartSpinEdit, &QSpinBox::valueChanged, this, guard(&TGraphEditorForm::PartsSpinEditChange));
    connect(TaskComboBox, &QComboBox::currentIndexChanged, this, guard(&TGraphEditorForm::TaskComboBoxChange));
    connect(RandomButton, &QPushButton::clicked, this, guard(&TGraphEditorForm::RandomButtonClick));
    connect(OpenButton, &QPushButton::clicked, this, guard(&TGraphEditorForm::OpenButtonClick));
    connect(SaveAsButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { SaveAsButtonClick(); }); });
    connect(UseButton, &QPushButton::clicked, this, guard(&TGraphEditorForm::UseButtonClick));
    connect(WeightsCheck, &QCheckBox::toggled, this, guard(&TGraphEditorForm::TaskComboBoxChange));
    connect(GraphPicture, &TGraphPicture::VertexClicked, this,
        [this](int vertex) { Guarded(this, [this, vertex] { GraphPictureClick(vertex); }); });
    connect(model_, &GraphTableModel::GraphChanged, this, [this] { GraphChanged(); });
    // A typed weight names its cell, so that typing into one cell again is the same edit.
    connect(model_, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& cell) {
        if (editName_.isEmpty())
            editCell_ = cell.row() * (kMaxVertices + 1) + cell.column();
    });
}

TGraphEditorForm::~TGraphEditorForm()
{
    // A cell editor still open commits as the table goes, after this window has stopped being one.
    model_->disconnect(this);
}

std::uint8_t TGraphEditorForm::ChosenTask() const
{
    const std::vector<std::uint8_t> tasks = TasksReading(model_->Kind() == GraphKind::Bipartite);
    const int index = TaskComboBox->currentIndex();
    return index >= 0 && std::size_t(index) < tasks.size() ? tasks[std::size_t(index)] : tasks.front();
}

void TGraphEditorForm::StartFromProject()
{
    if (!project_ || !project_->ActiveTask())
        return;
    loading_ = true;
    const CBaseGraph& input = *project_->InputGraph();
    if (project_->Descriptor()->Bipartite())
        model_->Assign(static_cast<const CSharedGraph&>(input));
    else
        model_->Assign(static_cast<const CStandartGraph&>(input));
    loading_ = false;
    ForgetEdits();
    SyncControls();
    const std::vector<std::uint8_t> tasks = TasksReading(project_->Descriptor()->Bipartite());
    for (std::size_t index = 0; index < tasks.size(); ++index)
        if (tasks[index] == project_->TaskNumber)
            TaskComboBox->setCurrentIndex(int(index));
    fileName_.clear();
    SetStatus(QCoreApplication::translate("GraphEditorForm", "The input graph of project '%1'")
                  .arg(QString::fromStdString(project_->Name)));
}

void TGraphEditorForm::KindComboBoxChange()
{
    Edit(QCoreApplication::translate("GraphEditorForm", "Change of kind"),
        [this] { model_->SetKind(KindComboBox->currentIndex() == 1 ? GraphKind::Bipartite : GraphKind::General); });
    SyncControls();
    ShowTotals();
}

void TGraphEditorForm::SizeSpinEditChange()
{
    bool resized = false;
    Edit(QCoreApplication::translate("GraphEditorForm", "Change of size"),
        [&] { resized = model_->SetVertexCount(SizeSpinEdit->value()); });
    if (!resized)
        SyncControls();
}

void TGraphEditorForm::PartsSpinEditChange()
{
    bool resized = false;
    Edit(QCoreApplication::translate("GraphEditorForm", "Change of size"),
        [&] { resized = model_->SetParts(FirstPartSpinEdit->value(), SecondPartSpinEdit->value()); });
    if (!resized)
        SetStatus(QCoreApplication::translate("GraphEditorForm", "n1 + n2 is at most 100"));
    SyncControls();
}

void TGraphEditorForm::TaskComboBoxChange()
{
    RedrawPicture();
}

void TGraphEditorForm::GraphPictureClick(int vertex)
{
    const int chosen = GraphPicture->Chosen();
    if (vertex == 0 || vertex == chosen) {
        GraphPicture->SetChosen(0);
        return;
    }
    if (chosen == 0) {
        GraphPicture->SetChosen(vertex);
        SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Vertex %1 chosen: click another vertex to add or remove the edge")
                      .arg(vertex));
        return;
    }
    GraphPicture->SetChosen(0);
    const QModelIndex cell = model_->CellOf(chosen, vertex);
    if (!cell.isValid()) {
        SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Vertices %1 and %2 are in the same part: no edge joins them")
                      .arg(chosen)
                      .arg(vertex));
        return;
    }
    const bool present = model_->Weight(chosen, vertex) != 0;
    Edit(present ? QCoreApplication::translate("GraphEditorForm", "Edge removed")
                 : QCoreApplication::translate("GraphEditorForm", "Edge added"),
        [&] { model_->SetWeight(chosen, vertex, present ? 0 : std::uint8_t(WeightSpinEdit->value())); });
    GraphTable->setCurrentIndex(cell);
    GraphTable->scrollTo(cell);
    SetStatus(present ? QCoreApplication::translate("GraphEditorForm", "Edge %1-%2 removed").arg(chosen).arg(vertex)
                      : QCoreApplication::translate("GraphEditorForm", "Edge %1-%2 added with weight %3")
                            .arg(chosen)
                            .arg(vertex)
                            .arg(WeightSpinEdit->value()));
}

void TGraphEditorForm::RandomButtonClick()
{
    if (!MayReplaceEdits())
        return;
    TRandomGraphForm dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Edit(QCoreApplication::translate("GraphEditorForm", "Random fill"), [&] { model_->Fill(dialog.Fill()); });
    ShowTotals();
}

void TGraphEditorForm::OpenButtonClick()
{
    if (!MayReplaceEdits())
        return;
    const auto path = Prompts().OpenFileName(this, QCoreApplication::translate("GraphEditorForm", "Open graph..."),
        QCoreApplication::translate("GraphEditorForm", "Text only file (*.txt)") + QStringLiteral("|*txt"));
    if (!path)
        return;
    const std::string file = path->toStdString();
    // The file is read as the tasks read it, into a fresh graph: a failure leaves the editor as it was.
    loading_ = true;
    try {
        const TaskDescriptor& task = *DescriptorOf(ChosenTask());
        const std::unique_ptr<CBaseGraph> graph = task.ReadInput(file);
        if (task.Bipartite())
            model_->Assign(static_cast<const CSharedGraph&>(*graph));
        else
            model_->Assign(static_cast<const CStandartGraph&>(*graph));
    } catch (...) {
        loading_ = false;
        throw;
    }
    loading_ = false;
    ForgetEdits();
    fileName_ = file;
    SyncControls();
    SetStatus(QCoreApplication::translate("GraphEditorForm", "Opened %1").arg(*path));
}

bool TGraphEditorForm::SaveAsButtonClick()
{
    const auto path = Prompts().SaveFileName(this, QCoreApplication::translate("GraphEditorForm", "Save graph..."),
        QCoreApplication::translate("GraphEditorForm", "Text only file (*.txt)") + QStringLiteral("|*.txt"),
        QString::fromStdString(ProposedFileName()), QStringLiteral(".txt"));
    if (!path)
        return false;
    const std::string file = WithExtension(path->toStdString(), ".txt");
    if (model_->Kind() == GraphKind::Bipartite)
        model_->Shared().SaveToFile(file);
    else
        model_->General().SaveToFile(file);
    undo_->setClean();
    fileName_ = file;
    SetStatus(QCoreApplication::translate("GraphEditorForm", "Saved as %1").arg(QString::fromStdString(file)));
    return true;
}

void TGraphEditorForm::UseButtonClick()
{
    if (!project_)
        return;
    // The project is named here, the graph file's name proposed (the open project's without one).
    const QString proposed = fileName_.empty() ? QString::fromStdString(project_->Name)
                                               : QFileInfo(QString::fromStdString(fileName_)).completeBaseName();
    const std::optional<QString> asked
        = Prompts().Text(this, QCoreApplication::translate("GraphEditorForm", "Use for a new project"),
            QCoreApplication::translate("GraphEditorForm", "Project name:"), proposed);
    if (!asked)
        return;
    const QString name = *asked;
    if (name.isEmpty()) {
        ShowMessage(this, QCoreApplication::translate("GraphEditorForm", "Fill all fields!"));
        return;
    }
    const std::uint8_t task = ChosenTask();
    const CBaseGraph& graph
        = model_->Kind() == GraphKind::Bipartite ? static_cast<const CBaseGraph&>(model_->Shared()) : model_->General();
    project_->StartProject(name.toStdString(), task, graph);
    undo_->setClean();
    SetStatus(QCoreApplication::translate("GraphEditorForm", "Project '%1' started with task %2").arg(name).arg(task));
}

int TGraphEditorForm::AskAboutUnsavedEdits()
{
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(),
        QCoreApplication::translate(
            "GraphEditorForm", "The graph has changes that were neither saved nor used for a project.\nSave them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("UnsavedEditsBox"));
    box.setDefaultButton(QMessageBox::Save);
    return box.exec();
}

bool TGraphEditorForm::FormCloseQuery()
{
    if (!MayReplaceEdits())
        return false;
    // Edits let go of on closing are gone; the editor opens afresh with nothing unsaved.
    ForgetEdits();
    return true;
}

bool TGraphEditorForm::Modified() const
{
    return !undo_->isClean();
}

bool TGraphEditorForm::MayReplaceEdits()
{
    if (!Modified())
        return true;
    switch (AskAboutUnsavedEdits()) {
    case QMessageBox::Save:
        return SaveAsButtonClick();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void TGraphEditorForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The picture is square and takes what the window gains in both directions; the table the
    // rest of the width.
    const int extraWidth = width() - kWidth;
    const int extraHeight = height() - kHeight;
    const int before = side_;
    side_ = kPictureSide + std::max(0, std::min(extraWidth, extraHeight));
    const int table = 420 + std::max(0, extraWidth) - (side_ - kPictureSide);
    const int bottom = height() - 52;
    const int top = kMenuHeight + 32;
    GraphTable->setGeometry(4, top, table, bottom - 7 - top);
    const int picture = 12 + table;
    GraphPicture->setGeometry(picture, top, side_, side_);
    WeightLabel->move(picture, WeightLabel->y());
    WeightSpinEdit->move(picture + 44, WeightSpinEdit->y());
    HintLabel->setGeometry(picture + 112, HintLabel->y(), width() - 4 - (picture + 112), HintLabel->height());
    for (QWidget* control : std::initializer_list<QWidget*> { RandomButton, OpenButton, SaveAsButton })
        control->move(control->x(), bottom);
    WeightsCheck->move(picture, bottom + 2);
    const int shift = width() - kWidth;
    // The caption keeps its right edge beside the box, however wide its words made it.
    TaskLabel->move(650 + shift - TaskLabel->width(), bottom + 5);
    TaskComboBox->move(652 + shift, bottom);
    UseButton->move(732 + shift, bottom);
    StatusBar->setGeometry(4, height() - 23, width() - 8, 20);
    MenuBar->setGeometry(0, 0, width(), kMenuHeight);
    if (side_ != before)
        Guarded(this, [this] { RedrawPicture(); });
}

void TGraphEditorForm::RedrawPicture()
{
    static const CImage initial = InitialPictureSettings();
    CImage settings;
    CopyPictureSettings(project_ ? project_->Options.Image : initial, settings);
    const std::uint8_t task = ChosenTask();
    WeightsCheck->setEnabled(Weighted(task));
    settings.ShowWeights = Weighted(task) && WeightsCheck->isChecked();
    preview_.Draw(settings, task, model_->General(), model_->Shared(), side_, side_);
    GraphPicture->SetPicture(preview_.Bitmap, preview_.Centres, preview_.HitRadius);
}

void TGraphEditorForm::SetStatus(const QString& text)
{
    StatusBar->setText(text);
}

void TGraphEditorForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The display settings may have changed in the Options dialog while the editor was hidden.
    Guarded(this, [this] { RedrawPicture(); });
}

void TGraphEditorForm::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    Guarded(this, [&] { mayClose = FormCloseQuery(); });
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void TGraphEditorForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded(this, [this] { RedrawPicture(); });
}

void TGraphEditorForm::Edit(const QString& name, const std::function<void()>& change)
{
    editName_ = name;
    editCell_ = -1;
    try {
        change();
    } catch (...) {
        editName_.clear();
        throw;
    }
    editName_.clear();
}

void TGraphEditorForm::ForgetEdits()
{
    undo_->clear();
    last_ = model_->Snapshot();
}

void TGraphEditorForm::GraphChanged()
{
    // An edit goes on the stack as it is made; undoing or redoing one restores the model, which is
    // no edit of its own, and neither is a graph put in whole.
    GraphTableModel::State now = model_->Snapshot();
    if (!loading_ && !restoring_) {
        const QString name
            = editName_.isEmpty() ? QCoreApplication::translate("GraphEditorForm", "Typed weight") : editName_;
        const int cell = editName_.isEmpty() ? editCell_ : -1;
        undo_->push(new GraphEdit(*model_, restoring_, last_, now, name, cell));
    }
    last_ = std::move(now);
    editCell_ = -1;
    if (restoring_)
        SyncControls();
    GraphPicture->SetChosen(0);
    RedrawPicture();
    ShowTotals();
}

void TGraphEditorForm::SyncControls()
{
    const bool bipartite = model_->Kind() == GraphKind::Bipartite;
    const QSignalBlocker blockKind(KindComboBox);
    const QSignalBlocker blockSize(SizeSpinEdit);
    const QSignalBlocker blockFirst(FirstPartSpinEdit);
    const QSignalBlocker blockSecond(SecondPartSpinEdit);
    const QSignalBlocker blockTask(TaskComboBox);
    KindComboBox->setCurrentIndex(bipartite ? 1 : 0);
    SizeSpinEdit->setValue(model_->General().Count);
    const CSharedGraph& shared = model_->Shared();
    FirstPartSpinEdit->setRange(0, kMaxVertices - shared.SecondPart);
    SecondPartSpinEdit->setRange(0, kMaxVertices - shared.FirstPart);
    FirstPartSpinEdit->setValue(shared.FirstPart);
    SecondPartSpinEdit->setValue(shared.SecondPart);
    for (QWidget* general : std::initializer_list<QWidget*> { SizeLabel, SizeSpinEdit })
        general->setVisible(!bipartite);
    for (QWidget* parts :
        std::initializer_list<QWidget*> { FirstPartLabel, FirstPartSpinEdit, SecondPartLabel, SecondPartSpinEdit })
        parts->setVisible(bipartite);

    QStringList tasks;
    for (const std::uint8_t task : TasksReading(bipartite))
        tasks << QCoreApplication::translate("GraphEditorForm", "Task %1").arg(task);
    if (TaskComboBox->count() != tasks.size() || TaskComboBox->itemText(0) != tasks.front()) {
        TaskComboBox->clear();
        TaskComboBox->addItems(tasks);
        TaskComboBox->setCurrentIndex(0);
    }
}

void TGraphEditorForm::ShowTotals()
{
    if (model_->Kind() == GraphKind::Bipartite) {
        const CSharedGraph& g = model_->Shared();
        SetStatus(QCoreApplication::translate(
            "GraphEditorForm", "Bipartite graph: %1 + %2 vertices, %3 edges, total weight %4")
                      .arg(g.FirstPart)
                      .arg(g.SecondPart)
                      .arg(g.EdgeCount)
                      .arg(g.TotalWeight));
    } else {
        const CStandartGraph& g = model_->General();
        SetStatus(
            QCoreApplication::translate("GraphEditorForm", "General graph: %1 vertices, %2 edges, total weight %3")
                .arg(g.Count)
                .arg(g.EdgeCount)
                .arg(g.TotalWeight));
    }
}

std::string TGraphEditorForm::ProposedFileName() const
{
    if (!fileName_.empty())
        return fileName_;
    return project_ ? project_->Name : InitialProjectName();
}

void ShowGraphEditor()
{
    if (!GraphEditorForm)
        GraphEditorForm = new TGraphEditorForm;
    GraphEditorForm->SetProject(MainForm->OpenProject());
    if (!GraphEditorForm->isVisible()) {
        GraphEditorForm->StartFromProject();
        CentreOnScreen(*GraphEditorForm);
        GraphEditorForm->show();
    }
    GraphEditorForm->raise();
    GraphEditorForm->activateWindow();
}

void DestroyGraphEditor()
{
    delete GraphEditorForm;
    GraphEditorForm = nullptr;
}

void TGraphEditorForm::SetProject(CProject* project)
{
    project_ = project;
}

} // namespace kv
