// --summarize over course records: each student's sessions one a line, and their mastery per task.
#include "cli_process.h"
#include "course_sessions.h"

#include "project/course_record.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

// Runs the command line's --summarize over a course record and single session documents, and
// checks the mastery figures it prints as CSV, JSON and HTML. Each test builds a Class of its own,
// whose constructor writes the input files; their paths go to RunCli, and the tests compare the
// exit status and both output streams. Codes joins property codes with single spaces, the form in
// which the CSV's "met" column holds them.
std::string Codes(const std::vector<std::string>& codes)
{
    std::string text;
    for (const std::string& code : codes)
        text += (text.empty() ? "" : " ") + code;
    return text;
}

// Anna's record: Task 1 mastered on the 1st of December, then a slip in Task 2; and Boris's one
// session, a slip in Task 1, as a file of its own.
struct Class {
    TempFolder folder;
    // Anna and Boris hold what Write returned for each file; the tests hand these to the program
    // as paths.
    std::string Anna;
    std::string Boris;
    Class()
    {
        Anna = folder.Write("anna.course",
            CourseRecordText(
                { Walked(1, 11, true, "", "2026-12-01T10:00:00Z"), Walked(1, 12, true, "", "2026-12-01T10:05:00Z"),
                    Walked(2, 13, false, "minimum-supports", "2026-12-01T10:10:00Z") }));
        // The name has to be replaced before SavedSessonJson serialises the session, or Boris's
        // walk would be counted with Anna's.
        SavedSession boris = Walked(1, 14, false, "kruskal-order", "2026-12-02T09:00:00Z");
        boris.Student = "Boris";
        Boris = folder.Write("boris.json", SavedSessionJson(boris));
    }
};

TEST(CliSummarizeMastery, ACourseRecordIsReadAsItsSessionsAndEachStudentsMasteryIsShownPerTask)
{
    const Class c;
    const ProcessResult rows = RunCli({ "--summarize", c.Anna, c.Boris });
    ASSERT_EQ(rows.ExitStatus, 0) << rows.Err;
    EXPECT_EQ(rows.Err, "");
    // A row per session: Anna's three exercises and Boris's one.
    EXPECT_EQ(std::count(rows.Out.begin(), rows.Out.end(), '\n'), 5) << rows.Out;

    const ProcessResult mastery = RunCli({ "--summarize", c.Anna, c.Boris, "--by", "mastery" });
    ASSERT_EQ(mastery.ExitStatus, 0) << mastery.Err;
    // The expected codes come from AllProperties, so the test need not spell the list out.
    const std::string all1 = Codes(AllProperties(1));
    // A task without a walk still gets its row, with 0 walks and empty cells. Boris has met every
    // property of Task 1 as well, yet his walk had a slip, so he is not mastered and has no review
    // date.
    EXPECT_EQ(mastery.Out,
        "student,task,walks,met,last_pattern,mastered,reviews,next_review\r\n"
        "Anna,1,2,"
            + all1 + ",,true,0,2026-12-02\r\n" + "Anna,2,1," + Codes(AllProperties(2))
            + ",minimum-supports,false,0,\r\n"
              "Anna,3,0,,,false,0,\r\n"
              "Anna,4,0,,,false,0,\r\n"
              "Boris,1,1,"
            + all1 + ",kruskal-order,false,0,\r\n"
            + "Boris,2,0,,,false,0,\r\nBoris,3,0,,,false,0,\r\nBoris,4,0,,,false,0,\r\n");

    const ProcessResult json = RunCli({ "--summarize", c.Anna, c.Boris, "--json" });
    ASSERT_EQ(json.ExitStatus, 0) << json.Err;
    const QJsonArray students = QJsonDocument::fromJson(QByteArray::fromStdString(json.Out))["students"].toArray();
    ASSERT_EQ(students.size(), 2);
    EXPECT_EQ(students[0]["student"].toString(), "Anna");
    const QJsonObject task1 = students[0]["mastery"]["1"].toObject();
    EXPECT_EQ(task1["walks"].toInt(), 2);
    EXPECT_TRUE(task1["mastered"].toBool());
    EXPECT_EQ(task1["next_review"].toString(), "2026-12-02");
    // In JSON a missing value is an explicit null; isNull is false for a key that is absent, so
    // the key itself must be there.
    EXPECT_TRUE(task1["last_pattern"].isNull());
    EXPECT_EQ(task1["met"].toArray().size(), static_cast<qsizetype>(AllProperties(1).size()));
    const QJsonObject task2 = students[0]["mastery"]["2"].toObject();
    EXPECT_FALSE(task2["mastered"].toBool());
    EXPECT_EQ(task2["last_pattern"].toString(), "minimum-supports");
    EXPECT_TRUE(task2["next_review"].isNull());
    EXPECT_EQ(students[1]["mastery"]["4"]["walks"].toInt(), 0);

    const ProcessResult html = RunCli({ "--summarize", c.Anna, c.Boris, "--html", "-" });
    ASSERT_EQ(html.ExitStatus, 0) << html.Err;
    const std::size_t table = html.Out.find("<table id=\"mastery\">");
    ASSERT_NE(table, std::string::npos);
    // The search is cut down to this one table, up to its closing tag, so a match elsewhere on the
    // page does not count.
    const std::string mastered = html.Out.substr(table, html.Out.find("</table>", table) - table);
    EXPECT_NE(mastered.find("<td class=\"ok\">mastered; review on 2026-12-02</td>"), std::string::npos) << mastered;
    EXPECT_NE(mastered.find("practising: 1 walk<br/><code>kruskal-order</code>"), std::string::npos) << mastered;
    EXPECT_NE(mastered.find("not started"), std::string::npos);
}

TEST(CliSummarizeMastery, ARecordsBadLineIsNamedAndADocumentSpreadOverLinesIsStillOne)
{
    const Class c;
    const std::string cut = c.folder.Write("cut.course", ReadFile(c.Anna) + "{\"task\": 1}\n");
    std::string spread = ReadFile(c.Boris);
    // Breaks the line after each comma that stands before a quote, where JSON allows white space.
    // The step of 3 passes the comma, the new line feed and the quote: in 1,"a" the search goes on
    // at the a.
    for (std::size_t at = 0; (at = spread.find(",\"", at)) != std::string::npos; at += 3)
        spread.replace(at, 1, ",\n");
    const std::string pretty = c.folder.Write("pretty.json", spread);
    const std::string broken = c.folder.Write("broken.json", "{\"task\": 1,\n\"moves\": [\n");
    const ProcessResult result = RunCli({ "--summarize", cut, pretty, broken });
    EXPECT_EQ(result.ExitStatus, 0);
    EXPECT_NE(result.Err.find(cut + ": Line 4: "), std::string::npos) << result.Err;
    // A file that is no record keeps the message it had.
    EXPECT_NE(
        result.Err.find(broken + ": Not a saved session or a --check --json document: it is not a JSON object.\n"),
        std::string::npos)
        << result.Err;
    EXPECT_NE(result.Out.find("Boris,1,seed 14,practice,"), std::string::npos) << result.Out;
    // One bad line turns the whole record away: none of Anna's three good sessions before it may
    // reach the table.
    EXPECT_EQ(result.Out.find("Anna"), std::string::npos) << result.Out;
}

} // namespace
} // namespace kv::test
