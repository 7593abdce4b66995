#include "tutor/course.h"

#include "tests/tutor/kruskal_student.h"
#include "tests/tutor/step_graphs.h"
#include "tutor/exercise_properties.h"
#include "tutor/exposure.h"
#include "tutor/misconception_models.h"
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

using test::KruskalMove;

std::optional<PracticeMove> StopsAtMaximal(const PracticeSession&)
{
    return PracticeMove::NoneLeft();
}

// The lightest edge at the vertex added last that leaves the tree, going back while there is none.
std::optional<PracticeMove> NearestMove(const PracticeSession& s)
{
    const int n = s.VertexCount();
    const beliefs::TreeSoFar tree = beliefs::TreeBefore(s.Steps(), s.CurrentStep(), n);
    for (auto v = tree.Order.rbegin(); v != tree.Order.rend(); ++v) {
        int best = 0;
        for (int u = 1; u <= n; ++u)
            if (!tree.In[u] && W(s, *v, u) != 0 && (best == 0 || W(s, *v, u) < W(s, *v, best)))
                best = u;
        if (best != 0)
            return PracticeMove::Edge(*v, best);
    }
    return PracticeMove::NoneLeft();
}

// The lightest edge leaving the tree, a tie taken at the first pair i < j in column order.
std::optional<PracticeMove> ColumnTieMove(const PracticeSession& s)
{
    const int n = s.VertexCount();
    const beliefs::TreeSoFar tree = beliefs::TreeBefore(s.Steps(), s.CurrentStep(), n);
    int bi = 0, bj = 0;
    for (int j = 1; j <= n; ++j)
        for (int i = 1; i < j; ++i)
            if (W(s, i, j) != 0 && tree.In[i] != tree.In[j] && (bi == 0 || W(s, i, j) < W(s, bi, bj))) {
                bi = i;
                bj = j;
            }
    return bi == 0 ? PracticeMove::NoneLeft() : PracticeMove::Edge(bi, bj);
}

// The next support of the method's list that the belief counts as one, from the support asked on.
Belief CountingSupports(Misconception what)
{
    return [what](const PracticeSession& s) -> std::optional<PracticeMove> {
        std::vector<std::vector<int>> supports;
        std::size_t at = std::string::npos;
        for (std::size_t k = 0; k < s.Steps().steps.size(); ++k)
            if (StepKindText(s.Steps().steps[k].kind) == "found") {
                if (k >= s.CurrentStep() && at == std::string::npos)
                    at = supports.size();
                supports.push_back(std::get<SecondTaskStep>(s.Steps().steps[k].detail).support);
            }
        const std::vector<bool> counted = beliefs::CountedSupports(what, supports, s.Matrix(), s.VertexCount());
        for (std::size_t c = at; c < supports.size(); ++c)
            if (counted[c])
                return PracticeMove::Support(supports[c]);
        return PracticeMove::NoneLeft();
    };
}

// Task 3: a path between two free vertices whose edges back to the first part are those `back`
// allows, found depth first; the method's own move where there is none.
template <typename Back> std::optional<PracticeMove> PathBackAlong(const PracticeSession& s, Back back)
{
    const auto& step = s.Steps().steps[s.CurrentStep()];
    if (!std::holds_alternative<ThirdTaskStep>(step.detail))
        return s.Answer();
    const std::vector<StepEdge>& matching = std::get<ThirdTaskStep>(step.detail).pairsBefore;
    const int n = s.VertexCount();
    const int first = s.FirstPart();
    std::vector<bool> matched(static_cast<std::size_t>(n) + 1, false);
    for (const StepEdge& p : matching)
        matched[p.i] = matched[p.j] = true;
    std::vector<int> path;
    std::vector<bool> on(static_cast<std::size_t>(n) + 1, false);
    const std::function<bool(int)> grow = [&](int v) -> bool {
        path.push_back(v);
        on[v] = true;
        for (int u = 1; u <= n; ++u) {
            if (on[u] || W(s, v, u) == 0 || (v <= first) == (u <= first))
                continue;
            if (v <= first && !matched[u]) {
                path.push_back(u);
                return true;
            }
            if ((v > first && back(v, u)) || v <= first)
                if (grow(u))
                    return true;
        }
        path.pop_back();
        on[v] = false;
        return false;
    };
    for (int f = 1; f <= first; ++f)
        if (!matched[f] && grow(f))
            return PracticeMove::Path(path);
    return s.Answer();
}

