#include "presentation/status_text.h"

#include "model/CSet.h"
#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/catalogue.h"

#include <algorithm>

namespace kv {

namespace {

int Members(const CSet& set)
{
    const int n = set.VertexCount();
    return int(std::count_if(set.Items.begin() + 1, set.Items.begin() + 1 + n, [](std::uint8_t f) { return f != 0; }));
}

} // namespace

std::string StatusText(const CStatus& settings, const ShownView* view)
{
    std::string text;
    if (!view) {
        text = Tr("StatusText", "The project has not been loaded yet...");
    } else {
        auto add = [&](const std::string& vertexes, unsigned edges, unsigned weight) {
            if (settings.ShowVertexes == 1)
                text += Format(Tr("StatusText", "Vertexes: %1; "), { vertexes });
            if (settings.ShowEdges == 1)
                text += Format(Tr("StatusText", "Edges: %1; "), { std::to_string(edges) });
            if (settings.ShowWeight == 1)
                text += Format(Tr("StatusText", "Weight: %1; "), { std::to_string(weight) });
        };
        auto graph = [&](const CStandartGraph& g) { add(std::to_string(g.Count), g.EdgeCount, g.TotalWeight); };
        auto shared = [&](const CSharedGraph& g) {
            add(std::to_string(g.Count) + " (" + std::to_string(g.FirstPart) + "/" + std::to_string(g.SecondPart) + ")",
                g.EdgeCount, g.TotalWeight);
        };
        auto set = [&](const CSet& s) { add(std::to_string(Members(s)), 0, 0); };

        if (view->Graph)
            graph(*view->Graph);
        else if (view->Shared)
            shared(*view->Shared);
        else if (view->Set)
            set(*view->Set);
    }
    return text;
}

} // namespace kv
