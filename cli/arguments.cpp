/*
 * Turns the words of a command line into one Arguments value, or throws a UsageError with a
 * translated sentence. A single option table drives the work: ParseArguments walks the words with
 * a cursor, finds each option's row, takes its value if it has one and lets the row's function
 * check and store it. Rules that span several options wait until the last word is read, because
 * options may come in any order. The same table gives the help its option lines and callers their
 * list of options. A separate scan finds the language without a full parse.
 */
#include "cli/arguments.h"

#include "cli/summarize.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "presentation/language.h"
#include "project/CProject.h"
#include "tutor/exercise_properties.h"
#include "tutor/kinds.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <functional>
#include <limits>
#include <string_view>
#include <system_error>

namespace kv {

namespace {

// Reads a run of decimal digits, saturating instead of overflowing; false for anything else.
bool ParseCount(const std::string& text, std::uint32_t limit, std::uint32_t& value)
{
    // An empty word is no number, and twenty digits are as many as the largest 64-bit value has.
    // Leading zeros count towards the twenty, so 007 reads as 7 but a longer run of zeros is
    // refused. On false, value is left as it was.
    if (text.empty() || text.size() > 20)
        return false;
    // The sum is kept in 64 bits while the limit has 32, so number * 10 + 9 cannot overflow once
    // number is held at the limit.
    std::uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        // Once held, the number stays at the limit whatever digits follow: with limit 256, "3000"
        // goes 3, 30, 256, 256. The result limit therefore means "limit or more", which is why
        // callers pass a limit above their largest accepted value and then refuse what lies beyond
        // that value.
        if (number > limit)
            number = limit;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

// Walks the words from left to right, once, with no way back. It keeps a reference to the caller's
// vector and hands out references into it, so the vector must outlive the cursor and stay
// unchanged while those references are in use.
class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<std::string>& args)
        : args_(args)
    {
    }

    bool AtEnd() const { return next_ >= args_.size(); }
    // Makes no range check of its own: call it only after AtEnd() has returned false.
    const std::string& Take() { return args_[next_++]; }

    // The value that must follow `option`. A word beginning with "--" is the next option, never
    // a value: a file of such a name is given as ./--name.
    const std::string& Value(const std::string& option)
    {
        // This test must come before the look at args_[next_] below, which would read past the end
        // when the option is the last word.
        if (AtEnd())
            throw UsageError(Format(Tr("Cli", "option %1 needs an argument"), { option }));
        // The next word is only looked at here, not taken, so the message can name it. In
        // "--report --status" the missing file is reported instead of a file called --status being
        // written. A lone "--" is refused as a value too, while "-" passes and can stand for a
        // standard stream.
        if (IsOption(args_[next_]))
            throw UsageError(Format(Tr("Cli", "option %1 needs an argument before %2"), { option, args_[next_] }));
        return Take();
    }

