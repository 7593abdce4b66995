// A task added from the tests alone: its tutor registered in the one table, it runs through the
// steps, the answer check, practice, the JSON documents and the class summary with no product
// file knowing of it.
#include "cli_process.h"
#include "count_edges_task.h"

#include "cli/companion.h"
#include "cli/summarize.h"
#include "cli/teaching_json.h"
#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "project/saved_session.h"
#include "tutor/answer_check.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_input.h"
#include "tutor/practice_move.h"
#include "tutor/practice_run.h"
#include "tutor/practice_session.h"
#include "tutor/step_legend.h"
#include "tutor/why_question.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace kv::test {
namespace {

// A triangle 1-2-3 and a pendant vertex 4 at 3: four edges.
const std::string kGraph = "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n";

class FifthTask : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterTutor(CountEdgesTutor()); }

    FifthTask()
        : graph_(ReadSessionGraph(kCountEdgesTask, kGraph))
    {
    }

    static QJsonObject Parsed(const std::string& bytes)
    {
        return QJsonDocument::fromJson(QByteArray::fromStdString(bytes)).object();
    }

    std::unique_ptr<CBaseGraph> graph_;
};

TEST_F(FifthTask, IsFoundByItsNumberAndNoNumberIsTakenTwice)
{
    EXPECT_EQ(TutorOf(kCountEdgesTask), &CountEdgesTutor());
    EXPECT_FALSE(RegisterTutor(CountEdgesTutor()));
    // A product task keeps its tutor.
    const TaskTutor* prim = TutorOf(1);
    class Impostor : public TaskTutor {
    public:
        explicit Impostor(const TaskTutor& of)
            : of_(of)
        {
        }
        int Number() const override { return of_.Number(); }
        bool Bipartite() const override { return of_.Bipartite(); }
        SolutionSteps RecordSteps(const CBaseGraph& graph) const override { return of_.RecordSteps(graph); }
        AnswerVerdict CheckAnswer(const CBaseGraph& graph, std::string_view answer) const override
        {
            return of_.CheckAnswer(graph, answer);
        }
        std::string_view AnswerHint() const override { return {}; }
        std::string_view MoveHint() const override { return {}; }
        bool HasSupports() const override { return false; }
        bool Weighted() const override { return false; }
        std::span<const std::string_view> StepKindCodes() const override { return {}; }
        const MoveGrammar& Moves() const override { return of_.Moves(); }
        const SessionRules* Practice(PracticeMode) const override { return nullptr; }
        const PracticeRules* InputRules(PracticeMode) const override { return nullptr; }

    private:
        const TaskTutor& of_;
    };
    const Impostor impostor(*prim);
    EXPECT_FALSE(RegisterTutor(impostor));
    EXPECT_EQ(TutorOf(1), prim);
    EXPECT_EQ(TutorOf(kCountEdgesTask + 1), nullptr);
}

TEST_F(FifthTask, StepsOnePerEdgeAndTheirJsonCarryTheTasksOwnKinds)
{
    const SolutionSteps steps = TutorOf(kCountEdgesTask)->RecordSteps(*graph_);
    ASSERT_EQ(steps.steps.size(), 5u);
    EXPECT_EQ(StepKindText(steps.steps[0].kind), "count");
    EXPECT_EQ(StepKindText(steps.steps[4].kind), "done");
    EXPECT_EQ(StepKindCodes(kCountEdgesTask).size(), 2u);

    const QJsonObject document = Parsed(StepsAsJson(steps));
    EXPECT_EQ(document["task"].toInt(), kCountEdgesTask);
    const QJsonArray written = document["steps"].toArray();
    ASSERT_EQ(written.size(), 5);
    EXPECT_EQ(written[3].toObject(),
        (QJsonObject { { "kind", "count" }, { "line", 1 }, { "state", QJsonArray {} },
            { "text", "Edge 3-4 counted: 4 so far." } }));
    EXPECT_EQ(written[4]["kind"].toString(), "done");
    // Its graph is a general one: a bipartite graph is refused as the product's tasks refuse it.
    CSharedGraph shared;
    shared.Clear();
    EXPECT_THROW(TutorOf(kCountEdgesTask)->RecordSteps(shared), std::invalid_argument);
}

TEST_F(FifthTask, TheAnswerIsCheckedAndItsDocumentNamesTheTask)
{
    struct Case {
        std::string Answer;
        bool Correct;
        bool Readable;
    };
    for (const Case& c : std::vector<Case> { { "4", true, true }, { "3", false, true }, { "four", false, false } }) {
        const AnswerVerdict verdict = CheckAnswer(kCountEdgesTask, *graph_, c.Answer);
        EXPECT_EQ(verdict.IsCorrect(), c.Correct) << c.Answer;
        EXPECT_EQ(verdict.Readable, c.Readable) << c.Answer;
        // No misconception is known for the task, so none is named.
        EXPECT_FALSE(AnswerPattern(kCountEdgesTask, *graph_, c.Answer, verdict)) << c.Answer;
        const QJsonObject document = Parsed(VerdictAsJson(verdict, std::nullopt, GraphHash(*graph_)));
        EXPECT_EQ(document["task"].toInt(), kCountEdgesTask);
        EXPECT_EQ(document["correct"].toBool(), c.Correct) << c.Answer;
    }
}

