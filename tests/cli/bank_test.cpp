// --generate ... --bank: exercises written as a question bank; the banks' contents are read by
// the Moodle XML and GIFT checks in tests/bank.
#include "cli_process.h"

#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>

#include <sstream>

namespace kv::test {
namespace {

TEST(CliBank, RefusesWhatMakesNoBank)
{
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        { { "--generate", "1", "--count", "3" }, "--count N goes with --bank moodle-xml|gift|scorm12" },
        { { "--generate", "1", "--bank", "xml" }, "--bank takes moodle-xml, gift or scorm12, not 'xml'" },
        { { "--generate", "1", "--bank", "gift", "--count", "0" },
            "--count takes a number of exercises from 1 to 1000, not '0'" },
        { { "--generate", "1", "--bank", "gift", "--count", "1001" },
            "--count takes a number of exercises from 1 to 1000, not '1001'" },
        { { "--task", "1", "g.txt", "--bank", "gift" }, "--bank goes with --generate TASK" },
        { { "--generate", "1", "--bank", "gift", "--seed", "18446744073709551615", "--count", "2" },
            "--seed S with --count N needs S + N - 1 to be at most 18446744073709551615" },
        { { "--generate", "1", "--bank", "gift", "--web", "page" }, "--web goes with --bank scorm12" },
        { { "--generate", "1", "--mastery-score", "70" }, "--mastery-score goes with --bank scorm12" },
        { { "--generate", "1", "--bank", "scorm12", "--mastery-score", "101" },
            "--mastery-score takes a score from 0 to 100, not '101'" },
        { { "--generate", "1", "--bank", "scorm12", "--web", "" }, "option --web needs the page's folder" },
        // The page reads seeds as JavaScript numbers: S + N - 1 must stay within 2^53 - 1.
        { { "--generate", "1", "--bank", "scorm12", "--seed", "9007199254740990", "--count", "3" },
            "--bank scorm12 takes seeds up to 9007199254740991; give a smaller --seed S" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.problem);
        const auto result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err.substr(0, result.Err.find('\n')), "korvane-cli: " + Sentence(c.problem));
    }
}

TEST(CliBank, ExercisesAreSeededOnFromTheSeedNamed)
{
    TempFolder folder;
    const auto fresh
        = RunCli({ "--generate", "2", "--bank", "gift", "--count", "2", "--output", folder.File("b.gift") });
    ASSERT_EQ(fresh.ExitStatus, 0) << fresh.Err;
    ASSERT_EQ(fresh.Err.rfind("Seed: ", 0), 0u) << fresh.Err;
    const std::string seed = fresh.Err.substr(6, fresh.Err.size() - 7);
    const std::string bank = ReadFile(folder.File("b.gift"));
    const std::string next = std::to_string(std::stoull(seed) + 1);
    EXPECT_NE(bank.find("::Task 2, seed " + seed + "\\: "), std::string::npos) << bank.substr(0, 400);
    EXPECT_NE(bank.find("::Task 2, seed " + next + "\\: "), std::string::npos);

    const auto again = RunCli({ "--generate", "2", "--seed", seed, "--bank", "gift", "--count", "2" });
    EXPECT_EQ(again.ExitStatus, 0);
    EXPECT_EQ(again.Err, "");
    EXPECT_EQ(again.Out, bank);
}

TEST(CliBank, ExercisesHaveThePropertiesAskedFor)
{
    const auto alone = RunCli({ "--generate", "4", "--seed", "5", "--exercising", "leaf-joint" });
    ASSERT_EQ(alone.ExitStatus, 0) << alone.Err;
    const auto bank = RunCli({ "--generate", "4", "--seed", "5", "--exercising", "leaf-joint", "--bank", "gift" });
    ASSERT_EQ(bank.ExitStatus, 0) << bank.Err;
    std::string rows = alone.Out;
    while (!rows.empty() && (rows.back() == '\n' || rows.back() == '\r'))
        rows.pop_back();
    std::erase(rows, '\r');
    EXPECT_NE(bank.Out.find("<pre>" + rows + "</pre>"), std::string::npos) << bank.Out.substr(0, 600);
}

TEST(CliBank, ALoopedGraphsQuestionSaysWhatTheDiagonalHoldsAndKeysEveryMinimalCover)
{
    // Seed 702 draws a graph with a loop at vertex 4 and 7 minimal supports, each holding 4.
    const std::vector<std::string> looped { "--generate", "2", "--seed", "702", "--exercising",
        "several-sizes,forced-take,loop" };
    const std::string diagonal = "A number other than 0 on the diagonal of the matrix, in row and column v, is a "
                                 "loop at vertex v: an edge that only vertex v meets, so v is in every support.";
    for (const char* format : { "gift", "moodle-xml" }) {
        SCOPED_TRACE(format);
        std::vector<std::string> args = looped;
        args.insert(args.end(), { "--bank", format });
        const auto bank = RunCli(args);
        ASSERT_EQ(bank.ExitStatus, 0) << bank.Err;
        const bool gift = std::string(format) == "gift";
        std::string expected = diagonal;
        if (gift)
            expected.replace(expected.find(':'), 1, "\\:");
        EXPECT_NE(bank.Out.find(expected), std::string::npos) << bank.Out.substr(0, 600);
        EXPECT_NE(bank.Out.find(gift ? "{#7" : "<text>7</text>"), std::string::npos) << bank.Out;

        const auto plain = RunCli({ "--generate", "2", "--seed", "702", "--bank", format });
        ASSERT_EQ(plain.ExitStatus, 0) << plain.Err;
        EXPECT_EQ(plain.Out.find("diagonal"), std::string::npos);
    }
}

