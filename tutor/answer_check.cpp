#include "tutor/answer_check.h"

#include "platform/text_file.h"
#include "tutor/answer_check_parts.h"
#include "tutor/step_text.h"
#include "tutor/task_tutor.h"

#include <stdexcept>

namespace kv {

namespace answer_check {

Edge Ordered(int a, int b)
{
    return a <= b ? Edge { a, b } : Edge { b, a };
}

std::string EdgeName(const Edge& e)
{
    return std::to_string(e.first) + "-" + std::to_string(e.second);
}

std::string VertexNames(const std::vector<int>& vertices)
{
    std::vector<std::string> names;
    for (const int v : vertices)
        names.push_back(std::to_string(v));
    return AndListText(names);
}

std::string EdgeNames(const std::vector<Edge>& edges)
{
    std::vector<std::string> names;
    for (const Edge& e : edges)
        names.push_back(EdgeName(e));
    return AndListText(names);
}

std::string NotEdgesText(const std::vector<Edge>& edges)
{
    return Format(edges.size() == 1 ? Tr("AnswerCheck", "%1 is not an edge of the graph.")
                                    : Tr("AnswerCheck", "%1 are not edges of the graph."),
        { EdgeNames(edges) });
}

std::string SetName(VertexMask mask)
{
    std::vector<std::string> names;
    for (const int v : MaskVertices(mask))
        names.push_back(std::to_string(v));
    std::string text;
    for (std::size_t k = 0; k < names.size() && k < 10; ++k)
        text += (k > 0 ? ", " : "") + names[k];
    if (names.size() > 10)
        text = Format(Tr("AnswerCheck", "%1 and %2 more"), { text, std::to_string(names.size() - 10) });
    return "{" + text + "}";
}

std::optional<AnswerVerdict> RefusedEncoding(int task, std::string_view answer)
{
    if (!StartsAsUtf16(answer))
        return std::nullopt;
    // kUtf16TextMessage in the user's language.
    return Unreadable(
        task, AnswerSyntaxError(1, 1, std::string(Tr("AnswerCheck", "UTF-16 text: save the file as plain text"))));
}

AnswerVerdict Unreadable(int task, const AnswerSyntaxError& error)
{
    AnswerVerdict verdict;
    verdict.Task = task;
    verdict.Readable = false;
    verdict.Line = error.Line;
    verdict.Column = error.Column;
    verdict.Reason = error.what();
    return verdict;
}

std::vector<Edge> PathEdges(const std::vector<int>& path)
{
    std::vector<Edge> edges;
    for (std::size_t k = 1; k < path.size(); ++k)
        edges.push_back(Ordered(path[k - 1], path[k]));
    return edges;
}

PairTally::PairTally(int count)
    : size_(static_cast<std::size_t>(count) + 1)
    , times_(size_ * size_, 0)
{
}

bool PairTally::Add(const Edge& e)
{
    std::uint64_t& times = times_[static_cast<std::size_t>(e.first) * size_ + static_cast<std::size_t>(e.second)];
    if (++times == 2)
        repeated_.push_back(e);
    return times == 1;
}

void PairTally::AddNotes(std::vector<std::string>& notes) const
{
    for (const Edge& e : repeated_) {
        const std::uint64_t times
            = times_[static_cast<std::size_t>(e.first) * size_ + static_cast<std::size_t>(e.second)];
        notes.push_back(
            Format(TrN("AnswerCheck", "%1 is written %2 time; it counts once.|%1 is written %2 times; it counts once.",
                       nullptr, CountForm(times)),
                { EdgeName(e), GroupedCount(times) }));
    }
}

} // namespace answer_check

AnswerVerdict CheckAnswer(int task, const CBaseGraph& graph, std::string_view answer)
{
    const TaskTutor* tutor = TutorOf(task);
    if (!tutor)
        throw std::invalid_argument("no answer check for task " + std::to_string(task));
    return tutor->CheckAnswer(graph, answer);
}

} // namespace kv
