// --steps: the method's steps on the project's input, as numbered lines or as one JSON document.
#include "cli_process.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <sstream>

namespace kv::test {
namespace {

const std::string kTriangle = "3\n0 2 5\n2 0 1\n5 1 0\n";
const std::string kPath3 = "3\n0 1 0\n1 0 1\n0 1 0\n";
// The greedy pair 1-3 has to be given up for 1-4 and 2-3.
const std::string kBipartite2x2 = "2 2\n1 1\n1 0\n";

QJsonObject ParseDocument(const std::string& text)
{
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(text), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << "\n" << text;
    EXPECT_TRUE(document.isObject());
    // The document is written as it goes, not through Qt's tree; it must still be byte for byte what
    // Qt's compact writer makes of the same values (key order, escapes, numbers), one line.
    EXPECT_EQ(document.toJson(QJsonDocument::Compact).toStdString() + "\n", text);
    return document.object();
}

QJsonArray Ints(std::initializer_list<int> values)
{
    QJsonArray array;
    for (int v : values)
        array.append(v);
    return array;
}

QJsonArray IntPairs(std::initializer_list<std::pair<int, int>> pairs)
{
    QJsonArray array;
    for (const auto& [i, j] : pairs)
        array.append(Ints({ i, j }));
    return array;
}

std::vector<std::string> Kinds(const QJsonArray& steps)
{
    std::vector<std::string> kinds;
    for (const QJsonValue& step : steps)
        kinds.push_back(step["kind"].toString().toStdString());
    return kinds;
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// What every task's document shares: the outline, each step's text (the same as the text form's
// line), its outline line within the outline, and its table with the header row first.
void ExpectSharedFields(const QJsonObject& document, int task, const std::string& textForm, const std::string& header)
{
    EXPECT_EQ(document["task"].toInt(), task);
    EXPECT_FALSE(document["capped"].toBool(true));
    const QJsonArray outline = document["outline"].toArray();
    ASSERT_FALSE(outline.isEmpty());
    const QJsonArray steps = document["steps"].toArray();
    const std::vector<std::string> lines = Lines(textForm);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(steps.size()));
    for (qsizetype k = 0; k < steps.size(); ++k) {
        SCOPED_TRACE("step " + std::to_string(k + 1));
        const QJsonObject step = steps[k].toObject();
        EXPECT_EQ(
            std::to_string(k + 1) + ". " + step["text"].toString().toStdString(), lines[static_cast<std::size_t>(k)]);
        const int line = step["line"].toInt();
        EXPECT_GE(line, 1);
        EXPECT_LE(line, outline.size());
        const QJsonArray state = step["state"].toArray();
        ASSERT_FALSE(state.isEmpty());
        EXPECT_EQ(state[0].toArray()[0].toString().toStdString(), header);
    }
}

struct StepsRun {
    std::string text;
    QJsonObject document;
};

StepsRun RunSteps(const std::string& task, const std::string& graphText)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", graphText);
    const auto text = RunCli({ "--task", task, graph, "--steps", "-" });
    EXPECT_EQ(text.ExitStatus, 0) << text.Err;
    EXPECT_EQ(text.Err, "");
    const auto json = RunCli({ "--json", "--steps", "-", "--task", task, graph });
    EXPECT_EQ(json.ExitStatus, 0) << json.Err;
    EXPECT_EQ(json.Err, "");
    return { text.Out, ParseDocument(json.Out) };
}

TEST(CliSteps, TaskOneAddsTheLightestCrossingEdgeEachPass)
{
    const StepsRun run = RunSteps("1", kTriangle);
    EXPECT_EQ(run.text,
        "1. Start the tree at vertex 1, of weight 0; 2 edges leave it.\n"
        "2. Pass 1: of 2 crossing edges, 1-2 (weight 2) is the lightest; it brings in vertex 2, and the tree weighs "
        "2.\n"
        "3. Pass 2: of 2 crossing edges, 2-3 (weight 1) is the lightest; it brings in vertex 3, and the tree weighs "
        "3.\n"
        "4. The tree spans the graph: 2 edges of total weight 3.\n");
    ExpectSharedFields(run.document, 1, run.text, "Vertex");

    const QJsonArray steps = run.document["steps"].toArray();
    EXPECT_EQ(Kinds(steps), (std::vector<std::string> { "start", "add", "add", "done" }));
    const QJsonObject first = steps[1].toObject();
    EXPECT_EQ(first["edge"].toArray(), Ints({ 1, 2 }));
    EXPECT_EQ(first["weight"].toInt(), 2);
    EXPECT_EQ(first["scanned"].toArray(), (QJsonArray { Ints({ 1, 2, 2 }), Ints({ 1, 3, 5 }) }));
    EXPECT_EQ(first["tree_weight"].toInt(), 2);
    const QJsonObject second = steps[2].toObject();
    EXPECT_EQ(second["edge"].toArray(), Ints({ 2, 3 }));
    EXPECT_EQ(second["scanned"].toArray(), (QJsonArray { Ints({ 1, 3, 5 }), Ints({ 2, 3, 1 }) }));
    // Only an added edge has "edge" and "weight"; every step has the tree's weight.
    EXPECT_FALSE(steps[0].toObject().contains("edge"));
    EXPECT_FALSE(steps[3].toObject().contains("weight"));
    EXPECT_EQ(steps[3]["tree_weight"].toInt(), 3);
}

TEST(CliSteps, TaskOneSaysWhereTheRestCannotBeReached)
{
    const StepsRun run = RunSteps("1", "3\n0 4 0\n4 0 0\n0 0 0\n");
    const QJsonArray steps = run.document["steps"].toArray();
    EXPECT_EQ(Kinds(steps), (std::vector<std::string> { "start", "add", "stuck", "done" }));
    EXPECT_EQ(steps[2]["scanned"].toArray(), QJsonArray {});
    EXPECT_EQ(steps[3]["tree_weight"].toInt(), 4);
}

TEST(CliSteps, TaskTwoListsEachDecisionAndEachSupportInTheReportsOrder)
{
    const StepsRun run = RunSteps("2", kPath3);
    ExpectSharedFields(run.document, 2, run.text, "State");
    const QJsonArray steps = run.document["steps"].toArray();
    EXPECT_EQ(Kinds(steps),
        (std::vector<std::string> { "start", "leave", "take", "found", "back", "take", "take", "found", "done" }));
    EXPECT_EQ(steps[1]["vertex"].toInt(), 1);
    EXPECT_EQ(steps[2]["vertex"].toInt(), 2);
    EXPECT_EQ(steps[2]["chosen"].toArray(), Ints({ 2 }));
    EXPECT_EQ(steps[3]["support"].toArray(), Ints({ 1, 3 }));
    EXPECT_EQ(steps[3]["index"].toInt(), 1);
    EXPECT_EQ(steps[7]["chosen"].toArray(), Ints({ 1, 3 }));
    EXPECT_EQ(steps[7]["support"].toArray(), Ints({ 2 }));
    EXPECT_EQ(steps[7]["index"].toInt(), 2);
    // A decision names its vertex; the start and the end do not, and only a found set has a support.
    EXPECT_FALSE(steps[0].toObject().contains("vertex"));
    EXPECT_FALSE(steps[8].toObject().contains("vertex"));
    EXPECT_FALSE(steps[2].toObject().contains("support"));
}

TEST(CliSteps, TaskTwoStopsRecordingAtItsCapAndSaysSo)
{
    // Fifteen separate edges: 2^15 maximal independent sets, far more steps than are kept.
    std::string graph = "30\n";
    for (int i = 0; i < 30; ++i) {
        for (int j = 0; j < 30; ++j)
            graph += (i / 2 == j / 2 && i != j) ? "1 " : "0 ";
        graph += "\n";
    }
    TempFolder folder;
    const auto json = RunCli({ "--task", "2", folder.Write("g.txt", graph), "--no-run", "--steps", "-", "--json" });
    ASSERT_EQ(json.ExitStatus, 0) << json.Err;
    const QJsonObject document = ParseDocument(json.Out);
    EXPECT_TRUE(document["capped"].toBool());
    const QJsonArray steps = document["steps"].toArray();
    EXPECT_EQ(steps.size(), 20000);
    EXPECT_EQ(steps.last()["kind"].toString(), "done");
}

TEST(CliSteps, TaskThreeShowsTheGreedyPassTheAugmentingPathAndTheCover)
{
    const StepsRun run = RunSteps("3", kBipartite2x2);
    ExpectSharedFields(run.document, 3, run.text, "Vertex");
    const QJsonArray steps = run.document["steps"].toArray();
    EXPECT_EQ(Kinds(steps),
        (std::vector<std::string> {
            "greedy", "label-free", "label-level", "label-level", "label-level", "augment", "label-free", "maximal" }));
    EXPECT_EQ(steps[0]["pairs"].toArray(), IntPairs({ { 1, 3 } }));
    // Each level names its labels with the vertex each came from (0: the source); the level that
    // reaches a free second-part vertex names it as the one labelling the sink.
    const std::vector<std::pair<int, QJsonArray>> levels { { 1, IntPairs({ { 2, 0 } }) }, { 2, IntPairs({ { 3, 2 } }) },
        { 3, IntPairs({ { 1, 3 } }) }, { 4, IntPairs({ { 4, 1 } }) } };
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const QJsonObject level = steps[qsizetype(k) + 1].toObject();
        EXPECT_EQ(level["level"].toInt(), levels[k].first);
        EXPECT_EQ(level["labelled"].toArray(), levels[k].second);
        EXPECT_EQ(level.contains("sink"), k == 3);
        EXPECT_FALSE(level.contains("path"));
    }
    EXPECT_EQ(steps[4]["sink"].toInt(), 4);
    EXPECT_EQ(steps[6]["labelled"].toArray(), QJsonArray {});
    const QJsonObject augment = steps[5].toObject();
    EXPECT_EQ(augment["path"].toArray(), Ints({ 2, 3, 1, 4 }));
    EXPECT_EQ(augment["pairs"].toArray(), IntPairs({ { 1, 4 }, { 2, 3 } }));
    // The free first-part vertex 2 is labelled 1, and the path climbs one level a vertex.
    const QJsonObject labels = augment["labels"].toObject();
    EXPECT_EQ(labels["2"].toInt(), 1);
    EXPECT_EQ(labels["3"].toInt(), 2);
    EXPECT_EQ(labels["1"].toInt(), 3);
    const QJsonObject maximal = steps[7].toObject();
    EXPECT_EQ(maximal["cover"].toArray(), Ints({ 1, 2 }));
    EXPECT_EQ(maximal["pairs"].toArray().size(), maximal["cover"].toArray().size());
    EXPECT_FALSE(maximal.contains("path"));
    EXPECT_FALSE(augment.contains("cover"));
    EXPECT_FALSE(augment.contains("level"));
}

