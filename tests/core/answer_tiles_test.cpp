#include "presentation/answer_tiles.h"

#include "model/CStandartGraph.h"
#include "tutor/answer_check.h"

#include <gtest/gtest.h>

namespace kv {
namespace {

CStandartGraph Triangle()
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromText("3\n0 2 5\n2 0 1\n5 1 0\n");
    g.Symmetrize();
    g.UpdateTotals();
    return g;
}

struct Tile {
    std::string Caption;
    std::vector<int> Vertices;
};

// The tiles of Task 2's answer on the triangle (supports {1, 2}, {1, 3}, {2, 3}) with its first
// fault chosen: each caption and the vertices of its last layer.
std::vector<Tile> TilesOf(const std::string& answer, bool chooseFirst)
{
    const CStandartGraph triangle = Triangle();
    const AnswerVerdict verdict = CheckAnswer(2, triangle, answer);
    const AnswerFault* chosen = chooseFirst && !verdict.Faults.empty() ? &verdict.Faults.front() : nullptr;
    std::vector<Tile> tiles;
    for (const AnswerTile& tile : CheckedAnswerTiles(2, &triangle, answer, verdict, chosen))
        tiles.push_back({ tile.Caption, tile.Layers.back().Vertexes });
    return tiles;
}

TEST(AnswerTiles, AFaultNamingSupportsShowsEachApartFromTheAnswersOwn)
{
    const std::vector<Tile> tiles = TilesOf("# mine\n1 2", true);
    ASSERT_EQ(tiles.size(), 3u);
    // The missing supports are a fault of the whole list, not of a line of it.
    EXPECT_EQ(tiles[0].Caption, "Yours: {1, 2}");
    EXPECT_EQ(tiles[0].Vertices, std::vector<int>({ 1, 2 }));
    EXPECT_EQ(tiles[1].Caption, "Missing: {1, 3}");
    EXPECT_EQ(tiles[1].Vertices, std::vector<int>({ 1, 3 }));
    EXPECT_EQ(tiles[2].Caption, "Missing: {2, 3}");
    EXPECT_EQ(tiles[2].Vertices, std::vector<int>({ 2, 3 }));
}

TEST(AnswerTiles, OtherwiseOnePictureOfTheAnswerTheFaultsAndTheOneChosen)
{
    const CStandartGraph triangle = Triangle();
    // Task 4 on the triangle has no joints: both named are faults, the first chosen.
    const std::string answer = "1 2";
    const AnswerVerdict verdict = CheckAnswer(4, triangle, answer);
    ASSERT_EQ(verdict.Faults.size(), 2u);
    const std::vector<AnswerTile> tiles = CheckedAnswerTiles(4, &triangle, answer, verdict, &verdict.Faults[0]);
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].Caption, "");
    ASSERT_EQ(tiles[0].Layers.size(), 3u);
    EXPECT_EQ(tiles[0].Layers[0].Vertexes, std::vector<int>({ 1, 2 }));
    EXPECT_EQ(tiles[0].Layers[0].VertexColor, kCheckedAnswerColour);
    EXPECT_EQ(tiles[0].Layers[1].Vertexes, std::vector<int>({ 1, 2 }));
    EXPECT_EQ(tiles[0].Layers[2].Vertexes, verdict.Faults[0].Vertices);
    EXPECT_EQ(tiles[0].Layers[2].VertexColor, kCheckedChosenColour);
    // Nothing chosen: no layer of a chosen fault; no graph: no picture.
    EXPECT_EQ(CheckedAnswerTiles(4, &triangle, answer, verdict, nullptr).front().Layers.size(), 2u);
    EXPECT_TRUE(CheckedAnswerTiles(4, nullptr, answer, verdict, nullptr).empty());
    // A missing support before a fault is chosen is still one picture.
    EXPECT_EQ(TilesOf("1 2", false).size(), 1u);
}

TEST(AnswerTiles, ATilesDiscsStopShortOfItsLargerNumbers)
{
    PictureSettings settings;
    settings.EdgeWidth = 2;
    settings.VertexRadius = 8;
    settings.NumberFont.SetSize(10);
    const PictureSettings large = AnswerTileSettings(settings);
    EXPECT_EQ(large.EdgeWidth, 4);
    EXPECT_EQ(large.NumberFont.Size, 15);
    // 23 - ceil(15 * 0.83) = 10, below twice the radius.
    EXPECT_EQ(large.VertexRadius, 10);
    settings.VertexRadius = 3;
    EXPECT_EQ(AnswerTileSettings(settings).VertexRadius, 6);
}

} // namespace
} // namespace kv
