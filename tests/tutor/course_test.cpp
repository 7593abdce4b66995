#include "tutor/course.h"

#include "tests/tutor/step_graphs.h"
#include "tutor/exercise_properties.h"
#include "tutor/exposure.h"
#include "tutor/task_tutor.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <variant>

namespace kv {
namespace {

// ---- Simulated students ------------------------------------------------------------------------

// A student's move at the session's current step; none to give up the step.
using Belief = std::function<std::optional<PracticeMove>(const PracticeSession&)>;

int W(const PracticeSession& s, int a, int b)
{
    return std::max(s.Matrix()[a][b], s.Matrix()[b][a]);
}

int Degree(const PracticeSession& s, int v)
{
    int d = 0;
    for (int u = 1; u <= s.VertexCount(); ++u)
        d += u != v && W(s, u, v) != 0 ? 1 : 0;
    return d;
}

// Kruskal's order: the lightest edge of the whole graph that still reaches outside the tree.
std::optional<PracticeMove> KruskalMove(const PracticeSession& s)
{
    std::set<int> tree { 1 };
    for (std::size_t k = 0; k < s.CurrentStep(); ++k)
        if (StepKindText(s.Steps().steps[k].kind) == "add") {
            const WeightedEdge& e = std::get<FirstTaskStep>(s.Steps().steps[k].detail).edge;
            tree.insert({ e.i, e.j });
        }
    CStandartGraph g;
    g.Clear();
    g.Count = static_cast<std::uint8_t>(s.VertexCount());
    g.Matrix = s.Matrix();
    for (const StepEdge& e : KruskalEdges(g))
        if (!tree.contains(e.i) || !tree.contains(e.j))
            return PracticeMove::Edge(e.i, e.j);
    return PracticeMove::NoneLeft();
}

// The first support found, and no more.
std::optional<PracticeMove> FirstSupportMove(const PracticeSession& s)
{
    for (std::size_t k = 0; k < s.Steps().steps.size(); ++k)
        if (StepKindText(s.Steps().steps[k].kind) == "found")
            return k >= s.CurrentStep()
                ? PracticeMove::Support(std::get<SecondTaskStep>(s.Steps().steps[k].detail).support)
                : PracticeMove::NoneLeft();
    return PracticeMove::NoneLeft();
}

std::optional<PracticeMove> StopsAtMaximal(const PracticeSession&)
{
    return PracticeMove::NoneLeft();
}

std::optional<PracticeMove> DegreeTwoMove(const PracticeSession& s)
{
    const auto& d = std::get<FourthTaskStep>(s.Steps().steps[s.CurrentStep()].detail);
    return PracticeMove::Decision(d.vertex, Degree(s, d.vertex) >= 2);
}

PracticeMode ModeOf(int task)
{
    return task == 2 ? PracticeMode::Supports : PracticeMode::Steps;
}

// Draws the exercise the course chose, lets the student walk it (the method's own move where the
// student holds no belief about the task) and reads the walk as the course does.
CourseWalk Walk(const NextExercise& next, const Belief* belief, const std::string& date)
{
    const ExercisingGraph drawn = GenerateExercising(next.Task, next.Options, next.Properties);
    std::unique_ptr<CBaseGraph> graph;
    if (next.Task == 3)
        graph = std::make_unique<CSharedGraph>(BipartiteOf(drawn.Text));
    else
        graph = std::make_unique<CStandartGraph>(GraphOf(drawn.Text));
    PracticeSession session(next.Task, *graph, ModeOf(next.Task));
    if (next.WorkedExample)
        session.WorkExample(1);
    for (int guard = 0; !session.Finished() && guard < 1000; ++guard) {
        const std::optional<PracticeMove> move = belief ? (*belief)(session) : session.Answer();
        if (!move || !session.Play(*move).IsCorrect())
            session.Show();
    }
    const PracticeScore score = session.Score();
    CourseWalk walk;
    walk.Task = next.Task;
    walk.Properties = drawn.Properties;
    walk.Flawless = session.Finished() && score.Shown == 0 && score.RightFirstTime == score.Total;
    if (const std::optional<FoundPattern> pattern = PracticePattern(session))
        walk.Pattern = pattern->What;
    walk.Date = date;
    return walk;
}

const std::string kDay = "2025-03-03";

TEST(Course, AStudentWhoFollowsTheMethodMastersEveryTaskInTwoWalks)
{
    std::vector<CourseWalk> walks;
    int practised[5] = {};
    for (int round = 0; round < 16; ++round) {
        const NextExercise next = ChooseNextExercise(walks, kDay);
        const std::vector<TaskProgress> progress = CourseProgress(walks);
        if (std::all_of(progress.begin(), progress.end(), [](const TaskProgress& p) { return p.Mastered; }))
            break;
        // Between the tasks, in the same sitting, a review of one mastered already.
        if (!next.Review) {
            SCOPED_TRACE("task " + std::to_string(next.Task));
            ASSERT_FALSE(progress[next.Task - 1].Mastered);
            // Each task opens with a worked example, and its reason says so.
            EXPECT_EQ(next.WorkedExample, practised[next.Task] == 0);
            ++practised[next.Task];
        }
        EXPECT_FALSE(next.Reason.empty());
        walks.push_back(Walk(next, nullptr, kDay + "T10:" + std::to_string(10 + walks.size())));
        ASSERT_TRUE(walks.back().Flawless);
    }
    for (int task = 1; task <= 4; ++task)
        EXPECT_EQ(practised[task], 2) << task;
    for (const TaskProgress& progress : CourseProgress(walks)) {
        EXPECT_TRUE(progress.Mastered);
        EXPECT_EQ(progress.NextReview, "2025-03-04");
    }
}

struct BeliefCase {
    Misconception What;
    Belief Student;
};

TEST(Course, AStudentWhoHoldsAMisconceptionIsGivenExposingExercisesUntilItIsGoneThenMasters)
{
    const BeliefCase cases[] = {
        { Misconception::KruskalOrder, KruskalMove },
        { Misconception::FirstSupportOnly, FirstSupportMove },
        { Misconception::MaximalMatching, StopsAtMaximal },
        { Misconception::DegreeTwoJoint, DegreeTwoMove },
    };
    for (const BeliefCase& c : cases) {
        const int task = MisconceptionTask(c.What);
        SCOPED_TRACE(std::string(MisconceptionCode(c.What)));
        const Exposure* exposure = nullptr;
        for (const Exposure& e : TutorOf(task)->Exposures())
            if (e.What == c.What)
                exposure = &e;
        ASSERT_NE(exposure, nullptr);
        // The other tasks are mastered by the method, so the course comes to this one.
        std::vector<CourseWalk> walks;
        int told = 0;
        bool exposed = false;
        for (int round = 0; round < 24 && !CourseProgress(walks)[task - 1].Mastered; ++round) {
            const NextExercise next = ChooseNextExercise(walks, kDay);
            const bool holds = next.Task == task && told < 2;
            if (next.Task == task && !walks.empty() && walks.back().Task == task && walks.back().Pattern == c.What) {
                // Right after the belief was named: the properties that expose it, and why.
                for (const std::string_view code : exposure->Properties)
                    if (!code.empty()) {
                        EXPECT_NE(
                            std::find(next.Properties.begin(), next.Properties.end(), code), next.Properties.end())
                            << code;
                    }
                EXPECT_EQ(next.Reason, exposure->Reason);
                exposed = true;
            }
            walks.push_back(Walk(next, holds ? &c.Student : nullptr, kDay));
            if (holds) {
                EXPECT_FALSE(walks.back().Flawless && walks.back().Pattern);
                if (walks.back().Pattern == c.What)
                    ++told;
            }
            // No walk made while the belief was held masters the task.
            if (holds) {
                EXPECT_FALSE(CourseProgress(walks)[task - 1].Mastered);
            }
        }
        EXPECT_EQ(told, 2);
        EXPECT_TRUE(exposed);
        EXPECT_TRUE(CourseProgress(walks)[task - 1].Mastered);
    }
}

// A walk made without playing one: a task, its properties, flawless or not.
CourseWalk Made(int task, std::vector<std::string> properties, bool flawless, const std::string& date,
    std::optional<Misconception> pattern = std::nullopt)
{
    return { task, std::move(properties), flawless, pattern, date };
}

std::vector<std::string> All(int task)
{
    std::vector<std::string> codes;
    for (const ExerciseProperty& p : TaskExerciseProperties(task))
        codes.emplace_back(p.Code);
    return codes;
}

TEST(Course, MasteryNeedsTwoFlawlessWalksInARowThatMeetEveryProperty)
{
    // Flawless twice, but no graph with the global trap: Kruskal's order is still untested.
    std::vector<CourseWalk> walks { Made(1, { "tie", "several-trees" }, true, "2025-03-01"),
        Made(1, { "nearest-trap" }, true, "2025-03-01") };
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    NextExercise next = ChooseNextExercise(walks, "2025-03-01");
    EXPECT_EQ(next.Task, 1);
    EXPECT_EQ(next.Properties, std::vector<std::string> { "global-trap" });
    // A slip between two walks that cover everything breaks the run.
    walks = { Made(1, { "tie", "several-trees" }, true, "2025-03-01"), Made(1, {}, false, "2025-03-01"),
        Made(1, { "nearest-trap", "global-trap" }, true, "2025-03-01") };
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    walks.push_back(Made(1, { "tie", "several-trees" }, true, "2025-03-01"));
    EXPECT_TRUE(CourseProgress(walks)[0].Mastered);
    // Walks of another task in between do not break it.
    walks = { Made(1, { "tie", "several-trees" }, true, "2025-03-01"), Made(2, {}, false, "2025-03-01"),
        Made(1, { "nearest-trap", "global-trap" }, true, "2025-03-01") };
    EXPECT_TRUE(CourseProgress(walks)[0].Mastered);
}

TEST(Course, ReviewComesBackAfterOneThreeAndSevenDaysAndASlipSendsItBackToPractice)
{
    std::vector<CourseWalk> walks { Made(1, All(1), true, "2025-03-01T09:00"),
        Made(1, All(1), true, "2025-03-01T09:10") };
    ASSERT_TRUE(CourseProgress(walks)[0].Mastered);
    EXPECT_EQ(CourseProgress(walks)[0].NextReview, "2025-03-02");
    // On the day itself the course goes on to Task 2; the next day Task 1 is due.
    EXPECT_EQ(ChooseNextExercise(walks, "2025-03-01").Task, 2);
    NextExercise next = ChooseNextExercise(walks, "2025-03-02");
    EXPECT_EQ(next.Task, 1);
    EXPECT_TRUE(next.Review);
    // Passed: three days on, then seven, then seven again.
    const struct {
        const char* day;
        const char* next;
    } schedule[] = { { "2025-03-02", "2025-03-05" }, { "2025-03-05", "2025-03-12" }, { "2025-03-12", "2025-03-19" } };
    for (const auto& step : schedule) {
        SCOPED_TRACE(step.day);
        EXPECT_TRUE(ChooseNextExercise(walks, step.day).Review);
        walks.push_back(Made(1, All(1), true, step.day));
        EXPECT_EQ(CourseProgress(walks)[0].NextReview, step.next);
        EXPECT_FALSE(ChooseNextExercise(walks, step.day).Review);
    }
    // A walk before the review is due leaves the schedule as it was.
    walks.push_back(Made(1, All(1), true, "2025-03-14"));
    EXPECT_EQ(CourseProgress(walks)[0].NextReview, "2025-03-19");
    // A slip on review: back to practice, with the exercise for the belief the slip followed.
    walks.push_back(Made(1, All(1), false, "2025-03-19", Misconception::NearestNeighbour));
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    next = ChooseNextExercise(walks, "2025-03-19");
    EXPECT_EQ(next.Task, 1);
    EXPECT_FALSE(next.Review);
    EXPECT_EQ(next.Properties, std::vector<std::string> { "nearest-trap" });
    EXPECT_EQ(next.Reason, "This graph has a trap for growing from the vertex added last");
}

TEST(Course, WithinOneSittingAMasteredTaskComesBackAfterExercisesOfTheOthers)
{
    std::vector<CourseWalk> walks { Made(1, All(1), true, "2025-03-01T09:00"),
        Made(1, All(1), true, "2025-03-01T09:10"), Made(2, {}, false, "2025-03-01T09:20") };
    EXPECT_EQ(ChooseNextExercise(walks, "2025-03-01").Task, 2);
    walks.push_back(Made(2, {}, false, "2025-03-01T09:30"));
    NextExercise next = ChooseNextExercise(walks, "2025-03-01");
    EXPECT_EQ(next.Task, 1);
    EXPECT_TRUE(next.Review);
    // Once is enough for the sitting; the day's schedule stays.
    walks.push_back(Made(1, All(1), true, "2025-03-01T09:40"));
    EXPECT_EQ(CourseProgress(walks)[0].NextReview, "2025-03-02");
    walks.push_back(Made(2, {}, false, "2025-03-01T09:50"));
    walks.push_back(Made(2, {}, false, "2025-03-01T10:00"));
    EXPECT_EQ(ChooseNextExercise(walks, "2025-03-01").Task, 2);
}

TEST(Course, TheSameWalksGiveTheSameExercise)
{
    const std::vector<CourseWalk> walks { Made(1, { "tie" }, false, "2025-03-01", Misconception::KruskalOrder) };
    const NextExercise a = ChooseNextExercise(walks, "2025-03-01");
    const NextExercise b = ChooseNextExercise(walks, "2025-03-01");
    EXPECT_EQ(a.Options.Seed, b.Options.Seed);
    EXPECT_EQ(a.Properties, b.Properties);
    EXPECT_EQ(a.Reason, b.Reason);
    EXPECT_EQ(a.Reason, "This graph has a trap for Kruskal's order");
    EXPECT_GE(a.Options.Seed, 1u);
    EXPECT_LE(a.Options.Seed, 999999999u);
    // Another walk draws another seed.
    std::vector<CourseWalk> more = walks;
    more.push_back(Made(1, { "global-trap" }, false, "2025-03-01", Misconception::KruskalOrder));
    EXPECT_NE(ChooseNextExercise(more, "2025-03-01").Options.Seed, a.Options.Seed);
    // No walks: Task 1's worked example.
    const NextExercise first = ChooseNextExercise({}, "2025-03-01");
    EXPECT_EQ(first.Task, 1);
    EXPECT_TRUE(first.WorkedExample);
}

TEST(Course, DaysAreReadAndWritten)
{
    EXPECT_EQ(DayNumber("1970-01-01"), 0);
    EXPECT_EQ(DayNumber("2024-02-29T23:59:59Z"), DayNumber("2024-03-01").value() - 1);
    EXPECT_EQ(DayText(*DayNumber("2025-12-31") + 1), "2026-01-01");
    for (const char* bad : { "", "2025-3-01", "2025-02-29", "2025-13-01", "2025-01-32", "2025-01-01x", "abcd-ef-gh" })
        EXPECT_FALSE(DayNumber(bad)) << bad;
}

} // namespace
} // namespace kv
