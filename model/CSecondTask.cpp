#include "model/CSecondTask.h"

namespace kv {

void CSecondTask::Reset()
{
    Number = "2.1";
    Definition = "Find all minimal supports of graph";
    Graph.Clear();
    Supports.clear();
    SupportCount = 0;
    Current = 0;
}

void CSecondTask::Run()
{
    // The search comes with the tasks issue.
    NotifyChanged();
}

}  // namespace kv
