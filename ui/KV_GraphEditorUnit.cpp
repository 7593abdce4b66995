#include "ui/KV_GraphEditorUnit.h"

#include "presentation/window_ports.h"
#include "project/CProject.h"
#include "project/task_descriptor.h"
#include "ui/KV_MainUnit.h"
#include "ui/graph_edit_history.h"
#include "ui/graph_editor_files.h"
#include "ui/graph_editor_inputs.h"
#include "ui/graph_editor_tasks.h"
#include "ui/graph_picture_edits.h"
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
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSpinBox>
#include <QTableView>

#include <functional>
#include <initializer_list>
#include <utility>

namespace kv {

TGraphEditorForm* GraphEditorForm = nullptr;

namespace {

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

} // namespace

TGraphEditorForm::TGraphEditorForm()
    : QWidget(nullptr,
        Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , model_(new GraphTableModel(this))
    , history_(*model_, this)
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
    UndoItem = history_.UndoAction(QCoreApplication::translate("GraphEditorForm", "&Undo"));
    UndoItem->setObjectName(QStringLiteral("UndoItem"));
    UndoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    RedoItem = history_.RedoAction(QCoreApplication::translate("GraphEditorForm", "&Redo"));
    RedoItem->setObjectName(QStringLiteral("RedoItem"));
    RedoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    editMenu->addAction(UndoItem);
    editMenu->addAction(RedoItem);
    PasteItem = new QAction(this);
    PasteItem->setObjectName(QStringLiteral("PasteItem"));
    PasteItem->setShortcut(QKeySequence::Paste);
    addAction(PasteItem);
    history_.Forget();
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
    connect(PasteItem, &QAction::triggered, this, guard(&TGraphEditorForm::PasteItemClick));
    connect(WeightsCheck, &QCheckBox::toggled, this, guard(&TGraphEditorForm::TaskComboBoxChange));
    connect(GraphPicture, &TGraphPicture::VertexClicked, this,
        [this](int vertex) { Guarded(this, [this, vertex] { GraphPictureClick(vertex); }); });
    connect(model_, &GraphTableModel::GraphChanged, this, [this] { GraphChanged(); });
    // A typed weight names its cell, so that typing into one cell again is the same edit.
    connect(model_, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex& cell) { history_.TypedInto(cell.row() * (kMaxVertices + 1) + cell.column()); });
}

TGraphEditorForm::~TGraphEditorForm()
{
    // A cell editor still open commits as the table goes, after this window has stopped being one.
    model_->disconnect(this);
}

std::uint8_t TGraphEditorForm::ChosenTask() const
{
    return ListedTask(*TaskComboBox, model_->Kind() == GraphKind::Bipartite);
}

void TGraphEditorForm::StartFromProject()
{
    if (!project_ || !project_->ActiveTask())
        return;
    const CBaseGraph& input = *project_->InputGraph();
    history_.Load([&] {
        if (project_->Descriptor()->Bipartite())
            model_->Assign(static_cast<const CSharedGraph&>(input));
        else
            model_->Assign(static_cast<const CStandartGraph&>(input));
    });
    ForgetEdits();
    SyncControls();
    ChooseListedTask(*TaskComboBox, project_->Descriptor()->Bipartite(), project_->TaskNumber);
    files_.ForgetFile();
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
    pictureEdits_.Click(vertex);
}

void TGraphEditorForm::OpenButtonClick()
{
    files_.Open();
}

bool TGraphEditorForm::SaveAsButtonClick()
{
    return files_.SaveAs();
}

void TGraphEditorForm::UseButtonClick()
{
    files_.Use();
}

void TGraphEditorForm::PasteItemClick()
{
    files_.Paste();
}

bool TGraphEditorForm::MayReplaceEdits()
{
    return files_.MayReplaceEdits();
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
    return history_.Modified();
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
    // A task without weights shows the box cleared; its tick comes back with a weighted task.
    const bool weighted = Weighted(task);
    if (WeightsCheck->isEnabled() != weighted) {
        const QSignalBlocker quiet(WeightsCheck);
        if (!weighted)
            WeightsCheck->setProperty("ticked", WeightsCheck->isChecked());
        WeightsCheck->setChecked(weighted && WeightsCheck->property("ticked").toBool());
        WeightsCheck->setEnabled(weighted);
    }
    settings.ShowWeights = weighted && WeightsCheck->isChecked();
    preview_.Draw(settings, task, model_->General(), model_->Shared(), side_, side_);
    GraphPicture->SetPicture(preview_.Bitmap, preview_.Centres, preview_.HitRadius);
    GraphPicture->setAccessibleDescription(QString::fromStdString(preview_.Description));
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

void TGraphEditorForm::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the editor, as it does the other windows; a cell being edited or a list that
    // is open takes its Escape first.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TGraphEditorForm::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Guarded(this, [this] { RedrawPicture(); });
}

void TGraphEditorForm::Edit(const QString& name, const std::function<void()>& change)
{
    history_.Edit(name, change);
}

void TGraphEditorForm::ForgetEdits()
{
    history_.Forget();
}

void TGraphEditorForm::GraphChanged()
{
    if (history_.Changed())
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

    ListTasks(*TaskComboBox, bipartite);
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

void TGraphEditorForm::SetProject(CProject* project)
{
    project_ = project;
}

} // namespace kv
