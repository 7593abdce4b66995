#include "model/CFourthTask.h"

namespace kv {

void CFourthTask::Reset()
{
    Number = "4.16";
    Definition = "Find all joints of graph using the algorithm of Quorbel";
    Graph.Clear();
    Joints.Reset();
    OutputView = 0;
}

void CFourthTask::Run()
{
    NotifyChanged();
}

}  // namespace kv