// In Russian the steps, the outline and the table speak Russian; the kinds, the numbers and the
// document's keys stay as they are.
TEST(CliSteps, TaskThreesStepsInRussian)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kBipartite2x2);
    const auto text = RunCli({ "--lang", "ru", "--task", "3", graph, "--steps", "-" });
    ASSERT_EQ(text.ExitStatus, 0) << text.Err;
    EXPECT_EQ(Lines(text.Out),
        (std::vector<std::string> {
            "1. Жадный проход: каждая вершина первой доли берёт в пару свободную соседнюю вершину с наименьшим "
            "номером; получена 1 пара: 1-3.",
            "2. Итерация 1, уровень 1: свободная вершина первой доли 2 получает пометку 1.",
            "3. Уровень 2: по рёбрам вне паросочетания из первой доли помечены: 3 (от вершины 2).",
            "4. Уровень 3: по рёбрам паросочетания обратно в первую долю помечены: 1 (от вершины 3).",
            "5. Уровень 4: по рёбрам вне паросочетания из первой доли помечены: 4 (от вершины 1); вершина 4 свободна, "
            "поэтому пометки доходят до стока.",
            "6. Итерация 1: пометки доходят до стока по цепи 2, 3, 1, 4; после перестройки паросочетания вдоль неё "
            "получены 2 пары: 1-4, 2-3.",
            "7. Итерация 2, уровень 1: свободных вершин в первой доле нет, поэтому ничего не помечено.",
            "8. Итерация 2: пометки не доходят до стока, поэтому паросочетание из 2 рёбер наибольшее. Непомеченные "
            "вершины первой доли и помеченные вершины второй доли {1, 2} покрывают все рёбра, и их столько же.",
        }));

    const auto json = RunCli({ "--lang", "ru", "--json", "--steps", "-", "--task", "3", graph });
    ASSERT_EQ(json.ExitStatus, 0) << json.Err;
    const QJsonObject document = ParseDocument(json.Out);
    ExpectSharedFields(document, 3, text.Out, "Вершина");
    const QJsonArray steps = document["steps"].toArray();
    EXPECT_EQ(Kinds(steps),
        (std::vector<std::string> {
            "greedy", "label-free", "label-level", "label-level", "label-level", "augment", "label-free", "maximal" }));
    EXPECT_EQ(steps[2]["state"].toArray()[3].toArray(), (QJsonArray { "3", "вторая", "2", "1" }));
    EXPECT_EQ(document["outline"].toArray()[1].toString().toStdString(),
        "Поставить пометку 1 каждой ещё свободной вершине первой доли.");
}

