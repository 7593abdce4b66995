// The class summary as one HTML page a teacher opens in any browser: nothing is fetched and
// nothing runs, so the page can be mailed or put on a course page as it is. Every element is
// closed as XML closes it, so an XML reader takes the page too.
#include "cli/summary_figures.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/utf8.h"
#include "tutor/answer_verdict.h"
#include "tutor/kinds.h"
#include "tutor/misconceptions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace kv::summary {

namespace {

// A text from a document as the page shows it: control characters and bytes that are not UTF-8
// as escapes (\n, \xff), then every character HTML reads as markup as a reference.
std::string Escaped(std::string_view raw)
{
    // The quoting comes first and the references second, so whatever text the quoting adds goes
    // through the switch as well. The huge limit asks for the whole text, however long it is.
    const std::string text = QuotedInput(raw, std::numeric_limits<std::size_t>::max());
    std::string html;
    // A lower bound only: a reference is longer than the character it replaces, so the string may
    // still grow.
    html.reserve(text.size());
    for (char c : text) {
        // Going byte by byte is sound in UTF-8: the five characters looked for are ASCII, and the
        // bytes of a longer character are 0x80 or above, so they fall through to the default
        // unchanged.
        switch (c) {
        // Each byte is looked at once, so the "&" of a reference just written is not escaped
        // again: "a<b" gives "a&lt;b". Escaping a result a second time would give "a&amp;lt;b", so
        // text that has been through here, or through Tx, KindName, MisconceptionText or
        // FaultName, must be joined to the page as it is.
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        default:
            html += c;
        }
    }
    return html;
}

// At most `most` characters of a valid UTF-8 text, an ellipsis standing for the rest.
std::string Shortened(const std::string& text, std::size_t most)
{
    // `at` counts bytes while `characters` counts whole characters, so the cut falls between two
    // characters and not inside one.
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        // Tested only while text is left, so a text of exactly `most` characters comes back whole:
        // with 3, "abc" stays and "abcd" becomes "abc…". The ellipsis comes on top of `most`.
        if (characters == most)
            return text.substr(0, at) + "\u2026";
        char32_t code = 0;
        // Steps over one whole character. The minimum of 1 keeps the loop moving even if the
        // decoder reports a length of 0.
        at += std::max<std::size_t>(1, Utf8SequenceAt(text, at, code));
    }
    return text;
}

// A text of the page, marked where it stands, in the user's language.
std::string Tx(const char* source)
{
    // Escaping the translation too lets a catalogue text hold "&" or a quote, and lets the result
    // stand inside an attribute, as PatternChart does with its aria-label.
    return Escaped(Tr("SummaryHtml", source));
}

// A count with its digits grouped. A negative count is written as 0, because the cast to an
// unsigned type would otherwise turn it into a huge number.
std::string Count(int count)
{
    return GroupedNumber(static_cast<std::uint64_t>(std::max(count, 0)));
}

// A fraction as a whole percentage, as the user's language writes it: "86%".
std::string Percent(double fraction)
{
    //: A percentage; %1 is a whole number from 0 to 100.
    return Format(Tr("SummaryHtml", "%1%"), { std::to_string(std::lround(fraction * 100)) });
}

std::string OutOf(int count, int of)
{
    //: How many of a student's exercises: "2 of 3".
    return Format(Tr("SummaryHtml", "%1 of %2"), { Count(count), Count(of) });
}

// The task's number goes in as plain digits, without the grouping Count applies.
std::string TaskName(int task)
{
    return Format(Tr("SummaryHtml", "Task %1"), { std::to_string(task) });
}

// Maps the three kinds an Attempt can have to words in the user's language. Any other text is
// shown as it stands, escaped, so an unexpected kind still gets a readable cell.
std::string KindName(const std::string& kind)
{
    if (kind == "practice")
        return Tx(KV_TR_NOOP("SummaryHtml", "Practice"));
    if (kind == "practice-supports")
        return Tx(KV_TR_NOOP("SummaryHtml", "Practice, supports"));
    if (kind == "check")
        return Tx(KV_TR_NOOP("SummaryHtml", "Checked answer"));
    return Escaped(kind);
}

// Looks a code up among the misconceptions of that one task and returns its meaning, already
// escaped. A code the task does not list gives an empty string, which the callers test so as to
// leave out the separator before the meaning.
std::string MisconceptionText(int task, const std::string& code)
{
    for (const Misconception what : TaskMisconceptions(task))
        if (MisconceptionCode(what) == code)
            return Escaped(MisconceptionMeaning(what));
    return {};
}

