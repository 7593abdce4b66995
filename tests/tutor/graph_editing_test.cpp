#include "tutor/graph_editing.h"

#include "platform/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kv {
namespace {

GraphEditState WithCount(int n)
{
    GraphEdits edits;
    edits.SetVertexCount(n);
    return edits.State();
}

int CountOf(const GraphEditState& state)
{
    return state.General.Count;
}

// The undo of the editor, as the window's Edit menu has always kept it: typing into one cell again
// is one edit unless the graph was saved between; an edit after an undo drops what was undone, and
// with it a saved point among it.
TEST(GraphEditStack, TypedWeightsMergeUntilSavedAndUndoneEditsGoWithTheirCleanPoint)
{
    GraphEditStack stack;
    EXPECT_FALSE(stack.Modified());
    EXPECT_FALSE(stack.CanUndo());
    stack.Push("Typed weight", WithCount(0), WithCount(1), 7);
    stack.Push("Typed weight", WithCount(1), WithCount(2), 7);
    EXPECT_EQ(CountOf(stack.Undo()), 0) << "two typings into cell 7 are one edit";
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_EQ(CountOf(stack.Redo()), 2);

    stack.MarkClean();
    stack.Push("Typed weight", WithCount(2), WithCount(3), 7);
    EXPECT_TRUE(stack.Modified());
    EXPECT_EQ(CountOf(stack.Undo()), 2) << "a typing after a save is an edit of its own";
    EXPECT_FALSE(stack.Modified());
    EXPECT_EQ(stack.RedoName(), "Typed weight");

    stack.Push("Edge added", WithCount(2), WithCount(4), -1);
    stack.Push("Edge added", WithCount(4), WithCount(5), -1);
    EXPECT_EQ(stack.UndoName(), "Edge added");
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_EQ(CountOf(stack.Undo()), 4) << "edits not typed into a cell never merge";
    stack.Undo();
    EXPECT_FALSE(stack.Modified()) << "back at the saved graph";
    stack.Undo();
    stack.Push("Change of size", WithCount(0), WithCount(9), -1);
    stack.Undo();
    EXPECT_TRUE(stack.Modified()) << "the saved graph was dropped with the edits undone";

    stack.Clear();
    EXPECT_FALSE(stack.CanUndo());
    EXPECT_FALSE(stack.CanRedo());
    EXPECT_FALSE(stack.Modified());
}

// Which click does what: the first chooses, the same again or beside every vertex lets go, another
// vertex adds or removes the edge, a pair of one part is refused; nothing is changed by the asking.
TEST(ClickOnGraph, ChoosesAddsRemovesOrRefusesAsTheWindowsPictureDoes)
{
    using Outcome = GraphClick::Outcome;
    GraphEdits general;
    general.SetVertexCount(3);
    general.SetWeight(1, 2, 5);
    GraphEdits bipartite;
    bipartite.SetKind(GraphKind::Bipartite);
    bipartite.SetParts(2, 2);
    struct Case {
        const char* Name;
        const GraphEdits& Edits;
        int Chosen;
        int Vertex;
        Outcome Did;
        int ChosenAfter;
    };
    const Case cases[] = {
        { "a first click chooses", general, 0, 2, Outcome::Chosen, 2 },
        { "a click beside every vertex", general, 0, 0, Outcome::LetGo, 0 },
        { "the chosen vertex again lets go", general, 2, 2, Outcome::LetGo, 0 },
        { "beside the vertices with one chosen", general, 2, 0, Outcome::LetGo, 0 },
        { "the other end of an edge removes it", general, 2, 1, Outcome::Removed, 0 },
        { "a pair with no edge gets one", general, 1, 3, Outcome::Added, 0 },
        { "one part's two vertices", bipartite, 1, 2, Outcome::SamePart, 0 },
        { "across the parts", bipartite, 4, 1, Outcome::Added, 0 },
    };
    for (const Case& c : cases) {
        const std::string before = c.Edits.FileText();
        const GraphClick click = ClickOnGraph(c.Edits, c.Chosen, c.Vertex);
        EXPECT_EQ(click.Did, c.Did) << c.Name;
        EXPECT_EQ(click.Chosen, c.ChosenAfter) << c.Name;
        if (c.Did == Outcome::Added || c.Did == Outcome::Removed || c.Did == Outcome::SamePart) {
            EXPECT_EQ(click.From, c.Chosen) << c.Name;
            EXPECT_EQ(click.To, c.Vertex) << c.Name;
        }
        EXPECT_EQ(c.Edits.FileText(), before) << c.Name;
    }
}

// A pasted text is read as the graph of the kind asked for: an edge list as the same graph as its
// matrix file, a graph file as it stands; one that cannot be read changes nothing.
TEST(GraphEdits, PastedTextsAreReadAsTheirGraphFileAndABadOneChangesNothing)
{
    GraphEdits edits;
    edits.AssignText(GraphKind::General, "3\n1-2 4\n3-2\n");
    CStandartGraph matrix;
    matrix.LoadFromText("3\n0 4 0\n4 0 1\n0 1 0\n");
    EXPECT_EQ(edits.FileText(), matrix.ToText());

    edits.AssignText(GraphKind::Bipartite, "1 2\n1-3 6\n");
    EXPECT_EQ(edits.Kind(), GraphKind::Bipartite);
    EXPECT_EQ(edits.Weight(3, 1), 6);
    EXPECT_EQ(edits.Weight(1, 2), 0);
    EXPECT_EQ(edits.General().Count, 3) << "the general graph is kept beside it";

    const std::string before = edits.FileText();
    for (const char* bad : { "2 1\n1-2\n", "1 2\n1-4\n", "2\n1-2 0\n" }) {
        EXPECT_THROW(edits.AssignText(GraphKind::Bipartite, bad), RuntimeError) << bad;
        EXPECT_EQ(edits.FileText(), before) << bad;
        EXPECT_EQ(edits.Kind(), GraphKind::Bipartite) << bad;
    }
}

} // namespace
} // namespace kv
