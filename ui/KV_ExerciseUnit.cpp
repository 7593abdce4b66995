#include "ui/KV_ExerciseUnit.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/CProject.h"
#include "project/saved_session.h"
#include "project/task_descriptor.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"
#include "tutor/exercise_property_texts.h"
#include "tutor/task_tutor.h"
#include "ui/KV_MainUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/spin_edit.h"
#include "ui/text_fit.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <utility>

namespace kv {

TExerciseForm* ExerciseForm = nullptr;

namespace {

TSpinEdit* SizeEdit(QWidget* parent, const char* name, int left, int top, int maximum, int value)
{
    auto* edit = Place(new TSpinEdit(parent), name, left, top, 57, 21);
    edit->setRange(1, maximum);
    edit->setValue(value);
    return edit;
}

QLabel* Caption(QWidget* parent, const char* name, const QString& text, int left, int top, int width)
{
    return Place(new QLabel(text, parent), name, left, top, width, 13);
}

// The tooltip of the property coded `code`, in the user's language.
QString PropertyTip(std::string_view code)
{
    const std::string_view shown = PropertyMeaning(code);
    return QString::fromUtf8(shown.data(), qsizetype(shown.size()));
}

// `text` in the user's language, from the dialog's context.
QString Translated(const std::string& text)
{
    const std::string_view shown = Tr("ExerciseForm", text.c_str());
    return QString::fromUtf8(shown.data(), qsizetype(shown.size()));
}

} // namespace

TExerciseForm::TExerciseForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    const ExerciseOptions defaults;
    setObjectName(QStringLiteral("ExerciseForm"));
    setWindowTitle(QCoreApplication::translate("ExerciseForm", "New exercise..."));
    setFont(WindowFont());
    setModal(true);

    TaskLabel = Caption(this, "TaskLabel", QCoreApplication::translate("ExerciseForm", "Task:"), 4, 8, 60);
    TaskComboBox = Place(new QComboBox(this), "TaskComboBox", 68, 4, 65, 21);
    TaskComboBox->addItems({ QCoreApplication::translate("ExerciseForm", "Task 1"),
        QCoreApplication::translate("ExerciseForm", "Task 2"), QCoreApplication::translate("ExerciseForm", "Task 3"),
        QCoreApplication::translate("ExerciseForm", "Task 4") });
    TaskComboBox->setEditable(false);
    TaskComboBox->setCurrentIndex(0);
    VerticesLabel = Caption(this, "VerticesLabel", QCoreApplication::translate("ExerciseForm", "Vertices:"), 4, 36, 60);
    VerticesEdit = SizeEdit(this, "VerticesEdit", 68, 32, kMaxVertices, defaults.Vertices);
    PartsLabel = Caption(this, "PartsLabel", QCoreApplication::translate("ExerciseForm", "Parts:"), 4, 64, 60);
    FirstPartEdit = SizeEdit(this, "FirstPartEdit", 68, 60, kMaxVertices - 1, defaults.FirstPart);
    AndLabel = Caption(this, "AndLabel", QCoreApplication::translate("ExerciseForm", "and"), 132, 64, 20);
    SecondPartEdit = SizeEdit(this, "SecondPartEdit", 156, 60, kMaxVertices - 1, defaults.SecondPart);
    DensityLabel = Caption(this, "DensityLabel", QCoreApplication::translate("ExerciseForm", "Density:"), 4, 92, 60);
    DensityEdit = Place(new QDoubleSpinBox(this), "DensityEdit", 68, 88, 57, 21);
    DensityEdit->setRange(0.0, 1.0);
    DensityEdit->setDecimals(2);
    DensityEdit->setSingleStep(0.05);
    DensityEdit->setValue(defaults.Density);
    SeedLabel = Caption(this, "SeedLabel", QCoreApplication::translate("ExerciseForm", "Seed:"), 4, 120, 60);
    SeedEdit = Place(new QLineEdit(this), "SeedEdit", 68, 116, 105, 21);
    NewSeedButton = Place(new QPushButton(QCoreApplication::translate("ExerciseForm", "New seed"), this),
        "NewSeedButton", 180, 116, 65, 21);
    ExercisingLabel
        = Caption(this, "ExercisingLabel", QCoreApplication::translate("ExerciseForm", "Exercising:"), 4, 146, 62);
    for (std::size_t k = 0; k < PropertyChecks.size(); ++k) {
        const std::string name = "PropertyCheck" + std::to_string(k + 1);
        PropertyChecks[k]
            = Place(new QCheckBox(this), name.c_str(), k % 2 == 0 ? 68 : 158, 144 + 18 * int(k / 2), 89, 17);
    }
    PracticeCheck = Place(new QCheckBox(QCoreApplication::translate("ExerciseForm", "Open in Practice"), this),
        "PracticeCheck", 68, 200, 177, 17);
    WorkedCheck = Place(new QCheckBox(QCoreApplication::translate("ExerciseForm", "Worked example"), this),
        "WorkedCheck", 68, 218, 177, 17);
    WorkedCheck->setToolTip(QCoreApplication::translate("ExerciseForm",
        "Practice with the first steps worked for you: all of them for the first "
        "exercise, then half, then none"));
    PracticeCheck->setToolTip(QCoreApplication::translate(
        "ExerciseForm", "Make the method's steps on the new graph yourself, each one checked"));
    Bevel1 = Place(new QFrame(this), "Bevel1", 4, 238, 241, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    CancelButton = Place(
        new QPushButton(QCoreApplication::translate("ExerciseForm", "Cancel"), this), "CancelButton", 108, 245, 65, 21);
    OkButton
        = Place(new QPushButton(QCoreApplication::translate("ExerciseForm", "OK"), this), "OkButton", 180, 245, 65, 21);
    for (QPushButton* button : { NewSeedButton, CancelButton, OkButton })
        button->setAutoDefault(false);
    // Enter in any box presses OK.
    OkButton->setDefault(true);
    // The boxes are read out by their captions.
    for (const auto& [label, box] :
        { std::pair<QLabel*, QWidget*> { TaskLabel, TaskComboBox }, { VerticesLabel, VerticesEdit },
            { PartsLabel, FirstPartEdit }, { DensityLabel, DensityEdit }, { SeedLabel, SeedEdit } })
        label->setBuddy(box);
    FitTexts();
    TaskComboBoxChange();

    setTabOrder(TaskComboBox, VerticesEdit);
    setTabOrder(VerticesEdit, FirstPartEdit);
    setTabOrder(FirstPartEdit, SecondPartEdit);
    setTabOrder(SecondPartEdit, DensityEdit);
    setTabOrder(DensityEdit, SeedEdit);
    setTabOrder(SeedEdit, NewSeedButton);
    setTabOrder(NewSeedButton, PropertyChecks[0]);
    for (std::size_t k = 1; k < PropertyChecks.size(); ++k)
        setTabOrder(PropertyChecks[k - 1], PropertyChecks[k]);
    setTabOrder(PropertyChecks.back(), PracticeCheck);
    setTabOrder(PracticeCheck, WorkedCheck);
    setTabOrder(WorkedCheck, CancelButton);
    setTabOrder(CancelButton, OkButton);

    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { OkButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { CancelButtonClick(); }); });
    connect(NewSeedButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { NewSeedButtonClick(); }); });
    connect(TaskComboBox, &QComboBox::currentIndexChanged, this,
        [this] { Guarded(this, [this] { TaskComboBoxChange(); }); });
}