TEST_F(FifthTask, PracticeReadsJudgesAndScoresItsMoves)
{
    EXPECT_EQ(ReadPracticeMove(kCountEdgesTask, 4, "3-4").Move, PracticeMove::Edge(3, 4));
    EXPECT_EQ(ReadPracticeMove(kCountEdgesTask, 4, "3 take").What, ReadMove::Result::Unreadable);
    EXPECT_EQ(MoveText(kCountEdgesTask, PracticeMove::Edge(1, 3)), "1-3");

    PracticeSession session(kCountEdgesTask, *graph_);
    EXPECT_EQ(session.Score().Total, 4);
    EXPECT_EQ(session.Request().Prompt, "Name the edge counted next, in row order.");
    const std::vector<MoveRecord> records = PlayMoves(session, "1-2\n2-3\n1-3\n2-3\nnone\n3-4\n");
    ASSERT_EQ(records.size(), 6u);
    EXPECT_TRUE(records[0].Correct);
    EXPECT_EQ(records[1].Kind, VerdictKind::NotNext);
    EXPECT_EQ(records[1].Text, "Edge 1-3 comes first.");
    EXPECT_TRUE(records[2].Correct);
    // A move of a kind the step does not ask for answers nothing and is not scored.
    EXPECT_EQ(records[4].Kind, VerdictKind::NotExpected);
    EXPECT_TRUE(session.Finished());
    EXPECT_EQ(session.Score().RightFirstTime, 3);
    EXPECT_FALSE(PracticePattern(session));
    EXPECT_EQ(PracticeExitStatus(session, records), 3);

    // Supports are not a mode of the task, and it offers no clicks to practise with.
    EXPECT_THROW(PracticeSession(kCountEdgesTask, *graph_, PracticeMode::Supports), std::invalid_argument);
    EXPECT_EQ(PracticeRules::Of(kCountEdgesTask, PracticeMode::Steps), nullptr);
}

TEST_F(FifthTask, TheSummaryCountsItsPracticeAndCheckAndBearsThemOut)
{
    TempFolder folder;
    PracticeSession session(kCountEdgesTask, *graph_);
    const std::vector<MoveRecord> records = PlayMoves(session, "1-2\n2-3\n1-3\n2-3\n3-4\n");
    QJsonObject practice
        = Parsed(PracticeAsJson(session, records, std::nullopt, GraphHash(*graph_), std::string(kGraph)));
    practice["student"] = "Anna";
    practice["date"] = "2026-12-21T09:00:00Z";
    folder.Write("anna.json", QJsonDocument(practice).toJson(QJsonDocument::Compact).toStdString());
    const std::string answer = "3";
    QJsonObject check = Parsed(VerdictAsJson(CheckAnswer(kCountEdgesTask, *graph_, answer), std::nullopt,
        GraphHash(*graph_), CheckedAnswer { answer, kGraph }));
    check["student"] = "Boris";
    check["date"] = "2026-12-21T09:05:00Z";
    folder.Write("boris.json", QJsonDocument(check).toJson(QJsonDocument::Compact).toStdString());

    CompanionOutput output;
    Summarize(ParseSummarizeArguments({ "--summarize", folder.Path(), "--verify" }), output);
    EXPECT_EQ(output.Status, 0) << output.Notices;
    EXPECT_EQ(output.Notices, "");
    // Both rows are borne out by playing and checking their documents again ("yes").
    const std::string exercise = GraphHash(*graph_);
    EXPECT_EQ(output.Out,
        "student,task,exercise,kind,attempts,right_first_time,steps,shown,finished,fraction,pattern,date,verified\r\n"
        "Anna,5,"
            + exercise + ",practice,1,3,4,0,true,0.75,,2026-12-21T09:00:00Z,yes\r\nBoris,5," + exercise
            + ",check,1,0,1,0,true,0,,2026-12-21T09:05:00Z,yes\r\n");

    CompanionOutput byTask;
    Summarize(ParseSummarizeArguments({ "--summarize", folder.Path(), "--by", "task" }), byTask);
    EXPECT_EQ(byTask.Out, "task,kind,rows,fraction\r\n5,check,1,0\r\n5,practice,1,0.75\r\n");
}

// The legend and the Why? question reach the task through its tutor alone.
TEST_F(FifthTask, StepPicturesHaveItsLegendAndItsStepsAskWhy)
{
    const SolutionSteps steps = TutorOf(kCountEdgesTask)->RecordSteps(*graph_);
    EXPECT_EQ(StepLegend(kCountEdgesTask, steps.steps.front().marks),
        (std::vector<LegendEntry> { { MarkRole::Acted, true, "edge counted" } }));
    // The last step draws nothing, so it needs no legend.
    EXPECT_TRUE(StepLegend(kCountEdgesTask, steps.steps.back().marks).empty());

    PracticeSession session(kCountEdgesTask, *graph_);
    // The second edge in row order is 1-3; the right reason's place turns with the step.
    const std::optional<WhyQuestion> why = WhyAsked(session, 1);
    ASSERT_TRUE(why);
    EXPECT_EQ(why->Prompt, "Why is 1-3 counted next?");
    ASSERT_EQ(why->Options.size(), 3u);
    EXPECT_EQ(why->Right, 1u);
    EXPECT_EQ(why->Options[1], "It is the next edge in row order.");
    EXPECT_EQ(WhyVerdict(*why, 1), "Right: It is the next edge in row order.");
    EXPECT_FALSE(WhyAsked(session, steps.steps.size() - 1));
}

} // namespace
} // namespace kv::test
