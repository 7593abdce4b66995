#include "ui/KV_ExerciseUnit.h"

#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/CProject.h"
#include "project/saved_session.h"
#include "project/task_descriptor.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"
#include "ui/KV_MainUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/spin_edit.h"
#include "ui/window_fonts.h"

#include <QCheckBox>
#include <QComboBox>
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

QLabel* Caption(QWidget* parent, const char* name, const char* text, int left, int top, int width)
{
    return Place(new QLabel(QString::fromLatin1(text), parent), name, left, top, width, 13);
}

} // namespace

TExerciseForm::TExerciseForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    const ExerciseOptions defaults;
    setObjectName(QStringLiteral("ExerciseForm"));
    setWindowTitle(QStringLiteral("New exercise..."));
    setFixedSize(249, 252);
    setFont(WindowFont());
    setModal(true);

    TaskLabel = Caption(this, "TaskLabel", "Task:", 4, 8, 60);
    TaskComboBox = Place(new QComboBox(this), "TaskComboBox", 68, 4, 65, 21);
    TaskComboBox->addItems(
        { QStringLiteral("Task 1"), QStringLiteral("Task 2"), QStringLiteral("Task 3"), QStringLiteral("Task 4") });
    TaskComboBox->setEditable(false);
    TaskComboBox->setCurrentIndex(0);
    VerticesLabel = Caption(this, "VerticesLabel", "Vertices:", 4, 36, 60);
    VerticesEdit = SizeEdit(this, "VerticesEdit", 68, 32, kMaxVertices, defaults.Vertices);
    PartsLabel = Caption(this, "PartsLabel", "Parts:", 4, 64, 60);
    FirstPartEdit = SizeEdit(this, "FirstPartEdit", 68, 60, kMaxVertices - 1, defaults.FirstPart);
    AndLabel = Caption(this, "AndLabel", "and", 132, 64, 20);
    SecondPartEdit = SizeEdit(this, "SecondPartEdit", 156, 60, kMaxVertices - 1, defaults.SecondPart);
    DensityLabel = Caption(this, "DensityLabel", "Density:", 4, 92, 60);
    DensityEdit = Place(new QDoubleSpinBox(this), "DensityEdit", 68, 88, 57, 21);
    DensityEdit->setRange(0.0, 1.0);
    DensityEdit->setDecimals(2);
    DensityEdit->setSingleStep(0.05);
    DensityEdit->setValue(defaults.Density);
    SeedLabel = Caption(this, "SeedLabel", "Seed:", 4, 120, 60);
    SeedEdit = Place(new QLineEdit(this), "SeedEdit", 68, 116, 105, 21);
    NewSeedButton = Place(new QPushButton(QStringLiteral("New seed"), this), "NewSeedButton", 180, 116, 65, 21);
    ExercisingLabel = Caption(this, "ExercisingLabel", "Exercising:", 4, 146, 62);
    for (std::size_t k = 0; k < PropertyChecks.size(); ++k) {
        const std::string name = "PropertyCheck" + std::to_string(k + 1);
        PropertyChecks[k] = Place(new QCheckBox(this), name.c_str(), k % 2 == 0 ? 68 : 158, k < 2 ? 144 : 162, 89, 17);
    }
    PracticeCheck = Place(new QCheckBox(QStringLiteral("Open in Practice"), this), "PracticeCheck", 68, 182, 177, 17);
    WorkedCheck = Place(new QCheckBox(QStringLiteral("Worked example"), this), "WorkedCheck", 68, 200, 177, 17);
    WorkedCheck->setToolTip(QStringLiteral("Practice with the first steps worked for you: all of them for the first "
                                           "exercise, then half, then none"));
    PracticeCheck->setToolTip(QStringLiteral("Make the method's steps on the new graph yourself, each one checked"));
    Bevel1 = Place(new QFrame(this), "Bevel1", 4, 220, 241, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    CancelButton = Place(new QPushButton(QStringLiteral("Cancel"), this), "CancelButton", 108, 227, 65, 21);
    OkButton = Place(new QPushButton(QStringLiteral("OK"), this), "OkButton", 180, 227, 65, 21);
    for (QPushButton* button : { NewSeedButton, CancelButton, OkButton })
        button->setAutoDefault(false);
    // Enter in any box presses OK.
    OkButton->setDefault(true);
    // The boxes are read out by their captions.
    for (const auto& [label, box] :
        { std::pair<QLabel*, QWidget*> { TaskLabel, TaskComboBox }, { VerticesLabel, VerticesEdit },
            { PartsLabel, FirstPartEdit }, { DensityLabel, DensityEdit }, { SeedLabel, SeedEdit } })
        label->setBuddy(box);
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
            check->setText(
                QString::fromUtf8(properties[k].Code.data(), static_cast<qsizetype>(properties[k].Code.size())));
            const std::string tip = "The graph has " + std::string(properties[k].Meaning);
            check->setToolTip(QString::fromStdString(tip));
        }
    }
}

std::vector<std::string> TExerciseForm::CheckedProperties() const
{
    std::vector<std::string> codes;
    for (const QCheckBox* check : PropertyChecks)
        if (!check->isHidden() && check->isChecked())
            codes.push_back(check->text().toStdString());
    return codes;
}

void TExerciseForm::NewSeedButtonClick()
{
    SeedEdit->setText(QString::number(FreshExerciseSeed()));
}

void TExerciseForm::OkButtonClick()
{
    if (!Project)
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
    Project->StartProject("Exercise " + std::to_string(seed), std::uint8_t(task), *graph);
    if (const CBaseGraph* input = Project->InputGraph())
        NoteExerciseSeed(seed, GraphHash(*input));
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
        if (ExerciseForm->exec() != QDialog::Accepted)
            return;
        if (ExerciseForm->WorkedCheck->isChecked())
            ShowStepsWorked(ExerciseForm->WorkedInARow);
        else if (ExerciseForm->PracticeCheck->isChecked())
            ShowStepsInPractice();
    });
}

} // namespace kv
