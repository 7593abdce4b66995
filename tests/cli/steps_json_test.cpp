// The steps document's strings and vertex arrays, most of them put whole rather than character by
// character: each must be byte for byte what Qt's compact writer makes of the same values.
#include "cli/teaching_json.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <string>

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

} // namespace
} // namespace kv