    // compare() looks at no more than the first two characters and accepts words shorter than
    // that, so "" and "-" simply give false.
    static bool IsOption(const std::string& word) { return word.compare(0, 2, "--") == 0; }

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

// A file the command writes: an empty name would quietly drop the file (the report would even
// go to standard output instead), so it is refused like a missing one.
const std::string& OutputFile(ArgumentCursor& cursor, const std::string& option)
{
    // A reference into the argument vector, not to a local copy, so it is still valid after the
    // return.
    const std::string& file = cursor.Value(option);
    if (file.empty())
        throw UsageError(Format(Tr("Cli", "option %1 needs a file name, not an empty one"), { option }));
    return file;
}

// Reads the value of --view. The two words are tried before the number, and Text keeps the word as
// typed next to what was made of it. Whether the task has such a support cannot be told here,
// since the project is not yet open.
ViewRequest ParseView(const std::string& text)
{
    ViewRequest view;
    view.Text = text;
    if (text == "input") {
        view.View = ViewRequest::Kind::Input;
    } else if (text == "result") {
        view.View = ViewRequest::Kind::Result;
    } else {
        // A support number above the 16-bit list limit can never exist; keep it just past it.
        constexpr std::uint32_t past = std::numeric_limits<std::uint16_t>::max() + 1u;
        // Support 0 is refused because supports count from 1. A number too large is not: 70000 is
        // stored as 65536, one past the 16-bit range, so it can never match a real support.
        if (!ParseCount(text, past, view.Support) || view.Support == 0)
            throw UsageError(Format(
                Tr("Cli", "--view takes input, result or a support number from 1, not '%1'"), { QuotedInput(text) }));
        view.View = ViewRequest::Kind::Support;
    }
    return view;
}

// "tie,several-trees": property names separated by commas; which the task knows is checked later.
std::vector<std::string> ParsePropertyList(const std::string& text)
{
    // Holds each name once, in the order first given: "tie,loop,tie" gives tie, loop.
    std::vector<std::string> codes;
    std::size_t start = 0;
    for (;;) {
        // find() returns npos after the last comma, and min() turns that into the end of the text,
        // so the last name needs no case of its own.
        const std::size_t end = std::min(text.find(',', start), text.size());
        const std::string code = text.substr(start, end - start);
        // Catches an empty text, a doubled comma and a comma at either end. For "tie," the second
        // round starts at 4, the length of the text, where substr() is still allowed and yields
        // the empty name.
        if (code.empty())
            throw UsageError(
                Tr("Cli", "--exercising takes property names separated by commas, such as tie,several-trees"));
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
        // The end of the text is tested before start moves on; otherwise start would pass the end
        // and the next substr() would throw out_of_range.
        if (end == text.size())
            return codes;
        start = end + 1;
    }
}

// A seed is any 64-bit value, written in decimal.
std::uint64_t ParseSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    // from_chars skips no blanks, takes no minus sign for an unsigned type and reports a value
    // above 64 bits as an error instead of wrapping it. It stops quietly at the first character it
    // cannot use, so comparing at with end is what refuses "12x".
    const auto [at, error] = std::from_chars(text.data(), end, seed);
    if (text.empty() || text[0] == '+' || error != std::errc {} || at != end)
        throw UsageError(Format(Tr("Cli", "--seed takes a whole number from 0 to %1, not '%2'"),
            { std::to_string(std::numeric_limits<std::uint64_t>::max()), QuotedInput(text) }));
    return seed;
}

// Reads a probability without regard to the locale: the decimal sign is a point everywhere, so the
// same command line means the same on each machine.
double ParseDensity(const std::string& text)
{
    double density = 0;
    const char* end = text.data() + text.size();
    // The fixed format knows no exponent: for "1e-1" the reading stops at the e, at differs from
    // end, and the text is refused.
    const auto [at, error] = std::from_chars(text.data(), end, density, std::chars_format::fixed);
    // The range is written as a negated "inside" test on purpose. from_chars can read "nan", and a
    // NaN makes both comparisons false, so the negation refuses it, where density < 0 || density >
    // 1 would let it through.
    if (text.empty() || error != std::errc {} || at != end || !(density >= 0.0 && density <= 1.0))
        throw UsageError(
            Format(Tr("Cli", "--density takes a number from 0 to 1, such as 0.4, not '%1'"), { QuotedInput(text) }));
    return density;
}

// "A..B"; a bound past 255 is kept just past it, for the range's own message.
void ParseWeights(const std::string& text, ExerciseOptions& options)
{
    // The first ".." divides the text: in "1..9" it is at 1, so the bounds are "1" and, from
    // position 3, "9". With three dots the second part is ".9", which ParseCount refuses.
    const std::size_t dots = text.find("..");
    std::uint32_t low = 0, high = 0;
    // The order matters: npos is ruled out before dots is used to cut the text, and both bounds
    // are read before they are compared. "1..300" gives high = 256, which fails the last test; a
    // low of 0 fails low < 1.
    if (dots == std::string::npos || !ParseCount(text.substr(0, dots), 256, low)
        || !ParseCount(text.substr(dots + 2), 256, high) || low < 1 || low > high || high > 255)
        throw UsageError(
            Format(Tr("Cli", "--weights takes a range A..B with 1 <= A <= B <= 255, such as 1..9, not '%1'"),
                { QuotedInput(text) }));
    // Written only after every test has passed, so a refused range leaves the options untouched.
    // Both values are within 1 to 255 and fit an int.
    options.MinWeight = static_cast<int>(low);
    options.MaxWeight = static_cast<int>(high);
}

// "N" for Tasks 1, 2 and 4, "N1,N2" (the two parts) for Task 3.
void ParseVertices(const std::string& text, int task, ExerciseOptions& options)
{
    // Whether a comma is required or forbidden depends on the task, so this runs after the whole
    // command line is read, when the task of --generate is known.
    const std::size_t comma = text.find(',');
    std::uint32_t first = 0, second = 0;
    // The tutor is used without a null test: task must be a number that has one. ParseArguments
    // calls this only after --generate has accepted its task as 1 to 4.
    if (TutorOf(task)->Bipartite()) {
        // The text is cut at the first comma, so in "4,4,4" the second part is "4,4", which is no
        // run of digits and is refused.
        if (comma == std::string::npos || !ParseCount(text.substr(0, comma), 101, first)
            || !ParseCount(text.substr(comma + 1), 101, second))
            throw UsageError(Format(
                Tr("Cli", "--vertices takes the two part sizes N1,N2 for task 3, not '%1'"), { QuotedInput(text) }));
        // Only the form is settled here. 0 passes, and anything above 100 is stored as 101; the
        // size itself is left to ExerciseProblem, which ParseArguments calls with these options
        // afterwards.
        options.FirstPart = static_cast<int>(first);
        options.SecondPart = static_cast<int>(second);
        return;
    }
    if (comma != std::string::npos || !ParseCount(text, 101, first))
        throw UsageError(Format(Tr("Cli", "--vertices takes one vertex count N for task %1, not '%2'"),
            { std::to_string(task), QuotedInput(text) }));
    options.Vertices = static_cast<int>(first);
}

} // namespace

// Builds the sentence only; the caller decides when to throw it. It stands outside the unnamed
// namespace, so other source files can give the same message. CheckCombination uses it when --task
// names the task, since a project file's task is not known from the command line.
std::string PracticeSupportsProblem(int task)
{
    return Format(
        Tr("Cli", "--practice-supports practises Task 2 a whole minimal support at a time; task %1 has no supports"),
        { std::to_string(task) });
}

// The counterpart for --check-support, kept apart for the same reason: the task may become known
// only once a project file is opened.
std::string CheckSupportProblem(int task)
{
    return Format(Tr("Cli", "--check-support checks one minimal support of Task 2; task %1 has no supports"),
        { std::to_string(task) });
}

