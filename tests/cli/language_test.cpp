// The companion's language: its messages, notices and sentences in Russian with --lang ru or a
// Russian locale, English otherwise, and the formats (the report, the project file, the exit
// statuses, the question banks' markup) the same in both.
#include "cli_process.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kv::test {
namespace {

const std::string kRussianHint
    = "вызов: korvane-cli --task N GRAPH [--name NAME] [параметры] | --project FILE [параметры] | "
      "--generate TASK [параметры]; подробнее: korvane-cli --help\n";
const std::string kEnglishHint
    = "usage: korvane-cli --task N GRAPH [--name NAME] [options] | --project FILE [options] | "
      "--generate TASK [options]; see korvane-cli --help\n";

std::vector<std::string> InRussian(std::vector<std::string> args)
{
    args.insert(args.begin(), { "--lang", "ru" });
    return args;
}

TEST(CliLanguage, UsageErrorsSpeakRussianWhereverLangStands)
{
    const std::string graph = Fixture("triangle.txt");
    struct Case {
        const char* label;
        std::vector<std::string> args;
        std::string problem;
    };
    const Case cases[] = {
        { "nothing", { "--lang", "ru" }, "укажите --task N GRAPH или --project FILE" },
        // Read before the arguments, so an error before --lang speaks it too.
        { "bad task before --lang", { "--task", "9", graph, "--lang", "ru" },
            "--task принимает номер задачи от 1 до 4, а не '9'" },
        { "option twice", { "--lang", "ru", "--task", "1", graph, "--report", "a", "--report", "b" },
            "параметр --report указан дважды" },
        { "two documents on standard output", { "--lang", "ru", "--task", "1", graph, "--steps", "-", "--check", "a" },
            "--steps - и --check оба писали бы в стандартный вывод; укажите для --steps файл" },
        { "a count's form", { "--lang", "ru", "--task", "2", Fixture("path3.txt"), "--view", "9" },
            "опоры 9 нет: у графа 2 минимальные опоры" },
        { "no such step", { "--lang", "ru", "--task", "1", graph, "--step", "99", "--image", "a.bmp" },
            "шага 99 нет: шаги пронумерованы от 1 до 4" },
        { "--lang twice", { "--lang", "ru", "--lang", "de", "--task", "1", graph }, "параметр --lang указан дважды" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ProcessResult result = RunCli(c.args);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Out, "");
        EXPECT_EQ(result.Err, "korvane-cli: " + Sentence(c.problem) + "\n" + kRussianHint);
    }
    // A summary's error hints at the summary's own command line.
    const ProcessResult summary = RunCli({ "--summarize", "--lang", "ru" });
    EXPECT_EQ(summary.ExitStatus, 2);
    EXPECT_EQ(summary.Err,
        "korvane-cli: для --summarize нужны файлы или папка, которые надо свести.\n"
        "вызов: korvane-cli --summarize FILE...|DIR [--json | --html FILE|-] [--by task|pattern|mastery] [--verify] "
        "[--bom]; "
        "подробнее: "
        "korvane-cli --help\n");
    // A code it does not know leaves the locale's language, English here.
    const ProcessResult unknown = RunCli({ "--lang", "de", "--task", "1", graph });
    EXPECT_EQ(unknown.ExitStatus, 2);
    EXPECT_EQ(unknown.Err, "korvane-cli: --lang takes en or ru, not 'de'.\n" + kEnglishHint);
    // After a lone -- the words are files, whatever they spell.
    const ProcessResult files = RunCli({ "--task", "1", "--", "--lang", "ru" });
    EXPECT_EQ(files.ExitStatus, 2);
    EXPECT_EQ(files.Err, "korvane-cli: unexpected argument 'ru'.\n" + kEnglishHint);
}

TEST(CliLanguage, RunTimeErrorsAndNoticesSpeakRussian)
{
    TempFolder folder;
    const std::string good = folder.Write("anna.json",
        RunCli({ "--task", "1", Fixture("triangle.txt"), "--check", Fixture("triangle.txt"), "--json" }).Out);
    const std::string bad = folder.Write("boris.json", "{}");
    struct Case {
        const char* label;
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const Case cases[] = {
        { "missing file", { "--task", "1", folder.File("none.txt") }, 1, "Файл не найден.\n" },
        { "missing folder", { "--task", "1", folder.File("none/a.txt") }, 1, "Недопустимое имя файла.\n" },
        { "not a number", { "--task", "1", Fixture("bad_token.txt") }, 1, "Неверная запись числа.\n" },
        { "too many vertices", { "--task", "1", Fixture("too_many_vertices.txt") }, 1,
            "В графе 200 вершин, а допускается не более 100.\n" },
        { "UTF-16", { "--task", "1", Fixture("triangle_utf16le.txt") }, 1,
            "Текст в кодировке UTF-16: сохраните файл как обычный текст.\n" },
        { "summary of one good file and one bad", { "--summarize", good, bad }, 0,
            bad + ": Это не проверенный ответ: \"task\" — не число от 1 до 4.\nНе удалось прочитать 1 из 2 файлов.\n" },
        { "summary of nothing readable", { "--summarize", bad }, 1,
            bad
                + ": Это не проверенный ответ: \"task\" — не число от 1 до 4.\n"
                  "Сводить нечего: не удалось прочитать ни одного файла.\n" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const ProcessResult result = RunCli(InRussian(c.args));
        EXPECT_EQ(result.ExitStatus, c.status);
        EXPECT_EQ(result.Err, c.err);
    }
    // The seed and the properties are lines a script reads back: they keep their English form.
    const ProcessResult fresh = RunCli({ "--lang", "ru", "--generate", "1" });
    EXPECT_EQ(fresh.ExitStatus, 0);
    EXPECT_EQ(fresh.Err.rfind("Seed: ", 0), 0u) << fresh.Err;
    const ProcessResult drawn
        = RunCli({ "--lang", "ru", "--generate", "1", "--seed", "11", "--exercising", "nearest-trap,tie" });
    EXPECT_EQ(drawn.ExitStatus, 0);
    EXPECT_EQ(drawn.Err.rfind("Properties: ", 0), 0u) << drawn.Err;
}

TEST(CliLanguage, TheStatusLineAndThePracticeFramingSpeakRussianAndTheReportStays)
{
    const std::string graph = Fixture("triangle.txt");
    const ProcessResult english = RunCli({ "--task", "1", graph, "--status" });
    const ProcessResult russian = RunCli({ "--lang", "ru", "--task", "1", graph, "--status" });
    ASSERT_EQ(english.ExitStatus, 0);
    ASSERT_EQ(russian.ExitStatus, 0);
    const std::string englishStatus = "Vertexes: 3; Edges: 2; Weight: 3; \n";
    const std::string russianStatus = "Вершин: 3; Рёбер: 2; Вес: 3; \n";
    ASSERT_GT(english.Out.size(), englishStatus.size());
    EXPECT_EQ(english.Out.substr(english.Out.size() - englishStatus.size()), englishStatus);
    // The report is a format: the same lines before the status line.
    EXPECT_EQ(russian.Out, english.Out.substr(0, english.Out.size() - englishStatus.size()) + russianStatus);

    TempFolder folder;
    const ProcessResult saved = RunCli({ "--lang", "ru", "--task", "1", graph, "--save-project", folder.File("ru.kvp"),
        "--report", folder.File("ru.txt") });
    const ProcessResult savedEnglish
        = RunCli({ "--task", "1", graph, "--save-project", folder.File("en.kvp"), "--report", folder.File("en.txt") });
    ASSERT_EQ(saved.ExitStatus, 0);
    ASSERT_EQ(savedEnglish.ExitStatus, 0);
    EXPECT_EQ(ReadFile(folder.File("ru.kvp")), ReadFile(folder.File("en.kvp")));
    EXPECT_EQ(ReadFile(folder.File("ru.txt")), ReadFile(folder.File("en.txt")));

    // One right move of two: the score line and what is asked next, framed in Russian; the exit
    // status of an unfinished walk is the same.
    const std::string moves = folder.Write("moves.txt", "1-2\n");
    const ProcessResult practice = RunCli({ "--lang", "ru", "--task", "1", graph, "--practice", moves });
    EXPECT_EQ(practice.ExitStatus, 3);
    EXPECT_NE(practice.Out.find("\nСчёт: "), std::string::npos) << practice.Out;
    EXPECT_NE(practice.Out.find(".\nДалее: выберите ребро"), std::string::npos) << practice.Out;
    EXPECT_EQ(practice.Out.find("Score: "), std::string::npos) << practice.Out;
}

// A wrong answer's misconception: «Типичная ошибка», its sentence going on in lower case after the
// colon; the English line stays as it was.
TEST(CliLanguage, ACheckedAnswersPatternIsATypicalMistakeInRussian)
{
    TempFolder folder;
    // A triangle with a tail: 3 is the one joint, while 1, 2 and 3 have degree 2 or more.
    const std::string graph = folder.Write("tail.txt", "4\n0 1 1 0\n1 0 1 0\n1 1 0 1\n0 0 1 0\n");
    const std::string answer = folder.Write("answer.txt", "1 2 3\n");
    const ProcessResult russian = RunCli({ "--lang", "ru", "--task", "4", graph, "--check", answer });
    const ProcessResult english = RunCli({ "--task", "4", graph, "--check", answer });
    EXPECT_EQ(russian.ExitStatus, 3);
    EXPECT_EQ(english.ExitStatus, 3);
    EXPECT_NE(russian.Out.find("\nТипичная ошибка: ответ дан так, будто всякая вершина степени 2 и больше — точка "
                               "сочленения. На самом деле"),
        std::string::npos)
        << russian.Out;
    EXPECT_NE(english.Out.find("\nPattern: Your answer follows the rule \"degree 2 or more means a joint\": "),
        std::string::npos)
        << english.Out;
}

TEST(CliLanguage, TheLocaleChoosesWithoutLangAndLangEnKeepsTheEnglish)
{
    // LANGUAGE comes first in the locale's languages, so each run takes it out.
    const std::string locale = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES ";
    const ProcessResult russian = RunShell(locale + "LANG=ru_RU.UTF-8 \"$CLI\" --task 9 x.txt");
    EXPECT_EQ(russian.ExitStatus, 2);
    EXPECT_EQ(russian.Err, "korvane-cli: --task принимает номер задачи от 1 до 4, а не '9'.\n" + kRussianHint);

    const std::string english = "korvane-cli: --task takes a task number from 1 to 4, not '9'.\n" + kEnglishHint;
    for (const std::string& command :
        { locale + "LANG=C \"$CLI\" --task 9 x.txt", locale + "LANG=ru_RU.UTF-8 \"$CLI\" --lang en --task 9 x.txt",
            locale + "LANG=ru_RU.UTF-8 LANGUAGE=en \"$CLI\" --task 9 x.txt" }) {
        SCOPED_TRACE(command);
        const ProcessResult result = RunShell(command);
        EXPECT_EQ(result.ExitStatus, 2);
        EXPECT_EQ(result.Err, english);
    }

    // --lang en under a Russian locale writes what the English suite expects, byte for byte.
    const std::string graph = Fixture("bipartite_2x3.txt");
    const ProcessResult plain = RunCli({ "--task", "3", graph, "--status", "--view", "input" });
    const ProcessResult chosen
        = RunShell(locale + "LANG=ru_RU.UTF-8 \"$CLI\" --lang en --task 3 '" + graph + "' --status --view input");
    EXPECT_EQ(chosen.ExitStatus, plain.ExitStatus);
    EXPECT_EQ(chosen.Out, plain.Out);
    EXPECT_EQ(chosen.Err, plain.Err);
}

// The Russian help is the whole help: every option the English one names, and its own words.
TEST(CliLanguage, TheHelpInRussianNamesEveryOptionTheEnglishOneNames)
{
    const ProcessResult english = RunCli({ "--help" });
    const ProcessResult russian = RunCli({ "--lang", "ru", "--help" });
    ASSERT_EQ(russian.ExitStatus, 0);
    EXPECT_EQ(russian.Out.rfind("Вызов:\nkorvane-cli --task N GRAPH [--name NAME] [параметры]  начать проект", 0), 0u)
        << russian.Out.substr(0, 200);
    EXPECT_NE(russian.Out.find("\n  --lang en|ru          язык фраз и сообщений"), std::string::npos);
    const auto options = [](const std::string& text) {
        static const std::regex option("--[a-z][a-z-]*");
        std::set<std::string> names;
        for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it)
            names.insert(it->str());
        return names;
    };
    EXPECT_EQ(options(russian.Out), options(english.Out));
    // --lang en is the English help itself.
    EXPECT_EQ(RunCli({ "--lang", "en", "--help" }).Out, english.Out);
}

// The question texts follow the language; the markup a course system parses does not.
TEST(CliLanguage, QuestionBanksAreWrittenInRussianInTheirOwnMarkup)
{
    const ProcessResult gift = RunCli({ "--lang", "ru", "--generate", "4", "--seed", "7", "--bank", "gift" });
    ASSERT_EQ(gift.ExitStatus, 0) << gift.Err;
    EXPECT_EQ(gift.Out.rfind("// Упражнения Korvane к задаче 4\n\n// Задача 4, зерно 7: число точек сочленения\n"
                             "::Задача 4, зерно 7\\: число точек сочленения::[html]<p>Точка сочленения графа",
                  0),
        0u)
        << gift.Out.substr(0, 400);
    EXPECT_NE(gift.Out.find("<p>Граф задан ниже матрицей в том виде"), std::string::npos);
    EXPECT_NE(gift.Out.find("\n~%-100%Ни одна из вершин\n####<p>Шаги метода\\:</p>"), std::string::npos);

    const ProcessResult english = RunCli({ "--generate", "1", "--seed", "7", "--bank", "moodle-xml" });
    const ProcessResult moodle = RunCli({ "--lang", "ru", "--generate", "1", "--seed", "7", "--bank", "moodle-xml" });
    ASSERT_EQ(moodle.ExitStatus, 0) << moodle.Err;
    EXPECT_NE(moodle.Out.find("<text>Задача 1, зерно 7: вес остова</text>"), std::string::npos);
    EXPECT_NE(moodle.Out.find("alt=&quot;Граф упражнения&quot;"), std::string::npos);
    EXPECT_NE(moodle.Out.find(" (вес "), std::string::npos);
    EXPECT_NE(moodle.Out.find("&lt;p&gt;Ваш ответ верен частично.&lt;/p&gt;"), std::string::npos);
    // The same questions, answers, grades and pictures: every line without words is the same.
    const auto markup = [](const std::string& xml) {
        std::string lines;
        for (std::size_t start = 0, end; start < xml.size(); start = end + 1) {
            end = xml.find('\n', start);
            if (end == std::string::npos)
                end = xml.size();
            const std::string line = xml.substr(start, end - start);
            if (line.find("<text>") == std::string::npos || line == "        <text></text>")
                lines += line + "\n";
        }
        return lines;
    };
    EXPECT_EQ(markup(moodle.Out), markup(english.Out));
}

} // namespace
} // namespace kv::test
