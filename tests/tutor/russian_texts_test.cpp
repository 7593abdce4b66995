// The answer checks and the practice in Russian: each sentence is looked up by its context and its
// English text, and the numbers, edges and sets are put into the translation by code. The codes
// of faults and verdicts, and the move syntax the student types, stay as they are.

#include "platform/catalogue.h"
#include "tests/tutor/russian_catalogue.h"
#include "tests/tutor/step_graphs.h"
#include "tutor/answer_check.h"
#include "tutor/answer_verdict.h"
#include "tutor/practice_input.h"
#include "tutor/practice_run.h"
#include "tutor/task_tutor.h"
#include "tutor/tasks/prim/prim_check.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

// A few of the catalogue's Russian texts, with its three forms of a count.
test::RussianCatalogue Russian()
{
    return test::RussianCatalogue(
        {
            { { "AnswerVerdict", "Correct." }, "Верно." },
            { { "AnswerVerdict", "Note: %1" }, "Замечание: %1" },
            { { "AnswerVerdict", "Cannot read the answer: line %1, column %2: %3" },
                "Не удаётся прочитать ответ: строка %1, позиция %2: %3" },
            { { "AnswerVerdict", "Not an edge" }, "Не ребро" },
            { { "AnswerText", "%1 is not a whole number" }, "%1 — не целое число" },
            { { "AnswerCheck", "%1 is not an edge of the graph." }, "%1 — не ребро графа." },
            { { "AnswerCheck",
                  "The edges do not reach vertex %1 from vertex 1, though the graph joins it to vertex 1; a spanning "
                  "tree reaches every vertex of vertex 1's component." },
                "Рёбра ответа не доходят от вершины 1 до вершины %1, хотя в графе она связана с вершиной 1; остов "
                "доходит до каждой вершины компоненты связности вершины 1." },
            { { "AnswerCheck",
                  "The graph is not connected: the tree asked for spans vertex 1's component, %1, as the task builds "
                  "it." },
                "Граф несвязен: искомый остов, как его строит задача, покрывает компоненту связности вершины 1, %1." },
            { { "PracticeSession", "%1 (weight %2)" }, "%1 (вес %2)" },
            { { "PracticeSession", "%1 is lighter than your %2." }, "Ребро %1 легче вашего ребра %2." },
            { { "PracticeSession",
                  "%1 is as light as %2, so Prim's method may add either; this course's rule adds the first in row "
                  "order, %3, and that is the edge added." },
                "Ребро %1 такое же лёгкое, как %2, поэтому метод Прима может добавить любое из них; по правилу этого "
                "курса добавляется первое по строкам, %3, и добавлено именно оно." },
            { { "PracticeInput", "Also right: %1" }, "Тоже верно: %1" },
            { { "PracticeInput", "Wrong: %1" }, "Неверно: %1" },
            { { "PracticeInput", "No edge leaves" }, "Рёбер из остова нет" },
            { { "Numbers", "," }, "\u00a0" },
            { { "PracticeRun",
                  "the moves from this line on were not read: a move file is judged for its first %1 moves." },
                "ходы начиная с этой строки не прочитаны: в файле ходов оцениваются только первые %1 ходов." },
            { { "PracticeInput", "Cannot read the move: column %1: %2" }, "Не удаётся прочитать ход: позиция %1: %2" },
            { { "PracticeMove", "%1 is not a move here: perhaps %2, typed with the other keyboard layout" },
                "%1 — здесь не ход: вероятно, %2, набранное в другой раскладке" },
            { { "PracticeRun", "Line %1, %2: wrong (%3). %4" }, "Строка %1, %2: неверно (%3). %4" },
        },
        {
            { { "AnswerVerdict", "Wrong: %n fault.|Wrong: %n faults." },
                { "Неверно: %n ошибка.", "Неверно: %n ошибки.", "Неверно: %n ошибок." } },
            { { "PracticeSession", "Not yet: %n edge still leaves the tree.|Not yet: %n edges still leave the tree." },
                { "Ещё нет. Из остова выходит %n ребро.", "Ещё нет. Из остова выходят %n ребра.",
                    "Ещё нет. Из остова выходят %n рёбер." } },
            { { "PracticeSession", "%1 of %n step right first time|%1 of %n steps right first time" },
                { "%1 из %n шага верно с первой попытки", "%1 из %n шагов верно с первой попытки",
                    "%1 из %n шагов верно с первой попытки" } },
        });
}

// Russian for the length of one test, English again after it, whatever it asserts.
class InRussian : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(&russian_); }
    void TearDown() override { UseCatalogue(nullptr); }

private:
    test::RussianCatalogue russian_ = Russian();
};

// Prim from vertex 1: 1-2 and 1-3 tie at 2, then 2-3 (1), then 2-4 and 3-4 tie at 3; vertex 5 is
// out of reach.
const char* const kPrimGraph = "5\n0 2 2 0 0\n2 0 1 3 0\n2 1 0 3 0\n0 3 3 0 0\n0 0 0 0 0\n";

using RussianAnswerCheck = InRussian;

