#include "tutor/answer_verdict.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "tutor/task_tutor.h"

namespace kv {

namespace {

std::string CannotReadText(const AnswerVerdict& verdict)
{
    // A sentence, as the other verdicts are.
    return WithFullStop(Format(Tr("AnswerVerdict", "Cannot read the answer: line %1, column %2: %3"),
        { std::to_string(verdict.Line), std::to_string(verdict.Column), verdict.Reason }));
}

} // namespace

std::vector<std::string> VerdictLines(const AnswerVerdict& verdict)
{
    std::vector<std::string> lines;
    if (!verdict.Readable) {
        lines.push_back(CannotReadText(verdict));
        return lines;
    }
    if (verdict.Faults.empty())
        lines.emplace_back(Tr("AnswerVerdict", "Correct."));
    else
        lines.push_back(
            TrN("AnswerVerdict", "Wrong: %n fault.|Wrong: %n faults.", nullptr, long(verdict.Faults.size())));
    for (const AnswerFault& fault : verdict.Faults)
        lines.push_back(std::string(VerdictKindText(fault.Kind)) + ": " + fault.Text);
    for (const std::string& note : verdict.Notes)
        lines.push_back(Format(Tr("AnswerVerdict", "Note: %1"), { AfterColon(note) }));
    return lines;
}

VerdictDocument ToDocument(const AnswerVerdict& verdict)
{
    VerdictDocument document;
    document.Task = verdict.Task;
    document.Correct = verdict.IsCorrect();
    document.Notes = verdict.Notes;
    if (verdict.Readable)
        document.Faults = verdict.Faults;
    else
        document.Faults.push_back(
            AnswerFault { VerdictKind::CannotRead, {}, {}, CannotReadText(verdict), verdict.Line });
    return document;
}

int VerdictExitStatus(const AnswerVerdict& verdict)
{
    return verdict.IsCorrect() ? 0 : 3;
}

std::string FaultKindName(int task, VerdictKind kind)
{
    using K = VerdictKind;
    static const struct {
        int Task; // 0: any task
        VerdictKind Kind;
        const char* Name;
    } names[] = {
        { 0, K::NotAnEdge, KV_TR_NOOP("AnswerVerdict", "Not an edge") },
        { 1, K::WrongWeight, KV_TR_NOOP("AnswerVerdict", "Another weight than the graph's") },
        { 1, K::Cycle, KV_TR_NOOP("AnswerVerdict", "A cycle") },
        { 1, K::NotSpanning, KV_TR_NOOP("AnswerVerdict", "Not a spanning tree") },
        { 1, K::OutsideComponent, KV_TR_NOOP("AnswerVerdict", "Outside vertex 1's component") },
        { 1, K::NotMinimal, KV_TR_NOOP("AnswerVerdict", "Not the lightest tree") },
        { 2, K::NotMinimal, KV_TR_NOOP("AnswerVerdict", "Not a minimal support") },
        { 2, K::UncoveredEdge, KV_TR_NOOP("AnswerVerdict", "An edge left uncovered") },
        { 2, K::Missing, KV_TR_NOOP("AnswerVerdict", "Supports missing") },
        { 2, K::Duplicate, KV_TR_NOOP("AnswerVerdict", "Listed twice") },
        { 3, K::WrongPart, KV_TR_NOOP("AnswerVerdict", "Both ends in one part") },
        { 3, K::SharedVertex, KV_TR_NOOP("AnswerVerdict", "A vertex in two pairs") },
        { 3, K::NotLargest, KV_TR_NOOP("AnswerVerdict", "Not the largest matching") },
        { 4, K::NotAJoint, KV_TR_NOOP("AnswerVerdict", "Not a joint") },
        { 4, K::Missing, KV_TR_NOOP("AnswerVerdict", "A joint missing") },
    };
    for (const auto& name : names)
        if ((name.Task == 0 || name.Task == task) && kind == name.Kind)
            return std::string(Tr("AnswerVerdict", name.Name));
    return std::string(VerdictKindText(kind));
}

std::string_view AnswerFormatHint(int task)
{
    const TaskTutor* tutor = TutorOf(task);
    return tutor ? tutor->AnswerHint() : std::string_view {};
}

} // namespace kv