// A fault's name in words where the check has one, else its code.
std::string FaultName(int task, const std::string& kind)
{
    // An empty optional means the check has no such kind, and the document's own word is then
    // shown. Both ways the result is escaped, which KindTable relies on when it compares it with
    // the escaped code.
    const std::optional<VerdictKind> known = VerdictKindOf(kind);
    return Escaped(known ? FaultKindName(task, *known) : kind);
}

// A bar of `fraction` (0 to 1) of its width, drawn inline.
std::string Bar(double fraction)
{
    // The clamp keeps the filled part inside the track of 120: 0.5 gives 60, and 1.2 would give
    // 120 and not 144.
    const long width = std::lround(std::clamp(fraction, 0.0, 1.0) * 120);
    // Hidden from screen readers because the caller writes the same figure as a percentage beside
    // it.
    return "<svg class=\"bar\" width=\"120\" height=\"12\" aria-hidden=\"true\"><rect width=\"120\" height=\"12\" "
           "class=\"track\"/><rect width=\""
        + std::to_string(width) + "\" height=\"12\" class=\"fill\"/></svg>";
}

// Takes finished HTML and adds it unchanged, so the caller must have escaped any text in it.
// `number` picks the right-aligned class "n" of the style sheet.
std::string Cell(const std::string& html, bool number = false)
{
    return number ? "<td class=\"n\">" + html + "</td>" : "<td>" + html + "</td>";
}

// Takes titles that are already escaped. The list is fixed at the call, so the tables with an
// optional "Verified" column build their head row themselves.
std::string Head(std::initializer_list<std::string> titles)
{
    std::string html = "<thead><tr>";
    for (const std::string& title : titles)
        html += "<th>" + title + "</th>";
    return html + "</tr></thead>";
}

// The colour of a task's bars, one per task, the same in the chart and the legend.
std::string TaskClass(int task)
{
    // Only 1 to 4 have a colour of their own in kStyle; any other task falls back to the grey
    // "t0", so its bar is still drawn in a defined colour.
    return "t" + std::to_string(task >= 1 && task <= 4 ? task : 0);
}

// Students per misconception, a group of horizontal bars per task, the most followed first.
std::string PatternChart(std::vector<PatternCount> patterns)
{
    // Students and attempts are swapped between the two sides, so the task sorts upwards and the
    // counts downwards: task 1 with 5 students, task 1 with 3, then task 2 with 9. The loop below
    // needs a task's patterns side by side, or its heading would be repeated. The list is a copy,
    // so the summary keeps its own order.
    std::stable_sort(patterns.begin(), patterns.end(), [](const PatternCount& a, const PatternCount& b) {
        return std::tie(a.Task, b.Students, b.Attempts) < std::tie(b.Task, a.Students, a.Attempts);
    });
    // The longest bar stands for this many students. Starting at 1 keeps the division below from
    // dividing by zero when the counts are all 0.
    int most = 1;
    for (const PatternCount& p : patterns)
        most = std::max(most, p.Students);
    // Labels take x 0 to 300 and bars 300 to 780; the 60 added to the width below leaves room for
    // the number after the longest bar.
    constexpr int kLabel = 300, kBarWidth = 480, kLine = 26, kHeading = 30;
    std::string body;
    // The top of the next line. Headings and bars both move it on, so after the loop it is also
    // the height used.
    int y = 0;
    int task = 0;
    for (const PatternCount& p : patterns) {
        // A change of task opens a new group. The heading's space is added first and its baseline
        // set 10 above the new top, so it stands clear of the first bar.
        if (p.Task != task) {
            task = p.Task;
            y += kHeading;
            body
                += "<text x=\"0\" y=\"" + std::to_string(y - 10) + "\" class=\"heading\">" + TaskName(task) + "</text>";
        }
        // Scaled against the longest bar: with `most` at 8, 2 students give 480 * 2 / 8 = 120. The
        // minimum of 2 keeps a very short bar visible.
        const long width = std::max(2L, std::lround(double(kBarWidth) * p.Students / most));
        const std::string meaning = MisconceptionText(p.Task, p.Code);
        // The title of the group is what a browser shows on hovering; it holds the full code,
        // which the label may cut, and the meaning if there is one.
        body += "<g><title>" + Escaped(p.Code) + (meaning.empty() ? "" : ": " + meaning) + "</title>";
        // Shortened before it is escaped: the other way round, the cut could fall inside a
        // reference such as "&amp;" and leave broken markup.
        body += "<text x=\"0\" y=\"" + std::to_string(y + 17) + "\">" + Escaped(Shortened(p.Code, 36)) + "</text>";
        body += "<rect x=\"" + std::to_string(kLabel) + "\" y=\"" + std::to_string(y + 4) + "\" width=\""
            + std::to_string(width) + "\" height=\"18\" class=\"" + TaskClass(p.Task) + "\"/>";
        body += "<text x=\"" + std::to_string(kLabel + width + 6) + "\" y=\"" + std::to_string(y + 17) + "\">"
            + Count(p.Students) + "</text></g>";
        y += kLine;
    }
    // The view box equals the size, so one unit is one pixel. One task with two patterns is 30 + 2
    // * 26 + 4 = 86 high, and the width is 840.
    const std::string width = std::to_string(kLabel + kBarWidth + 60);
    return "<svg class=\"chart\" role=\"img\" aria-label=\""
        + Tx(KV_TR_NOOP("SummaryHtml", "Students per misconception")) + "\" width=\"" + width + "\" height=\""
        + std::to_string(y + 4) + "\" viewBox=\"0 0 " + width + " " + std::to_string(y + 4) + "\">" + body + "</svg>";
}

