#include "graph_editor_fixture.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/text_file.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/graph_table_model.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QSpinBox>
#include <QTableView>

namespace kv::test {
namespace {

class GraphEditorPaste : public GraphEditorWindowTest {
protected:
    // Ctrl+V on the table, with `text` on the clipboard.
    void PasteOnTable(const char* text)
    {
        QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
        editor->GraphTable->setFocus();
        QTest::keyClick(editor->GraphTable, Qt::Key_V, Qt::ControlModifier);
    }
};

// An edge list, or a graph file's numbers, on the clipboard is the graph of the kind shown: the
// same graph as the matrix file of it, sizes and all, and one edit that Undo takes back.
TEST_F(GraphEditorPaste, AnEdgeListOrAGraphFileIsPastedAsTheGraphOfTheKindShown)
{
    PasteOnTable("4\n1-2 3\n\n2-4\n");
    EXPECT_EQ(Graph().Kind(), GraphKind::General);
    EXPECT_EQ(editor->SizeSpinEdit->value(), 4);
    EXPECT_EQ(Graph().Weight(1, 2), 3);
    EXPECT_EQ(Graph().Weight(4, 2), 1);
    EXPECT_EQ(Graph().General().EdgeCount, 2);
    EXPECT_TRUE(editor->Modified());
    editor->UndoItem->trigger();
    EXPECT_EQ(Graph().VertexCount(), 0);
    EXPECT_EQ(editor->SizeSpinEdit->value(), 0);

    CStandartGraph triangle;
    triangle.LoadFromFile(Fixture("triangle.txt"));
    PasteOnTable(triangle.ToText().c_str());
    EXPECT_EQ(Graph().General().ToText(), triangle.ToText());

    editor->KindComboBox->setCurrentIndex(1);
    PasteOnTable("2 3\n1-3\n5-2 4\n");
    CSharedGraph bipartite;
    bipartite.LoadFromFile(Fixture("bipartite_2x3.txt"));
    EXPECT_EQ(Graph().Kind(), GraphKind::Bipartite);
    EXPECT_EQ(editor->FirstPartSpinEdit->value(), 2);
    EXPECT_EQ(editor->SecondPartSpinEdit->value(), 3);
    EXPECT_EQ(Graph().Shared().ToText(), bipartite.ToText());
    EXPECT_TRUE(prompts.Errors.empty());
}

// A text that cannot be read says why and leaves the graph and its edits as they were; Ctrl+V in
// a box being typed into is that box's paste.
TEST_F(GraphEditorPaste, ABadTextChangesNothingAndABoxKeepsItsOwnPaste)
{
    PasteOnTable("3\n1-2 5\n");
    const std::string before = Graph().General().ToText();
    const QString undo = editor->UndoItem->text();
    for (const char* bad : { "3\n1-7\n", "3\n1-2 300\n", "x y\n" }) {
        prompts.Errors.clear();
        PasteOnTable(bad);
        EXPECT_EQ(prompts.Errors.size(), 1u) << bad;
        EXPECT_EQ(Graph().General().ToText(), before) << bad;
        EXPECT_EQ(editor->UndoItem->text(), undo) << bad;
    }

    prompts.Errors.clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("2\n1-2\n"));
    editor->SizeSpinEdit->setFocus();
    QTest::keyClick(editor->SizeSpinEdit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(Graph().General().ToText(), before);
    EXPECT_TRUE(prompts.Errors.empty());
}

} // namespace
} // namespace kv::test
