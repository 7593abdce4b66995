#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace kv {
namespace {

std::string Fixture(const std::string& name)
{
    return std::string(KORVANE_FIXTURES) + "/" + name;
}

CStandartGraph LoadedGraph(const std::string& text)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromText(text);
    return g;
}

TEST(CSet, ResetEmptiesTheSetAndMarksEveryFlag)
{
    CSet set;
    set.Count = 7;
    set.Reset();
    EXPECT_EQ(set.Count, 0);
    for (int k = 1; k <= kMaxVertices; ++k)
        EXPECT_EQ(set.Items[k], 1) << k;
}

TEST(CStandartGraph, ClearZeroesCellsAndTotalsAndMarksEveryVertex)
{
    CStandartGraph g = LoadedGraph("3\n0 1 2\n1 0 3\n2 3 0\n");
    g.UpdateTotals();
    g.Clear();
    EXPECT_EQ(g.Count, 0);
    EXPECT_EQ(g.EdgeCount, 0);
    EXPECT_EQ(g.TotalWeight, 0u);
    for (int i = 1; i <= kMaxVertices; ++i) {
        EXPECT_EQ(g.Items[i], 1);
        for (int j = 1; j <= kMaxVertices; ++j)
            ASSERT_EQ(g.Matrix[i][j], 0);
    }
}

TEST(CStandartGraph, MirroredWeightsMergeByBitwiseOr)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromFile(Fixture("merge_or_crlf.txt"));
    EXPECT_EQ(g.Matrix[1][2], 3);
    EXPECT_EQ(g.Matrix[2][1], 5);
    g.Symmetrize();
    EXPECT_EQ(g.Matrix[1][2], 7);
    EXPECT_EQ(g.Matrix[2][1], 7);
    g.UpdateTotals();
    EXPECT_EQ(g.EdgeCount, 1);
    EXPECT_EQ(g.TotalWeight, 7u);
}

TEST(CStandartGraph, RowsSplitOverLinesAreReadWholeAndExtraNumbersIgnored)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromFile(Fixture("row_split_over_lines.txt"));
    ASSERT_EQ(g.Count, 3);
    const int expected[3][3] = { { 0, 1, 0 }, { 1, 0, 1 }, { 0, 1, 0 } };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(g.Matrix[i + 1][j + 1], expected[i][j]) << i + 1 << "," << j + 1;
    EXPECT_EQ(g.Matrix[3][4], 0) << "numbers past the row's end land nowhere";
}

TEST(CStandartGraph, StoresOnlyTheLowEightBits)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromFile(Fixture("low_8_bits.txt"));
    EXPECT_EQ(g.Matrix[1][2], 0);
    EXPECT_EQ(g.Matrix[1][3], 44);
    EXPECT_EQ(g.Matrix[2][1], 255);
    EXPECT_EQ(LoadedGraph("300\n").Count, 44) << "a vertex count keeps its low 8 bits too";
    EXPECT_EQ(LoadedGraph("256\n").Count, 0);
    EXPECT_EQ(LoadedGraph("356\n").Count, 100);
}

TEST(CStandartGraph, MissingNumbersReadAsZeroAndAnEmptyFileHasNoVertices)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromFile(Fixture("ends_early.txt"));
    EXPECT_EQ(g.Count, 4);
    EXPECT_EQ(g.Matrix[1][2], 3);
    EXPECT_EQ(g.Matrix[4][4], 0);
    g.LoadFromFile(Fixture("empty.txt"));
    EXPECT_EQ(g.Count, 0);
}

TEST(CStandartGraph, DiagonalStaysButCountsForNothing)
{
    CStandartGraph g = LoadedGraph("2\n9 1\n1 9\n");
    g.Symmetrize();
    g.UpdateTotals();
    EXPECT_EQ(g.Matrix[1][1], 9);
    EXPECT_EQ(g.EdgeCount, 1);
    EXPECT_EQ(g.TotalWeight, 1u);
}