namespace {

// What the reading of a command line keeps besides the Arguments: which options were seen, and
// the values read only once every option is known.
struct Reading {
    // A reference to the Arguments that ParseArguments is filling, so the functions of the option
    // table write straight into the result.
    Arguments& Parsed;
    // The task number as typed, kept for the message about a missing graph file.
    std::string TaskText;
    // Kept as text because its form depends on the task: "--vertices 4,4 --generate 3" is valid
    // although the task comes second.
    std::string VerticesText;
};

using Take = void (*)(Reading& reading, const std::string& value);

// One row of the table: what an option looks like and how its value is read. Read is a plain
// function pointer, so the lambdas in the table may capture nothing and get all they need through
// Reading. A null Read marks an option that is not read through the table.
struct OptionEntry {
    CliOption Option;
    Take Read;
};

// Every option, in the order --help lists each part; the reading of each after its name.
const OptionEntry kOptions[] = {
    { { "--task", "N", nullptr, CliPart::Start },
        [](Reading& r, const std::string& number) {
            std::uint32_t value = 0;
            // The limit of 100 only has to lie above 4: any larger number is held at 100 and
            // refused by the range test. Since value is then 1 to 4, the cast to eight bits below
            // loses nothing.
            if (!ParseCount(number, 100, value) || value < 1 || value > 4)
                throw UsageError(
                    Format(Tr("Cli", "--task takes a task number from 1 to 4, not '%1'"), { QuotedInput(number) }));
            r.Parsed.TaskNumber = static_cast<std::uint8_t>(value);
            r.TaskText = number;
        } },
    { { "--name", "NAME", nullptr, CliPart::Start },
        [](Reading& r, const std::string& name) {
            r.Parsed.Name = name;
            // The name is one line of the project file; a line break in it would make a saved
            // project that no longer opens.
            if (!IsOneLineName(r.Parsed.Name))
                throw UsageError(Tr("Cli", "--name takes a name on one line"));
        } },
    { { "--project", "FILE", nullptr, CliPart::Start },
        [](Reading& r, const std::string& file) { r.Parsed.ProjectFile = file; } },
    { { "--no-run", nullptr, KV_TR_NOOP("CliHelp", "keep the input unsolved (default: run the task)"),
          CliPart::Project },
        [](Reading& r, const std::string&) { r.Parsed.Run = false; } },
    { { "--report", "FILE",
          KV_TR_NOOP("CliHelp",
              "write the report to FILE as \"Save result...\" does (CR LF lines);\n"
              "without it the report goes to standard output with LF line ends"),
          CliPart::Project, true },
        [](Reading& r, const std::string& file) { r.Parsed.ReportFile = file; } },
    { { "--status", nullptr,
          KV_TR_NOOP("CliHelp", "print the status line of the shown view as the last line of standard output"),
          CliPart::Project },
        [](Reading& r, const std::string&) { r.Parsed.PrintStatus = true; } },
    { { "--view", "input|result|K",
          KV_TR_NOOP("CliHelp",
              "the view the picture and the status line show (K = the K-th support, Task 2);\n"
              "default: the view the task shows after the command"),
          CliPart::Project },
        [](Reading& r, const std::string& view) { r.Parsed.View = ParseView(view); } },
    { { "--image", "FILE",
          KV_TR_NOOP("CliHelp",
              "save the picture as \"Save image...\" does: the 475 x 475 BMP, or by FILE's ending\n"
              "PNG (.png), SVG drawing (.svg) or TikZ picture for LaTeX (.tex)"),
          CliPart::Project, true },
        [](Reading& r, const std::string& file) { r.Parsed.ImageFile = file; } },
    { { "--save-project", "FILE",
          KV_TR_NOOP("CliHelp", "save the project file as \"Save\" writes it (FILE used as given)"), CliPart::Project,
          true },
        [](Reading& r, const std::string& file) { r.Parsed.SaveProjectFile = file; } },
    { { "--help", nullptr, nullptr, CliPart::Project }, nullptr },
    { { "--version", nullptr, nullptr, CliPart::Project }, nullptr },
    { { "--steps", "FILE",
          KV_TR_NOOP(
              "CliHelp", "write the steps of the task's method, one line each, \"N. text\" (- for standard output)"),
          CliPart::Teaching, true },
        [](Reading& r, const std::string& file) { r.Parsed.StepsFile = file; } },
    { { "--check", "ANSWER",
          KV_TR_NOOP("CliHelp",
              "check a student's answer to the task (- for standard input): a verdict line\n"
              "(\"Correct.\", \"Wrong: N faults.\" or \"Cannot read the answer: ...\"), then\n"
              "\"kind: sentence\" per fault and \"Note: sentence\" per note; a Task 2 answer is\n"
              "the list of every minimal support, one per line"),
          CliPart::Teaching },
        [](Reading& r, const std::string& file) {
            // An empty name is refused here and not by OutputFile, because this file is read, not
            // written. Storing it first does no harm: the exception leaves ParseArguments, and its
            // half-filled result goes with it.
            r.Parsed.CheckFile = file;
            if (file.empty())
                throw UsageError(Tr("Cli", "option --check needs an answer file name, or - for standard input"));
        } },
    { { "--check-support", nullptr,
          KV_TR_NOOP("CliHelp", "with --check on Task 2: the answer is one minimal support, checked alone"),
          CliPart::Teaching },
        [](Reading& r, const std::string&) { r.Parsed.CheckOneSupport = true; } },
    { { "--practice", "MOVES",
          KV_TR_NOOP("CliHelp",
              "play a student's moves, one per line (- for standard input), through the steps\n"
              "of the task's method, each move checked as the Steps window's Practice checks\n"
              "it; one verdict line per move, then \"Score: ...\" and, while steps are left,\n"
              "\"Next: ...\" (what the next step asks)"),
          CliPart::Teaching },
        [](Reading& r, const std::string& file) {
            // The value may be "-" for standard input; only an empty one is refused, as for
            // --check.
            r.Parsed.PracticeFile = file;
            if (file.empty())
                throw UsageError(Tr("Cli", "option --practice needs a move file name, or - for standard input"));
        } },
    { { "--practice-supports", nullptr,
          KV_TR_NOOP("CliHelp", "with --practice on Task 2: a move is a whole minimal support, not a decision"),
          CliPart::Teaching },
        [](Reading& r, const std::string&) { r.Parsed.PracticeSupports = true; } },
    { { "--lang", "en|ru",
          KV_TR_NOOP("CliHelp",
              "the language of the sentences and messages (default: the locale's, from\n"
              "LANGUAGE, LC_ALL, LC_MESSAGES and LANG); the report and JSON never change"),
          CliPart::Teaching },
        [](Reading& r, const std::string& code) {
            // Checks the code and keeps it as text. CommandLineLanguage looks for the language on
            // its own, in the raw words, so it does not depend on this parse succeeding.
            if (!LanguageFromCode(code))
                throw UsageError(Format(Tr("Cli", "--lang takes en or ru, not '%1'"), { QuotedInput(code) }));
            r.Parsed.Language = code;
        } },
    { { "--json", nullptr, KV_TR_NOOP("CliHelp", "write --steps, --check and --practice as JSON documents instead"),
          CliPart::Teaching },
        [](Reading& r, const std::string&) { r.Parsed.Json = true; } },
    { { "--step", "K",
          KV_TR_NOOP("CliHelp",
              "with --image FILE: the picture of step K (1..the number of steps) as the\n"
              "Steps window shows it, in place of the view"),
          CliPart::Teaching },
        [](Reading& r, const std::string& number) {
            // Read whole, so that a step past the last is named as given; only a number beyond any
            // count is refused here.
            const char* end = number.data() + number.size();
            const auto [at, error] = std::from_chars(number.data(), end, r.Parsed.Step);
            // Asking for a digit first rules out a sign in front of the number. Comparing the
            // value with 0, not the text, refuses "000" as well as "0", while "007" is step 7.
            if (number.empty() || number[0] < '0' || number[0] > '9' || error != std::errc {} || at != end
                || r.Parsed.Step == 0)
                throw UsageError(Format(Tr("Cli", "--step takes a step number from 1 to %1, not '%2'"),
                    { std::to_string(std::numeric_limits<std::uint64_t>::max()), QuotedInput(number) }));
        } },
    { { "--generate", "TASK", nullptr, CliPart::Generate },
        [](Reading& r, const std::string& number) {
            // Same reading as --task, into a field of its own. The range test matters beyond the
            // message: ParseVertices later looks up a tutor by this number without testing for
            // null.
            std::uint32_t value = 0;
            if (!ParseCount(number, 100, value) || value < 1 || value > 4)
                throw UsageError(
                    Format(Tr("Cli", "--generate takes a task number from 1 to 4, not '%1'"), { QuotedInput(number) }));
            r.Parsed.GenerateTask = static_cast<int>(value);
        } },
    { { "--vertices", "N",
          KV_TR_NOOP("CliHelp", "the vertex count, 1..100 (default 8); N1,N2 the two parts for Task 3 (default 4,4)"),
          CliPart::Exercise },
        [](Reading& r, const std::string& text) { r.VerticesText = text; } },
    { { "--density", "P", KV_TR_NOOP("CliHelp", "the chance that two vertices are joined, 0 to 1 (default 0.4)"),
          CliPart::Exercise },
        [](Reading& r, const std::string& text) { r.Parsed.Exercise.Density = ParseDensity(text); } },
    { { "--weights", "A..B", KV_TR_NOOP("CliHelp", "the edge weights, drawn from A..B within 1..255 (default 1..9)"),
          CliPart::Exercise },
        [](Reading& r, const std::string& text) { ParseWeights(text, r.Parsed.Exercise); } },
    { { "--seed", "S",
          KV_TR_NOOP("CliHelp",
              "0..18446744073709551615; the same arguments give the same bytes on every machine\n"
              "(default: a fresh seed, printed to standard error as \"Seed: S\")"),
          CliPart::Exercise },
        [](Reading& r, const std::string& text) {
            r.Parsed.Exercise.Seed = ParseSeed(text);
            // Needed because no seed value can mean "none given": 0 is a valid seed, so only this
            // flag tells "--seed 0" from no --seed at all.
            r.Parsed.SeedGiven = true;
        } },
    { { "--exercising", "P[,P...]",
          KV_TR_NOOP("CliHelp",
              "draw graphs from the seed until one has every property P, at most 1000, and print\n"
              "all the properties it has to standard error as \"Properties: P, ...\"\n"
              "  1  tie, several-trees, nearest-trap, global-trap, column-trap\n"
              "  2  several-sizes, forced-take, loop, non-busy-support\n"
              "  3  greedy-short, long-path, several-paths, flip-trap, stray-path\n"
              "  4  busy-non-joint, leaf-joint, disconnected, leafless-joint"),
          CliPart::Exercise },
        [](Reading& r, const std::string& text) { r.Parsed.Exercising = ParsePropertyList(text); } },
    { { "--output", "FILE", KV_TR_NOOP("CliHelp", "write the graph to FILE (default, or -: standard output)"),
          CliPart::Exercise, true },
        [](Reading& r, const std::string& file) { r.Parsed.OutputFile = file; } },
    { { "--bank", "moodle-xml|gift|scorm12",
          KV_TR_NOOP("CliHelp",
              "write exercises as a question bank: numerical questions on the result\n"
              "(and multiple choice for Tasks 1 and 4), the picture embedded (Moodle XML)\n"
              "or the matrix as text (GIFT), the method's steps as general feedback;\n"
              "scorm12: a SCORM 1.2 package (zip) of the page practising the exercises"),
          CliPart::Exercise },
        [](Reading& r, const std::string& bank) {
            r.Parsed.Bank = bank;
            // The comparison is exact, capitals included. Later checks compare Bank with "scorm12"
            // again, so a new format must be added here and weighed against those checks.
            if (r.Parsed.Bank != "moodle-xml" && r.Parsed.Bank != "gift" && r.Parsed.Bank != "scorm12")
                throw UsageError(Format(
                    Tr("Cli", "--bank takes moodle-xml, gift or scorm12, not '%1'"), { QuotedInput(r.Parsed.Bank) }));
        } },
    { { "--count", "N", KV_TR_NOOP("CliHelp", "with --bank: N exercises (1..1000, default 1), seeded S, S+1, ..."),
          CliPart::Exercise },
        [](Reading& r, const std::string& number) {
            // The limit is one above the largest accepted count, so a number too large comes back
            // as kMaxBankCount + 1 and fails the last test instead of being cut down to a valid
            // count.
            if (!ParseCount(number, kMaxBankCount + 1, r.Parsed.Count) || r.Parsed.Count < 1
                || r.Parsed.Count > kMaxBankCount)
                throw UsageError(Format(Tr("Cli", "--count takes a number of exercises from 1 to %1, not '%2'"),
                    { std::to_string(kMaxBankCount), QuotedInput(number) }));
        } },
    { { "--mastery-score", "N",
          KV_TR_NOOP("CliHelp", "with --bank scorm12: the score out of 100 that passes the unit (default 80)"),
          CliPart::Exercise },
        [](Reading& r, const std::string& number) {
            std::uint32_t value = 0;
            // Here 0 is a valid score, so only the upper end is tested: "250" is held at 101 and
            // refused, "100" is accepted.
            if (!ParseCount(number, 101, value) || value > 100)
                throw UsageError(Format(
                    Tr("Cli", "--mastery-score takes a score from 0 to 100, not '%1'"), { QuotedInput(number) }));
            r.Parsed.MasteryScore = static_cast<int>(value);
        } },
    { { "--web", "DIR",
          KV_TR_NOOP("CliHelp",
              "with --bank scorm12: the page's files (default: those installed with the programs,\n"
              "share/korvane/web)"),
          CliPart::Exercise },
        [](Reading& r, const std::string& folder) {
            // The option names a folder to read from, so it has no WritesFile mark and must refuse
            // an empty value itself.
            if (folder.empty())
                throw UsageError(Tr("Cli", "option --web needs the page's folder"));
            r.Parsed.WebFolder = folder;
        } },
    // Read apart (ParseSummarizeArguments), since it takes none of the other options.
    { { "--summarize", "FILE...|DIR", nullptr, CliPart::Summarize }, nullptr },
    { { "--by", "task|pattern|mastery", nullptr, CliPart::Summarize }, nullptr },
    { { "--verify", nullptr, nullptr, CliPart::Summarize }, nullptr },
    { { "--bom", nullptr, nullptr, CliPart::Summarize }, nullptr },
    { { "--html", "FILE|-", nullptr, CliPart::Summarize }, nullptr },
    // Read apart (RunNextExercise), before the other options.
    { { "--next-exercise", "SESSION...|DIR", nullptr, CliPart::Summarize }, nullptr },
    { { "--today", "YYYY-MM-DD", nullptr, CliPart::Summarize }, nullptr },
};

// Also serves as the "not found" answer of IndexOf, being one past the last valid index.
constexpr std::size_t kOptionCount = sizeof kOptions / sizeof kOptions[0];

// Finds an option's row by its exact name; abbreviations and the form --name=value do not match.
// The result must be compared with kOptionCount before it is used as an index, unless the name is
// known to be in the table.
std::size_t IndexOf(std::string_view name)
{
    for (std::size_t k = 0; k < kOptionCount; ++k)
        if (name == kOptions[k].Option.Name)
            return k;
    return kOptionCount;
}

// The option lines of one part of --help: the name and its argument in 22 columns, then the help,
// its further lines indented to it.
std::string OptionLines(CliPart part)
{
    std::string lines;
    for (const OptionEntry& entry : kOptions) {
        const CliOption& option = entry.Option;
        // Rows without a help text are passed over; their wording is written by hand in HelpText.
        if (option.Part != part || !option.Help)
            continue;
        std::string left = option.Name;
        if (option.Argument)
            left += std::string(" ") + option.Argument;
        // A short name is filled up to 22 characters; one of 22 or more gets two blanks instead,
        // so it never runs into its help. "--steps FILE" (12) is padded to 22, while "--bank
        // moodle-xml|gift|scorm12" (30) becomes 32 and its first help line starts further right.
        left.resize(left.size() < 22 ? 22 : left.size() + 2, ' ');
        std::string_view help = Tr("CliHelp", option.Help);
        lines += "  " + left;
        // Each round moves one line of the help to the output and drops it, with its line break,
        // from the view. The 24 blanks are the 2 before the name plus the 22 of its column, so
        // further lines align with the first. The last line has no break and is added after the
        // loop.
        for (std::size_t end; (end = help.find('\n')) != std::string_view::npos; help.remove_prefix(end + 1))
            lines += std::string(help.substr(0, end)) + "\n" + std::string(24, ' ');
        lines += std::string(help) + "\n";
    }
    return lines;
}

// The options of a project that do not go together, once every option is read.
void CheckCombination(
    const Arguments& parsed, const std::function<bool(std::string_view)>& seen, bool graph, const std::string& taskText)
{
    // Reports the first conflict it meets, so the order of the tests decides which message a
    // command line with several faults gets. The names passed to seen() must be in the option
    // table, since seen() indexes with whatever IndexOf returns.
    const bool task = seen("--task"), project = seen("--project"), steps = seen("--steps"), check = seen("--check");
    const bool practice = seen("--practice"), image = seen("--image"), step = seen("--step");

    if (task && project)
        throw UsageError(Tr("Cli", "give either --task or --project, not both"));
    // With neither option the message depends on what was given: a graph file alone is named and
    // lacks its task, while an empty command line is told both ways to start.
    if (!task && !project)
        throw UsageError(graph
                ? Format(Tr("Cli", "'%1' needs --task N before or after it"), { QuotedInput(parsed.GraphFile) })
                : std::string(Tr("Cli", "give --task N GRAPH or --project FILE")));
    if (project && graph)
        throw UsageError(Format(Tr("Cli", "unexpected argument '%1'; a project file holds its own graph"),
            { QuotedInput(parsed.GraphFile) }));
    // Past this test exactly two shapes remain: --task with a graph, or --project without one. The
    // tests below rely on that.
    if (task && !graph)
        throw UsageError(Format(Tr("Cli", "--task %1 needs an input graph file"), { taskText }));
    if (seen("--name") && project)
        throw UsageError(Tr("Cli", "--name goes with --task; a project file keeps its own name"));
    // Standard output carries one document: the report, the steps, the verdict or the moves' verdicts.
    if (seen("--json") && !steps && !check && !practice)
        throw UsageError(Tr("Cli", "--json goes with --steps, --check or --practice"));
    if (check && practice)
        throw UsageError(Tr("Cli", "give either --check or --practice, not both"));
    // Steps written to a real file may accompany --check or --practice; only the standard stream
    // is contested. The conditional can name --practice without a test, because one of the two is
    // known to be set and both together were refused above.
    if ((check || practice) && steps && IsStandardStream(parsed.StepsFile))
        throw UsageError(Format(Tr("Cli", "--steps - and %1 would both write to standard output; give --steps a file"),
            { check ? "--check" : "--practice" }));
    // Without --report there is nothing to refuse, since the report then gives way to the other
    // document. It is the explicit "--report -" that asks for two documents on one stream; the
    // message names the first of the three that claims it.
    if (seen("--report") && IsStandardStream(parsed.ReportFile)
        && (check || practice || (steps && IsStandardStream(parsed.StepsFile))))
        throw UsageError(
            Format(Tr("Cli", "--report - and %1 would both write to standard output; give --report a file"),
                { check            ? "--check"
                        : practice ? "--practice"
                                   : "--steps -" }));
    // Refused in the cases where something other than the report holds standard output. "--steps
    // FILE --status" is allowed, as the report still goes there.
    if (seen("--status") && (check || practice || (steps && IsStandardStream(parsed.StepsFile))))
        throw UsageError(Format(Tr("Cli", "--status prints after the report; it does not go with %1"),
            { check            ? "--check"
                    : practice ? "--practice"
                               : "--steps -" }));
    const bool oneSupport = seen("--check-support");
    if (oneSupport && !check)
        throw UsageError(Tr("Cli", "--check-support goes with --check ANSWER"));
    // The task is tested only with --task. With --project its number stands in a file not yet
    // read, and TaskNumber does not hold it.
    if (oneSupport && task && !HasSupports(parsed.TaskNumber))
        throw UsageError(CheckSupportProblem(parsed.TaskNumber));
    const bool supports = seen("--practice-supports");
    if (supports && !practice)
        throw UsageError(Tr("Cli", "--practice-supports goes with --practice MOVES"));
    if (supports && task && !HasSupports(parsed.TaskNumber))
        throw UsageError(PracticeSupportsProblem(parsed.TaskNumber));
    // --step chooses what the picture shows and writes nothing by itself. --view also chooses the
    // picture, hence the exclusion that follows.
    if (step && !image)
        throw UsageError(Tr("Cli", "--step K draws the picture of step K; it needs --image FILE"));
    if (step && seen("--view"))
        throw UsageError(Tr("Cli", "give either --view or --step for the picture, not both"));
}

} // namespace

