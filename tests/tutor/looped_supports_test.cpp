// The checker, the steps and the practice of Task 2 on graphs with loops, against the minimal
// covers found by trying every vertex subset.
#include "tests/model/minimal_covers.h"
#include "tutor/answer_check.h"
#include "tutor/practice_session.h"
#include "tutor/step_text.h"
#include "tutor/tasks/supports/supports_check.h"
#include "tutor/tasks/supports/supports_steps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

std::string Line(VertexMask set)
{
    std::string line = "{";
    for (const int v : MaskVertices(set))
        line += (line.size() > 1 ? ", " : "") + std::to_string(v);
    return line + "}";
}

std::string List(const std::vector<VertexMask>& sets)
{
    std::string text;
    for (const VertexMask set : sets)
        text += Line(set) + "\n";
    return text;
}

std::string Kinds(const AnswerVerdict& verdict)
{
    std::string kinds;
    for (const AnswerFault& fault : verdict.Faults)
        kinds += std::string(kinds.empty() ? "" : " ") + std::string(VerdictKindText(fault.Kind));
    return kinds;
}

TEST(LoopedSupports, TheCheckerTheStepsAndThePracticeAgreeWithTheBruteForce)
{
    for (unsigned seed = 1; seed <= 150; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const CStandartGraph graph = RandomLoopedGraph(seed);
        const int n = graph.Count;
        const std::vector<VertexMask> covers = MinimalCoversByBruteForce(graph);
        ASSERT_FALSE(covers.empty());
        VertexMask looped = 0;
        for (int v = 1; v <= n; ++v)
            if (graph.Matrix[v][v] != 0)
                looped |= VertexBit(v);

        // The right list, in any order, is correct; each cover alone is one minimal support.
        EXPECT_TRUE(CheckSupportsAnswer(graph, List(covers)).IsCorrect()) << List(covers);
        std::vector<VertexMask> reversed(covers.rbegin(), covers.rend());
        EXPECT_TRUE(CheckSupportsAnswer(graph, List(reversed)).IsCorrect());
        for (const VertexMask cover : covers)
            EXPECT_TRUE(CheckOneSupportAnswer(graph, Line(cover)).IsCorrect()) << Line(cover);

        // One short misses it; the list without a loop's vertex leaves its loop uncovered.
        std::vector<VertexMask> shorter(covers.begin() + 1, covers.end());
        EXPECT_EQ(Kinds(CheckSupportsAnswer(graph, List(shorter))), "missing") << List(shorter);
        if (looped != 0) {
            const int v = LowestVertex(looped);
            const AnswerVerdict lost = CheckOneSupportAnswer(graph, Line(covers.front() & ~VertexBit(v)));
            ASSERT_FALSE(lost.Faults.empty());
            EXPECT_EQ(lost.Faults.back().Edges, (std::vector<std::pair<int, int>> { { v, v } }));
        }
        // Every vertex is a cover; it is minimal only when every vertex has a loop.
        const AnswerVerdict all = CheckOneSupportAnswer(graph, Line(FirstVertices(n)));
        EXPECT_EQ(all.IsCorrect(), looped == FirstVertices(n));
        if (!all.IsCorrect()) {
            EXPECT_EQ(Kinds(all), "not-minimal");
            for (const int v : all.Faults[0].Vertices)
                EXPECT_FALSE(HasVertex(looped, v)) << "a looped vertex is never one to drop";
        }

        // The steps find the covers in the report's order, and the practice of whole supports
        // takes them, in that order, as its key.
        const SolutionSteps steps = RecordSecondTaskSteps(graph);
        std::vector<std::vector<int>> found;
        for (const Step& step : steps.steps)
            if (step.kind == SecondStepKind::Found)
                found.push_back(std::get<SecondTaskStep>(step.detail).support);
        std::vector<std::vector<int>> expected;
        for (const VertexMask cover : covers)
            expected.push_back(MaskVertices(cover));
        ASSERT_EQ(found, expected);

        PracticeSession practice(2, graph, PracticeMode::Supports);
        for (const std::vector<int>& support : expected)
            EXPECT_EQ(practice.Play(PracticeMove::Support(support)).Kind, VerdictKind::Right);
        EXPECT_EQ(practice.Play(PracticeMove::NoneLeft()).Kind, VerdictKind::Right);
        EXPECT_TRUE(practice.Finished());
        EXPECT_EQ(practice.Score().RightFirstTime, practice.Score().Total);
    }
}

} // namespace
} // namespace kv
