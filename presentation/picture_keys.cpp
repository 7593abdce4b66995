#include "presentation/picture_keys.h"

#include "presentation/picture_hits.h"

#include <cmath>

namespace kv {

PictureKeys PlanKeys(const PictureSettings& image, const ShownView& subject, int width, int height)
{
    const PictureLayout layout = PlanLayout(image, subject, width, height);
    const std::vector<std::pair<int, int>> edges = PictureEdges(subject);
    const int vertexReach = VertexReach(image);
    const int edgeReach = EdgeReach(image);
    PictureKeys keys { layout.Centres, {} };
    const auto size = int(layout.Centres.size());
    for (const auto& [i, j] : edges) {
        if (i == j || i < 1 || j < 1 || i > size || j > size)
            continue;
        const PictureLayout::Point a = layout.Centres[std::size_t(i - 1)];
        const PictureLayout::Point b = layout.Centres[std::size_t(j - 1)];
        const auto at = [&](double t) {
            return PictureLayout::Point { int(std::lround(a.X + t * (b.X - a.X))),
                int(std::lround(a.Y + t * (b.Y - a.Y))) };
        };
        // The middle first, then outwards in twentieths, until a point hits this edge alone.
        PictureLayout::Point point = at(0.5);
        for (int step = 0; step <= 9; ++step) {
            bool found = false;
            for (const int side : { 1, -1 }) {
                const PictureLayout::Point p = at(0.5 + side * step / 20.0);
                const std::vector<PictureTarget> hit = TargetsAt(layout, edges, p.X, p.Y, vertexReach, edgeReach);
                if (hit.size() == 1 && hit.front().Vertex == 0 && hit.front().From == i && hit.front().To == j) {
                    point = p;
                    found = true;
                    break;
                }
            }
            if (found)
                break;
        }
        keys.Edges.push_back({ i, j, point.X, point.Y });
    }
    return keys;
}

} // namespace kv