TEST(CliSteps, TaskFourRemovesEachVertexAndGivesItsVerdict)
{
    const StepsRun run = RunSteps("4", kPath3);
    ExpectSharedFields(run.document, 4, run.text, "Vertex");
    const QJsonArray steps = run.document["steps"].toArray();
    EXPECT_EQ(Kinds(steps), (std::vector<std::string> { "base", "remove", "remove", "remove" }));
    EXPECT_EQ(steps[0]["components"].toArray(), QJsonArray { Ints({ 1, 2, 3 }) });
    EXPECT_FALSE(steps[0].toObject().contains("joint"));
    const bool joints[] = { false, true, false };
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(steps[r]["vertex"].toInt(), r);
        EXPECT_EQ(steps[r]["joint"].toBool(), joints[r - 1]) << r;
    }
    EXPECT_EQ(steps[2]["components"].toArray(), (QJsonArray { Ints({ 1 }), Ints({ 3 }) }));
}

TEST(CliSteps, AnInputWithoutVerticesGivesTheOneStartStep)
{
    const std::pair<std::string, std::string> cases[]
        = { { "1", "start" }, { "2", "start" }, { "3", "greedy" }, { "4", "base" } };
    for (const auto& [task, kind] : cases) {
        SCOPED_TRACE("task " + task);
        const auto text = RunCli({ "--task", task, Fixture("empty.txt"), "--steps", "-" });
        EXPECT_EQ(text.ExitStatus, 0) << text.Err;
        EXPECT_EQ(Lines(text.Out).size(), 1U);
        EXPECT_EQ(text.Out.substr(0, 3), "1. ");
        const auto json = RunCli({ "--task", task, Fixture("empty.txt"), "--steps", "-", "--json" });
        const QJsonArray steps = ParseDocument(json.Out)["steps"].toArray();
        EXPECT_EQ(Kinds(steps), std::vector<std::string> { kind });
    }
}