void TExerciseForm::FitTexts()
{
    // The captions' column is as wide as the widest caption, the boxes start after it.
    int captions = 60;
    for (QLabel* label : { TaskLabel, VerticesLabel, PartsLabel, DensityLabel, SeedLabel, ExercisingLabel })
        captions = std::max(captions, FittingWidth(*label));
    for (QLabel* label : { TaskLabel, VerticesLabel, PartsLabel, DensityLabel, SeedLabel })
        label->resize(captions, label->height());
    ExercisingLabel->resize(std::max(62, captions), ExercisingLabel->height());
    const int field = 4 + captions + 4;
    TaskComboBox->setGeometry(
        field, TaskComboBox->y(), std::max(65, TaskComboBox->sizeHint().width()), TaskComboBox->height());
    for (QWidget* box : std::initializer_list<QWidget*> { VerticesEdit, FirstPartEdit, DensityEdit, SeedEdit })
        box->move(field, box->y());
    AndLabel->setGeometry(
        field + FirstPartEdit->width() + 7, AndLabel->y(), std::max(20, FittingWidth(*AndLabel)), AndLabel->height());
    SecondPartEdit->move(AndLabel->x() + AndLabel->width() + 4, SecondPartEdit->y());
    NewSeedButton->setGeometry(field + SeedEdit->width() + 7, NewSeedButton->y(),
        std::max(65, FittingWidth(*NewSeedButton)), NewSeedButton->height());

    // Two columns of property boxes, each as wide as the widest caption any task puts in it.
    std::array<int, 2> columns { 88, 88 };
    for (int task = 1; TutorOf(task); ++task) {
        const std::vector<ExerciseProperty> properties = TaskExerciseProperties(task);
        for (std::size_t k = 0; k < PropertyChecks.size() && k < properties.size(); ++k) {
            PropertyChecks[k]->setText(Translated(std::string(properties[k].Code)));
            columns[k % 2] = std::max(columns[k % 2], FittingWidth(*PropertyChecks[k]));
        }
    }
    for (std::size_t k = 0; k < PropertyChecks.size(); ++k)
        PropertyChecks[k]->setGeometry(k % 2 == 0 ? field : field + columns[0] + 2, PropertyChecks[k]->y(),
            columns[k % 2], PropertyChecks[k]->height());
    for (QCheckBox* check : { PracticeCheck, WorkedCheck })
        check->setGeometry(field, check->y(), std::max(177, FittingWidth(*check)), check->height());

    // The dialog is as wide as its widest row; the buttons stay at its right.
    int right = 245;
    for (QWidget* control : std::initializer_list<QWidget*> { TaskComboBox, SecondPartEdit, NewSeedButton,
             PropertyChecks[1], PropertyChecks[3], PropertyChecks[5], PracticeCheck, WorkedCheck })
        right = std::max(right, control->x() + control->width());
    const int width = right + 4;
    Bevel1->resize(width - 8, Bevel1->height());
    for (QPushButton* button : { OkButton, CancelButton })
        button->resize(std::max(65, FittingWidth(*button)), button->height());
    OkButton->move(width - 4 - OkButton->width(), OkButton->y());
    CancelButton->move(OkButton->x() - 7 - CancelButton->width(), CancelButton->y());
    setFixedSize(width, 270);
}

void TExerciseForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous())
        Guarded(this, [this] { FormShow(); });
    QDialog::showEvent(event);
}

void TExerciseForm::FormShow()
{
    CentreOnScreen(*this);
    // Every opening offers a fresh exercise; the other fields stay as they were left.
    NewSeedButtonClick();
    TaskComboBox->setFocus();
}

void TExerciseForm::TaskComboBoxChange()
{
    const bool parts = TaskComboBox->currentIndex() == 2;
    VerticesEdit->setEnabled(!parts);
    VerticesLabel->setEnabled(!parts);
    for (QWidget* control : std::initializer_list<QWidget*> { PartsLabel, FirstPartEdit, AndLabel, SecondPartEdit })
        control->setEnabled(parts);
    // Another task's properties mean nothing here, so every box starts unchecked.
    const std::vector<ExerciseProperty> properties = TaskExerciseProperties(TaskComboBox->currentIndex() + 1);
    for (std::size_t k = 0; k < PropertyChecks.size(); ++k) {
        QCheckBox* check = PropertyChecks[k];
        check->setChecked(false);
        check->setVisible(k < properties.size());
        if (k < properties.size()) {
            check->setText(Translated(std::string(properties[k].Code)));
            check->setToolTip(PropertyTip(properties[k].Code));
        }
    }
}

std::vector<std::string> TExerciseForm::CheckedProperties() const
{
    // The captions may be translated; the codes are the properties'.
    const std::vector<ExerciseProperty> properties = TaskExerciseProperties(TaskComboBox->currentIndex() + 1);
    std::vector<std::string> codes;
    for (std::size_t k = 0; k < PropertyChecks.size() && k < properties.size(); ++k)
        if (!PropertyChecks[k]->isHidden() && PropertyChecks[k]->isChecked())
            codes.emplace_back(properties[k].Code);
    return codes;
}

void TExerciseForm::NewSeedButtonClick()
{
    SeedEdit->setText(QString::number(FreshExerciseSeed()));
}

void TExerciseForm::OkButtonClick()
{
    if (!project_)
        return;
    const int task = TaskComboBox->currentIndex() + 1;
    const QString seedText = SeedEdit->text().trimmed();
    bool isNumber = false;
    const std::uint64_t seed = seedText.toULongLong(&isNumber, 10);
    if (!isNumber)
        ThrowNotAnInteger(SeedEdit->text().toStdString());

    ExerciseOptions options;
    options.Vertices = VerticesEdit->value();
    options.FirstPart = FirstPartEdit->value();
    options.SecondPart = SecondPartEdit->value();
    options.Density = DensityEdit->value();
    options.Seed = seed;
    // A failure leaves the dialog open with its fields, so the user can mend them.
    const std::vector<std::string> properties = CheckedProperties();
    if (const std::string problem = ExerciseProblem(task, options); !problem.empty())
        throw RuntimeError(problem);
    if (const std::string problem = ExercisePropertiesProblem(task, options, properties); !problem.empty())
        throw RuntimeError(problem);

    // The graph drawn is read as its file would be, in memory.
    const std::unique_ptr<CBaseGraph> graph = DescriptorOf(task)->NewGraph();
    graph->LoadFromText(GenerateExercising(task, options, properties).Text);
    // The name is shown in the window's language and kept as shown, as a typed name is.
    project_->StartProject(
        QCoreApplication::translate("ExerciseForm", "Exercise %1").arg(seed).toStdString(), std::uint8_t(task), *graph);
    if (const CBaseGraph* input = project_->InputGraph())
        MainForm->NoteExercise(SessionExercise { options, properties }, GraphHash(*input));
    // A student who keeps going gets fewer steps worked each time; a pause starts again at all.
    WorkedInARow = WorkedCheck->isChecked() ? WorkedInARow + 1 : 0;
    accept();
}

void TExerciseForm::CancelButtonClick()
{
    reject();
}

void NewExerciseClick()
{
    Guarded(MainForm, [] {
        // Made on first use, after the eight windows of the start-up.
        if (!ExerciseForm)
            ExerciseForm = new TExerciseForm;
        ExerciseForm->SetProject(MainForm->OpenProject());
        if (ExerciseForm->exec() != QDialog::Accepted)
            return;
        if (ExerciseForm->WorkedCheck->isChecked())
            ShowStepsWorked(ExerciseForm->WorkedInARow);
        else if (ExerciseForm->PracticeCheck->isChecked())
            ShowStepsInPractice();
    });
}

void TExerciseForm::SetProject(CProject* project)
{
    project_ = project;
}

} // namespace kv