bool Holds(const std::vector<StepEdge>& pairs, int a, int b)
{
    const StepEdge e = beliefs::Ordered(a, b);
    return std::any_of(pairs.begin(), pairs.end(), [&](const StepEdge& p) { return p.i == e.i && p.j == e.j; });
}

// Back to the first part along an edge of no matching so far.
std::optional<PracticeMove> NotAlternatingMove(const PracticeSession& s)
{
    const std::vector<StepEdge> unflipped = beliefs::UnflippedPairs(s.Steps(), s.CurrentStep());
    return PathBackAlong(s, [&](int v, int u) { return !Holds(unflipped, v, u); });
}

// Back along the pairs of a matching never flipped: the greedy pass's, with every path found added
// whole; a pair the method has flipped away comes first to such a student's mind.
std::optional<PracticeMove> UnflippedMove(const PracticeSession& s)
{
    const std::vector<StepEdge> unflipped = beliefs::UnflippedPairs(s.Steps(), s.CurrentStep());
    const auto& step = s.Steps().steps[s.CurrentStep()];
    if (std::holds_alternative<ThirdTaskStep>(step.detail)) {
        const std::vector<StepEdge>& matching = std::get<ThirdTaskStep>(step.detail).pairsBefore;
        const std::optional<PracticeMove> stale
            = PathBackAlong(s, [&](int v, int u) { return Holds(unflipped, v, u) && !Holds(matching, v, u); });
        if (stale && stale->What == PracticeMove::Kind::Path && !(*stale == s.Answer()))
            return stale;
    }
    return PathBackAlong(s, [&](int v, int u) { return Holds(unflipped, v, u); });
}