TEST(CliSteps, AFileOfStepsLeavesTheReportOnStandardOutputAndMinusReplacesIt)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    const auto plain = RunCli({ "--task", "1", graph, "--status" });
    ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
    const auto onStdout = RunCli({ "--task", "1", graph, "--steps", "-" });

    const auto toFile = RunCli({ "--task", "1", graph, "--status", "--steps", folder.File("steps.txt") });
    ASSERT_EQ(toFile.ExitStatus, 0) << toFile.Err;
    EXPECT_EQ(toFile.Out, plain.Out);
    EXPECT_EQ(ReadFile(folder.File("steps.txt")), onStdout.Out);

    // With the steps on standard output, the report is written only to its own file.
    const auto withReport = RunCli({ "--task", "1", graph, "--steps", "-", "--report", folder.File("r.txt") });
    ASSERT_EQ(withReport.ExitStatus, 0) << withReport.Err;
    EXPECT_EQ(withReport.Out, onStdout.Out);
    EXPECT_NE(ReadFile(folder.File("r.txt")).find("5. Result:"), std::string::npos);
}

TEST(CliSteps, AProjectFileGivesTheStepsOfItsInputRunOrNot)
{
    const std::string project = Fixture("task1_triangle.kvp");
    const auto run = RunCli({ "--project", project, "--steps", "-" });
    const auto unsolved = RunCli({ "--project", project, "--steps", "-", "--no-run" });
    ASSERT_EQ(run.ExitStatus, 0) << run.Err;
    EXPECT_NE(run.Out, "");
    EXPECT_EQ(unsolved.Out, run.Out);
}

