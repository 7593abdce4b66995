#include "presentation/report_text.h"

#include "model/CBaseTask.h"
#include "model/CSet.h"
#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"

#include <algorithm>

namespace kv {

namespace {

constexpr const char* kCaption = "Korvane v.3.8 beta";

// Values first..last of a row, each in decimal followed by one blank.
template <typename Row> void NumberRow(ReportBuilder& lines, const Row& row, int first, int last)
{
    lines.NumberLine(row.data() + first, std::max(last - first + 1, 0));
}

void AddMatrix(ReportBuilder& lines, const CBaseGraph& graph)
{
    const int n = graph.VertexCount();
    lines.Reserve(std::size_t(n) * (4 * std::size_t(n) + 1), std::size_t(n));
    for (int i = 1; i <= n; ++i)
        NumberRow(lines, graph.Matrix[i], 1, n);
}

// One row per first-part vertex, one entry per second-part vertex.
void AddBipartite(ReportBuilder& lines, const CSharedGraph& graph)
{
    const int n = graph.VertexCount();
    const int first = graph.FirstPartCount();
    for (int i = 1; i <= first; ++i)
        NumberRow(lines, graph.Matrix[i], first + 1, n);
}

void AddSet(ReportBuilder& lines, const CSet& set)
{
    NumberRow(lines, set.Items, 1, set.VertexCount());
}

void AddInput(ReportBuilder& lines, const ReportSubject& subject)
{
    if (!subject.Input)
        return;
    if (subject.Bipartite)
        AddBipartite(lines, static_cast<const CSharedGraph&>(*subject.Input));
    else
        AddMatrix(lines, *subject.Input);
}

void AddResult(ReportBuilder& lines, const TaskResult& result)
{
    if (result.Graph)
        AddMatrix(lines, *result.Graph);
    if (result.Shared)
        AddBipartite(lines, *result.Shared);
    if (result.Sets.empty())
        return;
    // A set's flags are 0 or 1, two bytes each with the blank; the slack is the room one row is
    // written into before it is cut to its length.
    std::size_t bytes = 4 * (kMaxVertices + 1);
    for (const CSet* set : result.Sets)
        bytes += 2 * std::size_t(set->VertexCount()) + 1;
    lines.Reserve(bytes, result.Sets.size());
    for (const CSet* set : result.Sets)
        AddSet(lines, *set);
}

} // namespace

ReportLines BuildReport(const CEdit& settings, const ReportSubject* subject)
{
    ReportBuilder lines;
    lines.Line(kCaption);
    if (!subject) {
        lines.Line("Project has not been loaded yet...");
    } else if (const CBaseTask* task = subject->Task) {
        if (settings.ShowName == 1) {
            lines.Line("1. Project:");
            lines.Line(subject->Name);
        }
        if (settings.ShowNumber == 1) {
            lines.Line("2. Task number:");
            lines.Line(task->Number);
        }
        if (settings.ShowDefinition == 1) {
            lines.Line("3. Definition:");
            lines.Line(task->Definition);
        }
        if (settings.ShowInput == 1) {
            lines.Line("4. Input:");
            AddInput(lines, *subject);
        }
        if (settings.ShowResult == 1) {
            lines.Line("5. Result:");
            AddResult(lines, subject->Result);
        }
    }
    return lines.Finish();
}

} // namespace kv
