#include "model/CThirdTask.h"

namespace kv {

void CThirdTask::Reset()
{
    Number = "3.4";
    Definition = "Find biggest paircombination of graph using the algorithm of Ford&Falcerson";
    Graph.Clear();
    Matching.Clear();
    OutputView = 0;
}

void CThirdTask::Run()
{
    NotifyChanged();
}

}  // namespace kv
