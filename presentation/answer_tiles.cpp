#include "presentation/answer_tiles.h"

#include "platform/catalogue.h"
#include "tutor/answer_shape.h"

#include <algorithm>

namespace kv {

namespace {

std::string SetText(const std::vector<int>& vertices)
{
    std::string text = "{";
    for (std::size_t k = 0; k < vertices.size(); ++k)
        text += (k > 0 ? ", " : "") + std::to_string(vertices[k]);
    return text + "}";
}

} // namespace

std::vector<AnswerTile> CheckedAnswerTiles(
    int task, const CBaseGraph* graph, std::string_view answer, const AnswerVerdict& verdict, const AnswerFault* chosen)
{
    std::vector<AnswerTile> tiles;
    if (!graph)
        return tiles;
    // A Task 2 list has many supports; the picture shows the one the chosen fault is about.
    const AnswerShape shape = ReadAnswerShape(task, *graph, answer, chosen ? chosen->Line : 0);
    const PictureMarks mine { shape.Edges, shape.Vertices, kCheckedAnswerColour, kCheckedAnswerColour };
    // Supports a fault names stand beside the answer's own, never drawn over it.
    if (chosen && !chosen->Sets.empty()) {
        const std::string yours = chosen->Line != 0
            ? Format(
                Tr("CheckAnswerForm", "Yours, line %1: %2"), { std::to_string(chosen->Line), SetText(shape.Vertices) })
            : Format(Tr("CheckAnswerForm", "Yours: %1"), { SetText(shape.Vertices) });
        tiles.push_back({ yours, { mine } });
        const std::string_view name = chosen->Kind == VerdictKind::Missing ? Tr("CheckAnswerForm", "Missing: %1")
                                                                           : Tr("CheckAnswerForm", "Listed twice: %1");
        for (const std::vector<int>& set : chosen->Sets)
            tiles.push_back({ Format(name, { SetText(set) }),
                { PictureMarks { {}, set, kCheckedChosenColour, kCheckedChosenColour } } });
        return tiles;
    }
    std::vector<PictureMarks> layers { mine };
    PictureMarks faults { {}, {}, kCheckedFaultColour, kCheckedFaultColour };
    for (const AnswerFault& fault : verdict.Faults) {
        faults.Edges.insert(faults.Edges.end(), fault.Edges.begin(), fault.Edges.end());
        faults.Vertexes.insert(faults.Vertexes.end(), fault.Vertices.begin(), fault.Vertices.end());
    }
    layers.push_back(std::move(faults));
    if (chosen)
        layers.push_back(PictureMarks { chosen->Edges, chosen->Vertices, kCheckedChosenColour, kCheckedChosenColour });
    tiles.push_back({ {}, std::move(layers) });
    return tiles;
}

PictureSettings AnswerTileSettings(const PictureSettings& settings)
{
    PictureSettings large = settings;
    large.EdgeWidth = std::uint8_t(std::min(2 * int(settings.EdgeWidth), 255));
    large.NumberFont.SetSize(std::max(settings.NumberFont.Size, 1) * 3 / 2);
    // A number stands 24 px beyond its vertex's place on the circle and reaches back towards the
    // vertex by about 0.83 of its size in points: the discs stop short of it, so no number is hidden.
    const int clear = 23 - (large.NumberFont.Size * 83 + 99) / 100;
    large.VertexRadius = std::uint8_t(std::clamp(std::min(2 * int(settings.VertexRadius), clear), 1, 255));
    return large;
}

} // namespace kv
