// The steps document's strings and vertex arrays, most of them put whole rather than character by
// character: each must be byte for byte what Qt's compact writer makes of the same values.
#include "cli/teaching_json.h"

#include "tutor/tasks/supports/supports_steps.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace kv {
namespace {

TEST(StepsJson, TextsAndVerticesAreWrittenAsQtWritesThem)
{
    const struct {
        const char* name;
        std::string text;
    } cases[] = {
        { "plain", "Vertex 3 taken: <0, 1>, chosen {2, 3}." },
        { "empty", "" },
        { "quote", "say \"no\"" },
        { "backslash", "a\\b" },
        { "short escapes", "tab\there\nnew line\r\b\f" },
        { "other control characters", std::string("bell\x07 and \x1f") },
        { "delete", std::string("del\x7f") },
        { "Russian", "Вершина 1 взята" },
        { "broken UTF-8", std::string("bad \xc3 byte") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Step step;
        step.kind = SecondStepKind::Found;
        step.line = 5;
        step.text = c.text;
        step.state.headers = { c.text, "Value" };
        step.state.rows = { { "Chosen set", c.text } };
        SecondTaskStep detail;
        detail.chosen = { 1, 10, 100 };
        detail.support = {};
        detail.index = 12;
        step.detail = detail;
        SolutionSteps steps;
        steps.task = 2;
        steps.outline = { c.text };
        steps.steps.push_back(step);

        const std::string bytes = StepsAsJson(steps);
        QJsonParseError error {};
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
        ASSERT_EQ(error.error, QJsonParseError::NoError) << bytes;
        EXPECT_EQ(document.toJson(QJsonDocument::Compact).toStdString() + "\n", bytes);
        const QJsonObject written = document["steps"].toArray()[0].toObject();
        EXPECT_EQ(written["chosen"].toArray(), (QJsonArray { 1, 10, 100 }));
        EXPECT_EQ(written["support"].toArray(), QJsonArray {});
        if (c.text.find('\xc3') == std::string::npos) {
            EXPECT_EQ(written["text"].toString().toStdString(), c.text);
        }
    }
}

// The plain texts are put whole after a check sixteen and then eight bytes at a time: a character
// to escape is found wherever it falls, in a block or in the bytes left over.
TEST(StepsJson, ACharacterToEscapeIsFoundAnywhereInALongText)
{
    const std::string special[]
        = { "\"", "\\", "\n", std::string("\x01"), std::string("\x1f"), std::string("\x7f"), "Ж", std::string("\xff") };
    for (const std::string& c : special)
        for (const std::size_t at : { 0u, 7u, 8u, 15u, 16u, 23u, 24u, 31u, 32u, 39u, 40u, 46u }) {
            std::string text(at, 'a');
            text.append(c);
            text.append(46 - at, 'a');
            SCOPED_TRACE("byte " + std::to_string(static_cast<unsigned char>(c[0])) + " at " + std::to_string(at));
            SolutionSteps steps;
            steps.task = 4;
            steps.outline = { text };
            const std::string bytes = StepsAsJson(steps);
            const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes));
            ASSERT_FALSE(document.isNull()) << bytes;
            EXPECT_EQ(document.toJson(QJsonDocument::Compact).toStdString() + "\n", bytes);
        }
}

// A document of many steps is handed on in pieces of a bounded size, which together are the
// document, so it is never held whole.
TEST(StepsJson, ALongDocumentIsHandedOnInPieces)
{
    // 16 disjoint edges and 68 isolated vertices: 65536 supports, so the recording is capped.
    CStandartGraph graph;
    graph.Clear();
    graph.Count = 100;
    for (int v = 1; v < 32; v += 2)
        graph.Matrix[v][v + 1] = graph.Matrix[v + 1][v] = 1;
    const SolutionSteps steps = RecordSecondTaskSteps(graph);
    ASSERT_TRUE(steps.capped);
    std::string joined;
    std::size_t pieces = 0;
    std::size_t largest = 0;
    WriteStepsAsJson(steps, [&](std::string_view piece) {
        EXPECT_FALSE(piece.empty());
        joined.append(piece);
        largest = std::max(largest, piece.size());
        ++pieces;
    });
    const std::string whole = StepsAsJson(steps);
    EXPECT_EQ(joined, whole);
    EXPECT_GT(whole.size(), std::size_t(10) << 20);
    EXPECT_GT(pieces, 100u);
    EXPECT_LE(largest, std::size_t(1) << 20);
}

} // namespace
} // namespace kv
