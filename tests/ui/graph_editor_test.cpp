#include "graph_editor_fixture.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/text_file.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/graph_picture_view.h"
#include "ui/graph_table_model.h"
#include "ui/random_graph_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <fstream>
#include <optional>
#include <random>

namespace kv::test {
namespace {

// Runs `action` on the next modal widget of kind `Box` once the application has made it the active
// modal widget: its showing queues a call that finds it there. Nothing waits for time.
template <typename Box> class OnModal : public QObject {
public:
    explicit OnModal(std::function<void(Box*)> action)
        : action_(std::move(action))
    {
        qApp->installEventFilter(this);
    }
    ~OnModal() override { qApp->removeEventFilter(this); }
    bool Answered() const { return answered_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!answered_ && event->type() == QEvent::Show && qobject_cast<Box*>(object))
            QMetaObject::invokeMethod(
                this, [this] { Answer(); }, Qt::QueuedConnection);
        return false;
    }

private:
    void Answer()
    {
        auto* box = qobject_cast<Box*>(QApplication::activeModalWidget());
        if (answered_ || !box)
            return;
        answered_ = true;
        action_(box);
        if (box->isVisible())
            box->reject();
    }

    std::function<void(Box*)> action_;
    bool answered_ = false;
};

std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class GraphEditor : public GraphEditorWindowTest {
protected:
    QString Status() const { return editor->StatusBar->text(); }

    void ClickVertex(int vertex)
    {
        const std::vector<QPoint>& centres = editor->GraphPicture->Centres();
        ASSERT_LE(vertex, int(centres.size()));
        QTest::mouseClick(editor->GraphPicture, Qt::LeftButton, Qt::NoModifier, centres[std::size_t(vertex - 1)]);
    }

    // Types `text` into the size box and presses Enter, as the user would.
    static void TypeInto(QSpinBox* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
};

TEST_F(GraphEditor, OpensOnceAndStartsWithTheProjectsInputGraph)
{
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Graph editor"));
    EXPECT_FALSE(editor->isModal());
    StartProject(1, Fixture("triangle.txt"));
    // Already open: brought to the front, its graph left alone.
    ShowGraphEditor();
    EXPECT_EQ(GraphEditorForm, editor);
    EXPECT_EQ(Graph().VertexCount(), 0);

    editor->close();
    ShowGraphEditor();
    EXPECT_EQ(Graph().Kind(), GraphKind::General);
    EXPECT_EQ(Graph().General().Matrix, OpenProject()->FirstTask.Graph.Matrix);
    EXPECT_EQ(editor->SizeSpinEdit->value(), 3);
    EXPECT_EQ(editor->TaskComboBox->currentText(), QStringLiteral("Task 1"));
    EXPECT_FALSE(editor->Modified());

    editor->close();
    StartProject(3, Fixture("bipartite_2x3.txt"));
    ShowGraphEditor();
    EXPECT_EQ(Graph().Kind(), GraphKind::Bipartite);
    EXPECT_EQ(editor->FirstPartSpinEdit->value(), 2);
    EXPECT_EQ(editor->SecondPartSpinEdit->value(), 3);
    EXPECT_TRUE(editor->FirstPartSpinEdit->isVisible());
    EXPECT_FALSE(editor->SizeSpinEdit->isVisible());
    EXPECT_EQ(editor->TaskComboBox->currentText(), QStringLiteral("Task 3"));
    EXPECT_EQ(editor->GraphTable->model()->headerData(0, Qt::Horizontal).toInt(), 3);
    EXPECT_EQ(Graph().Shared().ToText(), "2 3\r\n1 0 0 \r\n0 0 4 \r\n");
}

TEST_F(GraphEditor, ClicksOnTwoVerticesAddTheEdgeWithTheWeightAndRemoveIt)
{
    editor->SizeSpinEdit->setValue(4);
    ASSERT_EQ(editor->GraphPicture->Centres().size(), 4u);
    editor->WeightSpinEdit->setValue(7);
    const QPoint one = editor->GraphPicture->Centres()[0];
    const QPoint three = editor->GraphPicture->Centres()[2];
    const QPoint middle = (one + three) / 2;
    const QRgb background = editor->GraphPicture->Picture().pixel(middle);

    ClickVertex(1);
    EXPECT_EQ(editor->GraphPicture->Chosen(), 1);
    ClickVertex(3);
    EXPECT_EQ(Graph().Weight(1, 3), 7);
    EXPECT_EQ(editor->GraphTable->model()->index(2, 0).data().toInt(), 7);
    EXPECT_EQ(editor->GraphTable->currentIndex(), editor->GraphTable->model()->index(0, 2));
    EXPECT_EQ(Status(), QStringLiteral("Edge 1-3 added with weight 7"));
    // The picture is drawn again: the edge crosses the middle of the circle. Its ends are a pixel
    // apart sideways, so it passes the middle on one side or the other, by how its ends are capped.
    const auto onRowOfMiddle = [&](QRgb colour) {
        const QImage picture = editor->GraphPicture->Picture();
        int found = 0;
        for (int dx = -1; dx <= 1; ++dx)
            found += picture.pixel(middle + QPoint(dx, 0)) == colour ? 1 : 0;
        return found;
    };
    EXPECT_LT(onRowOfMiddle(background), 3);
    EXPECT_TRUE(editor->Modified());

    ClickVertex(3);
    ClickVertex(1);
    EXPECT_EQ(Graph().Weight(1, 3), 0);
    EXPECT_EQ(Status(), QStringLiteral("Edge 3-1 removed"));
    EXPECT_EQ(onRowOfMiddle(background), 3);

    // A click beside every vertex, or on the chosen one again, only lets the choice go.
    ClickVertex(2);
    QTest::mouseClick(editor->GraphPicture, Qt::LeftButton, Qt::NoModifier, middle);
    EXPECT_EQ(editor->GraphPicture->Chosen(), 0);
    ClickVertex(2);
    ClickVertex(2);
    EXPECT_EQ(editor->GraphPicture->Chosen(), 0);
    EXPECT_EQ(Graph().General().EdgeCount, 0);
}

// The editor grows, the picture with it, square; clicks are read where the larger picture draws
// the vertices, and Tab still goes through every control.
TEST_F(GraphEditor, ThePictureGrowsSquareWithTheWindowAndTabReachesEveryControl)
{
    EXPECT_EQ(editor->minimumSize(), QSize(TGraphEditorForm::kWidth, TGraphEditorForm::kHeight));
    EXPECT_TRUE(editor->windowFlags() & Qt::WindowMaximizeButtonHint);
    editor->SizeSpinEdit->setValue(4);
    EXPECT_EQ(editor->GraphPicture->Picture().size(), QSize(475, 475));
    editor->resize(TGraphEditorForm::kWidth + 300, TGraphEditorForm::kHeight + 150);
    EXPECT_EQ(editor->PictureSide(), 625);
    EXPECT_EQ(editor->GraphPicture->size(), QSize(625, 625));
    EXPECT_EQ(editor->GraphPicture->Picture().size(), QSize(625, 625));
    for (QWidget* control : std::initializer_list<QWidget*> {
             editor->GraphTable, editor->GraphPicture, editor->UseButton, editor->StatusBar, editor->HintLabel })
        EXPECT_TRUE(editor->rect().contains(control->geometry())) << control->objectName().toStdString();
    EXPECT_LT(editor->GraphTable->geometry().right(), editor->GraphPicture->x());
    EXPECT_LT(editor->GraphPicture->geometry().bottom(), editor->RandomButton->y());
    ClickVertex(2);
    ClickVertex(4);
    EXPECT_EQ(Graph().Weight(2, 4), 1);

    QStringList order = TabOrder(editor->KindComboBox);
    order.removeAll(QStringLiteral("qt_spinbox_lineedit"));
    EXPECT_EQ(order,
        (QStringList { "KindComboBox", "SizeSpinEdit", "GraphTable", "WeightSpinEdit", "RandomButton", "OpenButton",
            "SaveAsButton", "WeightsCheck", "TaskComboBox", "UseButton" }));
    EXPECT_FALSE(editor->GraphPicture->accessibleName().isEmpty());
    // The drawing in words follows the edits, as a screen reader reads it.
    const QString described = editor->GraphPicture->accessibleDescription();
    EXPECT_TRUE(described.contains(QStringLiteral("Vertex 2: 4")) && described.contains(QStringLiteral("Vertex 4: 2")))
        << described.toStdString();
}

TEST_F(GraphEditor, BipartiteClicksJoinOnlyTheTwoParts)
{
    editor->KindComboBox->setCurrentIndex(1);
    editor->FirstPartSpinEdit->setValue(2);
    editor->SecondPartSpinEdit->setValue(3);
    ASSERT_EQ(editor->GraphPicture->Centres().size(), 5u);
    ClickVertex(1);
    ClickVertex(2);
    EXPECT_EQ(Status(), QStringLiteral("Vertices 1 and 2 are in the same part: no edge joins them"));
    EXPECT_EQ(Graph().Shared().EdgeCount, 0);
    ClickVertex(5);
    ClickVertex(2);
    EXPECT_EQ(Graph().Shared().Matrix[2][5], 1);
    EXPECT_EQ(editor->GraphTable->model()->index(1, 2).data().toInt(), 1);
}

TEST_F(GraphEditor, TheCellEditorRefusesWhatIsNoWeightAndSaysWhy)
{
    editor->SizeSpinEdit->setValue(3);
    const QModelIndex cell = editor->GraphTable->model()->index(0, 1);
    editor->GraphTable->setCurrentIndex(cell);
    editor->GraphTable->edit(cell);
    auto* line = editor->GraphTable->findChild<QLineEdit*>(QStringLiteral("CellEdit"));
    ASSERT_TRUE(line);
    struct Case {
        const char* Typed;
        const char* Status;
    };
    const Case cases[] = {
        { "300", "300 is out of range: a weight is 0 to 255 (0 = no edge)" },
        { "-4", "-4 is out of range: a weight is 0 to 255 (0 = no edge)" },
        { "x7", "'x7' is not a whole number: a weight is 0 to 255 (0 = no edge)" },
    };
    for (const Case& c : cases) {
        line->selectAll();
        QTest::keyClicks(line, QString::fromLatin1(c.Typed));
        QTest::keyClick(line, Qt::Key_Return);
        EXPECT_EQ(Status().toStdString(), c.Status);
        EXPECT_TRUE(line->isVisible()) << c.Typed << ": the editor stays open";
        EXPECT_EQ(Graph().General().EdgeCount, 0) << c.Typed;
    }
    const QPointer<QLineEdit> first = line;
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("12"));
    QTest::keyClick(line, Qt::Key_Return);
    // The view commits an accepted cell and closes its editor through a queued call.
    QCoreApplication::processEvents();
    EXPECT_TRUE(!first || !first->isVisible());
    EXPECT_EQ(Graph().Weight(1, 2), 12);
    EXPECT_EQ(Graph().Weight(2, 1), 12);
    EXPECT_EQ(Status(), QStringLiteral("General graph: 3 vertices, 1 edges, total weight 12"));

    // Leaving the editor with a refused text does not store it either.
    editor->GraphTable->setCurrentIndex(editor->GraphTable->model()->index(2, 2));
    editor->GraphTable->edit(editor->GraphTable->model()->index(2, 2));
    line = nullptr;
    for (auto* each : editor->GraphTable->findChildren<QLineEdit*>(QStringLiteral("CellEdit")))
        if (each != first)
            line = each;
    ASSERT_TRUE(line);
    line->selectAll();
    QTest::keyClicks(line, QStringLiteral("256"));
    editor->GraphTable->setCurrentIndex(editor->GraphTable->model()->index(0, 0));
    QCoreApplication::processEvents();
    EXPECT_EQ(Graph().Weight(3, 3), 0);
    EXPECT_EQ(Status(), QStringLiteral("256 is out of range: a weight is 0 to 255 (0 = no edge)"));
}

TEST_F(GraphEditor, SizesBeyondTheLimitAreRefusedWithTheReason)
{
    TypeInto(editor->SizeSpinEdit, QStringLiteral("150"));
    EXPECT_EQ(Status(), QStringLiteral("150 is refused: n is 0 to 100"));
    EXPECT_EQ(Graph().General().Count, 0);
    TypeInto(editor->SizeSpinEdit, QStringLiteral("100"));
    EXPECT_EQ(Graph().General().Count, 100);
    EXPECT_EQ(editor->GraphTable->model()->rowCount(), 100);

    editor->KindComboBox->setCurrentIndex(1);
    TypeInto(editor->SecondPartSpinEdit, QStringLiteral("60"));
    TypeInto(editor->FirstPartSpinEdit, QStringLiteral("50"));
    EXPECT_EQ(Status(), QStringLiteral("50 is refused: n1 is 0 to 40, as n1 + n2 is at most 100"));
    EXPECT_EQ(Graph().Shared().FirstPart, 0);
    TypeInto(editor->FirstPartSpinEdit, QStringLiteral("40"));
    EXPECT_EQ(Graph().Shared().Count, 100);
    // The general graph is kept while the bipartite one is edited.
    editor->KindComboBox->setCurrentIndex(0);
    EXPECT_EQ(Graph().VertexCount(), 100);
}

TEST_F(GraphEditor, SavedGraphsReadBackToTheSameMatrix)
{
    std::mt19937 sizes(20240611);
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        const bool bipartite = seed % 2 == 0;
        editor->KindComboBox->setCurrentIndex(bipartite ? 1 : 0);
        const int n1 = int(sizes() % 60);
        const int n2 = int(sizes() % (100 - n1 + 1));
        if (bipartite)
            ASSERT_TRUE(Graph().SetParts(n1, n2));
        else
            ASSERT_TRUE(Graph().SetVertexCount(n1 + n2));
        Graph().Fill({ int(seed * 8), 1, 255, seed });
        if (!bipartite && Graph().VertexCount() > 0)
            Graph().SetWeight(1, 1, 200); // a loop, stored as the reader stores it
        const CStandartGraph general = Graph().General();
        const CSharedGraph shared = Graph().Shared();
        const std::string file = InFolder(("graph" + std::to_string(seed)).c_str());

        prompts.FileAnswers = { QString::fromStdString(file) };
        QTest::mouseClick(editor->SaveAsButton, Qt::LeftButton);
        ASSERT_TRUE(prompts.Errors.empty()) << seed;
        EXPECT_FALSE(editor->Modified());
        // The file as the product writes graph files, with the extension the command adds.
        const std::string bytes = ReadBytes(file + ".txt");
        EXPECT_EQ(bytes, bipartite ? shared.ToText() : general.ToText()) << seed;
        EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")),
            bipartite ? std::to_string(n1) + " " + std::to_string(n2) : std::to_string(n1 + n2));