TEST_F(RussianAnswerCheck, FaultsAndNotesSpeakRussianWithTheirEdgesAndSetsFilledIn)
{
    const CStandartGraph graph = GraphOf(kPrimGraph);
    const AnswerVerdict verdict = CheckTreeAnswer(graph, "1-2, 1-4, 2-3");
    EXPECT_EQ(VerdictLines(verdict),
        (std::vector<std::string> {
            "Неверно: 2 ошибки.",
            "not-an-edge: 1-4 — не ребро графа.",
            "not-spanning: Рёбра ответа не доходят от вершины 1 до вершины 4, хотя в графе она связана с вершиной 1; "
            "остов доходит до каждой вершины компоненты связности вершины 1.",
            "Замечание: граф несвязен: искомый остов, как его строит задача, покрывает компоненту связности вершины 1, "
            "{1, 2, 3, 4}.",
        }));
    // The dialog names a fault's kind in words; the CLI and JSON keep its code.
    EXPECT_EQ(FaultKindName(1, verdict.Faults[0].Kind), "Не ребро");
    EXPECT_EQ(VerdictKindText(verdict.Faults[0].Kind), "not-an-edge");

    EXPECT_EQ(VerdictLines(CheckTreeAnswer(graph, "1-2, 2-3, 2-4")).front(), "Верно.");

    // An answer that cannot be read says where in Russian, the student's own text quoted as written.
    const AnswerVerdict unread = CheckTreeAnswer(graph, "1-2\n2-x3");
    EXPECT_EQ(VerdictLines(unread),
        std::vector<std::string> { "Не удаётся прочитать ответ: строка 2, позиция 3: 'x3' — не целое число." });
    const VerdictDocument document = ToDocument(unread);
    ASSERT_EQ(document.Faults.size(), 1u);
    EXPECT_EQ(VerdictKindText(document.Faults[0].Kind), "cannot-read");
}

using RussianPractice = InRussian;

TEST_F(RussianPractice, VerdictsSpeakRussianAndTheMovesAreTypedInEitherLanguage)
{
    const CStandartGraph graph = GraphOf(kPrimGraph);
    PracticeInput input(TutorOf(1)->RecordSteps(graph), graph);
    EXPECT_EQ(
        input.Buttons(), (std::vector<PracticeButton> { { PracticeAction::NoneLeft, "Рёбер из остова нет", true } }));

    EXPECT_TRUE(input.Type("3-1"));
    // A sentence after the verdict's colon goes on in lower case, as Russian writes it.
    EXPECT_EQ(input.Line(),
        "Тоже верно: ребро 1-3 (вес 2) такое же лёгкое, как 1-2 (вес 2), поэтому метод Прима может добавить любое из "
        "них; по правилу этого курса добавляется первое по строкам, 1-2, и добавлено именно оно.");
    // "none" and the button's Russian words are the same move; the count takes its Russian form.
    EXPECT_FALSE(input.Type("none"));
    EXPECT_EQ(input.Line(), "Неверно: ещё нет. Из остова выходят 3 ребра.");
    EXPECT_FALSE(input.Type("рёбер из остова нет"));
    EXPECT_EQ(input.Line(), "Неверно: ещё нет. Из остова выходят 3 ребра.");
    EXPECT_FALSE(input.Type("1-3"));
    EXPECT_EQ(input.Line(), "Неверно: ребро 2-3 (вес 1) легче вашего ребра 1-3 (вес 2).");
    EXPECT_EQ(input.ScoreLine(), "1 из 2 шагов верно с первой попытки");
    EXPECT_FALSE(input.Type("2-5!"));
    EXPECT_EQ(input.Line(), "Не удаётся прочитать ход: позиция 3: '5!' — не целое число.");
    EXPECT_FALSE(input.Type("ytn"));
    EXPECT_EQ(input.Line(),
        "Не удаётся прочитать ход: позиция 1: 'ytn' — здесь не ход: вероятно, 'нет', набранное в другой раскладке.");

    // A move file's lines keep the verdict's code among the Russian words.
    PracticeSession session(1, graph);
    const std::vector<MoveRecord> records = PlayMoves(session, "1-2\n1-3\nнет\n");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(MoveRecordLine(records[1]),
        "Строка 2, 1-3: неверно (heavier). Ребро 2-3 (вес 1) легче вашего ребра 1-3 (вес 2).");
    EXPECT_TRUE(MoveRecordLine(records[2]).starts_with("Строка 3, нет: неверно")) << MoveRecordLine(records[2]);
}

TEST_F(RussianPractice, LargeCountsAreGroupedWithTheLanguagesSeparator)
{
    // Past the judged bound the move file's notice gives the bound grouped as Russian writes it,
    // with a no-break space, where English writes 100,000.
    const CStandartGraph graph = GraphOf(kPrimGraph);
    PracticeSession session(1, graph);
    std::string moves = "1-2\n2-3\n2-4\n";
    for (std::size_t k = 3; k <= kMostJudgedMoves; ++k)
        moves += "none\n";
    const std::vector<MoveRecord> records = PlayMoves(session, moves);
    ASSERT_FALSE(records.empty());
    EXPECT_NE(MoveRecordLine(records.back()).find("первые 100\u00a0000 ходов"), std::string::npos)
        << MoveRecordLine(records.back());
    EXPECT_EQ(GroupedNumber(1839), "1\u00a0839");
    EXPECT_EQ(GroupedNumber(999), "999");
    UseCatalogue(nullptr);
    EXPECT_EQ(GroupedNumber(2'621'440), "2,621,440");
}

} // namespace
} // namespace kv
