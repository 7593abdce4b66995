#include "tutor/random_fill.h"
#include "ui/graph_table_model.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv::test {
namespace {

struct Edge {
    int A;
    int B;
    int Weight;
};

// Every pair a < b (and every loop) of the present graph with a weight, as the report numbers them.
std::vector<std::string> EdgesOf(const GraphTableModel& model)
{
    std::vector<std::string> edges;
    const int n = model.VertexCount();
    for (int a = 1; a <= n; ++a)
        for (int b = a; b <= n; ++b)
            if (model.Weight(a, b) != 0)
                edges.push_back(std::to_string(a) + "-" + std::to_string(b) + ":" + std::to_string(model.Weight(a, b)));
    return edges;
}

TEST(GraphTableModel, SettingACellSetsItsMirrorAndALoopOnlyItself)
{
    GraphTableModel model;
    ASSERT_TRUE(model.SetVertexCount(3));
    QSignalSpy changed(&model, &GraphTableModel::GraphChanged);
    ASSERT_TRUE(model.setData(model.index(0, 1), QStringLiteral("5")));
    EXPECT_EQ(model.General().Matrix[1][2], 5);
    EXPECT_EQ(model.General().Matrix[2][1], 5);
    EXPECT_EQ(model.index(1, 0).data().toInt(), 5);
    ASSERT_TRUE(model.setData(model.index(2, 2), 7));
    EXPECT_EQ(model.General().Matrix[3][3], 7);
    // The loop is stored but is no edge, as for a graph read from a file.
    EXPECT_EQ(model.General().EdgeCount, 1);
    EXPECT_EQ(model.General().TotalWeight, 5u);
    ASSERT_TRUE(model.setData(model.index(1, 0), 0));
    EXPECT_EQ(model.General().Matrix[1][2], 0);
    EXPECT_EQ(model.General().EdgeCount, 0);
    EXPECT_EQ(changed.count(), 3);
}

TEST(GraphTableModel, BipartiteCellsAreHeadedByTheReportNumbersAndJoinOnlyTheTwoParts)
{
    GraphTableModel model;
    model.SetKind(GraphKind::Bipartite);
    ASSERT_TRUE(model.SetParts(2, 3));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal).toInt(), 3);
    EXPECT_EQ(model.headerData(2, Qt::Horizontal).toInt(), 5);
    EXPECT_EQ(model.headerData(1, Qt::Vertical).toInt(), 2);
    ASSERT_TRUE(model.setData(model.index(1, 2), 4));
    EXPECT_EQ(model.Shared().Matrix[2][5], 4);
    EXPECT_EQ(model.Shared().Matrix[5][2], 4);
    EXPECT_EQ(model.Weight(5, 2), 4);
    EXPECT_FALSE(model.SetWeight(1, 2, 9)) << "two vertices of the first part";
    EXPECT_FALSE(model.SetWeight(3, 4, 9)) << "two vertices of the second part";
    EXPECT_EQ(EdgesOf(model), std::vector<std::string>({ "2-5:4" }));
}

TEST(GraphTableModel, ResizingKeepsTheCellsThatStillFit)
{
    struct Case {
        const char* Name;
        GraphKind Kind;
        int From1, From2;
        std::vector<Edge> Edges;
        int To1, To2;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        { "general shrinks", GraphKind::General, 4, 0, { { 1, 2, 3 }, { 3, 4, 9 }, { 2, 4, 1 }, { 3, 3, 6 } }, 3, 0,
            { "1-2:3", "3-3:6" } },
        { "general grows", GraphKind::General, 3, 0, { { 1, 3, 8 } }, 5, 0, { "1-3:8" } },
        { "general to nothing", GraphKind::General, 3, 0, { { 1, 3, 8 } }, 0, 0, {} },
        // A cell keeps its row and its column of the table, so its second vertex is renumbered.
        { "first part grows", GraphKind::Bipartite, 2, 3, { { 1, 3, 1 }, { 2, 5, 4 } }, 3, 3, { "1-4:1", "2-6:4" } },
        { "first part shrinks", GraphKind::Bipartite, 2, 3, { { 1, 3, 1 }, { 2, 5, 4 } }, 1, 3, { "1-2:1" } },
        { "second part shrinks", GraphKind::Bipartite, 2, 3, { { 1, 3, 1 }, { 2, 5, 4 } }, 2, 2, { "1-3:1" } },
        { "both to the limit", GraphKind::Bipartite, 2, 3, { { 2, 5, 4 } }, 40, 60, { "2-43:4" } },
    };
    for (const Case& c : cases) {
        GraphTableModel model;
        model.SetKind(c.Kind);
        ASSERT_TRUE(c.Kind == GraphKind::General ? model.SetVertexCount(c.From1) : model.SetParts(c.From1, c.From2));
        for (const Edge& e : c.Edges)
            ASSERT_TRUE(model.SetWeight(e.A, e.B, std::uint8_t(e.Weight))) << c.Name;
        ASSERT_TRUE(c.Kind == GraphKind::General ? model.SetVertexCount(c.To1) : model.SetParts(c.To1, c.To2));
        EXPECT_EQ(EdgesOf(model), c.Expected) << c.Name;
        // Growing back shows nothing of the cells that were cut off.
        ASSERT_TRUE(c.Kind == GraphKind::General ? model.SetVertexCount(c.From1) : model.SetParts(c.From1, c.From2));
        if (c.Kind == GraphKind::General) {
            for (int i = c.To1 + 1; i <= c.From1; ++i)
                for (int j = 1; j <= c.From1; ++j)
                    EXPECT_EQ(model.Weight(i, j), 0) << c.Name << " " << i << "-" << j;
        }
    }
}

