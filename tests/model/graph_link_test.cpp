/*
 * Checks that a graph survives its two text forms, the short form for links and the typed edge
 * list. ReadCompactGraph and EdgeListFileText both answer with matrix-file text rather than a
 * graph, so LoadFromText takes part in the round trips, and SameCells compares what comes out with
 * what went in. Each test clears a graph before filling or loading it. Refusals are compared with
 * the exact message, so rewording one in the model means changing it here too.
 */
#include "model/graph_link.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace kv {
namespace {

bool SameCells(const CBaseGraph& a, const CBaseGraph& b)
{
    // Equal counts come first, so that a.Count below bounds the rows and columns of both graphs.
    // Cells past Count are not compared.
    if (a.Count != b.Count)
        return false;
    for (int i = 1; i <= a.Count; ++i)
        for (int j = 1; j <= a.Count; ++j)
            if (a.Matrix[i][j] != b.Matrix[i][j])
                return false;
    return true;
}

// Random graphs of every size and density, weights 1..255, symmetric or not, loops or not: each
// opens from its short form as the same matrix, of the same kind, in a form fit for a link.
TEST(CompactGraph, EveryGraphComesBackFromItsShortForm)
{
    // The fixed seed repeats the same draws, so the round number in a failure message is enough to
    // find the graph again.
    std::mt19937 random(2027);
    for (int round = 0; round < 300; ++round) {
        // Rounds 0 and 1 pin the extremes, no vertex and 100 vertices; later rounds draw 0..100.
        const int n = round == 0 ? 0 : round == 1 ? kMaxVertices : int(random() % (kMaxVertices + 1));
        const double density = (random() % 101) / 100.0;
        // The periods 3 and 4 share no factor, so every twelve rounds go through each pairing of
        // symmetric or not with loops or not.
        const bool symmetric = round % 3 != 0;
        const bool loops = round % 4 == 0;
        std::bernoulli_distribution edge(density);
        CStandartGraph general;
        general.Clear();
        // Clear sets Count to 0, so the count has to be written after it.
        general.Count = std::uint8_t(n);
        for (int i = 1; i <= n; ++i)
            for (int j = symmetric ? i : 1; j <= n; ++j)
                if ((i != j || loops) && edge(random)) {
                    // Adding 1 keeps a drawn edge from getting weight 0, which would mean no edge;
                    // the largest result, 255, still fits the cell.
                    general.Matrix[i][j] = std::uint8_t(1 + random() % 255);
                    if (symmetric)
                        general.Matrix[j][i] = general.Matrix[i][j];
                }
        const std::string form = CompactGraph(general);
        // The search starts at index 1 because the first letter tells the kind of graph.
        ASSERT_EQ(form.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_", 1),
            std::string::npos);
        const CompactGraphFile file = ReadCompactGraph(form);
        EXPECT_FALSE(file.Bipartite);
        CStandartGraph back;
        back.Clear();
        back.LoadFromText(file.FileText);
        EXPECT_TRUE(SameCells(general, back)) << "round " << round << " " << form;

        // The split may leave either part empty: p runs from 0 to n.
        const int p = n == 0 ? 0 : int(random() % (n + 1));
        CSharedGraph shared;
        shared.Clear();
        shared.FirstPart = std::uint8_t(p);
        shared.SecondPart = std::uint8_t(n - p);
        shared.Count = std::uint8_t(n);
        // Only the block of first-part rows and second-part columns is filled, because that is
        // where the loader puts a bipartite file's numbers. With p = 2 and n = 5 these are rows
        // 1..2, columns 3..5.
        for (int i = 1; i <= p; ++i)
            for (int j = p + 1; j <= n; ++j)
                if (edge(random))
                    shared.Matrix[i][j] = std::uint8_t(1 + random() % 255);
        const CompactGraphFile sharedFile = ReadCompactGraph(CompactGraph(shared));
        EXPECT_TRUE(sharedFile.Bipartite);
        CSharedGraph sharedBack;
        sharedBack.Clear();
        sharedBack.LoadFromText(sharedFile.FileText);
        // SameCells does not look at the split, so the first part's size is checked by itself.
        EXPECT_EQ(sharedBack.FirstPart, p);
        EXPECT_TRUE(SameCells(shared, sharedBack)) << "round " << round;
    }
}

TEST(CompactGraph, ASparseGraphOfAHundredVerticesMakesAShortLink)
{
    CStandartGraph path;
    path.Clear();
    path.Count = kMaxVertices;
    for (int i = 1; i < kMaxVertices; ++i)
        path.Matrix[i][i + 1] = path.Matrix[i + 1][i] = 7;
    // The path has 99 edges, which leaves about six letters for each. One bit for each of the 4950
    // cells above the diagonal would already take 825 letters of six bits, so the limit holds only
    // if empty cells are packed.
    EXPECT_LT(CompactGraph(path).size(), 600u);
}

// A form cut short, grown, of another kind or with letters outside the alphabet is refused with
// the link's message, never read as some other graph.
TEST(CompactGraph, ABadFormIsRefusedWithTheLinksMessage)
{
    CStandartGraph triangle;
    triangle.Clear();
    triangle.LoadFromText("3\n0 2 5\n2 0 1\n5 1 0\n");
    // The broken forms below are made from this one by a single change each, so the change alone
    // must cause the refusal.
    const std::string good = CompactGraph(triangle);
    std::string otherKind = good;
    otherKind[0] = 'x';
    std::string grown = good;
    grown += 'A';
    std::string strange = good;
    strange += '!';
    // Cut short, grown, of another kind, with a letter outside the alphabet, of 101 vertices, with
    // padding bits that are not zero or a whole letter of padding, zero runs of length 0, too long.
    const std::string bads[] = { "", "g", otherKind, grown, good.substr(0, good.size() - 1), strange, "gZQ", "gAB",
        "g_____", "bAAAAAAA", "gAwAA", std::string(30000, 'g') };
    for (const std::string& bad : bads) {
        try {
            ReadCompactGraph(bad);
            // ADD_FAILURE records the failure and goes on, so one form that is wrongly read does
            // not hide the rest.
            ADD_FAILURE() << "read: " << bad;
        } catch (const RuntimeError& error) {
            EXPECT_STREQ(error.what(), "The link's graph cannot be read") << bad;
        }
    }
}

// An edge list opens the graph the equivalent matrix file holds, weights and loops kept.
TEST(EdgeList, ReadsIntoTheMatrixOfTheEquivalentFile)
{
    // Mixes what the reader must accept: a blank line, a leading space, a CRLF ending, an edge
    // without a weight, which gets 1, an edge with its larger end first, and a loop.
    const std::string list = "4\n1-2 5\n\n 2-3\r\n3-1 9\n4-4 2\n";
    EXPECT_TRUE(IsEdgeList(list));
    EXPECT_FALSE(IsEdgeList("3\n0 2 5\n2 0 1\n5 1 0\n"));
    // A minus sign before a weight must not be taken for the dash of an edge.
    EXPECT_FALSE(IsEdgeList("2\n0 -1\n-1 0\n"));
    CStandartGraph fromList;
    fromList.Clear();
    fromList.LoadFromText(EdgeListFileText(list, false));
    CStandartGraph fromFile;
    fromFile.Clear();
    fromFile.LoadFromText("4\n0 5 9 0\n5 0 1 0\n9 1 0 0\n0 0 0 2\n");
    EXPECT_TRUE(SameCells(fromList, fromFile));

    CSharedGraph shared;
    shared.Clear();
    // The edge 5-2 names its second-part end first and still lands in row 2, column 5, the third
    // number of the file's second row.
    shared.LoadFromText(EdgeListFileText("2 3\n1-3\n5-2 4\n", true));
    CSharedGraph sharedFile;
    sharedFile.Clear();
    sharedFile.LoadFromText("2 3\n1 0 0\n0 0 4\n");
    EXPECT_EQ(shared.FirstPart, 2);
    EXPECT_TRUE(SameCells(shared, sharedFile));
}

TEST(EdgeList, ALineThatCannotBeReadIsNamed)
{
    struct Case {
        const char* text;
        bool bipartite;
        const char* message;
    };
    // Line numbers start at 1 with the header. An edge given again in the other direction is still
    // a repeat, and too many vertices gives the graph's own limit message, without a line number.
    for (const Case& c : std::initializer_list<Case> {
             { "", false, "Line 1 of the edge list: the vertex count comes first" },
             { "1-2\n", false, "Line 1 of the edge list: the vertex count comes first" },
             { "3\n1-2\n", true, "Line 1 of the edge list: the two part sizes come first" },
             { "3\n1-2\n2-x\n", false, "Line 3 of the edge list: \"2-x\" is not an edge such as 1-2 or 1-2 5" },
             { "3\n1-2 5 6\n", false, "Line 2 of the edge list: \"1-2 5 6\" is not an edge such as 1-2 or 1-2 5" },
             { "3\n1-2 256\n", false, "Line 2 of the edge list: the weight 256 is not between 1 and 255" },
             { "3\n1-2 0\n", false, "Line 2 of the edge list: the weight 0 is not between 1 and 255" },
             { "3\n1-4\n", false, "Line 2 of the edge list: vertex 4 is not between 1 and 3" },
             { "3\n0-1\n", false, "Line 2 of the edge list: vertex 0 is not between 1 and 3" },
             { "3\n1-2\n2-1 4\n", false, "Line 3 of the edge list: the edge 2-1 is given twice" },
             { "2 2\n1-2\n", true, "Line 2 of the edge list: the edge 1-2 does not join the two parts" },
             { "101\n1-2\n", false, "The graph has 101 vertices; at most 100 are allowed" },
         }) {
        try {
            EdgeListFileText(c.text, c.bipartite);
            ADD_FAILURE() << "read: " << c.text;
        } catch (const RuntimeError& error) {
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
}

} // namespace
} // namespace kv
