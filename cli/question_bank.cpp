#include "cli/question_bank.h"

#include "cli/bank_png.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "project/CProject.h"
#include "project/project_steps.h"
#include "project/saved_session.h"
#include "tutor/bank_question.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"
#include "tutor/task_tutor.h"

#include <QByteArray>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

namespace {

using Choice = BankChoice;
using Question = BankQuestion;

// What every question of one exercise shows and explains.
struct Exercise {
    int Task = 0;
    std::uint64_t Seed = 0;
    std::string GraphText;
    // The picture as a Moodle file holds it, in base64.
    std::string Png;
    std::string FileName;
    std::vector<std::string> Steps;
    std::vector<Question> Questions;
};

// What the question says of the graph: with the picture (Moodle XML) or, in GIFT, which carries no
// picture, by the matrix alone.
std::string_view GraphWords(int task, bool picture)
{
    const TaskTutor* tutor = TutorOf(task);
    if (tutor && tutor->Weighted())
        return picture ? Tr("QuestionBank",
                   "The weighted graph is drawn below; its weight matrix follows, as the input file gives it (the "
                   "vertex count, then one row per vertex, 0 for no edge).")
                       : Tr("QuestionBank",
                           "The weighted graph is given below by its weight matrix, as the input file gives it (the "
                           "vertex count, then one row per vertex, 0 for no edge).");
    if (tutor && tutor->Bipartite())
        return picture ? Tr("QuestionBank",
                   "The bipartite graph is drawn below; its matrix follows, as the input file gives it (the sizes of "
                   "the two parts, then one row per vertex of the first part over the vertices of the second part, "
                   "which are numbered on from the first part's).")
                       : Tr("QuestionBank",
                           "The bipartite graph is given below by its matrix, as the input file gives it (the sizes of "
                           "the two parts, then one row per vertex of the first part over the vertices of the second "
                           "part, which are numbered on from the first part's).");
    return picture ? Tr("QuestionBank",
               "The graph is drawn below; its matrix follows, as the input file gives it (the vertex count, then "
               "one row per vertex, 0 for no edge).")
                   : Tr("QuestionBank",
                       "The graph is given below by its matrix, as the input file gives it (the vertex count, then "
                       "one row per vertex, 0 for no edge).");
}

// The worked solution as a student reads it: every step of a short method, and past a few hundred
// steps the first of them, a line for those left out, and the last, which tells how it ended. A
// hundred-vertex graph's search runs to thousands of steps, which no one reads in a quiz and which
// would make the bank gigabytes large.
constexpr std::size_t kFeedbackSteps = 300;

std::vector<std::string> StepLines(const SolutionSteps& steps)
{
    std::vector<std::string> lines;
    const auto add = [&lines, &steps](std::size_t k) {
        const std::string text = std::to_string(k + 1) + ". " + steps.steps.Text(k);
        std::size_t start = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string::npos)
                end = text.size();
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
    };
    const std::size_t count = steps.steps.size();
    const bool whole = count <= kFeedbackSteps + 1;
    for (std::size_t k = 0; k < (whole ? count : kFeedbackSteps); ++k)
        add(k);
    if (whole)
        return lines;
    lines.push_back(Format(Tr("QuestionBank",
                               "Steps %1 to %2 are left out here: the method goes on in the same way (korvane-cli "
                               "--task %3 --steps lists every step)."),
        { std::to_string(kFeedbackSteps + 1), std::to_string(count - 1), std::to_string(steps.task) }));
    add(count - 1);
    return lines;
}