TEST(GraphTableModel, RefusedValuesAndSizesChangeNothing)
{
    GraphTableModel model;
    ASSERT_TRUE(model.SetVertexCount(3));
    ASSERT_TRUE(model.SetWeight(1, 2, 9));
    QSignalSpy changed(&model, &GraphTableModel::GraphChanged);
    struct Case {
        const char* Text;
        const char* Reason;
    };
    const Case cells[] = {
        { "256", "256 is out of range: a weight is 0 to 255 (0 = no edge)" },
        { "-1", "-1 is out of range: a weight is 0 to 255 (0 = no edge)" },
        { "abc", "'abc' is not a whole number: a weight is 0 to 255 (0 = no edge)" },
        { "3.5", "'3.5' is not a whole number: a weight is 0 to 255 (0 = no edge)" },
        { "0x10", "'0x10' is not a whole number: a weight is 0 to 255 (0 = no edge)" },
        { "", "A weight is needed: a whole number from 0 to 255 (0 = no edge)" },
        { "99999999999999999999", "'99999999999999999999' is not a whole number: a weight is 0 to 255 (0 = no edge)" },
    };
    for (const Case& c : cells) {
        QString reason;
        EXPECT_FALSE(GraphTableModel::ParseWeight(QString::fromLatin1(c.Text), reason)) << c.Text;
        EXPECT_EQ(reason.toStdString(), c.Reason);
        EXPECT_FALSE(model.setData(model.index(0, 1), QString::fromLatin1(c.Text))) << c.Text;
    }
    EXPECT_FALSE(model.setData(model.index(3, 0), 1)) << "a cell outside the table";
    EXPECT_FALSE(model.SetVertexCount(101));
    EXPECT_FALSE(model.SetVertexCount(-1));
    model.SetKind(GraphKind::Bipartite);
    EXPECT_FALSE(model.SetParts(60, 41));
    EXPECT_FALSE(model.SetParts(-1, 3));
    model.SetKind(GraphKind::General);
    EXPECT_EQ(model.General().Count, 3);
    EXPECT_EQ(EdgesOf(model), std::vector<std::string>({ "1-2:9" }));
    // Only the two kind switches told of a change.
    EXPECT_EQ(changed.count(), 2);
    QString reason;
    EXPECT_EQ(GraphTableModel::ParseWeight(QStringLiteral(" 255 "), reason), std::optional<std::uint8_t>(255));
}

TEST(GraphTableModel, AssigningTakesOnlyTheCellsAGraphFileHolds)
{
    // A bipartite graph whose lower block holds other values than the mirror of its rows, and
    // cells beyond its parts: neither is part of the graph file.
    CSharedGraph shared;
    shared.Clear();
    shared.FirstPart = 1;
    shared.SecondPart = 2;
    shared.Count = 3;
    shared.Matrix[1][3] = 6;
    shared.Matrix[2][1] = 9;
    shared.Matrix[4][4] = 1;
    GraphTableModel model;
    model.Assign(shared);
    EXPECT_EQ(model.Kind(), GraphKind::Bipartite);
    EXPECT_EQ(EdgesOf(model), std::vector<std::string>({ "1-3:6" }));
    EXPECT_EQ(model.Shared().ToText(), "1 2\r\n0 6 \r\n");

    // A general graph is made symmetric as the reader makes it, by bitwise OR.
    CStandartGraph general;
    general.Clear();
    general.Count = 2;
    general.Matrix[1][2] = 3;
    general.Matrix[2][1] = 5;
    model.Assign(general);
    EXPECT_EQ(model.Kind(), GraphKind::General);
    EXPECT_EQ(EdgesOf(model), std::vector<std::string>({ "1-2:7" }));
}

TEST(RandomFill, TheSameSeedGivesTheSameGraphWithinTheAskedRanges)
{
    CStandartGraph a;
    a.Clear();
    a.Count = 30;
    CStandartGraph b = a;
    FillRandom(a, { 40, 7, 9, 1234 });
    FillRandom(b, { 40, 7, 9, 1234 });
    EXPECT_EQ(a.Matrix, b.Matrix);
    for (int i = 1; i <= 30; ++i) {
        EXPECT_EQ(a.Matrix[i][i], 0) << "no loops";
        for (int j = 1; j <= 30; ++j) {
            EXPECT_EQ(a.Matrix[i][j], a.Matrix[j][i]);
            EXPECT_TRUE(a.Matrix[i][j] == 0 || (a.Matrix[i][j] >= 7 && a.Matrix[i][j] <= 9));
        }
    }
    // 435 pairs at 40 per cent: far from none and from all.
    EXPECT_GT(a.EdgeCount, 120);
    EXPECT_LT(a.EdgeCount, 230);
    FillRandom(b, { 40, 7, 9, 1235 });
    EXPECT_NE(a.Matrix, b.Matrix);
    FillRandom(b, { 100, 3, 3, 1 });
    EXPECT_EQ(b.EdgeCount, 435);
    EXPECT_EQ(b.TotalWeight, 3u * 435);
    FillRandom(b, { 0, 3, 3, 1 });
    EXPECT_EQ(b.EdgeCount, 0);

    CSharedGraph shared;
    shared.Clear();
    shared.FirstPart = 2;
    shared.SecondPart = 3;
    shared.Count = 5;
    FillRandom(shared, { 100, 1, 1, 5 });
    EXPECT_EQ(shared.EdgeCount, 6);
    EXPECT_EQ(shared.Matrix[1][2], 0) << "no edge inside a part";
}

} // namespace
} // namespace kv::test
