#include "presentation/CStatus.h"

#include "presentation/window_ports.h"
#include "project/CProject.h"

#include <algorithm>

namespace kv {

namespace {

int Members(const CSet& set)
{
    const int n = std::min(int(set.Count), kMaxVertices);
    return int(std::count_if(set.Items.begin() + 1, set.Items.begin() + 1 + n, [](std::uint8_t f) { return f != 0; }));
}

} // namespace

void CStatus::Refresh()
{
    Text.clear();
    if (!Project || Project->TaskNumber == 0) {
        Text = "The project has not been loaded yet...";
    } else {
        auto add = [this](const std::string& vertexes, unsigned edges, unsigned weight) {
            if (ShowVertexes == 1)
                Text += "Vertexes: " + vertexes + "; ";
            if (ShowEdges == 1)
                Text += "Edges: " + std::to_string(edges) + "; ";
            if (ShowWeight == 1)
                Text += "Weight: " + std::to_string(weight) + "; ";
        };
        auto graph = [&](const CStandartGraph& g) { add(std::to_string(g.Count), g.EdgeCount, g.TotalWeight); };
        auto shared = [&](const CSharedGraph& g) {
            add(std::to_string(g.Count) + " (" + std::to_string(g.FirstPart) + "/" + std::to_string(g.SecondPart) + ")",
                g.EdgeCount, g.TotalWeight);
        };
        auto set = [&](const CSet& s) { add(std::to_string(Members(s)), 0, 0); };

        const CProject& p = *Project;
        switch (p.TaskNumber) {
        case 1:
            if (p.FirstTask.OutputView == 0)
                graph(p.FirstTask.Graph);
            else if (p.FirstTask.OutputView == 1)
                graph(p.FirstTask.Tree);
            break;
        case 2:
            // A view beyond the supports found shows nothing rather than reading past them.
            if (p.SecondTask.Current == 0)
                graph(p.SecondTask.Graph);
            else if (p.SecondTask.Current <= p.SecondTask.Supports.size())
                set(p.SecondTask.Supports[p.SecondTask.Current - 1]);
            break;
        case 3:
            if (p.ThirdTask.OutputView == 0)
                shared(p.ThirdTask.Graph);
            else if (p.ThirdTask.OutputView == 1)
                shared(p.ThirdTask.Matching);
            break;
        case 4:
            if (p.FourthTask.OutputView == 0)
                graph(p.FourthTask.Graph);
            else if (p.FourthTask.OutputView == 1)
                set(p.FourthTask.Joints);
            break;
        }
    }
    if (Project && Project->Window)
        Project->Window->SetStatusCaption(Text);
}

} // namespace kv