TEST(CliBank, APicturesPixelsAreTheDrawingsOfItsGraph)
{
    TempFolder folder;
    for (const char* task : { "1", "2", "3", "4" }) {
        SCOPED_TRACE(task);
        const std::vector<std::string> generate = { "--generate", task, "--seed", "9" };
        const std::string graph = folder.Write(std::string("g") + task + ".txt", RunCli(generate).Out);
        ASSERT_EQ(RunCli({ "--task", task, graph, "--no-run", "--image", folder.File("drawn.png") }).ExitStatus, 0);
        QImage drawn(QString::fromStdString(folder.File("drawn.png")), "PNG");
        drawn = drawn.convertToFormat(QImage::Format_RGB32);

        std::vector<std::string> args = generate;
        args.insert(args.end(), { "--bank", "moodle-xml" });
        const auto bank = RunCli(args);
        ASSERT_EQ(bank.ExitStatus, 0) << bank.Err;
        EXPECT_EQ(RunCli(args).Out, bank.Out) << "the same bank, byte for byte";
        const std::string open = "encoding=\"base64\">";
        std::size_t files = 0;
        for (std::size_t at = bank.Out.find(open); at != std::string::npos; at = bank.Out.find(open, at + 1)) {
            const std::size_t start = at + open.size();
            const std::string base64 = bank.Out.substr(start, bank.Out.find('<', start) - start);
            QImage picture;
            ASSERT_TRUE(picture.loadFromData(QByteArray::fromBase64(QByteArray::fromStdString(base64)), "PNG"));
            EXPECT_EQ(picture.convertToFormat(QImage::Format_RGB32), drawn);
            ++files;
        }
        EXPECT_GE(files, 1u);
    }
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(CliBank, ALongSolutionIsSummedUpAfterItsFirstStepsWithItsLastStep)
{
    // A hundred-vertex Task 2 graph: the search runs to its 20000 recorded steps.
    TempFolder folder;
    const std::vector<std::string> generate = { "--generate", "2", "--vertices", "100", "--seed", "1" };
    const std::string graph = folder.Write("g.txt", RunCli(generate).Out);
    const std::vector<std::string> steps = Lines(RunCli({ "--task", "2", graph, "--no-run", "--steps", "-" }).Out);
    ASSERT_GT(steps.size(), 302u);
    std::vector<std::string> args = generate;
    args.insert(args.end(), { "--bank", "gift" });
    const auto bank = RunCli(args);
    ASSERT_EQ(bank.ExitStatus, 0) << bank.Err;
    const std::size_t feedback = bank.Out.find("####");
    ASSERT_NE(feedback, std::string::npos);
    const std::string solution = bank.Out.substr(feedback);
    // The text is HTML, escaped for GIFT's own characters.
    const auto escaped = [](const std::string& text) {
        std::string html;
        for (const char c : text)
            html += c == '<' ? "&lt;"
                : c == '>'   ? "&gt;"
                : c == '&'   ? "&amp;"
                : c == '"'   ? "&quot;"
                             : std::string(1, c);
        std::string out;
        for (const char c : html) {
            if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\')
                out += '\\';
            out += c;
        }
        return out;
    };
    const auto paragraph = [&](const std::string& line) { return "<p>" + escaped(line) + "</p>"; };
    EXPECT_NE(solution.find(paragraph(steps[0])), std::string::npos);
    EXPECT_NE(solution.find(paragraph(steps[299])), std::string::npos);
    EXPECT_EQ(solution.find(paragraph(steps[300])), std::string::npos);
    EXPECT_NE(solution.find(paragraph("Steps 301 to " + std::to_string(steps.size() - 1)
                  + " are left out here: the method goes on in the same way (korvane-cli --task 2 --steps lists "
                    "every step).")),
        std::string::npos)
        << solution.substr(solution.size() - 600);
    EXPECT_NE(solution.find(paragraph(steps.back()) + "\n}"), std::string::npos);
    EXPECT_LT(bank.Out.size(), std::size_t { 200'000 });
}

TEST(CliBank, ABankWrittenToAFileIsTheBankOnStandardOutput)
{
    TempFolder folder;
    const std::string path = folder.Write("bank.xml", "old");
    const std::vector<std::string> args = { "--generate", "4", "--bank", "moodle-xml", "--count", "3", "--seed", "4" };
    std::vector<std::string> toFile = args;
    toFile.insert(toFile.end(), { "--output", path });
    const auto written = RunCli(toFile);
    ASSERT_EQ(written.ExitStatus, 0) << written.Err;
    EXPECT_EQ(written.Out, "");
    EXPECT_EQ(ReadFile(path), RunCli(args).Out);
}

} // namespace
} // namespace kv::test
