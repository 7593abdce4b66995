#include "tutor/practice_marks.h"

#include "tutor/task_tutor.h"

#include <algorithm>

namespace kv {

StepMarks PracticeMarks(const PracticeSession& practice, const std::vector<int>& picked, const MoveVerdict* verdict)
{
    const StepList& steps = practice.Steps().steps;
    const std::size_t shown = std::min(practice.ShownSteps(), steps.size());
    StepMarks marks = shown == 0 ? StepMarks {}
        : practice.Finished()    ? steps[shown - 1].marks
                                 : WithoutNextMove(steps[shown - 1]).marks;
    if (!picked.empty()) {
        marks.pickedVertices = picked;
        // A path is drawn along the edges between the vertices clicked one after another.
        if (TutorOf(practice.Task())->Bipartite())
            for (std::size_t k = 1; k < picked.size(); ++k) {
                const int a = std::min(picked[k - 1], picked[k]);
                const int b = std::max(picked[k - 1], picked[k]);
                if (a >= 1 && b <= practice.VertexCount() && practice.IsEdge(a, b))
                    marks.pickedEdges.push_back({ a, b });
            }
        return marks;
    }
    if (!verdict || verdict->Taken || verdict->What != MoveVerdict::Outcome::Wrong)
        return marks;
    if (verdict->Kind == VerdictKind::IsAJoint || verdict->Kind == VerdictKind::NotAJoint) {
        if (practice.CurrentStep() < steps.size())
            marks = steps[practice.CurrentStep()].marks;
        marks.wrongVertices = verdict->Vertices;
    } else if (verdict->Kind == VerdictKind::Heavier && verdict->Edges.size() == 2) {
        // The student's edge is marked wrong among the edges looked at; the lighter one the verdict
        // names stays one of them, so the picture does not single out the move.
        const StepEdge& lighter = verdict->Edges.front();
        const StepEdge& chosen = verdict->Edges.back();
        std::erase(marks.lookedEdges, chosen);
        if (std::find(marks.lookedEdges.begin(), marks.lookedEdges.end(), lighter) == marks.lookedEdges.end())
            marks.lookedEdges.push_back(lighter);
        marks.wrongEdges = { chosen };
    } else {
        marks.wrongVertices = verdict->Vertices;
        marks.wrongEdges = verdict->Edges;
    }
    return marks;
}

} // namespace kv