TEST(CStandartGraph, TotalWeightIsExactForTheLargestGraph)
{
    std::string text = "100\n";
    for (int i = 1; i <= 100; ++i) {
        for (int j = 1; j <= 100; ++j)
            text += i == j ? "0 " : "255 ";
        text += "\n";
    }
    CStandartGraph g = LoadedGraph(text);
    g.UpdateTotals();
    EXPECT_EQ(g.EdgeCount, 4950);
    EXPECT_EQ(g.TotalWeight, 1262250u);
}

TEST(CStandartGraph, BadTokenStopsReadingAndKeepsWhatWasRead)
{
    CStandartGraph g;
    g.Clear();
    try {
        g.LoadFromFile(Fixture("bad_token.txt"));
        FAIL() << "no error";
    } catch (const InOutError& e) {
        EXPECT_STREQ(e.what(), "Invalid numeric input");
    }
    EXPECT_EQ(g.Count, 3);
    EXPECT_EQ(g.Matrix[1][2], 1);
    EXPECT_EQ(g.Matrix[2][1], 0) << "nothing after the bad token is read";
}

TEST(CStandartGraph, AByteOrderMarkIsPassedOverAndUtf16IsNamed)
{
    CStandartGraph g;
    g.Clear();
    g.LoadFromFile(Fixture("triangle_utf8_mark.txt"));
    EXPECT_EQ(g.Count, 3);
    EXPECT_EQ(g.Matrix[1][3], 5);
    EXPECT_EQ(LoadedGraph("\xEF\xBB\xBF"
                          "2\n0 4\n4 0\n")
                  .Matrix[1][2],
        4);
    for (const char* file : { "triangle_utf16le.txt", "triangle_utf16be.txt" }) {
        try {
            g.LoadFromFile(Fixture(file));
            ADD_FAILURE() << file << " read";
        } catch (const TextEncodingError& e) {
            EXPECT_STREQ(e.what(), "UTF-16 text: save the file as plain text") << file;
        }
        EXPECT_EQ(g.Count, 3) << "the graph read before stays";
    }
    // A mark anywhere but at the start is no mark.
    EXPECT_THROW(LoadedGraph("2\n\xEF\xBB\xBF"
                             "0 4\n4 0\n"),
        InOutError);
}

TEST(CStandartGraph, TooManyVerticesIsRefusedAndTheGraphKept)
{
    CStandartGraph g = LoadedGraph("2\n0 4\n4 0\n");
    try {
        g.LoadFromFile(Fixture("too_many_vertices.txt"));
        FAIL() << "no error";
    } catch (const GraphLimitError& e) {
        EXPECT_STREQ(e.what(), "The graph has 200 vertices; at most 100 are allowed");
    }
    EXPECT_EQ(g.Count, 2);
    EXPECT_EQ(g.Matrix[1][2], 4);
    EXPECT_THROW(LoadedGraph("101\n"), GraphLimitError);
    EXPECT_THROW(LoadedGraph("-1\n"), GraphLimitError) << "-1 keeps 255 as its low 8 bits";
}

TEST(CStandartGraph, MissingFileLeavesTheGraph)
{
    CStandartGraph g = LoadedGraph("1\n0\n");
    EXPECT_THROW(g.LoadFromFile(Fixture("no_such_file.txt")), InOutError);
    EXPECT_EQ(g.Count, 1);
}

TEST(CStandartGraph, WrittenFileReadsBackTheSameGraph)
{
    CStandartGraph g = LoadedGraph("3\n0 1 255\n7 9 0\n0 0 3\n");
    const std::string text = g.ToText();
    EXPECT_EQ(text, "3\r\n0 1 255 \r\n7 9 0 \r\n0 0 3 \r\n");
    // A folder of this run's own: a fixed name under /tmp fails when another user's run left it.
    std::string folder = (std::filesystem::temp_directory_path() / "korvane-model-XXXXXX").string();
    ASSERT_NE(::mkdtemp(folder.data()), nullptr);
    const std::string path = folder + "/roundtrip.txt";
    g.SaveToFile(path);
    CStandartGraph back;
    back.Clear();
    back.LoadFromFile(path);
    std::filesystem::remove_all(folder);
    EXPECT_EQ(back.Count, g.Count);
    EXPECT_EQ(back.Matrix, g.Matrix);
}

