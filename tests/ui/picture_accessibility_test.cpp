/*
 * Checks the text that assistive technology gets for the three graph pictures: the main window's,
 * the steps window's and the answer check's. Heard reads a picture's name and description through
 * Qt's accessibility interface, and the tests compare them before and after a change of view, step
 * or answer. The name tells which picture it is; the description starts from the graph and adds
 * what is marked on it.
 */
#include "answer_forms_fixture.h"

#include "ui/KV_StepsUnit.h"
#include "ui/step_picture_view.h"

#include <QAccessible>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace kv::test {
namespace {

using PictureAccessibility = AnswerFormsTest;

// What a screen reader hears of a widget: its name and description through Qt's accessibility
// interface, as an assistive technology asks for them.
std::pair<QString, QString> Heard(QWidget* widget)
{
    // Qt owns the interface, so it is not deleted here. If there is none, both texts are empty and
    // the comparisons fail without a null pointer being used.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return {};
    return { face->text(QAccessible::Name), face->text(QAccessible::Description) };
}

// Each edge is told from both its ends, so 3 edges give 6 entries: 1-2 weighs 2, 1-3 weighs 5 and
// 2-3 weighs 1.
const QString kTriangle = QStringLiteral("A graph of 3 vertices and 3 edges. Vertex 1: 2 (weight 2), 3 (weight 5). "
                                         "Vertex 2: 1 (weight 2), 3 (weight 1). Vertex 3: 1 (weight 5), 2 (weight 1).");

TEST_F(PictureAccessibility, TheMainPictureTellsTheInputAndThenTheTree)
{
    StartProject(1, Fixture("triangle.txt"));
    EXPECT_EQ(Heard(MainForm->GraphImage), std::make_pair(QStringLiteral("Input graph"), kTriangle));
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    // The tree leaves out 1-3, the heaviest edge of the triangle, and keeps 2 + 1 = 3 in weight.
    EXPECT_EQ(Heard(MainForm->GraphImage),
        std::make_pair(QStringLiteral("Spanning tree"),
            QStringLiteral("A graph of 3 vertices and 2 edges. Vertex 1: 2 (weight 2). Vertex 2: 1 (weight 2), 3 "
                           "(weight 1). Vertex 3: 2 (weight 1).")));
    // The input view again: the description follows the view, not the run.
    QTest::mouseClick(MainForm->ViewInputButton, Qt::LeftButton);
    EXPECT_EQ(Heard(MainForm->GraphImage).second, kTriangle);
}

TEST_F(PictureAccessibility, TheStepPictureTellsItsMarksStepByStep)
{
    StartProject(1, Fixture("triangle.txt"));
    ShowSteps();
    ASSERT_NE(StepsForm, nullptr);
    const auto first = Heard(StepsForm->StepImage);
    EXPECT_EQ(first.first, QStringLiteral("The step's picture"));
    // Only the start is compared, because the step's own marks may follow the graph's description.
    EXPECT_TRUE(first.second.startsWith(kTriangle)) << first.second.toStdString();
    QTest::mouseClick(StepsForm->LastButton, Qt::LeftButton);
    const QString last = Heard(StepsForm->StepImage).second;
    EXPECT_NE(last, first.second);
    EXPECT_TRUE(last.contains(QStringLiteral("Tree edges: 1-2, 2-3."))) << last.toStdString();
    DestroySteps();
}

TEST_F(PictureAccessibility, TheCheckPictureTellsTheAnswerAndItsFaults)
{
    StartProject(1, Fixture("triangle.txt"));
    ShowCheckAnswer();
    ASSERT_TRUE(CheckAnswerForm->isVisible());
    // Nothing has been checked yet, so the description is the graph alone.
    EXPECT_EQ(Heard(CheckAnswerForm->AnswerImage),
        std::make_pair(QStringLiteral("Your answer over the input graph"), kTriangle));
    // A weight matrix with one row per vertex: the 2 in row 1, column 2 and its mirror image are
    // edge 1-2, and 0 means no edge. Vertex 3 is left unconnected, so this is no spanning tree and
    // faults must be told.
    CheckAnswerForm->AnswerEdit->setPlainText(QStringLiteral("0 2 0\n2 0 0\n0 0 0"));
    QTest::mouseClick(CheckAnswerForm->CheckButton, Qt::LeftButton);
    const QString heard = Heard(CheckAnswerForm->AnswerImage).second;
    EXPECT_TRUE(heard.startsWith(kTriangle + QStringLiteral(" Your answer: 1-2."))) << heard.toStdString();
    EXPECT_TRUE(heard.contains(QStringLiteral("Faults: "))) << heard.toStdString();
    QTest::mouseClick(CheckAnswerForm->CloseButton, Qt::LeftButton);
}

} // namespace
} // namespace kv::test