// The kinds most students made first: a table of task, kind in words, code, students and times.
std::string KindTable(std::vector<KindCount> counts, bool faults)
{
    // Students and times sort downwards and the task only breaks ties, so the tasks are mixed
    // here, unlike in the chart. Entries equal in all three keep the order they came in.
    std::stable_sort(counts.begin(), counts.end(), [](const KindCount& a, const KindCount& b) {
        return std::tie(b.Students, b.Times, a.Task) < std::tie(a.Students, a.Times, b.Task);
    });
    // `faults` switches the id, two column titles and the naming of the rows together. The id is
    // also what kStyle uses to keep the first column on one line.
    std::string html = std::string(faults ? "<table id=\"faults\">" : "<table id=\"moves\">")
        + Head({ Tx(KV_TR_NOOP("SummaryHtml", "Task")),
            faults ? Tx(KV_TR_NOOP("SummaryHtml", "Fault")) : Tx(KV_TR_NOOP("SummaryHtml", "Kind of move")),
            Tx(KV_TR_NOOP("SummaryHtml", "Students")),
            faults ? Tx(KV_TR_NOOP("SummaryHtml", "Answers")) : Tx(KV_TR_NOOP("SummaryHtml", "Wrong moves")) })
        + "<tbody>";
    for (const KindCount& c : counts) {
        // Only faults are looked up in words; a wrong move is shown by its code alone.
        const std::string name = faults ? FaultName(c.Task, c.Kind) : std::string();
        // The name is left out when it is just the code again, which happens for a fault the check
        // does not know. Both sides are escaped, so a code holding "<" still compares equal.
        html += "<tr>" + Cell(TaskName(c.Task))
            + Cell((faults && name != Escaped(c.Kind) ? name + " " : std::string()) + "<code>" + Escaped(c.Kind)
                + "</code>")
            + Cell(Count(c.Students), true) + Cell(Count(c.Times), true) + "</tr>";
    }
    return html + "</tbody></table>";
}

// Goes into the style element as it stands. It must not pass through Escaped: HTML does not
// resolve references inside a style element, so "details > *" would stop matching. The class names
// and ids here have to agree with those the functions above and below write.
constexpr const char* kStyle = R"(
body { font-family: "DejaVu Sans", "Noto Sans", Arial, sans-serif; color: #1d2329; background: #fff;
  margin: 2em auto; max-width: 1100px; padding: 0 1.5em; line-height: 1.4; }
