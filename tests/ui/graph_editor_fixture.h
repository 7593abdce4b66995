#pragma once

// The graph editor opened for a test, and closed after it.

#include "windows_fixture.h"

#include "ui/KV_GraphEditorUnit.h"
#include "ui/graph_table_model.h"

#include <QTest>

namespace kv::test {

class GraphEditorWindowTest : public WindowsTest {
protected:
    TGraphEditorForm* editor = nullptr;

    void SetUp() override
    {
        WindowsTest::SetUp();
        ShowGraphEditor();
        editor = GraphEditorForm;
        ASSERT_TRUE(editor);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(editor));
    }

    void TearDown() override
    {
        DestroyGraphEditor();
        WindowsTest::TearDown();
    }

    GraphTableModel& Graph() { return editor->Graph(); }
};

} // namespace kv::test
