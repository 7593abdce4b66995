// The steps in Russian, through a small catalogue of the kind the front ends install: the
// translations' patterns are filled with the numbers, sets and edges the code writes, counts take
// the Russian form for their number, and English comes back unchanged once the catalogue is gone.

#include "platform/catalogue.h"
#include "tests/tutor/russian_catalogue.h"
#include "tests/tutor/step_graphs.h"
#include "tutor/step_legend.h"
#include "tutor/step_text.h"
#include "tutor/task_tutor.h"
#include "tutor/tasks/joints/joints_steps.h"
#include "tutor/tasks/prim/prim_steps.h"
#include "tutor/tasks/supports/supports_steps.h"
#include "tutor/why_question.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kv {
namespace {

using test::RussianCatalogue;

const RussianCatalogue& Russian()
{
    static const RussianCatalogue catalogue(
        {
            { { "FirstTaskSteps",
                  "Pass %1: of %6 crossing edges, %2 (weight %3) is the lightest, the first in row order of the %7 "
                  "edges of that weight; it brings in vertex %4, and the tree weighs %5." },
                "Проход %1: среди рёбер, выходящих из остова (их %6), самое лёгкое — %2 (вес %3), первое по порядку "
                "строк среди рёбер этого веса (их %7); оно добавляет вершину %4, вес остова теперь %5." },
            { { "FirstTaskSteps", "In tree" }, "В остове" },
            { { "FirstTaskSteps", "yes" }, "да" },
            { { "FirstTaskSteps", "no" }, "нет" },
            { { "FirstTaskSteps", "Look at every edge with one end in the tree and the other outside it." },
                "Рассматриваем все рёбра, у которых один конец в остове, а другой вне его." },
            { { "SecondTaskSteps",
                  "Vertex %1 taken, since with it left out %5: %2, chosen %3; its neighbour %4 can "
                  "no longer be taken." },
                "Вершина %1 взята, так как без неё %5: %2, выбранное множество %3; её соседа %4 брать уже нельзя." },
            { { "SecondTaskSteps", "Chosen set" }, "Выбранное множество" },
            { { "StrandedVertex",
                  "vertex %1 would stay out and would have no chosen neighbour, and none of its "
                  "neighbours can still be taken" },
                "вершина %1 осталась бы вне множества без выбранного соседа, а ни одного из её соседей уже нельзя "
                "взять" },
            { { "FourthTaskSteps", "yes" }, "да" },
            { { "FourthTaskSteps", "no" }, "нет" },
            { { "FourthTaskSteps", "removed" }, "удалена" },
            { { "StepText", "%1 and %2 more" }, "%1 и ещё %2" },
            { { "StepText", "%1 and %2" }, "%1 и %2" },
            { { "StepLegend", "tree edges" }, "рёбра остова" },
            { { "TaskTutor", "a move names a vertex and joint or not, such as 3 joint" },
                "ход называет вершину и joint или not, например 3 joint" },
            { { "WhyQuestion", "Right: %1" }, "Верно: %1" },
        },
        {
            { { "FirstTaskSteps",
                  "Start the tree at vertex 1, of weight 0; %n edge leaves it.|Start the tree at vertex 1, of weight "
                  "0; %n edges leave it." },
                { "Остов начинается с вершины 1, его вес 0; из него выходит %n ребро.",
                    "Остов начинается с вершины 1, его вес 0; из него выходят %n ребра.",
                    "Остов начинается с вершины 1, его вес 0; из него выходят %n рёбер." } },
            { { "FirstTaskSteps",
                  "The tree spans the graph: %n edge of total weight %1.|The tree spans the graph: %n edges of total "
                  "weight %1." },
                { "Остов покрывает весь граф: %n ребро общим весом %1.",
                    "Остов покрывает весь граф: %n ребра общим весом %1.",
                    "Остов покрывает весь граф: %n рёбер общим весом %1." } },
            { { "SecondTaskSteps",
                  "No choice is left: the search found %n maximal independent set, so the graph has %n minimal "
                  "support.|No choice is left: the search found %n maximal independent sets, so the graph has %n "
                  "minimal supports." },
                { "Возвращаться больше некуда: найдено %n максимальное независимое множество, поэтому у графа %n "
                  "минимальная опора.",
                    "Возвращаться больше некуда: найдено %n максимальных независимых множества, поэтому у графа %n "
                    "минимальные опоры.",
                    "Возвращаться больше некуда: найдено %n максимальных независимых множеств, поэтому у графа %n "
                    "минимальных опор." } },
            { { "FourthTaskSteps",
                  "Without vertex %1: %n component (%2), more than the base count %3, so vertex %1 is a "
                  "joint.|Without vertex %1: %n components (%2), more than the base count %3, so vertex %1 is a "
                  "joint." },
                { "Без вершины %1: %n компонента (%2), это больше исходного числа компонент (%3), поэтому вершина %1 — "
                  "точка "
                  "сочленения.",
                    "Без вершины %1: %n компоненты (%2), это больше исходного числа компонент (%3), поэтому вершина %1 "
                    "— точка "
                    "сочленения.",
                    "Без вершины %1: %n компонент (%2), это больше исходного числа компонент (%3), поэтому вершина %1 "
                    "— точка "
                    "сочленения." } },
        });
    return catalogue;
}

// The Russian catalogue for one test, English again after it whatever happens.
class InRussian : public ::testing::Test {
protected:
    void SetUp() override { UseCatalogue(&Russian()); }
    void TearDown() override { UseCatalogue(nullptr); }
    static void English() { UseCatalogue(nullptr); }
};

// Vertex 1 reaches 2 and 3 by edges of weight 5, which share an edge of weight 1: pass 1 breaks a tie.
TEST_F(InRussian, PrimsStepsFillTheirNumbersIntoTheTranslations)
{
    const CStandartGraph triangle = GraphOf("3\n0 5 5\n5 0 1\n5 1 0\n");
    const SolutionSteps russian = RecordFirstTaskSteps(triangle);
    ASSERT_EQ(russian.steps.size(), 4u);
    EXPECT_EQ(russian.steps[0].text, "Остов начинается с вершины 1, его вес 0; из него выходят 2 ребра.");
    EXPECT_EQ(russian.steps[1].text,
        "Проход 1: среди рёбер, выходящих из остова (их 2), самое лёгкое — 1-2 (вес 5), первое по порядку строк среди "
        "рёбер этого веса (их 2); оно добавляет вершину 2, вес остова теперь 5.");
    // A sentence the catalogue lacks stays English, whole.
    EXPECT_EQ(russian.steps[2].text,
        "Pass 2: of 2 crossing edges, 2-3 (weight 1) is the lightest; it brings in vertex 3, and the tree weighs 6.");
    EXPECT_EQ(russian.steps[3].text, "Остов покрывает весь граф: 2 ребра общим весом 6.");
    EXPECT_EQ(russian.outline[1], "Рассматриваем все рёбра, у которых один конец в остове, а другой вне его.");
    EXPECT_EQ(
        russian.steps[1].state.headers, (std::vector<std::string> { "Vertex", "В остове", "Lightest crossing edge" }));
    EXPECT_EQ(russian.steps[1].state.rows,
        (std::vector<std::vector<std::string>> { { "1", "да", "" }, { "2", "да", "" }, { "3", "нет", "2-3 (1)" } }));

    English();
    const SolutionSteps english = RecordFirstTaskSteps(triangle);
    EXPECT_EQ(english.steps[0].text, "Start the tree at vertex 1, of weight 0; 2 edges leave it.");
    EXPECT_EQ(english.steps[1].text,
        "Pass 1: of 2 crossing edges, 1-2 (weight 5) is the lightest, the first in row order of the 2 edges of that "
        "weight; it brings in vertex 2, and the tree weighs 5.");
    EXPECT_EQ(english.steps[3].text, "The tree spans the graph: 2 edges of total weight 6.");
    EXPECT_EQ(english.steps[1].state.rows[2], (std::vector<std::string> { "3", "no", "2-3 (1)" }));
    // Only the words differ: the marks and details are the method's, in either language.
    for (std::size_t k = 0; k < english.steps.size(); ++k) {
        EXPECT_EQ(russian.steps[k].marks, english.steps[k].marks) << "step " << k + 1;
        EXPECT_EQ(russian.steps[k].detail, english.steps[k].detail) << "step " << k + 1;
    }
}

// On the path 1-2-3 vertex 2 is taken because vertex 1 would be stranded: the clause that says so
// is a sentence of its own catalogue entry, set into the take's sentence.
TEST_F(InRussian, ATakeNamesTheStrandedVertexAndTheCountTakesItsForm)
{
    const SolutionSteps s = RecordSecondTaskSteps(GraphOf("3\n0 1 0\n1 0 1\n0 1 0\n"));
    ASSERT_GE(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[2].text,
        "Вершина 2 взята, так как без неё вершина 1 осталась бы вне множества без выбранного соседа, а ни одного из её "
        "соседей уже нельзя взять: <0, 1>, выбранное множество {2}; её соседа 3 брать уже нельзя.");
    EXPECT_EQ(s.steps[2].state.rows[1], (std::vector<std::string> { "Выбранное множество", "{2}" }));
    EXPECT_EQ(s.steps.back().text,
        "Возвращаться больше некуда: найдено 2 максимальных независимых множества, поэтому у графа 2 минимальные "
        "опоры.");
}

// Path 1-2-3 and the isolated vertex 4: the table's words are Russian, and the joint is still
// found by the method, not read back from a word of the table.
TEST_F(InRussian, TheJointsTableSpeaksRussianAndStillMarksTheJoint)
{
    const SolutionSteps s = RecordFourthTaskSteps(GraphOf("4\n0 1 0 0\n1 0 1 0\n0 1 0 0\n0 0 0 0\n"));
    ASSERT_EQ(s.steps.size(), 5u);
    EXPECT_EQ(s.steps[2].text,
        "Без вершины 2: 3 компоненты ({1}, {3}, {4}), это больше исходного числа компонент (2), поэтому вершина 2 — "
        "точка "
        "сочленения.");
    EXPECT_EQ(s.steps[2].state.rows,
        (std::vector<std::vector<std::string>> {
            { "1", "1", "нет" }, { "2", "удалена", "да" }, { "3", "2", "" }, { "4", "3", "" } }));
    EXPECT_EQ(s.steps[4].marks.settledVertices, std::vector<int> { 2 });
}

TEST_F(InRussian, ListsLegendsHintsAndVerdicts)
{
    const std::vector<int> twelve { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 };
    EXPECT_EQ(VertexSetText(twelve), "{1, 2, 3, 4, 5, 6, 7, 8, 9, 10 и ещё 2}");
    EXPECT_EQ(AndListText({ "1", "3", "4" }), "1, 3 и 4");
    EXPECT_EQ(AndListText({ "2", "5" }, 8, 1236), "2, 5 и ещё 1,234");
    EXPECT_EQ(ListText({ "a", "b", "c", "d" }, 2), "a, b и ещё 2");
    StepMarks tree;
    tree.settledEdges = { { 1, 2 } };
    EXPECT_EQ(StepLegend(1, tree), (std::vector<LegendEntry> { { MarkRole::Settled, true, "рёбра остова" } }));
    EXPECT_EQ(TutorOf(4)->MoveHint(), "ход называет вершину и joint или not, например 3 joint");
    const WhyQuestion question { "?", { "потому что", "b", "c" }, 0, { std::nullopt, std::nullopt, std::nullopt } };
    EXPECT_EQ(WhyVerdict(question, 0), "Верно: потому что");

    English();
    EXPECT_EQ(VertexSetText(twelve), "{1, 2, 3, 4, 5, 6, 7, 8, 9, 10 and 2 more}");
    EXPECT_EQ(AndListText({ "1", "3", "4" }), "1, 3 and 4");
    EXPECT_EQ(AndListText({ "2", "5" }, 8, 1236), "2, 5 and 1,234 more");
    EXPECT_EQ(TutorOf(4)->MoveHint(), "a move names a vertex and joint or not, such as 3 joint");
}

} // namespace
} // namespace kv