TEST(CliSteps, AProjectWithoutATaskHasNoStepsToShow)
{
    const auto result = RunCli({ "--project", Fixture("task0_untitled.kvp"), "--no-run", "--steps", "-" });
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(result.Err, "The project has not been loaded yet!\n");
}

TEST(CliSteps, AStepsFileThatCannotBeWrittenIsARunTimeError)
{
    TempFolder folder;
    const auto result
        = RunCli({ "--task", "1", folder.Write("g.txt", kTriangle), "--steps", folder.File("missing/steps.txt") });
    EXPECT_EQ(result.ExitStatus, 1);
    EXPECT_EQ(result.Out, "");
    EXPECT_FALSE(result.Err.empty());
}

TEST(CliSteps, StepPicturesShowEachStepsMarksInEveryPictureFormat)
{
    TempFolder folder;
    const std::string graph = folder.Write("g.txt", kTriangle);
    // Each step of Prim's method on the triangle marks other edges, so no two step pictures match,
    // and none is the plain view the picture shows without --step.
    std::vector<std::string> bitmaps;
    for (const char* step : { "1", "2", "3", "4" }) {
        const std::string file = folder.File(std::string("step") + step + ".bmp");
        const auto run = RunCli({ "--task", "1", graph, "--no-run", "--step", step, "--image", file });
        ASSERT_EQ(run.ExitStatus, 0) << run.Err;
        bitmaps.push_back(ReadFile(file));
    }
    const auto plain = RunCli({ "--task", "1", graph, "--no-run", "--image", folder.File("plain.bmp") });
    ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
    bitmaps.push_back(ReadFile(folder.File("plain.bmp")));
    for (std::size_t a = 0; a < bitmaps.size(); ++a)
        for (std::size_t b = a + 1; b < bitmaps.size(); ++b)
            EXPECT_NE(bitmaps[a], bitmaps[b]) << a + 1 << " and " << b + 1;

    // The vector formats carry the same marks as layers of their own.
    const auto svg = RunCli({ "--task", "1", graph, "--step", "2", "--image", folder.File("s.svg") });
    ASSERT_EQ(svg.ExitStatus, 0) << svg.Err;
    EXPECT_NE(ReadFile(folder.File("s.svg")).find("marked-edges"), std::string::npos);
    const auto tex = RunCli({ "--task", "1", graph, "--step", "2", "--image", folder.File("s.tex") });
    ASSERT_EQ(tex.ExitStatus, 0) << tex.Err;
    EXPECT_NE(ReadFile(folder.File("s.tex")).find("\\begin{tikzpicture}"), std::string::npos);
}

} // namespace
} // namespace kv::test