std::span<const CliOption> CliOptions()
{
    // Built on the first call and kept until the program ends, so the returned span stays valid
    // for callers that store it. The list holds every row, also those that are not read through
    // the table and those without a help text, but leaves out the reading functions.
    static const std::vector<CliOption> options = [] {
        std::vector<CliOption> list;
        for (const OptionEntry& entry : kOptions)
            list.push_back(entry.Option);
        return list;
    }();
    return options;
}

// Finds the language from the raw words without throwing, so it also works for a command line that
// ParseArguments would refuse. A --lang with an unknown code is passed over and the search goes
// on: "--lang de --lang ru" gives Russian here, and reporting the bad code is left to
// ParseArguments. A --lang that is the last word has no value and is not looked at.
Language CommandLineLanguage(const std::vector<std::string>& args)
{
    // After a lone "--" every word is a file's name, "--lang" too.
    for (std::size_t k = 0; k + 1 < args.size() && args[k] != "--"; ++k)
        if (args[k] == "--lang")
            if (const std::optional<Language> language = LanguageFromCode(args[k + 1]))
                return *language;
    // No usable --lang was found, so the system's setting decides.
    return SystemLanguage();
}

// Reads the words in one pass, then checks them as a whole along one of two ways: --generate with
// its exercise options, or a project with all the others. It returns a complete result or throws
// UsageError. defaultName is the project's name unless --name replaces it.
Arguments ParseArguments(const std::vector<std::string>& args, const std::string& defaultName)
{
    // --summarize reads many files and takes none of the project's options.
    if (IsSummarizeCommand(args))
        return ParseSummarizeArguments(args);

    Arguments parsed;
    parsed.Name = defaultName;
    // Refers to parsed, which must therefore be declared first and stay in place until the reading
    // is done.
    Reading reading { parsed, {}, {} };
    // One flag for each table row, at the row's index, all false at the start.
    std::array<bool, kOptionCount> seenAt {};
    // Meant for names written out in this file: a name missing from the table would give
    // kOptionCount, an index past the end of the array.
    const auto seen = [&seenAt](std::string_view name) { return seenAt[IndexOf(name)]; };
    // The first option seen that needs a project, and the first that needs --generate.
    std::string projectOption, exerciseOption;

    // GRAPH may come before, between or after the options; after "--" every word is GRAPH.
    bool graph = false, onlyFiles = false;
    // Accepts one graph file and refuses a second. The separate flag is needed because an empty
    // word is also taken as a graph file, which an empty GraphFile could not show.
    auto positional = [&](const std::string& word) {
        if (graph)
            throw UsageError(Format(Tr("Cli", "unexpected argument '%1'"), { QuotedInput(word) }));
        graph = true;
        parsed.GraphFile = word;
    };

    ArgumentCursor cursor(args);
    while (!cursor.AtEnd()) {
        const std::string& option = cursor.Take();
        // Tested before anything else, so that after "--" even "--help" or a second "--" is a file
        // name. "--task 1 -- --g.txt" thus ends with the graph file --g.txt.
        if (onlyFiles) {
            positional(option);
            continue;
        }
        if (option == "--") {
            onlyFiles = true;
            continue;
        }
        // Returns at once: words after it are not looked at, and the checks on combinations do not
        // run. Faults in the words before it have already been thrown. The value of another option
        // cannot get here, as the cursor refuses values that begin with "--".
        if (option == "--help") {
            parsed.What = Arguments::Action::Help;
            return parsed;
        }
        if (option == "--version") {
            parsed.What = Arguments::Action::Version;
            return parsed;
        }
        // kOptionCount when the word is no known option; each use of the table below tests for
        // that first.
        const std::size_t at = IndexOf(option);
        const bool forExercise = at < kOptionCount && kOptions[at].Option.Part == CliPart::Exercise;
        // Only the first one is remembered, to be named if --generate never turns up. Whether it
        // does is known only after the last word.
        if (forExercise && exerciseOption.empty())
            exerciseOption = option;
        // --lang goes with every command: a question bank's questions are in its language.
        if (!forExercise && option != "--generate" && option != "--lang" && projectOption.empty()
            && option.compare(0, 2, "--") == 0)
            projectOption = option;
        // Of the rows without a reading function, --help and --version have returned above, so
        // this meets the options of the summarising commands when they are mixed into another
        // command.
        if (at < kOptionCount && !kOptions[at].Read) {
            // An option read apart has no place among the others.
            throw UsageError(Format(Tr("Cli", "unknown option '%1'"), { QuotedInput(option) }));
        } else if (at < kOptionCount) {
            const CliOption& known = kOptions[at].Option;
            // A repeated option is an error even with the same value, so neither value silently
            // wins.
            if (seenAt[at])
                throw UsageError(Format(Tr("Cli", "option %1 given twice"), { option }));
            seenAt[at] = true;
            std::string value;
            // The value is taken from the cursor here and nowhere else, so the loop's next word is
            // again an option or the graph file. Options without an argument leave the value
            // empty.
            if (known.Argument)
                value = known.WritesFile ? OutputFile(cursor, option) : cursor.Value(option);
            // Not null here, as rows without a reading function were refused above. It throws on a
            // bad value.
            kOptions[at].Read(reading, value);
        } else if (option.size() > 1 && option[0] == '-') {
            // Stops a mistyped "-x" from being taken for a graph file. A single "-" is too short
            // for this test and goes on as the graph file.
            throw UsageError(Format(Tr("Cli", "unknown option '%1'"), { QuotedInput(option) }));
        } else {
            positional(option);
        }
    }

    // The options of a project are refused first, so the rest of this branch deals with exercises
    // alone.
    if (seen("--generate")) {
        if (!projectOption.empty())
            throw UsageError(
                Format(Tr("Cli", "%1 does not go with --generate, which writes a graph file, not a project"),
                    { projectOption }));
        if (graph)
            throw UsageError(Format(Tr("Cli", "unexpected argument '%1'; --generate reads no graph file"),
                { QuotedInput(parsed.GraphFile) }));
        // The first point at which both the text and the task are known, whichever came first on
        // the command line.
        if (seen("--vertices"))
            ParseVertices(reading.VerticesText, parsed.GenerateTask, parsed.Exercise);
        if (seen("--count") && !seen("--bank"))
            throw UsageError(Tr("Cli", "--count N goes with --bank moodle-xml|gift|scorm12"));
        // An unstated count becomes one exercise. This must come before the seed checks below,
        // which use Count - 1: with a count of 1 they test S itself.
        if (seen("--bank") && !seen("--count"))
            parsed.Count = 1;
        // Both options concern the SCORM package only. Bank is empty without --bank, so this
        // refuses them in that case too.
        for (const char* option : { "--mastery-score", "--web" })
            if (seen(option) && parsed.Bank != "scorm12")
                throw UsageError(Format(Tr("Cli", "%1 goes with --bank scorm12"), { option }));
        // The page reads the seeds as JavaScript numbers, which hold whole numbers exactly up to 2^53 - 1.
        if (parsed.Bank == "scorm12" && parsed.Exercise.Seed + (parsed.Count - 1) > kMaxUnitSeed)
            throw UsageError(Format(Tr("Cli", "--bank scorm12 takes seeds up to %1; give a smaller --seed S"),
                { std::to_string(kMaxUnitSeed) }));
        // Exercise k of a bank has the seed S + k; the last one must not wrap round to seed 0.
        if (seen("--bank") && parsed.Count > 1 && parsed.Exercise.Seed > UINT64_MAX - (parsed.Count - 1))
            throw UsageError(Format(
                Tr("Cli", "--seed S with --count N needs S + N - 1 to be at most %1"), { std::to_string(UINT64_MAX) }));
        // The seeds are settled by now. For scorm12 the sum in the first check can wrap, as with S
        // = 2^64 - 1 and N = 2, which gives 0 and passes; the second check then refuses it. What
        // is left is whether the task accepts these sizes, weights and density.
        std::string problem = ExerciseProblem(parsed.GenerateTask, parsed.Exercise);
        // Asked only when the options themselves are in order, so the properties are judged
        // against valid options and the earlier problem is the one reported.
        if (problem.empty())
            problem = ExercisePropertiesProblem(parsed.GenerateTask, parsed.Exercise, parsed.Exercising);
        if (!problem.empty())
            throw UsageError(problem);
        // Set last, once nothing can throw any more. The project way leaves What at its initial
        // value.
        parsed.What = Arguments::Action::Generate;
        return parsed;
    }
    // Comes before CheckCombination, so "--density 0.5" alone is told that it belongs to
    // --generate, not that a --task is missing.
    if (!exerciseOption.empty())
        throw UsageError(Format(Tr("Cli", "%1 goes with --generate TASK"), { exerciseOption }));
    CheckCombination(parsed, seen, graph, reading.TaskText);
    return parsed;
}