Belief CallingJoints(Misconception what)
{
    return [what](const PracticeSession& s) -> std::optional<PracticeMove> {
        const auto& d = std::get<FourthTaskStep>(s.Steps().steps[s.CurrentStep()].detail);
        return PracticeMove::Decision(
            d.vertex, beliefs::CallsJoint(what, s.Matrix(), s.VertexCount(), d.vertex, d.components.size()));
    };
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
    // As the course reads a saved session: a move the practice lets pass but the method does not
    // make keeps the walk from being right at every step.
    const bool otherWay = std::any_of(session.Played().begin(), session.Played().end(),
        [](const PlayedMove& played) { return played.What == MoveVerdict::Outcome::Alternative; });
    walk.Flawless = session.Finished() && score.Shown == 0 && score.RightFirstTime == score.Total && !otherWay;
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

// Every misconception, with a student who holds it. The student drops the belief once the course
// has named it to them twice (after two walks whose moves it explained), and from then on follows
// the method.
struct BeliefCase {
    Misconception What;
    Belief Student;
};

std::vector<BeliefCase> ExposedBeliefs()
{
    return {
        { Misconception::KruskalOrder, KruskalMove },
        { Misconception::NearestNeighbour, NearestMove },
        { Misconception::MinimumSupports, CountingSupports(Misconception::MinimumSupports) },
        { Misconception::FirstSupportOnly, CountingSupports(Misconception::FirstSupportOnly) },
        { Misconception::HighestDegreeSupport, CountingSupports(Misconception::HighestDegreeSupport) },
        { Misconception::NotAlternating, NotAlternatingMove },
        { Misconception::MaximalMatching, StopsAtMaximal },
        { Misconception::DegreeTwoJoint, CallingJoints(Misconception::DegreeTwoJoint) },
        { Misconception::WholeGraphComponents, CallingJoints(Misconception::WholeGraphComponents) },
    };
}

// Beliefs that only a property made for them tells from the method: on a "tie" whose edges come in
// the same order by row and by column, on "greedy-short" with a single augmenting path found before
// any pair is flipped, and on joints that all have a leaf beside them, a holder walks right at every
// step. A tie broken in column order passes in practice, but it is not the method's move, so the
// walk is not right at every step.
std::vector<BeliefCase> BeliefsOfTheirOwnProperty()
{
    return {
        { Misconception::ColumnTies, ColumnTieMove },
        { Misconception::PathNotFlipped, UnflippedMove },
        { Misconception::LeafNeighbourJoint, CallingJoints(Misconception::LeafNeighbourJoint) },
    };
}

constexpr int kNamedBeforeDropped = 2;

const Exposure* ExposureOf(Misconception what)
{
    for (const Exposure& e : TutorOf(MisconceptionTask(what))->Exposures())
        if (e.What == what)
            return &e;
    return nullptr;
}

bool Asks(const NextExercise& next, const Exposure& exposure)
{
    for (const std::string_view code : exposure.Properties)
        if (!code.empty() && std::find(next.Properties.begin(), next.Properties.end(), code) == next.Properties.end())
            return false;
    return true;
}

void CourseOfABelief(const BeliefCase& c)
{
    const int task = MisconceptionTask(c.What);
    SCOPED_TRACE(std::string(MisconceptionCode(c.What)));
    const Exposure* exposure = ExposureOf(c.What);
    ASSERT_NE(exposure, nullptr);
    // The other tasks are mastered by the method, so the course comes to this one.
    std::vector<CourseWalk> walks;
    int told = 0;
    bool exposed = false;
    for (int round = 0; round < 40 && !CourseProgress(walks)[task - 1].Mastered; ++round) {
        const NextExercise next = ChooseNextExercise(walks, kDay);
        const bool holds = next.Task == task && told < kNamedBeforeDropped;
        if (next.Task == task && !walks.empty() && walks.back().Task == task && walks.back().Pattern == c.What) {
            // Right after the belief was named: the properties that expose it, and why.
            EXPECT_TRUE(Asks(next, *exposure));
            EXPECT_EQ(next.Reason, exposure->Reason);
            exposed = true;
        }
        walks.push_back(Walk(next, holds ? &c.Student : nullptr, kDay));
        if (holds) {
            // An exercise with the exposing properties lets no holder of the belief through.
            if (Asks(next, *exposure) && !next.WorkedExample) {
                EXPECT_FALSE(walks.back().Flawless) << "seed " << next.Options.Seed;
                // Named as the belief, unless another belief of the task explains the same moves.
                EXPECT_TRUE(!walks.back().Pattern || walks.back().Pattern == c.What) << "seed " << next.Options.Seed;
            }
            if (walks.back().Pattern == c.What)
                ++told;
            // No walk made while the belief was held masters the task.
            EXPECT_FALSE(CourseProgress(walks)[task - 1].Mastered);
        }
    }
    EXPECT_EQ(told, kNamedBeforeDropped);
    EXPECT_TRUE(exposed);
    EXPECT_TRUE(CourseProgress(walks)[task - 1].Mastered);
}

TEST(Course, AStudentWhoHoldsAMisconceptionIsGivenExposingExercisesUntilItIsGoneThenMasters)
{
    std::set<Misconception> modelled;
    for (const auto& list : { ExposedBeliefs(), BeliefsOfTheirOwnProperty() })
        for (const BeliefCase& c : list)
            modelled.insert(c.What);
    for (int task = 1; task <= 4; ++task)
        for (const Misconception what : TaskMisconceptions(task))
            EXPECT_TRUE(modelled.contains(what)) << MisconceptionCode(what);
    for (const BeliefCase& c : ExposedBeliefs())
        CourseOfABelief(c);
}

TEST(Course, EveryBeliefIsExposedBeforeMastery)
{
    for (const BeliefCase& c : BeliefsOfTheirOwnProperty())
        CourseOfABelief(c);
}

// The property made for each belief exposes it on every graph that has it: drawn at the course's
// size from many seeds, the holder's walk is never right at every step, and most are named as the
// belief (the others as none, where another belief explains the same moves).
TEST(Course, EachBeliefsOwnPropertyExposesItOnEveryGraph)
{
    const struct {
        Misconception what;
        Belief student;
        const char* property;
    } cases[] = {
        { Misconception::ColumnTies, ColumnTieMove, "column-trap" },
        { Misconception::PathNotFlipped, UnflippedMove, "flip-trap" },
        { Misconception::NotAlternating, NotAlternatingMove, "stray-path" },
        { Misconception::HighestDegreeSupport, CountingSupports(Misconception::HighestDegreeSupport),
            "non-busy-support" },
        { Misconception::LeafNeighbourJoint, CallingJoints(Misconception::LeafNeighbourJoint), "leafless-joint" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        NextExercise next;
        next.Task = MisconceptionTask(c.what);
        next.Options.Vertices = next.Task == 2 ? 7 : 8;
        next.Options.FirstPart = next.Options.SecondPart = 4;
        next.Properties = { c.property };
        int named = 0;
        for (std::uint64_t seed = 1; seed <= 60; ++seed) {
            next.Options.Seed = seed;
            const CourseWalk walk = Walk(next, &c.student, kDay);
            EXPECT_FALSE(walk.Flawless) << "seed " << seed;
            EXPECT_TRUE(!walk.Pattern || *walk.Pattern == c.what) << "seed " << seed;
            named += walk.Pattern == c.what ? 1 : 0;
        }
        EXPECT_GT(named, 40);
    }
}

TEST(Course, AStudentWhoSlipsOnReviewGoesBackToPracticeAndMastersAgain)
{
    std::vector<CourseWalk> walks;
    // Task 1 learnt by the method on the first day.
    while (!CourseProgress(walks)[0].Mastered)
        walks.push_back(
            Walk(ChooseNextExercise(walks, "2025-03-03"), nullptr, "2025-03-03T10:0" + std::to_string(walks.size())));
    ASSERT_EQ(walks.size(), 2u);
    // The next day it is due; the student slips into Kruskal's order on a graph that exposes it.
    NextExercise next = ChooseNextExercise(walks, "2025-03-04");
    ASSERT_EQ(next.Task, 1);
    ASSERT_TRUE(next.Review);
    const Belief kruskal = KruskalMove;
    walks.push_back(Walk(next, &kruskal, "2025-03-04T09:00"));
    ASSERT_FALSE(walks.back().Flawless);
    ASSERT_EQ(walks.back().Pattern, Misconception::KruskalOrder);
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    next = ChooseNextExercise(walks, "2025-03-04");
    EXPECT_EQ(next.Task, 1);
    EXPECT_FALSE(next.Review);
    EXPECT_FALSE(next.WorkedExample);
    EXPECT_EQ(next.Reason, "This graph has a trap for Kruskal's order");
    // Two walks right at every step earn it again, and the schedule starts over.
    for (int k = 0; k < 4 && !CourseProgress(walks)[0].Mastered; ++k)
        walks.push_back(Walk(ChooseNextExercise(walks, "2025-03-04"), nullptr, "2025-03-04T09:1" + std::to_string(k)));
    EXPECT_TRUE(CourseProgress(walks)[0].Mastered);
    EXPECT_EQ(CourseProgress(walks)[0].NextReview, "2025-03-05");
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
    // Flawless twice, but no graph with the global trap or a tie that column order breaks
    // otherwise: Kruskal's order and ties taken by column are still untested.
    std::vector<CourseWalk> walks { Made(1, { "tie", "several-trees" }, true, "2025-03-01"),
        Made(1, { "nearest-trap" }, true, "2025-03-01") };
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    NextExercise next = ChooseNextExercise(walks, "2025-03-01");
    EXPECT_EQ(next.Task, 1);
    EXPECT_EQ(next.Properties, (std::vector<std::string> { "global-trap", "column-trap" }));
    // A slip between two walks that cover everything breaks the run.
    walks = { Made(1, { "tie", "several-trees", "column-trap" }, true, "2025-03-01"), Made(1, {}, false, "2025-03-01"),
        Made(1, { "nearest-trap", "global-trap" }, true, "2025-03-01") };
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    walks.push_back(Made(1, { "tie", "several-trees", "column-trap" }, true, "2025-03-01"));
    EXPECT_TRUE(CourseProgress(walks)[0].Mastered);
    // Walks of another task in between do not break it.
    walks = { Made(1, { "tie", "several-trees", "column-trap" }, true, "2025-03-01"), Made(2, {}, false, "2025-03-01"),
        Made(1, { "nearest-trap", "global-trap" }, true, "2025-03-01") };
    EXPECT_TRUE(CourseProgress(walks)[0].Mastered);
    // Nor does a walk that every step passed but whose moves follow a belief (ties broken by
    // column): it does not count, and the next exercise is the one for that belief.
    walks = { Made(1, { "tie", "several-trees", "column-trap" }, true, "2025-03-01"),
        Made(1, { "nearest-trap", "global-trap" }, true, "2025-03-01", Misconception::ColumnTies) };
    EXPECT_FALSE(CourseProgress(walks)[0].Mastered);
    next = ChooseNextExercise(walks, "2025-03-01");
    EXPECT_EQ(next.Properties, (std::vector<std::string> { "tie", "column-trap" }));
    EXPECT_EQ(next.Reason, "This graph has a tie, to be broken as the method breaks it");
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