TEST(CSharedGraph, ReadsRowsIntoTheSecondPartColumns)
{
    CSharedGraph g;
    g.Clear();
    g.LoadFromFile(Fixture("bipartite_2x3.txt"));
    EXPECT_EQ(g.FirstPart, 2);
    EXPECT_EQ(g.SecondPart, 3);
    EXPECT_EQ(g.Count, 5);
    EXPECT_EQ(g.Matrix[1][3], 1);
    EXPECT_EQ(g.Matrix[2][5], 4);
    g.Symmetrize();
    EXPECT_EQ(g.Matrix[3][1], 1);
    EXPECT_EQ(g.Matrix[5][2], 4);
    g.UpdateTotals();
    EXPECT_EQ(g.EdgeCount, 2);
    EXPECT_EQ(g.TotalWeight, 5u);
}

TEST(CSharedGraph, RowsSplitOverLinesAreReadWholeAndExtraNumbersIgnored)
{
    CSharedGraph g;
    g.Clear();
    g.LoadFromText("2 2\r\n1\r\n2 9 9\r\n3 4\r\n");
    EXPECT_EQ(g.Matrix[1][3], 1);
    EXPECT_EQ(g.Matrix[1][4], 2);
    EXPECT_EQ(g.Matrix[2][3], 3) << "the second row starts on the line after the first row's last number";
    EXPECT_EQ(g.Matrix[2][4], 4);
}

TEST(CSharedGraph, TotalWeightIsExactForTheLargestGraph)
{
    std::string text = "50 50\n";
    for (int i = 1; i <= 50; ++i) {
        for (int j = 1; j <= 50; ++j)
            text += "255 ";
        text += "\n";
    }
    CSharedGraph g;
    g.Clear();
    g.LoadFromText(text);
    g.Symmetrize();
    g.UpdateTotals();
    EXPECT_EQ(g.EdgeCount, 2500) << "each edge counts once, the mirrored block not at all";
    EXPECT_EQ(g.TotalWeight, 637500u);
}

TEST(CSharedGraph, EmptyFirstPartReadsNoRows)
{
    CSharedGraph g;
    g.Clear();
    g.LoadFromText("0 3\n1 1 1\n");
    g.UpdateTotals();
    EXPECT_EQ(g.Count, 3);
    EXPECT_EQ(g.EdgeCount, 0);
    EXPECT_EQ(g.Matrix[1][1], 0);
}

TEST(CSharedGraph, PartsAbove100AreRefusedWithTheirSum)
{
    CSharedGraph g;
    g.Clear();
    g.LoadFromText("1 1\n5\n");
    try {
        g.LoadFromFile(Fixture("bipartite_too_many.txt"));
        FAIL() << "no error";
    } catch (const GraphLimitError& e) {
        EXPECT_STREQ(e.what(), "The graph has 101 vertices; at most 100 are allowed");
    }
    EXPECT_EQ(g.FirstPart, 1);
    EXPECT_EQ(g.Count, 2);
    EXPECT_EQ(g.Matrix[1][2], 5);
    CSharedGraph big;
    big.Clear();
    EXPECT_NO_THROW(big.LoadFromText("50 50\n"));
    EXPECT_EQ(big.Count, 100);
}

TEST(CSharedGraph, WrittenFileReadsBackTheSameGraph)
{
    CSharedGraph g;
    g.Clear();
    g.LoadFromText("2 3\n1 0 0\n0 0 4\n");
    EXPECT_EQ(g.ToText(), "2 3\r\n1 0 0 \r\n0 0 4 \r\n");
    CSharedGraph back;
    back.Clear();
    back.LoadFromText(g.ToText());
    EXPECT_EQ(back.FirstPart, 2);
    EXPECT_EQ(back.SecondPart, 3);
    EXPECT_EQ(back.Matrix, g.Matrix);
}

} // namespace
} // namespace kv
