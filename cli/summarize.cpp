#include "cli/summarize.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/saved_session.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

namespace kv {

namespace {

// One document read: a practice session (saved or from --practice --json) or a checked answer.
struct Attempt {
    std::string Student;
    int Task = 0;
    // What the row names the exercise by: "seed S" when it came from a seeded exercise, else the
    // graph's hash; and the hash alone, which tells exercises apart.
    std::string Exercise;
    std::string Hash;
    // "practice", "practice-supports" or "check".
    std::string Kind;
    int RightFirstTime = 0;
    int Steps = 0;
    int Shown = 0;
    bool Finished = false;
    double Fraction = 0;
    // The code of the misconception the document names, or empty.
    std::string Pattern;
    std::string Date;
    std::string File;
};

// A row: the best attempt of one student at one exercise, and how many there were.
struct Row {
    Attempt Best;
    int Attempts = 0;
};

struct Unreadable {
    std::string File;
    std::string Reason;
};

// The file's name without its folder and its last extension: "answers/anna.json" is anna's.
std::string StudentOfFile(const std::string& path)
{
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string ModificationDate(const std::string& path)
{
    struct stat status { };
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return SessionDate(status.st_mtime);
}

Attempt ReadCheck(const QJsonObject& object)
{
    const QJsonValue task = object.value("task");
    if (!task.isDouble() || task.toDouble() != std::floor(task.toDouble()) || task.toInt() < 1 || task.toInt() > 4)
        throw RuntimeError(std::string(Tr("Summarize", "Not a checked answer: \"task\" is not 1 to 4")));
    if (!object.value("correct").isBool() || !object.value("faults").isArray())
        throw RuntimeError(
            std::string(Tr("Summarize", "Not a checked answer: it has no \"correct\" or no \"faults\"")));
    Attempt attempt;
    attempt.Task = task.toInt();
    const bool correct = object.value("correct").toBool();
    attempt.Hash = object.value("graph_hash").toString().toStdString();
    attempt.Exercise = attempt.Hash;
    attempt.Kind = "check";
    // An answer is a walk of one step: right or not, and finished.
    attempt.RightFirstTime = correct ? 1 : 0;
    attempt.Steps = 1;
    attempt.Finished = true;
    attempt.Fraction = correct ? 1 : 0;
    attempt.Student = object.value("student").toString().toStdString();
    attempt.Date = object.value("date").toString().toStdString();
    attempt.Pattern = object.value("pattern").toObject().value("code").toString().toStdString();
    return attempt;
}

Attempt ReadPractice(const std::string& bytes)
{
    const SavedSession session = ReadSavedSession(bytes);
    Attempt attempt;
    attempt.Task = session.Task;
    attempt.Hash = session.Hash;
    attempt.Exercise = session.Seed ? "seed " + std::to_string(*session.Seed) : session.Hash;
    attempt.Kind = session.Mode == PracticeMode::Supports ? "practice-supports" : "practice";
    attempt.RightFirstTime = session.Score.RightFirstTime;
    attempt.Steps = session.Score.Total;
    attempt.Shown = session.Score.Shown;
    attempt.Finished = session.Finished;
    attempt.Fraction = PracticeFraction(session.Score);
    attempt.Student = session.Student;
    attempt.Date = session.Date;
    attempt.Pattern = session.PatternCode;
    return attempt;
}

Attempt ReadAttempt(const std::string& path)
{
    const std::string bytes = ReadWholeFile(path);
    QJsonParseError error {};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(bytes), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        throw RuntimeError(
            std::string(Tr("Summarize", "Not a saved session or a --check --json document: it is not a JSON object")));
    const QJsonObject object = document.object();
    Attempt attempt = object.contains("moves") ? ReadPractice(bytes) : ReadCheck(object);
    if (attempt.Student.empty())
        attempt.Student = StudentOfFile(path);
    if (attempt.Date.empty())
        attempt.Date = ModificationDate(path);
    attempt.File = path;
    return attempt;
}

// The files named, a folder standing for the files in it (by name, without its sub-folders and
// hidden files).
std::vector<std::string> FilesNamed(const std::vector<std::string>& names, std::vector<Unreadable>& unreadable)
{
    std::vector<std::string> files;
    for (const std::string& name : names) {
        std::error_code error;
        if (!std::filesystem::is_directory(name, error)) {
            files.push_back(name);
            continue;
        }
        std::vector<std::string> inside;
        for (std::filesystem::directory_iterator it(name, error), end; !error && it != end; it.increment(error))
            // Hidden files (.DS_Store, .gitkeep) are a folder's housekeeping, not a student's work.
            if (it->is_regular_file(error) && it->path().filename().string().rfind('.', 0) != 0)
                inside.push_back(it->path().string());
        if (error)
            unreadable.push_back({ name, MessageForErrno(error.value(), name) });
        std::sort(inside.begin(), inside.end());
        files.insert(files.end(), inside.begin(), inside.end());
    }
    return files;
}

// The better of two attempts: the higher fraction, then the later date, then the later file.
bool Better(const Attempt& a, const Attempt& b)
{
    return std::tie(a.Fraction, a.Date, a.File) > std::tie(b.Fraction, b.Date, b.File);
}

std::vector<Row> Rows(const std::vector<Attempt>& attempts)
{
    std::map<std::tuple<std::string, int, std::string, std::string, std::string>, Row> rows;
    for (const Attempt& attempt : attempts) {
        Row& row = rows[{ attempt.Student, attempt.Task, attempt.Exercise, attempt.Hash, attempt.Kind }];
        if (row.Attempts == 0 || Better(attempt, row.Best))
            row.Best = attempt;
        ++row.Attempts;
    }
    std::vector<Row> list;
    for (auto& [key, row] : rows)
        list.push_back(row);
    return list;
}

// RFC 4180: a field with a comma, a quote or a line break is quoted, its quotes doubled.
std::string CsvField(const std::string& field)
{
    // A spreadsheet takes a cell that begins with one of these as a formula; a student's name
    // such as "=HYPERLINK(...)" must stay text when the teacher opens the summary.
    const std::string text
        = !field.empty() && std::string_view("=+-@\t\r").find(field[0]) != std::string_view::npos ? "'" + field : field;
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// At most four decimals, without trailing zeros: 1, 0.5, 0.6667.
std::string FractionText(double fraction)
{
    const long scaled = std::lround(fraction * 10000);
    std::string text = std::to_string(scaled / 10000);
    long rest = scaled % 10000;
    if (rest == 0)
        return text;
    std::string decimals = std::to_string(rest);
    decimals.insert(0, 4 - decimals.size(), '0');
    while (decimals.back() == '0')
        decimals.pop_back();
    return text + "." + decimals;
}

constexpr const char* kCsvHeader
    = "student,task,exercise,kind,attempts,right_first_time,steps,shown,finished,fraction,pattern,date";

std::string Csv(const std::vector<Row>& rows)
{
    std::string csv = std::string(kCsvHeader) + "\r\n";
    for (const Row& row : rows) {
        const Attempt& a = row.Best;
        const std::vector<std::string> fields = { a.Student, std::to_string(a.Task), a.Exercise, a.Kind,
            std::to_string(row.Attempts), std::to_string(a.RightFirstTime), std::to_string(a.Steps),
            std::to_string(a.Shown), a.Finished ? "true" : "false", FractionText(a.Fraction), a.Pattern, a.Date };
        for (std::size_t k = 0; k < fields.size(); ++k) {
            if (k != 0)
                csv += ',';
            csv += CsvField(fields[k]);
        }
        csv += "\r\n";
    }
    return csv;
}

std::string Json(const std::vector<Row>& rows, std::size_t read, const std::vector<Unreadable>& unreadable)
{
    QJsonArray list;
    double total = 0;
    for (const Row& row : rows) {
        const Attempt& a = row.Best;
        total += a.Fraction;
        list.append(QJsonObject { { "student", QString::fromStdString(a.Student) }, { "task", a.Task },
            { "exercise", QString::fromStdString(a.Exercise) }, { "kind", QString::fromStdString(a.Kind) },
            { "attempts", row.Attempts }, { "right_first_time", a.RightFirstTime }, { "steps", a.Steps },
            { "shown", a.Shown }, { "finished", a.Finished }, { "fraction", a.Fraction },
            { "pattern",
                a.Pattern.empty() ? QJsonValue(QJsonValue::Null) : QJsonValue(QString::fromStdString(a.Pattern)) },
            { "date", QString::fromStdString(a.Date) } });
    }
    QJsonArray failed;
    for (const Unreadable& u : unreadable)
        failed.append(
            QJsonObject { { "file", QString::fromStdString(u.File) }, { "reason", QString::fromStdString(u.Reason) } });
    QJsonObject document;
    document["schema"] = kDocumentSchema;
    // The class's mean, each row counted once.
    document["fraction"] = rows.empty() ? 0.0 : total / static_cast<double>(rows.size());
    document["rows"] = list;
    document["read"] = static_cast<qint64>(read);
    document["unreadable"] = failed;
    return QJsonDocument(document).toJson(QJsonDocument::Compact).toStdString() + "\n";
}

} // namespace

Arguments ParseSummarizeArguments(const std::vector<std::string>& args)
{
    Arguments parsed;
    parsed.What = Arguments::Action::Summarize;
    bool summarize = false, json = false, language = false, onlyFiles = false;
    for (std::size_t k = 0; k < args.size(); ++k) {
        const std::string& word = args[k];
        if (onlyFiles) {
            parsed.SummarizeFiles.push_back(word);
        } else if (word == "--") {
            onlyFiles = true;
        } else if (word == "--summarize") {
            if (summarize)
                throw UsageError(Format(Tr("Cli", "option %1 given twice"), { word }));
            summarize = true;
        } else if (word == "--json") {
            if (json)
                throw UsageError(Format(Tr("Cli", "option %1 given twice"), { word }));
            json = true;
            parsed.Json = true;
        } else if (word == "--lang") {
            // The notices' language, chosen before the arguments were read; here it is only checked.
            if (language)
                throw UsageError(Format(Tr("Cli", "option %1 given twice"), { word }));
            language = true;
            if (k + 1 == args.size())
                throw UsageError(Format(Tr("Cli", "option %1 needs an argument"), { word }));
            if (args[k + 1].compare(0, 2, "--") == 0)
                throw UsageError(Format(Tr("Cli", "option %1 needs an argument before %2"), { word, args[k + 1] }));
            parsed.Language = args[++k];
            if (!LanguageFromCode(parsed.Language))
                throw UsageError(Format(Tr("Cli", "--lang takes en or ru, not '%1'"), { parsed.Language }));
        } else if (word.size() > 1 && word[0] == '-') {
            throw UsageError(Format(
                Tr("Summarize", "%1 does not go with --summarize, which reads saved sessions and checked answers"),
                { word }));
        } else {
            parsed.SummarizeFiles.push_back(word);
        }
    }
    if (parsed.SummarizeFiles.empty())
        throw UsageError(Tr("Summarize", "--summarize needs the files or the folder to summarise"));
    return parsed;
}

void Summarize(const Arguments& args, CompanionOutput& output)
{
    std::vector<Unreadable> unreadable;
    const std::vector<std::string> files = FilesNamed(args.SummarizeFiles, unreadable);
    std::vector<Attempt> attempts;
    for (const std::string& file : files) {
        try {
            attempts.push_back(ReadAttempt(file));
        } catch (const std::bad_alloc&) {
            throw;
        } catch (const std::exception& error) {
            unreadable.push_back({ file, WithFullStop(error.what()) });
        }
    }
    for (const Unreadable& u : unreadable)
        output.Notices += u.File + ": " + u.Reason + "\n";
    const std::size_t tried = attempts.size() + unreadable.size();
    if (attempts.empty()) {
        output.Notices += tried == 0 ? Tr("Summarize", "Nothing to summarise: no file was found.")
                                     : Tr("Summarize", "Nothing to summarise: no file could be read.");
        output.Notices += "\n";
        output.Status = 1;
        return;
    }
    if (!unreadable.empty())
        output.Notices += Format(TrN("Summarize", "%1 of %n file could not be read.|%1 of %n files could not be read.",
                                     nullptr, long(tried)),
                              { std::to_string(unreadable.size()) })
            + "\n";
    const std::vector<Row> rows = Rows(attempts);
    output.Out = args.Json ? Json(rows, attempts.size(), unreadable) : Csv(rows);
}

} // namespace kv
