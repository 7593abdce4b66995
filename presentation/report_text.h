#pragma once

#include "presentation/CEdit.h"
#include "presentation/report_lines.h"

#include <string_view>
#include <vector>

namespace kv {

class CBaseGraph;
class CBaseTask;
class CSet;
class CSharedGraph;
class CStandartGraph;

// What the report lists as a task's result: a graph (the tree, the matching) or vertex sets (the
// supports, the joints).
struct TaskResult {
    const CStandartGraph* Graph = nullptr;
    const CSharedGraph* Shared = nullptr;
    std::vector<const CSet*> Sets;
};

// What the report describes of a loaded project: its name, its task (whose number and definition
// it prints), the task's input graph (a bipartite one as its block of first-part rows) and result.
// Without a task only the caption is written.
struct ReportSubject {
    std::string_view Name;
    const CBaseTask* Task = nullptr;
    const CBaseGraph* Input = nullptr;
    bool Bipartite = false;
    TaskResult Result;
};

// The report's lines for `subject` as `settings` choose what it shows: the caption, then the
// project's name, the task's number and definition, its input and its result, each under its
// heading; only the caption and "Project has not been loaded yet..." without a subject.
ReportLines BuildReport(const CEdit& settings, const ReportSubject* subject);

} // namespace kv