        Graph().Fill({ 50, 1, 9, seed + 100 });
        prompts.FileAnswers = { QString::fromStdString(file + ".txt") };
        OnModal<QMessageBox> discard([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QTest::mouseClick(editor->OpenButton, Qt::LeftButton);
        EXPECT_TRUE(discard.Answered()) << seed;
        ASSERT_TRUE(prompts.Errors.empty()) << seed;
        EXPECT_FALSE(editor->Modified());
        if (bipartite) {
            EXPECT_EQ(Graph().Shared().Matrix, shared.Matrix) << "seed " << seed;
            EXPECT_EQ(Graph().Shared().FirstPart, shared.FirstPart);
            EXPECT_EQ(Graph().Shared().SecondPart, shared.SecondPart);
        } else {
            EXPECT_EQ(Graph().General().Matrix, general.Matrix) << "seed " << seed;
            EXPECT_EQ(Graph().General().Count, general.Count);
        }
    }
}

TEST_F(GraphEditor, OpenReadsAsTheTasksReadAndABadFileLeavesTheGraphAsItWas)
{
    prompts.FileAnswers = { QString::fromStdString(Fixture("low_8_bits.txt")) };
    QTest::mouseClick(editor->OpenButton, Qt::LeftButton);
    StartProject(1, Fixture("low_8_bits.txt"));
    EXPECT_EQ(Graph().General().Matrix, OpenProject()->FirstTask.Graph.Matrix);
    EXPECT_EQ(Graph().Weight(1, 3), 44);
    EXPECT_EQ(Graph().Weight(2, 1), 255);

    ClickVertex(2);
    ClickVertex(3);
    const CStandartGraph before = Graph().General();
    struct Case {
        const char* File;
        const char* Error;
    };
    const Case cases[] = {
        { "bad_token.txt", "Invalid numeric input." },
        { "too_many_vertices.txt", "The graph has 200 vertices; at most 100 are allowed." },
        { "no_such_file.txt", "File not found." },
    };
    for (const Case& c : cases) {
        prompts.Errors.clear();
        prompts.FileAnswers = { QString::fromStdString(Fixture(c.File)) };
        OnModal<QMessageBox> discard([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QTest::mouseClick(editor->OpenButton, Qt::LeftButton);
        EXPECT_TRUE(discard.Answered()) << c.File;
        ASSERT_EQ(prompts.Errors.size(), 1u) << c.File;
        EXPECT_EQ(prompts.Errors.front().toStdString(), c.Error);
        EXPECT_EQ(Graph().General().Matrix, before.Matrix) << c.File;
        EXPECT_EQ(Graph().General().Count, 3) << c.File;
        EXPECT_TRUE(editor->Modified()) << c.File;
    }
}

TEST_F(GraphEditor, UseForANewProjectStartsItAsNewDoes)
{
    // The name is asked for, not taken from the New-project dialog's last one.
    NewForm->NameEdit->setText(QStringLiteral("Typed long ago"));
    editor->SizeSpinEdit->setValue(3);
    Graph().SetWeight(1, 2, 4);
    Graph().SetWeight(2, 3, 6);
    editor->TaskComboBox->setCurrentIndex(2);
    prompts.TextAnswers = { QStringLiteral("Lab 7") };
    QTest::mouseClick(editor->UseButton, Qt::LeftButton);
    ASSERT_TRUE(prompts.Errors.empty());
    ASSERT_EQ(prompts.TextAsks.size(), 1u);
    EXPECT_EQ(prompts.TextAsks[0].Title, QStringLiteral("Use for a new project"));
    EXPECT_EQ(prompts.TextAsks[0].Proposed, QStringLiteral("Untitled"));
    EXPECT_EQ(OpenProject()->Name, "Lab 7");
    EXPECT_EQ(OpenProject()->TaskNumber, 4);
    EXPECT_EQ(OpenProject()->FourthTask.Graph.Matrix, Graph().General().Matrix);
    EXPECT_EQ(OpenProject()->FourthTask.Graph.EdgeCount, 2);
    EXPECT_FALSE(editor->Modified());
    // The main window shows the input at once.
    EXPECT_TRUE(ReportLines().join(QLatin1Char('\n')).contains(QStringLiteral("Lab 7")));
    EXPECT_FALSE(StatusCaption().isEmpty());

    editor->KindComboBox->setCurrentIndex(1);
    EXPECT_EQ(editor->TaskComboBox->count(), 1);
    Graph().SetParts(1, 2);
    Graph().SetWeight(1, 3, 5);
    prompts.TextAnswers = { QStringLiteral("Lab 7") };
    QTest::mouseClick(editor->UseButton, Qt::LeftButton);
    EXPECT_EQ(prompts.TextAsks.back().Proposed, QStringLiteral("Lab 7"));
    EXPECT_EQ(OpenProject()->TaskNumber, 3);
    EXPECT_EQ(OpenProject()->ThirdTask.Graph.Matrix, Graph().Shared().Matrix);

    // Cancelled, or with no name, nothing is started.
    Graph().SetWeight(1, 2, 9);
    prompts.TextAnswers = { std::nullopt, QString() };
    QTest::mouseClick(editor->UseButton, Qt::LeftButton);
    EXPECT_TRUE(prompts.Messages.empty());
    QTest::mouseClick(editor->UseButton, Qt::LeftButton);
    EXPECT_EQ(prompts.Messages, std::vector<QString>({ QStringLiteral("Fill all fields!") }));
    EXPECT_EQ(OpenProject()->Name, "Lab 7");
    EXPECT_EQ(OpenProject()->ThirdTask.Graph.Matrix[1][2], 0);
}

// A graph opened from a file proposes the file's name for the project.
TEST_F(GraphEditor, UseForANewProjectProposesTheGraphFilesName)
{
    prompts.FileAnswers = { QString::fromStdString(Fixture("prim_seven.txt")) };
    QTest::mouseClick(editor->OpenButton, Qt::LeftButton);
    ASSERT_TRUE(prompts.Errors.empty());
    prompts.TextAnswers = { QStringLiteral("Prim") };
    QTest::mouseClick(editor->UseButton, Qt::LeftButton);
    ASSERT_EQ(prompts.TextAsks.size(), 1u);
    EXPECT_EQ(prompts.TextAsks[0].Proposed, QStringLiteral("prim_seven"));
    EXPECT_EQ(OpenProject()->Name, "Prim");
}

// Task 1's method reads the weights, so its picture writes them unless the box is cleared; the
// other tasks' pictures never do.
TEST_F(GraphEditor, TaskOnesPictureWritesTheWeights)
{
    editor->SizeSpinEdit->setValue(3);
    Graph().SetWeight(1, 2, 4);
    editor->TaskComboBox->setCurrentIndex(0);
    ASSERT_TRUE(editor->WeightsCheck->isEnabled());
    ASSERT_TRUE(editor->WeightsCheck->isChecked());
    const QImage weighed = editor->GraphPicture->Picture();
    editor->WeightsCheck->click();
    const QImage plain = editor->GraphPicture->Picture();
    EXPECT_NE(plain, weighed);
    editor->WeightsCheck->click();
    EXPECT_EQ(editor->GraphPicture->Picture(), weighed);
    // Another task draws no weights, and its box shows so; Task 1 again brings the tick back.
    editor->TaskComboBox->setCurrentIndex(1);
    EXPECT_FALSE(editor->WeightsCheck->isEnabled());
    EXPECT_FALSE(editor->WeightsCheck->isChecked());
    EXPECT_NE(editor->GraphPicture->Picture(), weighed);
    editor->TaskComboBox->setCurrentIndex(0);
    EXPECT_TRUE(editor->WeightsCheck->isChecked());
    EXPECT_EQ(editor->GraphPicture->Picture(), weighed);
    editor->WeightsCheck->click();
    editor->TaskComboBox->setCurrentIndex(3);
    editor->TaskComboBox->setCurrentIndex(0);
    EXPECT_FALSE(editor->WeightsCheck->isChecked());
    EXPECT_EQ(editor->GraphPicture->Picture(), plain);
}

// Escape closes the editor as it closes the other windows; a cell being edited takes its own
// Escape first, and the window stays.
TEST_F(GraphEditor, EscapeClosesTheEditorButFirstEndsACellsEditing)
{
    StartProject(1, Fixture("triangle.txt"));
    ShowGraphEditor();
    ASSERT_TRUE(editor->isVisible());
    const QModelIndex cell = editor->GraphTable->model()->index(0, 1);
    editor->GraphTable->setCurrentIndex(cell);
    editor->GraphTable->edit(cell);
    QWidget* cellEditor = QApplication::focusWidget();
    ASSERT_TRUE(cellEditor && cellEditor != editor->GraphTable);
    QTest::keyClick(cellEditor, Qt::Key_Escape);
    EXPECT_TRUE(editor->isVisible());
    QTest::keyClick(editor->GraphTable, Qt::Key_Escape);
    EXPECT_FALSE(editor->isVisible());
}

// A number on the diagonal is a loop: the picture draws it beside its vertex, on the side away
// from the picture's middle, and nothing else changes.
TEST_F(GraphEditor, ALoopOnTheDiagonalIsDrawnBesideItsVertex)
{
    editor->SizeSpinEdit->setValue(4);
    editor->TaskComboBox->setCurrentIndex(1);
    ASSERT_EQ(editor->GraphPicture->Centres().size(), 4u);
    const QImage plain = editor->GraphPicture->Picture();
    Graph().SetWeight(2, 2, 1);
    const QImage looped = editor->GraphPicture->Picture();
    ASSERT_EQ(looped.size(), plain.size());
    const QPoint vertex = editor->GraphPicture->Centres()[1];
    const QPointF middle(plain.width() / 2.0, plain.height() / 2.0);
    int changed = 0;
    QPointF sum;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != looped.pixel(x, y)) {
                ++changed;
                sum += QPointF(x, y);
                EXPECT_LT(QLineF(QPointF(x, y), vertex).length(), 40) << x << "," << y;
            }
    ASSERT_GT(changed, 20);
    const QPointF centre = sum / changed;
    EXPECT_GT(QLineF(centre, middle).length(), QLineF(QPointF(vertex), middle).length());
    Graph().SetWeight(2, 2, 0);
    EXPECT_EQ(editor->GraphPicture->Picture(), plain);
}

TEST_F(GraphEditor, ClosingWithUnsavedEditsAsksSaveDiscardOrCancel)
{
    struct Case {
        const char* Name;
        QMessageBox::StandardButton Answer;
        bool SaveChosen; // the file dialog is answered with a path
        bool Closed;
    };
    const Case cases[] = {
        { "cancel", QMessageBox::Cancel, false, false },
        { "discard", QMessageBox::Discard, false, true },
        { "save", QMessageBox::Save, true, true },
        { "save, file dialog cancelled", QMessageBox::Save, false, false },
    };
    for (const Case& c : cases) {
        ShowGraphEditor();
        Graph().SetVertexCount(2);
        Graph().SetWeight(1, 2, std::uint8_t(c.Answer % 200 + 1));
        ASSERT_TRUE(editor->Modified());
        const std::string file = InFolder(c.Name) + ".txt";
        prompts.FileAnswers = { c.SaveChosen ? std::optional<QString>(QString::fromStdString(file)) : std::nullopt };
        QString question;
        OnModal<QMessageBox> answer([&](QMessageBox* box) {
            question = box->text();
            EXPECT_TRUE(box->button(QMessageBox::Save) && box->button(QMessageBox::Discard)
                && box->button(QMessageBox::Cancel));
            // In English the Discard button keeps Qt's own word.
            QMessageBox standard;
            standard.setStandardButtons(QMessageBox::Discard);
            EXPECT_EQ(box->button(QMessageBox::Discard)->text(), standard.button(QMessageBox::Discard)->text());
            box->button(c.Answer)->click();
        });
        editor->close();
        EXPECT_TRUE(answer.Answered()) << c.Name;
        EXPECT_TRUE(question.contains(QStringLiteral("Save them?"))) << c.Name;
        EXPECT_EQ(!editor->isVisible(), c.Closed) << c.Name;
        EXPECT_EQ(ReadBytes(file), c.SaveChosen ? Graph().General().ToText() : std::string()) << c.Name;
        if (!c.Closed) {
            // Discard from here on, so the next case starts from a closed editor.
            OnModal<QMessageBox> discard([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
            editor->close();
        }
        ASSERT_FALSE(editor->isVisible());
    }
    // Nothing to ask once the edits are saved.
    ShowGraphEditor();
    EXPECT_FALSE(editor->Modified());
    OnModal<QMessageBox> never([](QMessageBox*) { ADD_FAILURE() << "asked without edits"; });
    editor->close();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(GraphEditor, RandomFillsFromTheDialogsDensityWeightsAndSeed)
{
    editor->SizeSpinEdit->setValue(5);
    auto fill = [&](int density, int low, int high, int seed) {
        OnModal<TRandomGraphForm> answer([&](TRandomGraphForm* dialog) {
            dialog->DensitySpinEdit->setValue(density);
            dialog->LowSpinEdit->setValue(low);
            dialog->HighSpinEdit->setValue(high);
            dialog->SeedSpinEdit->setValue(seed);
            QTest::mouseClick(dialog->OkButton, Qt::LeftButton);
        });
        // A fill replaces the edits of the fill before: they go without being saved.
        std::optional<OnModal<QMessageBox>> discard;
        if (editor->Modified())
            discard.emplace([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
        QTest::mouseClick(editor->RandomButton, Qt::LeftButton);
        EXPECT_TRUE(answer.Answered());
    };
    fill(100, 5, 5, 3);
    EXPECT_EQ(Graph().General().EdgeCount, 10);
    EXPECT_EQ(Graph().General().TotalWeight, 50u);
    fill(50, 1, 255, 77);
    const auto first = Graph().General().Matrix;
    fill(0, 1, 1, 1);
    EXPECT_EQ(Graph().General().EdgeCount, 0);
    fill(50, 1, 255, 77);
    EXPECT_EQ(Graph().General().Matrix, first);
    EXPECT_TRUE(editor->Modified());

    // The highest weight cannot be set below the lowest.
    OnModal<TRandomGraphForm> answer([](TRandomGraphForm* dialog) {
        dialog->LowSpinEdit->setValue(40);
        dialog->HighSpinEdit->setValue(10);
        EXPECT_EQ(dialog->HighSpinEdit->value(), 40);
        QTest::mouseClick(dialog->CancelButton, Qt::LeftButton);
    });
    OnModal<QMessageBox> discard([](QMessageBox* box) { box->button(QMessageBox::Discard)->click(); });
    QTest::mouseClick(editor->RandomButton, Qt::LeftButton);
    EXPECT_EQ(Graph().General().Matrix, first);
}

TEST_F(GraphEditor, OpenAndRandomAskBeforeTheyReplaceUnsavedEdits)
{
    editor->SizeSpinEdit->setValue(3);
    Graph().SetWeight(1, 2, 7);
    const CStandartGraph edited = Graph().General();
    ASSERT_TRUE(editor->Modified());

    // Cancel keeps the edits: no file is asked for, no fill is drawn.
    for (QPushButton* command : { editor->OpenButton, editor->RandomButton }) {
        prompts.FileAsks.clear();
        OnModal<QMessageBox> cancel([](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
        OnModal<TRandomGraphForm> never([](TRandomGraphForm*) { ADD_FAILURE() << "the fill was asked for"; });
        QTest::mouseClick(command, Qt::LeftButton);
        EXPECT_TRUE(cancel.Answered()) << command->objectName().toStdString();
        EXPECT_TRUE(prompts.FileAsks.empty());
        EXPECT_EQ(Graph().General().Matrix, edited.Matrix);
        EXPECT_TRUE(editor->Modified());
    }

    // Save writes them first, then the file is opened.
    const std::string saved = InFolder("kept") + ".txt";
    prompts.FileAnswers = { QString::fromStdString(saved), QString::fromStdString(Fixture("triangle.txt")) };
    OnModal<QMessageBox> save([](QMessageBox* box) { box->button(QMessageBox::Save)->click(); });
    QTest::mouseClick(editor->OpenButton, Qt::LeftButton);
    EXPECT_TRUE(save.Answered());
    EXPECT_EQ(ReadBytes(saved), edited.ToText());
    EXPECT_EQ(Graph().Weight(1, 3), 5);
    EXPECT_FALSE(editor->Modified());
}

// Every edit is undone and redone from Edit, typed weights of one cell as one edit; the editor
// counts as unsaved exactly while the edits differ from the graph as last saved.
TEST_F(GraphEditor, EditsAreUndoneAndRedoneAndUnsavedIsTheDifferenceFromTheLastSave)
{
    QStringList items;
    for (QAction* menu : editor->MenuBar->actions())
        for (QAction* item : menu->menu()->actions())
            items << menu->text() + QLatin1Char('|') + item->objectName() + QLatin1Char('|')
                    + item->shortcut().toString();
    EXPECT_EQ(items, (QStringList { "&Edit|UndoItem|Ctrl+Z", "&Edit|RedoItem|Ctrl+Shift+Z" }));
    EXPECT_FALSE(editor->UndoItem->isEnabled());

    TypeInto(editor->SizeSpinEdit, QStringLiteral("3"));
    const QModelIndex cell = editor->GraphTable->model()->index(0, 1);
    for (const char* weight : { "7", "9" }) {
        editor->GraphTable->setCurrentIndex(cell);
        editor->GraphTable->edit(cell);
        QLineEdit* line = nullptr;
        for (auto* each : editor->GraphTable->findChildren<QLineEdit*>(QStringLiteral("CellEdit")))
            if (each->isVisible())
                line = each;
        ASSERT_TRUE(line);
        line->selectAll();
        QTest::keyClicks(line, QString::fromLatin1(weight));
        QTest::keyClick(line, Qt::Key_Return);
        // The view commits the cell through a queued call.
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(Graph().General().Matrix[1][2], 9);
    ClickVertex(2);
    ClickVertex(3);
    ASSERT_EQ(Graph().General().Matrix[2][3], 1);
    EXPECT_TRUE(editor->Modified());

    // Undo goes back an edit at a time: the edge, then both weights of the cell, then the size.
    editor->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
    QTest::keyClick(editor->GraphTable, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Graph().General().Matrix[2][3], 0);
    EXPECT_EQ(Graph().General().Matrix[1][2], 9);
    editor->UndoItem->trigger();
    EXPECT_EQ(Graph().General().Matrix[1][2], 0);
    EXPECT_EQ(Graph().General().Matrix[2][1], 0);
    editor->UndoItem->trigger();
    EXPECT_EQ(Graph().General().Count, 0);
    EXPECT_EQ(editor->SizeSpinEdit->value(), 0) << "the controls follow the graph";
    EXPECT_FALSE(editor->Modified()) << "back at the graph the editor started with";
    QTest::keyClick(editor->GraphTable, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Graph().General().Count, 3);
    editor->RedoItem->trigger();
    EXPECT_EQ(Graph().General().Matrix[1][2], 9);

    // Saved, the graph is clean; a change of kind and a random fill are edits too.
    prompts.FileAnswers = { QString::fromStdString(InFolder("undo")) };
    QTest::mouseClick(editor->SaveAsButton, Qt::LeftButton);
    EXPECT_FALSE(editor->Modified());
    editor->KindComboBox->setCurrentIndex(1);
    EXPECT_TRUE(editor->Modified());
    Graph().SetParts(2, 2);
    Graph().Fill({ 100, 1, 9, 5 });
    ASSERT_GT(Graph().Shared().EdgeCount, 0);
    editor->UndoItem->trigger();
    EXPECT_EQ(Graph().Shared().EdgeCount, 0);
    editor->UndoItem->trigger();
    editor->UndoItem->trigger();
    EXPECT_EQ(Graph().Kind(), GraphKind::General);
    EXPECT_EQ(editor->KindComboBox->currentIndex(), 0);
    EXPECT_EQ(Graph().General().Matrix[1][2], 9);
    EXPECT_FALSE(editor->Modified()) << "the saved graph again";
}

} // namespace
} // namespace kv::test