Exercise MakeExercise(CProject& project, int task, const ExerciseOptions& options,
    const std::vector<std::string>& exercising, bool picture, std::string& notices)
{
    Exercise exercise;
    exercise.Task = task;
    exercise.Seed = options.Seed;
    exercise.GraphText
        = exercising.empty() ? GenerateExerciseText(task, options) : GenerateExercising(task, options, exercising).Text;
    exercise.FileName = "task" + std::to_string(task) + "_seed" + std::to_string(options.Seed) + ".png";
    const std::string name
        = Format(Tr("QuestionBank", "Task %1, seed %2"), { std::to_string(task), std::to_string(options.Seed) });

    CStandartGraph general;
    CSharedGraph shared;
    const std::unique_ptr<CBaseGraph> read = ReadSessionGraph(task, exercise.GraphText);
    if (const auto* bipartite = dynamic_cast<const CSharedGraph*>(read.get()))
        shared = *bipartite;
    else
        general = dynamic_cast<const CStandartGraph&>(*read);
    project.StartTask(static_cast<std::uint8_t>(task), general, shared);
    project.Name = name;
    project.TaskNumber = static_cast<std::uint8_t>(task);
    project.Redraw();
    if (picture) {
        const std::string png = BankPng(project.Options.Image.Bitmap);
        if (png.empty())
            throw RuntimeError(Format(Tr("QuestionBank", "The picture of %1 could not be drawn"), { name }));
        exercise.Png = QByteArray::fromRawData(png.data(), static_cast<qsizetype>(png.size())).toBase64().toStdString();
    }

    const SolutionSteps steps = RecordProjectSteps(project);
    exercise.Steps = StepLines(steps);
    project.Run();

    for (BankQuestion& question : TutorOf(task)->BankQuestions(*project.InputGraph(), steps, name, notices))
        exercise.Questions.push_back(std::move(question));
    return exercise;
}

std::string XmlEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// The question's HTML: its sentences, the graph's words, then the picture (Moodle XML) and the matrix.
std::string QuestionHtml(const Exercise& exercise, const Question& question, bool picture)
{
    const std::string words(GraphWords(exercise.Task, picture));
    std::string html = "<p>" + XmlEscaped(question.Text) + "</p><p>" + XmlEscaped(words) + "</p>";
    if (picture)
        html += "<p><img src=\"@@PLUGINFILE@@/" + exercise.FileName + "\" alt=\""
            + XmlEscaped(std::string(Tr("QuestionBank", "The graph of the exercise"))) + "\" /></p>";
    std::string matrix = exercise.GraphText;
    while (!matrix.empty() && (matrix.back() == '\n' || matrix.back() == '\r'))
        matrix.pop_back();
    std::string rows;
    for (char c : matrix)
        if (c != '\r')
            rows += c;
    return html + "<pre>" + XmlEscaped(rows) + "</pre>";
}

// The worked solution: the method's steps, one paragraph each.
std::string SolutionHtml(const Exercise& exercise)
{
    std::string html = "<p>" + XmlEscaped(std::string(Tr("QuestionBank", "The method's steps:"))) + "</p>";
    for (const std::string& line : exercise.Steps)
        html += "<p>" + XmlEscaped(line) + "</p>";
    return html;
}

std::string MoodleText(const std::string& element, const std::string& html, const std::string& inside = {})
{
    return "    <" + element + " format=\"html\">\n      <text>" + XmlEscaped(html) + "</text>\n" + inside + "    </"
        + element + ">\n";
}

std::string MoodleQuestion(const Exercise& exercise, const Question& question)
{
    const bool numerical = question.What == Question::Kind::Numerical;
    std::string xml = "  <question type=\"" + std::string(numerical ? "numerical" : "multichoice") + "\">\n";
    xml += "    <name>\n      <text>" + XmlEscaped(question.Name) + "</text>\n    </name>\n";
    const std::string file
        = "      <file name=\"" + exercise.FileName + "\" path=\"/\" encoding=\"base64\">" + exercise.Png + "</file>\n";
    xml += MoodleText("questiontext", QuestionHtml(exercise, question, true), file);
    xml += MoodleText("generalfeedback", SolutionHtml(exercise));
    xml += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
    if (numerical) {
        xml += "    <answer fraction=\"100\" format=\"moodle_auto_format\">\n      <text>"
            + std::to_string(question.Number)
            + "</text>\n      <feedback format=\"html\">\n        <text></text>\n      </feedback>\n"
              "      <tolerance>0</tolerance>\n    </answer>\n";
        return xml + "  </question>\n";
    }
    const bool single = question.What == Question::Kind::SingleChoice;
    xml += std::string("    <single>") + (single ? "true" : "false")
        + "</single>\n    <shuffleanswers>true</shuffleanswers>\n    <answernumbering>abc</answernumbering>\n";
    const auto paragraph = [](std::string_view text) { return "<p>" + XmlEscaped(std::string(text)) + "</p>"; };
    xml += MoodleText("correctfeedback", paragraph(Tr("QuestionBank", "Your answer is correct.")));
    xml += MoodleText("partiallycorrectfeedback", paragraph(Tr("QuestionBank", "Your answer is partially correct.")));
    xml += MoodleText("incorrectfeedback", paragraph(Tr("QuestionBank", "Your answer is incorrect.")));
    for (const Choice& choice : question.Choices)
        xml += "    <answer fraction=\"" + choice.Fraction + "\" format=\"html\">\n      <text>"
            + XmlEscaped(choice.Text) + "</text>\n      <feedback format=\"html\">\n        <text></text>\n"
            + "      </feedback>\n    </answer>\n";
    return xml + "  </question>\n";
}