// The short reminder of the three main forms, in the current language; the summarising commands
// are left to --help.
std::string_view UsageHint()
{
    return Tr("Cli",
        "usage: korvane-cli --task N GRAPH [--name NAME] [options] | --project FILE [options] | "
        "--generate TASK [options]; see korvane-cli --help");
}

// Joins hand-written paragraphs with option lines made from the table, in a fixed order: project,
// teaching, exercises, summaries, exit status. The English paragraph is the key of its
// translation, so a change to its wording, even to a line break, needs the same change in the
// catalogue.
std::string HelpText()
{
    // The option lines come from the table; the words around them are the help's own. Each
    // paragraph is one text of the catalogue, so a translation may break its lines otherwise.
    std::string text(Tr("CliHelp", R"(Usage:
korvane-cli --task N GRAPH [--name NAME] [options]    start a task-N project (1..4) from an input graph file
korvane-cli --project FILE [options]                   open a project file
options:
)"));
    text += OptionLines(CliPart::Project);
    // Written out because these two rows carry no help text, so OptionLines passes over them.
    text += "  --help, --version\n\n";
    text
        += Tr("CliHelp", R"(Options may come before or after GRAPH; a word that begins with -- is always an option, so a
file named so is given as ./--name, or after a lone --.
--name defaults to "Untitled"; with Task 2, --view result shows the first support.
--report - writes the report's CR LF lines to standard output, as the file would hold them.
Display settings are the Options dialog's defaults, or the project file's.
Tasks: 1 minimum spanning tree, 2 minimal supports, 3 largest bipartite matching,
4 articulation points. The steps are the window's: New or Open, Run, the view, the saves.
)");
    text += "\n";
    text += Tr("CliHelp", R"(Teaching options, with --task or --project:
)");
    // An option added to the teaching part of the table appears here by itself; the paragraph
    // after it, on which options exclude each other, has to be kept in step with CheckCombination
    // by hand.
    text += OptionLines(CliPart::Teaching);
    text += Tr(
        "CliHelp", R"(All are of the input as started or opened, whether the task then runs or not (--no-run skips it).
With --steps -, --check or --practice, standard output carries the steps or the verdicts in place
of the report (the report then goes only to --report FILE), and --status does not go with them;
nor does --steps - with --check or --practice, nor --check with --practice. --steps on an input
without vertices writes the one start step.
)");
    text += "\n";
    // The kinds come from the kind table, so the list names every kind the steps can have.
    const auto kinds = [](int task) {
        // Joins the codes in quotes with bars between them: two codes a and b become "a"|"b". The
        // empty list tells the first code, which gets no bar.
        std::string list;
        for (const std::string_view code : StepKindCodes(task))
            list += (list.empty() ? "\"" : "|\"") + std::string(code) + "\"";
        return list;
    };
    // The only paragraph here that goes through Format: %1 to %4 stand for the kinds of Tasks 1 to
    // 4, in the order of the list at the end. A translation must keep all four marks.
    text += Format(
        Tr("CliHelp",
            R"(The steps as JSON: {"task": T, "capped": bool, "outline": [line, ...], "steps": [step, ...]}, each
step {"text", "line" (its outline line, from 1), "kind", "state", ...}; "state" is the step's table
as rows of text, its header row first. By task:
  1  "kind": %1, "edge": [i, j] and "weight": w (add),
     "scanned": [[i, j, w], ...] (the crossing edges looked at), "tree_weight": W
  2  "kind": %2, "vertex": v (leave, take, back),
     "chosen": [...] (the partial independent set), "support": [...] and "index": k (found)
  3  "kind": %3,
     "pairs": [[i, j], ...] (the matching after the step), "labels": {"v": level, ...},
     "level" and "labelled": [[v, from], ...] (label-free, label-level; from 0 is the source),
     "sink": v (label-level), "path": [v, ...] (augment), "cover": [...] (maximal)
  4  "kind": %4, "components": [[...], ...], "vertex": r and "joint": bool (remove)
Vertices are numbered as in the report (Task 3's second part from n1+1). "capped" is true when
Task 2's search outgrows 20000 steps; the last step then says that the search goes on.
The verdict as JSON: {"schema": "korvane/1", "task": T, "correct": bool, "fraction": 1|0, "graph_hash", "faults": [{"kind", "vertices", "edges": [[i, j], ...],
"text"}, ...], "notes": [...], "pattern"}; an answer that cannot be read is one fault of kind "cannot-read".
"pattern" is {"code", "text"} of the misconception a wrong answer or wrong moves follow, or null; the
text output gives it as a "Pattern: ..." line (--check: the last; --practice: after the score).
The codes: kruskal-order, nearest-neighbour, column-ties, minimum-supports, first-support-only,
highest-degree-support, not-alternating, path-not-flipped, maximal-matching, degree-two-joint,
leaf-neighbour-joint, whole-graph-components (see the manual page).
)"),
        { kinds(1), kinds(2), kinds(3), kinds(4) });
    text += "\n";
    text += Tr("CliHelp", R"(A move file names vertices as the report does, one move per line (# starts a comment, blank
lines are passed over), "none" when nothing is left to do; its first 100,000 moves are judged:
  1  the edge added next: 2-5          2  a decision: 4 leave / 4 take (--practice-supports: {1, 3})
  3  an augmenting path: 2 5 1 6       4  the vertex removed: 3 joint / 3 not
A verdict line reads "Line L, MOVE: correct. ...", "Line L, MOVE: correct (tie). ...", "Line L,
MOVE: wrong (KIND). ...", "Line L: cannot read the move: column C: ..." or, past the bound,
"Line L: not read: ...". A tie or another augmenting path is correct, and the method's own step
is taken.
The moves as JSON: {"schema": "korvane/1", "fraction" (right first time over total_steps), "graph_hash",
"task": T, "mode": "steps"|"supports", "score": "R of A steps right first time",
"right_first_time": R, "total_steps": S (the steps that ask for a move), "finished": bool,
"next": "..." or null, "moves": [{"line", "move", "correct", "kind", "text", "taken"}, ...]};
"taken" is the step taken, written as a move, or null when the move took none; an unreadable line
has "kind": "cannot-read", and the line where reading stopped "kind": "not-read".
)");
    text += "\n";
    text += Tr("CliHelp",
        R"(korvane-cli --generate TASK [--vertices N] [--density P] [--weights A..B] [--seed S] [--exercising P[,P...]]
            [--output FILE]
                        write a random exercise graph for task TASK (1..4) as an input graph file;
                        Task 1's graphs are connected, Task 3's bipartite
)");
    // Adds the exercise options below their hand-written usage line. That line names some of them
    // again, so a new option may need a mention there as well.
    text += OptionLines(CliPart::Exercise);
    text += "\n";
    // The summarising options have no help text in the table, so this paragraph and the two after
    // it are the place where the help describes them; a change to those options must be made here
    // by hand.
    text += Tr("CliHelp", R"(korvane-cli --summarize FILE...|DIR [--json] [--by task|pattern|mastery] [--verify] [--bom]
                        summarise saved practice sessions and --check/--practice --json documents
                        (a folder: the files in it) as CSV, one row per student, task, exercise and
                        kind: student,task,exercise,kind,attempts,right_first_time,steps,shown,
                        finished,fraction,pattern,date; --json for one JSON document (with the
                        means and the misconceptions). Unreadable files are named on standard
                        error; exit 1 only when none could be read. A document given twice counts
                        once. --by task: the mean per task and kind; --by pattern: the students
                        per misconception, in any attempt; --by mastery: each student's standing in
                        each task (walks, properties met, last pattern, mastered, reviews, next
                        review; the --json document has it as "mastery"). A course record (saved
                        sessions one a line) is read as its sessions. --verify plays each session's moves
                        again and checks each answer again, on the graph the document keeps, and
                        adds a column "verified": yes or the first reason not (graph, exercise,
                        moves, score, finished, pattern; no-graph, no-exercise, no-answer for
                        documents that keep too little). No file proves its student, date or
                        seed. --bom begins the CSV with the UTF-8 mark spreadsheets need.
)");
    text += Tr("CliHelp", R"(korvane-cli --summarize FILE...|DIR --html FILE|- [--verify]
                        the same summary as one HTML page for the teacher (no script, nothing
                        fetched): the means, a chart of the misconceptions, the commonest faults
                        and wrong moves, and a line per student
)");
    text += Tr("CliHelp", R"(korvane-cli --next-exercise SESSION...|DIR [--today YYYY-MM-DD] [--json]
                        the exercise the course gives a student next, from their saved sessions and
                        course records (a folder: the files in it; several merged by date): its
                        task, the --generate command line that draws it, whether it is a worked
                        example or a review, and why it was chosen; --today sets the day (default:
                        today in UTC); --json for one JSON document. A file that cannot be read is
                        named on standard error and nothing is chosen (exit 1)
)");
    text += "\n";
    // Scripts depend on these numbers, so they have to agree with what the program returns. A
    // refused command line, which this file reports as UsageError, is the usage error of the list.
    text += Tr(
        "CliHelp", R"(Exit status: 0 success (--check: the answer is correct; --practice: the walk is finished and every
move was right); 1 run-time error, its message on standard error; 2 usage error; 3 (--check) the
answer is wrong or cannot be read, (--practice) a move was wrong or could not be read, or the walk
is not finished (an empty move file passes nothing).
)");
    return text;
}

} // namespace kv