h1 { font-size: 1.7em; margin-bottom: 0.2em; }
h2 { font-size: 1.25em; margin-top: 1.8em; border-bottom: 1px solid #d0d7de; padding-bottom: 0.2em; }
p.lead { color: #444; margin-top: 0; }
p.none { color: #666; font-style: italic; }
table { border-collapse: collapse; margin: 0.6em 0; }
th, td { padding: 0.3em 0.8em; border-bottom: 1px solid #e3e7eb; text-align: left; vertical-align: middle; }
th { background: #f3f5f7; font-weight: 600; }
#means td:first-child, #patterns td:first-child, #faults td:first-child, #moves td:first-child { white-space: nowrap; }
td.n { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.ok { color: #1a7f37; } td.warn { color: #b35900; } td.idle { color: #666; }
code { font-family: "DejaVu Sans Mono", monospace; font-size: 0.9em; color: #555; }
svg.bar { vertical-align: middle; margin-left: 0.5em; }
svg .track { fill: #e8ecef; } svg .fill { fill: #3b7dd8; }
svg.chart text { font-size: 13px; fill: #1d2329; } svg.chart text.heading { font-weight: 600; font-size: 14px; }
svg .t1 { fill: #3b7dd8; } svg .t2 { fill: #d9822b; } svg .t3 { fill: #2f9e5b; } svg .t4 { fill: #9c55c9; }
svg .t0 { fill: #888; }
details { margin-top: 1em; } summary { cursor: pointer; font-weight: 600; }
@media print { details > * { display: block; } }
)";

} // namespace

// Builds the page from top to bottom by appending to one string, so the order of the statements is
// the order of the sections. The figures are taken as computed; only the chart and the two kind
// tables sort, each on its own copy. `Verify` adds a last column to the students' table and to the
// table of every exercise.
std::string SummaryHtml(const ClassSummary& summary)
{
    std::string html = "<!DOCTYPE html>\n<html lang=\"";
    //: The language code of the class summary's HTML page.
    html += Escaped(Tr("SummaryHtml", "en"));
    html
        += "\">\n<head>\n<meta charset=\"utf-8\" />\n<meta name=\"viewport\" content=\"width=device-width\" />\n<title>"
        + Tx(KV_TR_NOOP("SummaryHtml", "Class summary")) + "</title>\n<style>" + kStyle + "</style>\n</head>\n<body>\n";
    html += "<h1>" + Tx(KV_TR_NOOP("SummaryHtml", "Class summary")) + "</h1>\n<p class=\"lead\">";
    // The sentence is put together from plain text and escaped once as a whole. Its parts
    // therefore use Tr and TrN and not Tx, whose result would be escaped twice.
    html += Escaped(Format(Tr("SummaryHtml", "%1, %2; the class's mean score is %3."),
        { TrN("SummaryHtml", "%n student|%n students", nullptr, long(summary.Students.size())),
            TrN("SummaryHtml", "%n document read|%n documents read", nullptr, long(summary.Read)),
            Percent(summary.Fraction) }));
    if (!summary.NotRead.empty())
        html += " "
            + Escaped(TrN("SummaryHtml", "%n file could not be read.|%n files could not be read.", nullptr,
                long(summary.NotRead.size())));
    html += "</p>\n";

    html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "Mean score per task and kind")) + "</h2>\n";
    html += "<table id=\"means\">"
        + Head({ Tx(KV_TR_NOOP("SummaryHtml", "Task")), Tx(KV_TR_NOOP("SummaryHtml", "Kind")),
            Tx(KV_TR_NOOP("SummaryHtml", "Exercises")), Tx(KV_TR_NOOP("SummaryHtml", "Mean score")) })
        + "<tbody>";
    for (const Mean& mean : summary.Means)
        html += "<tr>" + Cell(TaskName(mean.Task)) + Cell(KindName(mean.Kind)) + Cell(Count(mean.Rows), true)
            + Cell(Percent(mean.Fraction) + Bar(mean.Fraction), true) + "</tr>";
    html += "</tbody></table>\n";

    html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "Students per misconception")) + "</h2>\n";
    // With no patterns both the chart and the table give way to one sentence, so no empty drawing
    // appears.
    if (summary.Patterns.empty()) {
        html += "<p class=\"none\">" + Tx(KV_TR_NOOP("SummaryHtml", "No attempt follows a misconception.")) + "</p>\n";
    } else {
        // The chart orders a copy for itself, while the table below follows the order of the
        // summary, so the two may list the patterns differently.
        html += PatternChart(summary.Patterns) + "\n<table id=\"patterns\">"
            + Head({ Tx(KV_TR_NOOP("SummaryHtml", "Task")), Tx(KV_TR_NOOP("SummaryHtml", "Misconception")),
                Tx(KV_TR_NOOP("SummaryHtml", "Students")), Tx(KV_TR_NOOP("SummaryHtml", "Attempts")) })
            + "<tbody>";
        for (const PatternCount& p : summary.Patterns) {
            const std::string meaning = MisconceptionText(p.Task, p.Code);
            // The code is always shown; the meaning follows on its own line only if the task knows
            // the code. It is already escaped.
            html += "<tr>" + Cell(TaskName(p.Task))
                + Cell("<code>" + Escaped(p.Code) + "</code>" + (meaning.empty() ? "" : "<br />" + meaning))
                + Cell(Count(p.Students), true) + Cell(Count(p.Attempts), true) + "</tr>";
        }
        html += "</tbody></table>\n";
    }

    html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "The commonest faults in checked answers")) + "</h2>\n";
    html += summary.Faults.empty()
        ? "<p class=\"none\">" + Tx(KV_TR_NOOP("SummaryHtml", "No checked answer has a fault.")) + "</p>\n"
        : KindTable(summary.Faults, true) + "\n";
    html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "The commonest wrong moves in practice")) + "</h2>\n";
    html += summary.WrongMoves.empty()
        ? "<p class=\"none\">" + Tx(KV_TR_NOOP("SummaryHtml", "No practice walk has a wrong move.")) + "</p>\n"
        : KindTable(summary.WrongMoves, false) + "\n";

    html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "Students")) + "</h2>\n<p class=\"lead\">"
        + Tx(KV_TR_NOOP("SummaryHtml",
            "Right first time: the exercises whose best walk was finished with every step right at the first "
            "move (a checked answer: right)."))
        + "</p>\n<table id=\"students\">";
    // The order of these titles must match the order of the cells written for each student below.
    // The strings live as long as `titles` does, so copying them on the next line is sound.
    std::initializer_list<std::string> titles = { Tx(KV_TR_NOOP("SummaryHtml", "Student")),
        Tx(KV_TR_NOOP("SummaryHtml", "Exercises")), Tx(KV_TR_NOOP("SummaryHtml", "Attempts")),
        Tx(KV_TR_NOOP("SummaryHtml", "Best score")), Tx(KV_TR_NOOP("SummaryHtml", "Mean score")),
        Tx(KV_TR_NOOP("SummaryHtml", "Finished")), Tx(KV_TR_NOOP("SummaryHtml", "Right first time")) };
    // A vector, because the list of titles cannot grow and "Verified" may have to be added.
    std::vector<std::string> heads(titles);
    if (summary.Verify)
        heads.push_back(Tx(KV_TR_NOOP("SummaryHtml", "Verified")));
    html += "<thead><tr>";
    for (const std::string& title : heads)
        html += "<th>" + title + "</th>";
    html += "</tr></thead><tbody>";
    for (const StudentLine& line : summary.Students) {
        html += "<tr>" + Cell(Escaped(line.Student)) + Cell(Count(line.Exercises), true)
            + Cell(Count(line.Attempts), true) + Cell(Percent(line.Best), true) + Cell(Percent(line.Mean), true)
            + Cell(OutOf(line.Finished, line.Exercises), true) + Cell(OutOf(line.Flawless, line.Exercises), true);
        // The same flag as for the heading, so heads and cells stay equal in number. The cell is
        // "ok" only when every exercise is verified: 3 of 3 is, 2 of 3 is marked "warn".
        if (summary.Verify)
            html += std::string("<td class=\"n ") + (line.Verified == line.Exercises ? "ok" : "warn") + "\">"
                + OutOf(line.Verified, line.Exercises) + "</td>";
        html += "</tr>";
    }
    html += "</tbody></table>\n";

    // Mastery, judged over every practice walk in date order, for a class that practised.
    const bool practised = std::any_of(summary.Students.begin(), summary.Students.end(), [](const StudentLine& line) {
        return std::any_of(line.Mastery.begin(), line.Mastery.end(), [](const TaskProgress& p) { return p.Walks > 0; });
    });
    // One student with one walk in one task is enough to show the section; a class with checked
    // answers alone does not get it.
    if (practised) {
        html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "Mastery per task")) + "</h2>\n<p class=\"lead\">"
            + Tx(KV_TR_NOOP("SummaryHtml",
                "A task is mastered after two practice walks in a row right first time at every step, on "
                "exercises that between them have every property of the task; a mastered task comes back for "
                "review after 1, 3, then 7 days."))
            + "</p>\n<table id=\"mastery\"><thead><tr><th>" + Tx(KV_TR_NOOP("SummaryHtml", "Student")) + "</th>";
        // The heads are fixed at tasks 1 to 4, while the cells below come from `Mastery` in its
        // own order without reading a task number. The columns line up only if it holds one entry
        // per task, in that order.
        for (int task = 1; task <= 4; ++task)
            html += "<th>" + TaskName(task) + "</th>";
        html += "</tr></thead><tbody>";
        for (const StudentLine& line : summary.Students) {
            html += "<tr>" + Cell(Escaped(line.Student));
            for (const TaskProgress& p : line.Mastery) {
                std::string cell;
                // Mastered is tested before the number of walks, since a mastered task normally
                // has walks too and would otherwise read as "practising".
                if (p.Mastered)
                    cell = Escaped(Format(Tr("SummaryHtml", "mastered; review on %1"), { p.NextReview }));
                else if (p.Walks > 0)
                    cell = Escaped(TrN("SummaryHtml", "practising: %n walk|practising: %n walks", nullptr, p.Walks));
                else
                    cell = Tx(KV_TR_NOOP("SummaryHtml", "not started"));
                // Added under whichever state was chosen, so a mastered task can still show the
                // last misconception seen in it.
                if (p.LastPattern)
                    cell += "<br/><code>" + Escaped(MisconceptionCode(*p.LastPattern)) + "</code>";
                // Repeats the order of tests used for the text, so that colour and words agree.
                // Change both together.
                html += std::string("<td class=\"")
                    + (p.Mastered         ? "ok"
                            : p.Walks > 0 ? "warn"
                                          : "idle")
                    + "\">" + cell + "</td>";
            }
            html += "</tr>";
        }
        html += "</tbody></table>\n";
    }

    // Folded until the reader opens it, as this table has a line for every student and exercise
    // and can be long.
    html += "<details><summary>" + Tx(KV_TR_NOOP("SummaryHtml", "Every exercise")) + "</summary>\n<table id=\"rows\">";
    // Kept in step with the cells written per row below, with "Verified" last in both.
    std::vector<std::string> rowHeads = { Tx(KV_TR_NOOP("SummaryHtml", "Student")),
        Tx(KV_TR_NOOP("SummaryHtml", "Task")), Tx(KV_TR_NOOP("SummaryHtml", "Exercise")),
        Tx(KV_TR_NOOP("SummaryHtml", "Kind")), Tx(KV_TR_NOOP("SummaryHtml", "Attempts")),
        Tx(KV_TR_NOOP("SummaryHtml", "Score")), Tx(KV_TR_NOOP("SummaryHtml", "Finished")),
        Tx(KV_TR_NOOP("SummaryHtml", "Misconception")), Tx(KV_TR_NOOP("SummaryHtml", "Date")) };
    if (summary.Verify)
        rowHeads.push_back(Tx(KV_TR_NOOP("SummaryHtml", "Verified")));
    html += "<thead><tr>";
    for (const std::string& title : rowHeads)
        html += "<th>" + title + "</th>";
    html += "</tr></thead><tbody>";
    for (const Row& row : summary.Rows) {
        // Score, date, misconception and the rest come from the best attempt alone; only the
        // number of attempts speaks for the others.
        const Attempt& a = row.Best;
        html += "<tr>" + Cell(Escaped(a.Student)) + Cell(TaskName(a.Task))
            + Cell("<code>" + Escaped(a.Exercise) + "</code>") + Cell(KindName(a.Kind))
            + Cell(Count(row.Attempts), true) + Cell(Percent(a.Fraction), true)
            + Cell(a.Finished ? Tx(KV_TR_NOOP("SummaryHtml", "yes")) : Tx(KV_TR_NOOP("SummaryHtml", "no")))
            + Cell("<code>" + Escaped(a.Pattern) + "</code>") + Cell(Escaped(a.Date));
        // Any text but exactly "yes" is a reason, shown as it is and marked "warn".
        if (summary.Verify)
            html += std::string("<td class=\"") + (a.Verified == "yes" ? "ok" : "warn") + "\"><code>"
                + Escaped(a.Verified) + "</code></td>";
        html += "</tr>";
    }
    html += "</tbody></table>\n</details>\n";

    // Names the files the lead paragraph only counted, each with its reason. File names are
    // escaped like any other text, since they too may hold markup characters.
    if (!summary.NotRead.empty()) {
        html += "<h2>" + Tx(KV_TR_NOOP("SummaryHtml", "Files not read")) + "</h2>\n<ul>";
        for (const Unreadable& u : summary.NotRead)
            html += "<li><code>" + Escaped(u.File) + "</code>: " + Escaped(u.Reason) + "</li>";
        html += "</ul>\n";
    }
    return html + "</body>\n</html>\n";
}

} // namespace kv::summary