// GIFT gives these characters a meaning of their own; in text they are escaped with a backslash.
std::string GiftEscaped(const std::string& text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '~' || c == '=' || c == '#' || c == '{' || c == '}' || c == ':' || c == '\\')
            escaped += '\\';
        // A blank line would end the question.
        if (c == '\n' && (escaped.empty() || escaped.back() == '\n'))
            continue;
        escaped += c;
    }
    return escaped;
}

std::string GiftQuestion(const Exercise& exercise, const Question& question)
{
    std::string gift = "// " + question.Name + "\n::" + GiftEscaped(question.Name) + "::[html]"
        + GiftEscaped(QuestionHtml(exercise, question, false)) + " {";
    switch (question.What) {
    case Question::Kind::Numerical:
        // Appended apart: GCC 12 warns falsely about "#" + a temporary string here at -O2.
        gift += '#';
        gift += std::to_string(question.Number);
        break;
    case Question::Kind::SingleChoice:
        for (const Choice& choice : question.Choices)
            gift += std::string("\n") + (choice.Fraction == "100" ? "=" : "~") + GiftEscaped(choice.Text);
        break;
    case Question::Kind::MultipleChoice:
        for (const Choice& choice : question.Choices)
            gift += "\n~%" + choice.Fraction + "%" + GiftEscaped(choice.Text);
        break;
    }
    return gift + "\n####" + GiftEscaped(SolutionHtml(exercise)) + "\n}\n\n";
}

} // namespace

void WriteQuestionBank(const Arguments& args, CompanionOutput& output, CProject& project)
{
    ExerciseOptions options = args.Exercise;
    if (!args.SeedGiven) {
        options.Seed = FreshExerciseSeed();
        output.Notices += "Seed: " + std::to_string(options.Seed) + "\n";
    }
    const bool moodle = args.Bank == "moodle-xml";
    // The bank is written a question at a time: a thousand exercises would not fit in memory
    // whole. A file is replaced only once every question is in it; standard output takes each as
    // it is made.
    const bool toFile = !args.OutputFile.empty() && !IsStandardStream(args.OutputFile);
    std::optional<AtomicFileWriter> file;
    if (toFile)
        file.emplace(args.OutputFile);
    std::string bank;
    const auto flush = [&] {
        if (file) {
            file->Write(bank);
        } else {
            errno = 0;
            if (std::fwrite(bank.data(), 1, bank.size(), stdout) != bank.size() || std::fflush(stdout) != 0)
                ThrowErrno(errno != 0 ? errno : EIO, "-");
        }
        bank.clear();
    };
    bank = moodle
        ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
        : "// " + Format(Tr("QuestionBank", "Korvane exercises for task %1"), { std::to_string(args.GenerateTask) })
            + "\n\n";
    for (std::uint32_t k = 0; k < args.Count; ++k) {
        ExerciseOptions one = options;
        // Exercise k has the seed S + k, so any one of them can be made again on its own.
        one.Seed = options.Seed + k;
        // GIFT has no files, so its questions need no picture.
        const Exercise exercise
            = MakeExercise(project, args.GenerateTask, one, args.Exercising, moodle, output.Notices);
        for (const Question& question : exercise.Questions) {
            bank += moodle ? MoodleQuestion(exercise, question) : GiftQuestion(exercise, question);
            flush();
        }
    }
    if (moodle)
        bank += "</quiz>\n";
    flush();
    if (file)
        file->Commit();
}

} // namespace kv
