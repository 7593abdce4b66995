// The browser edition's binding: the page reaches the core through this one file. Everything the
// student reads (the report, the status line, the steps, the verdicts, the prompts) and every
// picture (written by the window's own SVG writer) comes from the core, and the practice is the
// Steps window's practice input; the page only lays them out. The page's own captions come from
// here too, in the language the page chose (web/page_texts.h).
#include "model/CStandartGraph.h"
#include "model/graph_link.h"
#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "presentation/answer_tiles.h"
#include "presentation/options_record.h"
#include "presentation/picture_description.h"
#include "presentation/picture_documents.h"
#include "presentation/picture_hits.h"
#include "presentation/picture_plan.h"
#include "presentation/report_text.h"
#include "presentation/settings_table.h"
#include "presentation/shown_view.h"
#include "presentation/status_text.h"
#include "presentation/step_marks.h"
#include "project/project_steps.h"
#include "project/project_tasks.h"
#include "project/project_views.h"
#include "project/saved_session.h"
#include "project/task_descriptor.h"
#include "tutor/answer_check.h"
#include "tutor/answer_shape.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"
#include "tutor/kinds.h"
#include "tutor/misconceptions.h"
#include "tutor/practice_input.h"
#include "tutor/practice_move.h"
#include "tutor/practice_run.h"
#include "tutor/practice_session.h"
#include "tutor/scorm_unit.h"
#include "tutor/step_legend.h"
#include "tutor/step_text.h"
#include "tutor/task_tutor.h"
#include "tutor/tasks/supports/supports_check.h"
#include "tutor/worked_example.h"
#include "web/a11y_binding.h"
#include "web/binding_values.h"
#include "web/page_picture.h"
#include "web/page_settings.h"
#include "web/page_texts.h"
#include "web/project_file_binding.h"
#include "web/table_catalogue.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <initializer_list>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

namespace {

using emscripten::val;

// The picture's side in the page, as the main window's and the command line's.
constexpr int kSide = 475;
// Where the page's graph text is read from: the in-memory file system of the module.
constexpr const char* kInputFile = "/korvane-input.txt";
constexpr const char* kNotLoaded = kNotLoadedMessage;
constexpr const char* kNotSolved = KV_TR_NOOP("Web", "The problem has not been solved yet!");
constexpr const char* kNoTask = KV_TR_NOOP("Web", "Fill all fields!");
constexpr const char* kCapped = KV_TR_NOOP("Web", "Only the first 65535 minimal supports are listed.");
static_assert(std::string_view(kCapped) == CSecondTask::CappedNotice);
// The core's messages the binding gives, in the page's language (the page says kNotLoaded too).
static_assert(std::string_view(KV_TR_NOOP("Web", "Out of memory")) == kOutOfMemoryMessage);
static_assert(std::string_view(KV_TR_NOOP("Web", "The project has not been loaded yet!")) == kNotLoaded);

// The page has no system palette: a system colour, clNone and clDefault draw as white, the
// surface the picture is shown on.
TColor PagePlain(TColor colour)
{
    return colour < 0x01000000u ? colour : clWhite;
}

std::string Css(TColor colour)
{
    const TColor c = PagePlain(colour);
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", unsigned(c & 0xFFu), unsigned((c >> 8) & 0xFFu),
        unsigned((c >> 16) & 0xFFu));
    return text;
}

template <typename T> val Array(const std::vector<T>& items)
{
    val array = val::array();
    for (const T& item : items)
        array.call<void>("push", item);
    return array;
}

val Pairs(const std::vector<std::pair<int, int>>& pairs)
{
    val array = val::array();
    for (const auto& [i, j] : pairs) {
        val pair = val::array();
        pair.call<void>("push", i);
        pair.call<void>("push", j);
        array.call<void>("push", pair);
    }
    return array;
}

// One of the binding's messages in the page's language.
std::string Said(const char* message)
{
    return std::string(Tr("Web", message));
}

val Result(bool ok, const std::string& message = {})
{
    val result = val::object();
    result.set("ok", ok);
    result.set("message", message);
    return result;
}

// How the browser sets the number font: measured by the page once it has started (a line's
// height and ascent and the advance of each printable ASCII character), so that the numbers'
// boxes fit them as they fit them on the bitmap.
struct PageFontMeasures {
    double Height = 0;
    double Ascent = 0;
    std::array<double, 95> Advances {};
};

PageFontMeasures& FontMeasures()
{
    static PageFontMeasures measures;
    return measures;
}

int FontPixels(const PictureSettings& look)
{
    return look.NumberFont.Height != 0 ? std::abs(look.NumberFont.Height)
                                       : FontRecord::MulDiv(look.NumberFont.Size, kPixelsPerInch, 72);
}

// The page's pictures are drawn by the same SVG writer as the window's export, with the page's
// colours (a system colour drawn white) and the browser's measures of the font.
DocumentLook PageLook(const PictureSettings& look, int pen)
{
    DocumentLook page;
    page.Back = PagePlain(look.BackColor);
    page.Edge = PagePlain(look.EdgeColor);
    page.Vertex = PagePlain(look.VertexColor);
    page.Text = PagePlain(look.NumberFont.Color);
    page.Plain = PagePlain;
    page.EdgeWidth = look.EdgeWidth;
    page.PenWidth = pen;
    // A face name keeps no quotes in the list, as the window's export lists it.
    std::string face = look.NumberFont.Name;
    std::erase_if(face, [](char c) { return c == '\'' || c == '"'; });
    page.FontFamilies = "'" + face + "', monospace";
    page.TexFamily = PageTexFamily(look.NumberFont.Name);
    page.FontPixels = FontPixels(look);
    page.Bold = (look.NumberFont.Style & fsBold) != 0;
    page.Italic = (look.NumberFont.Style & fsItalic) != 0;
    page.Underline = (look.NumberFont.Style & fsUnderline) != 0;
    page.StrikeOut = (look.NumberFont.Style & fsStrikeOut) != 0;
    const PageFontMeasures& measures = FontMeasures();
    page.TextHeight = measures.Height;
    page.TextAscent = measures.Ascent;
    page.TextWidth = [&measures](std::string_view text) {
        double width = 0;
        for (const char c : text) {
            const auto code = static_cast<unsigned char>(c);
            // A character outside ASCII counts once, at its first byte, as wide as a digit.
            if (code >= 0x20 && code < 0x7F)
                width += measures.Advances[code - 0x20];
            else if (code >= 0xC0 || code < 0x20)
                width += measures.Advances['0' - 0x20];
        }
        return width;
    };
    return page;
}

// What the page draws: {svg, back, width, height}, the SVG document of the plan as the window's
// export writes it and the background colour, for the legend's samples.
val PlanObject(const std::vector<PictureStep>& plan, const PictureSettings& look, int pen = 1)
{
    val picture = val::object();
    picture.set("width", kSide);
    picture.set("height", kSide);
    picture.set("back", Css(look.BackColor));
    picture.set("svg", PictureSvg(plan, PageLook(look, pen), kSide, kSide));
    return picture;
}

val TableObject(const StepTable& table)
{
    val object = val::object();
    object.set("headers", Array(table.headers));
    val rows = val::array();
    for (const auto& row : table.rows)
        rows.call<void>("push", Array(row));
    object.set("rows", rows);
    return object;
}

// Puts the page's graph text where the graph reader reads files from.
void WriteScratchFile(const std::string& text)
{
    std::FILE* file = std::fopen(kInputFile, "wb");
    if (!file)
        ThrowErrno(errno, kInputFile);
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    const int err = errno;
    if (std::fclose(file) != 0 || !written)
        ThrowErrno(written ? errno : err, kInputFile);
}

// What the marks of a step picture mean, each with the look it is drawn in: {text, edges, color,
// dashed, dotted, ring}.
val LegendObject(int task, const StepMarks& marks, const PictureSettings& settings)
{
    val legend = val::array();
    for (const LegendEntry& entry : StepLegend(task, marks)) {
        const PictureMarks style = MarkStyle(settings, entry.Role);
        val e = val::object();
        e.set("text", entry.Text);
        e.set("edges", entry.Edges);
        e.set("label", entry.Role == MarkRole::Label);
        e.set("color",
            Css(entry.Role == MarkRole::Label ? style.LabelColor
                    : entry.Edges             ? style.EdgeColor
                                              : style.VertexColor));
        e.set("dashed", style.Dashed);
        e.set("dotted", style.Dotted);
        e.set("ring", style.Ring);
        legend.call<void>("push", e);
    }
    return legend;
}

// A failure as the error box words it.
std::string Message(const std::exception& error)
{
    return WithFullStop(error.what());
}

// Runs a command of the page; a failure becomes {ok: false, message}, as the error box would show
// it, and never reaches the page as an exception.
template <typename Command> val Guarded(Command&& command)
{
    try {
        return command();
    } catch (const std::bad_alloc&) {
        return Result(false, Said(kOutOfMemoryMessage));
    } catch (const std::exception& error) {
        return Result(false, Message(error));
    }
}

} // namespace

// One project in the page, with its steps, its practice session and its last checked answer.
class WebProject {
public:
    WebProject()
        : settings_(InitialSettings())
    {
        // The New-project dialog's name, in the page's language as the window words it.
        tasks_.Name = std::string(Tr("NewForm", InitialProjectName().c_str()));
        tasks_.FirstTask.Reset();
        tasks_.SecondTask.Reset();
        tasks_.ThirdTask.Reset();
        tasks_.FourthTask.Reset();
    }

    // Starts a task from the bytes of a graph file (a Uint8Array), as New... does from the file; a
    // failure (the file's own error message) leaves the project as it was.
    val Start(const std::string& name, int task, const val& graphBytes)
    {
        return StartFrom(name, task, [&] { return BytesOf(graphBytes); });
    }

    // Starts from the graph text box: a graph file's numbers, or an edge list ("N", then "a-b w").
    val StartPasted(const std::string& name, int task, const std::string& text)
    {
        return StartFrom(name, task,
            [&] { return IsEdgeList(text) ? EdgeListFileText(text, DescriptorOf(task)->Bipartite()) : text; });
    }

    // Starts from a link's short form of the graph; a form of the other kind is a bad link.
    val StartLink(const std::string& name, int task, const std::string& form)
    {
        return StartFrom(name, task, [&] {
            CompactGraphFile file = ReadCompactGraph(form);
            if (file.Bipartite != DescriptorOf(task)->Bipartite())
                throw RuntimeError(std::string(Tr("Errors", "The link's graph cannot be read")));
            return file.FileText;
        });
    }

    // The short form of the input graph as started, for a link ("" before a project starts).
    std::string Link() const
    {
        const CBaseGraph* graph = tasks_.InputGraph();
        if (const auto* shared = dynamic_cast<const CSharedGraph*>(graph))
            return CompactGraph(*shared);
        if (const auto* general = dynamic_cast<const CStandartGraph*>(graph))
            return CompactGraph(*general);
        return {};
    }

    template <typename Bytes> val StartFrom(const std::string& name, int task, const Bytes& bytes)
    {
        try {
            if (!DescriptorOf(task))
                throw RuntimeError(Said(kNoTask));
            WriteScratchFile(bytes());
            tasks_.StartFromFile(name, std::uint8_t(task), kInputFile);
            std::remove(kInputFile);
        } catch (const std::bad_alloc&) {
            std::remove(kInputFile);
            return Result(false, Said(kOutOfMemoryMessage));
        } catch (const std::exception& error) {
            std::remove(kInputFile);
            return Result(false, Message(error));
        }
        steps_.reset();
        practice_.reset();
        return Result(true);
    }

    int Task() const { return tasks_.TaskNumber; }
    std::string Name() const { return tasks_.Name; }

    // Runs the task; the notice is the one the window shows after a run that stopped early.
    val Run()
    {
        return Guarded([this] {
            CBaseTask* task = tasks_.ActiveTask();
            if (!task)
                return Result(false, Said(kNotLoaded));
            task->Run();
            val result = Result(true);
            if (tasks_.Capped())
                result.set("notice", Said(kCapped));
            return result;
        });
    }

    val ShowInput()
    {
        if (!tasks_.SelectInput())
            return Result(false, Said(kNotLoaded));
        return Result(true);
    }

    // The result view; Task 2 steps to the next support at each call, as View output does.
    val ShowOutput()
    {
        if (tasks_.TaskNumber == 0)
            return Result(false, Said(kNotLoaded));
        if (!tasks_.SelectNextResult())
            return Result(false, Said(kNotSolved));
        return Result(true);
    }

    // The report as korvane-cli prints it, every line ended with LF.
    std::string Report() const { return std::string(BuildReport(settings_.Edit, &tasks_).Text()); }

    // The report the report box shows, made once for each time the views are shown and then read
    // a few lines at a time, so that a list of 65535 supports (13 MB) never crosses into the
    // page whole: the number of its lines.
    int ShowReport()
    {
        shownReport_ = BuildReport(settings_.Edit, &tasks_);
        return static_cast<int>(shownReport_.size());
    }

    // Lines `first` to `first + count - 1` of the report shown, each ended with LF (the lines that
    // are there of them).
    std::string ShownReportLines(int first, int count) const
    {
        const std::size_t size = shownReport_.size();
        const std::size_t from = std::min(size, static_cast<std::size_t>(std::max(first, 0)));
        const std::size_t to = std::min(size, from + static_cast<std::size_t>(std::max(count, 0)));
        std::string text;
        for (std::size_t k = from; k < to; ++k) {
            text.append(shownReport_[k]);
            text += '\n';
        }
        return text;
    }

    // The whole report shown, every line ended with LF.
    std::string ShownReport() const { return std::string(shownReport_.Text()); }

    // The report as Save result... writes it: every line ended with CR LF.
    std::string ReportFile() const
    {
        CrLfWriter writer;
        for (const std::string_view line : BuildReport(settings_.Edit, &tasks_))
            writer.Line(line);
        return writer.Bytes();
    }

    std::string Status() const { return StatusText(settings_.Status, &tasks_); }

    // The picture the project shows. As on the bitmap, its disc outlines keep the width the last
    // picture's edge layer set.
    val Picture()
    {
        const std::vector<PictureStep> plan = PlanPicture(settings_.Image, &tasks_, kSide, kSide);
        val picture = PlanObject(plan, settings_.Image, surfacePen_);
        const ShownView view = ViewShown(&tasks_);
        DescribePictureObject(picture, settings_.Image, view, PictureName(view), PictureDescription(view));
        surfacePen_ = PenAfter(plan, surfacePen_, settings_.Image.EdgeWidth);
        return picture;
    }

    // The picture shown as Save image writes it as a TikZ picture for LaTeX.
    std::string PictureTikzText() const
    {
        return PictureTikz(
            PlanPicture(settings_.Image, &tasks_, kSide, kSide), PageLook(settings_.Image, surfacePen_), kSide, kSide);
    }

    // The project file, the Options and the opening of a project file (web/project_file_binding.cpp).
    val ProjectFile() const { return PageProjectFile(tasks_, settings_); }
    val OpenProjectFile(const val& bytes)
    {
        val result = OpenPageProjectFile(bytes, tasks_, settings_);
        if (result["ok"].isTrue()) {
            steps_.reset();
            practice_.reset();
        }
        return result;
    }
    val Options() const { return PageOptions(settings_); }
    void SetOptions(const val& controls) { SetPageOptions(settings_, controls); }

    // The input view's picture, whichever view the project shows.
    val InputPicture() const
    {
        const ShownView view = StepsSubject(tasks_);
        val picture = PlanObject(PlanPicture(settings_.Image, view, kSide, kSide), settings_.Image);
        DescribePictureObject(picture, settings_.Image, view, PictureName(view), PictureDescription(view));
        return picture;
    }

    // The steps of the method on the input as started: {task, capped, outline, texts}.
    val Steps()
    {
        const SolutionSteps& steps = RecordedSteps();
        val result = val::object();
        result.set("task", steps.task);
        result.set("capped", steps.capped);
        result.set("outline", Array(steps.outline));
        val texts = val::array();
        for (std::size_t k = 0; k < steps.steps.size(); ++k)
            texts.call<void>("push", steps.steps.Text(k));
        result.set("texts", texts);
        return result;
    }

    // The steps' outline and their number, without their texts: a long list reads only the texts
    // in sight, through StepTexts.
    val StepsOutline()
    {
        const SolutionSteps& steps = RecordedSteps();
        val result = val::object();
        result.set("task", steps.task);
        result.set("capped", steps.capped);
        result.set("outline", Array(steps.outline));
        result.set("count", static_cast<int>(steps.steps.size()));
        return result;
    }

    // The texts of steps `first` to `first + count - 1` (from 0; those of them there are).
    val StepTexts(int first, int count)
    {
        const SolutionSteps& steps = RecordedSteps();
        const std::size_t size = steps.steps.size();
        const std::size_t from = std::min(size, static_cast<std::size_t>(std::max(first, 0)));
        const std::size_t to = std::min(size, from + static_cast<std::size_t>(std::max(count, 0)));
        val texts = val::array();
        for (std::size_t k = from; k < to; ++k)
            texts.call<void>("push", steps.steps.Text(k));
        return texts;
    }

    std::string StepsText() { return StepsAsText(RecordedSteps()); }

    // Step k (from 0): its text, kind, outline line, state table and picture.
    val StepAt(int k)
    {
        const SolutionSteps& steps = RecordedSteps();
        if (k < 0 || std::size_t(k) >= steps.steps.size())
            return val::null();
        const Step& step = steps.steps[std::size_t(k)];
        val result = val::object();
        result.set("text", step.text);
        result.set("kind", std::string(StepKindText(step.kind)));
        result.set("line", step.line);
        result.set("state", TableObject(step.state));
        result.set("picture", StepPicture(step.marks));
        result.set("legend", LegendObject(steps.task, step.marks, settings_.Image));
        return result;
    }

    std::string AnswerHint() const { return std::string(AnswerFormatHint(tasks_.TaskNumber)); }

    // The verdict on an answer: the command line's lines, the faults, and the input drawn with the
    // answer, the faults and fault `chosen` (from 0; -1 for none) marked. With `oneSupport` a Task 2
    // answer is one minimal support checked alone, as --check-support checks it.
    val Check(const std::string& answer, int chosen, bool oneSupport) const
    {
        return Guarded([&] { return Checked(answer, chosen, oneSupport); });
    }

    // Whether the pictures write each edge's weight beside it, as the window's Edge weights does.
    void SetWeights(bool shown) { settings_.Image.ShowWeights = shown; }

    // Starts practising the method on the input as started, as the Steps window's Practice does;
    // Task 2 also a whole support at a time (the session refuses that for another task).
    val PracticeStart(bool supports)
    {
        return Guarded([&] { return StartedPractice(supports); });
    }

    // Starts practising as PracticeStart does, with Ask me first (`predicting`: each step said
    // before it is shown, as the Steps window's Watch asks it) or as a worked example of exercise
    // `exercise` in a row (from 1; 0 for none), its first steps taken with their reasons, fewer
    // from one exercise to the next.
    val PracticeBegin(bool supports, bool predicting, int exercise)
    {
        return Guarded([&] {
            val started = StartedPractice(supports, predicting);
            if (!practice_ || predicting || exercise <= 0)
                return started;
            StartWorkedExample(*practice_, FadedWorkedSteps(exercise, std::size_t(practice_->Session().Score().Total)));
            return started;
        });
    }

    // Chooses reason `option` (from 0) of the standing Why? question: {line} says whether it was
    // the method's; not ok when no question stands or it was answered.
    val PracticeWhy(int option)
    {
        if (!practice_ || option < 0 || !practice_->AnswerWhy(std::size_t(option)))
            return Result(false);
        val result = Result(true);
        result.set("line", practice_->Line());
        result.set("right", practice_->WhyRight());
        return result;
    }

    // Plays `text` (its first line) as a line of a move file, in the command line's move syntax.
    // {line} is the command line's verdict line for it, none for a blank or comment; {move} the
    // move as a move file keeps it.
    val PracticeType(const std::string& text)
    {
        return Guarded([&] { return Typed(text); });
    }

    // Presses move button `action` (a PracticeAction), as the window's buttons do: {line, move}
    // as for a typed move when it made one.
    val PracticePress(int action)
    {
        return Guarded([&] {
            if (!practice_)
                return Result(false, Said(kNotLoaded));
            if (action < int(PracticeAction::Yes) || action > int(PracticeAction::NoneLeft))
                return Result(true);
            const std::size_t before = practice_->Moves().size();
            practice_->Press(PracticeAction(action));
            return Acted(before);
        });
    }

    // A click at (x, y) of the practice picture, read as the window reads clicks on its picture:
    // {line, move} when it made a move, and {choices: [{from, to, text}]} where edges cross and
    // the click could mean any of them.
    val PracticeClick(int x, int y)
    {
        return Guarded([&] {
            if (!practice_)
                return Result(false, Said(kNotLoaded));
            const std::size_t before = practice_->Moves().size();
            const std::vector<PictureTarget> choices = practice_->Click(Targets(x, y));
            val result = Acted(before);
            val edges = val::array();
            for (const PictureTarget& edge : choices) {
                val e = val::object();
                e.set("from", edge.From);
                e.set("to", edge.To);
                e.set("text", std::to_string(edge.From) + "-" + std::to_string(edge.To));
                edges.call<void>("push", e);
            }
            result.set("choices", edges);
            return result;
        });
    }

    // The edge chosen of those a click could mean.
    val PracticeChoose(int from, int to)
    {
        return Guarded([&] {
            if (!practice_)
                return Result(false, Said(kNotLoaded));
            const std::size_t before = practice_->Moves().size();
            practice_->ChooseEdge(from, to);
            return Acted(before);
        });
    }

    // Takes the current step for the student: {text} is the step's own sentence.
    val PracticeShow()
    {
        if (!practice_)
            return Result(false, Said(kNotLoaded));
        if (!practice_->CanShow())
            return Result(false);
        const std::size_t before = practice_->Moves().size();
        practice_->Show();
        val result = Result(true);
        // Predictions keep no records: the step shown is said under the picture.
        if (practice_->Moves().size() == before) {
            result.set("kind", std::string(VerdictKindText(VerdictKind::Shown)));
            result.set("text", practice_->Standing() ? practice_->Standing()->Text : practice_->Line());
            return result;
        }
        const MoveRecord& record = practice_->Moves().back();
        result.set("kind", std::string(VerdictKindText(record.Kind)));
        result.set("text", record.Text);
        return result;
    }

    bool PracticeUndo()
    {
        if (!practice_)
            return false;
        const bool could = practice_->CanGoBack();
        practice_->Undo();
        return could;
    }

    void PracticeRestart()
    {
        if (practice_)
            practice_->Restart();
    }

    // The move the method makes at the step the walk waits at, as a move file writes it; empty
    // with no session or once the walk is finished.
    std::string PracticeAnswer() const
    {
        if (!practice_ || practice_->Session().Finished())
            return "";
        const PracticeSession& session = practice_->Session();
        return MoveText(session.Task(), session.Answer());
    }

    // The misconception the session's moves follow, when they follow one unambiguously: {code,
    // text}; null otherwise.
    val PracticePattern() const
    {
        if (!practice_)
            return val::null();
        return Guarded([&] {
            const std::optional<FoundPattern> found = kv::PracticePattern(practice_->Session());
            if (!found)
                return val::null();
            val result = val::object();
            result.set("code", std::string(MisconceptionCode(found->What)));
            result.set("text", found->Text);
            return result;
        });
    }

    // The first `count` asking steps of the session taken as a worked example, as the course starts a task.
    void PracticeWorkExample(int count)
    {
        if (practice_ && count > 0)
            practice_->WorkExample(std::size_t(count));
    }

    // The session as the Steps window's Save session writes it, with its date ("2026-12-25T10:08:42Z")
    // and student; empty with no practice or no move made.
    std::string SavedSessionText(const std::string& date, const std::string& student) const
    {
        const CBaseGraph* graph = tasks_.InputGraph();
        if (!practice_ || !graph || practice_->Moves().empty())
            return {};
        SavedSession saved = MakeSavedSession(practice_->Session(), practice_->Moves(), *graph);
        saved.Date = date;
        saved.Student = student;
        return SavedSessionJson(saved);
    }

    // A saved session, looked at as the Steps window opens one: its moves played again on its graph,
    // which this project must have been started on, and no move more. {ok, message, lines (each move's
    // verdict as the window lists it: {text, right}), student, date}.
    val OpenSession(const std::string& bytes)
    {
        return Guarded([&] {
            SavedSession saved = ReadSavedSession(bytes);
            const std::unique_ptr<CBaseGraph> played = ReadSessionGraph(saved.Task, saved.Graph);
            PracticeSession practice(saved.Task, *played, saved.Mode);
            ReplaySavedSession(practice, saved);
            const CBaseGraph* graph = tasks_.InputGraph();
            if (!graph || tasks_.TaskNumber != saved.Task || GraphHash(*graph) != GraphHash(*played))
                return Result(false, Said(kNotLoaded));
            val lines = val::array();
            for (const MoveRecord& record : saved.Moves) {
                val line = val::object();
                line.set("text", MoveRecordVerdictLine(record));
                line.set("right", record.Correct);
                lines.call<void>("push", line);
            }
            practice_.emplace(std::move(practice), saved.Moves);
            val result = Result(true);
            result.set("lines", lines);
            result.set("student", saved.Student);
            result.set("date", saved.Date);
            return result;
        });
    }

    // Where the walk is, as the Steps window shows it: {finished, shown (steps taken), current,
    // total, position, score, prompt, said (the line under the picture), picked, buttons: [{action,
    // label, enabled}], canShow, canGoBack, line (the outline's), state, picture, legend}.
    val PracticeState() const
    {
        if (!practice_)
            return val::null();
        const PracticeInput& input = *practice_;
        const PracticeSession& session = input.Session();
        const SolutionSteps& steps = session.Steps();
        const std::size_t shown = session.ShownSteps();
        const Step* last = shown > 0 ? &steps.steps[shown - 1] : nullptr;
        val result = val::object();
        result.set("task", session.Task());
        result.set("supports", session.Mode() == PracticeMode::Supports);
        result.set("finished", session.Finished());
        result.set("shown", int(shown));
        result.set("current", int(session.CurrentStep()));
        result.set("total", int(steps.steps.size()));
        result.set("position", input.Position());
        result.set("score", input.ScoreLine());
        const PracticeScore score = session.Score();
        result.set("answered", score.Answered);
        result.set("rightFirstTime", score.RightFirstTime);
        result.set("asked", score.Total);
        result.set("prompt", input.Prompt());
        result.set("said", input.Line());
        result.set("picked", Array(input.Picked()));
        val buttons = val::array();
        for (const PracticeButton& button : input.Buttons()) {
            val b = val::object();
            b.set("action", int(button.Action));
            b.set("label", button.Label);
            b.set("enabled", button.Enabled);
            buttons.call<void>("push", b);
        }
        result.set("buttons", buttons);
        result.set("canShow", input.CanShow());
        result.set("canGoBack", input.CanGoBack());
        result.set("line", last ? last->line : 0);
        // Until the walk is done, without the columns that would tell the next move.
        result.set("state",
            TableObject(!last            ? StepTable {}
                    : session.Finished() ? last->state
                                         : WithoutNextMove(*last).state));
        result.set("predicting", input.Predicting());
        result.set("worked", input.Worked());
        if (const std::optional<WhyQuestion>& why = input.Why()) {
            val question = val::object();
            question.set("prompt", why->Prompt);
            val options = val::array();
            for (const std::string& option : why->Options)
                options.call<void>("push", option);
            question.set("options", options);
            question.set("answered", input.WhyAnswered());
            question.set("right", input.WhyRight());
            result.set("why", question);
        } else
            result.set("why", val::null());
        const StepMarks marks = input.Marks();
        result.set("picture", StepPicture(marks));
        result.set("legend", LegendObject(session.Task(), marks, settings_.Image));
        return result;
    }

private:
    val Checked(const std::string& answer, int chosen, bool oneSupport) const
    {
        const CBaseGraph* graph = tasks_.InputGraph();
        if (!graph)
            return Result(false, Said(kNotLoaded));
        // One support alone is checked for a task whose result is a list of supports.
        const auto* general = dynamic_cast<const CStandartGraph*>(graph);
        const AnswerVerdict verdict = oneSupport && general && HasSupports(tasks_.TaskNumber)
            ? CheckOneSupportAnswer(*general, answer)
            : CheckAnswer(tasks_.TaskNumber, *graph, answer);
        val result = Result(true);
        result.set("correct", verdict.IsCorrect());
        std::string lines;
        for (const std::string& line : VerdictLines(verdict))
            lines += line + "\n";
        // What a wrong answer follows, last, as korvane-cli --check prints it; one support alone
        // shows nothing of which supports the student counts.
        if (const auto pattern
            = oneSupport ? std::nullopt : AnswerPattern(tasks_.TaskNumber, *graph, answer, verdict)) {
            const std::string said = AfterColon(pattern->Text);
            lines += Format(Tr("Cli", "Pattern: %1"), { said }) + "\n";
            result.set("pattern", said);
        }
        result.set("lines", lines);
        val faults = val::array();
        for (const AnswerFault& fault : verdict.Faults) {
            val f = val::object();
            f.set("kind", std::string(VerdictKindText(fault.Kind)));
            f.set("text", fault.Text);
            f.set("line", fault.Line);
            f.set("vertices", Array(fault.Vertices));
            f.set("edges", Pairs(fault.Edges));
            faults.call<void>("push", f);
        }
        result.set("faults", faults);
        if (!verdict.Readable) {
            result.set("line", verdict.Line);
            result.set("column", verdict.Column);
        }

        const AnswerFault* picked = chosen >= 0 && std::size_t(chosen) < verdict.Faults.size()
            ? &verdict.Faults[std::size_t(chosen)]
            : nullptr;
        std::vector<AnswerTile> tiles = CheckedAnswerTiles(tasks_.TaskNumber, graph, answer, verdict, picked);
        const ShownView subject = StepsSubject(tasks_);
        const std::vector<PictureMarks> layers
            = tiles.size() == 1 ? tiles.front().Layers : std::vector<PictureMarks> {};
        val picture = PlanObject(PlanPicture(settings_.Image, subject, kSide, kSide, layers), settings_.Image);
        std::string description = PictureDescription(subject);
        if (tiles.size() == 1) {
            if (const std::string marked = MarksDescription(AnswerMarksDescribed(layers)); !marked.empty())
                description += " " + marked;
        } else {
            // Tiles of single supports: each tile's caption says what it draws.
            for (const AnswerTile& tile : tiles)
                description += " " + tile.Caption + ".";
        }
        DescribePictureObject(picture, settings_.Image, subject, AnswerPictureName(), description);
        result.set("picture", picture);
        // A fault that names supports: the answer's support and each support named, a small
        // picture each, drawn as the check window draws its tiles (at twice their side, halved).
        val small = val::array();
        if (tiles.size() > 1) {
            const PictureSettings large = AnswerTileSettings(settings_.Image);
            const int side = 2 * (kSide / 2 - kAnswerTileCaptionHeight);
            for (const AnswerTile& tile : tiles) {
                val t = val::object();
                t.set("caption", tile.Caption);
                val picture = val::object();
                picture.set("width", side);
                picture.set("height", side);
                picture.set("back", Css(large.BackColor));
                picture.set("svg",
                    PictureSvg(PlanPicture(large, subject, side, side, tile.Layers), PageLook(large, 1), side, side));
                t.set("picture", picture);
                small.call<void>("push", t);
            }
        }
        result.set("tiles", small);
        return result;
    }

    val StartedPractice(bool supports, bool predicting = false)
    {
        const CBaseGraph* graph = tasks_.InputGraph();
        if (!graph)
            return Result(false, Said(kNotLoaded));
        practice_.emplace(RecordedSteps(), *graph, supports ? PracticeMode::Supports : PracticeMode::Steps, predicting);
        lines_ = 0;
        return Result(true);
    }

    // The move the last action made, if it made one, as the command line's verdict line.
    val Acted(std::size_t before)
    {
        val result = Result(true);
        const std::vector<MoveRecord>& moves = practice_->Moves();
        if (moves.size() <= before)
            return result;
        MoveRecord record = moves.back();
        record.Line = ++lines_;
        Verdict(result, record);
        return result;
    }

    // The command line's verdict line without the kind's code in parentheses, which the command
    // line keeps for a grader: the Steps window shows none, and the code is English in any language.
    static std::string ShownLine(const MoveRecord& record)
    {
        if (record.Kind == VerdictKind::CannotRead || record.Kind == VerdictKind::NotRead)
            return MoveRecordLine(record);
        return Format(record.Correct ? Tr("PracticeRun", "Line %1, %2: correct. %3")
                                     : Tr("PracticeRun", "Line %1, %2: wrong. %3"),
            { std::to_string(record.Line), record.Move, record.Text });
    }

    static void Verdict(val& result, const MoveRecord& record)
    {
        result.set("line", ShownLine(record));
        result.set("move", record.Move);
        result.set("correct", record.Correct);
        result.set("kind", std::string(VerdictKindText(record.Kind)));
    }

    // A typed line, judged by the practice input and worded as the command line words the same
    // line of a move file: the move as written, a line that cannot be read with its column.
    val Typed(const std::string& text)
    {
        if (!practice_)
            return Result(false, Said(kNotLoaded));
        ++lines_;
        const std::string_view line = std::string_view(text).substr(0, text.find_first_of("\r\n"));
        const PracticeSession& session = practice_->Session();
        const ReadMove read = ReadPracticeMove(session.Task(), session.VertexCount(), line);
        val result = Result(true);
        if (read.What == ReadMove::Result::Blank)
            return result;
        MoveRecord record;
        record.Line = lines_;
        record.Move = QuotedInput(MoveLineText(line));
        if (read.What == ReadMove::Result::Unreadable) {
            // The window says so under the picture; the log keeps the command line's words.
            practice_->Type(line);
            record.Kind = VerdictKind::CannotRead;
            record.Text = Format(Tr("PracticeRun", "column %1: %2"), { std::to_string(read.Column), read.Reason });
            Verdict(result, record);
            return result;
        }
        const ReadMove again = ReadPracticeMove(session.Task(), session.VertexCount(), record.Move);
        if (again.What != ReadMove::Result::Move || !(again.Move == read.Move))
            record.Move = MoveText(session.Task(), read.Move);
        const std::size_t before = practice_->Moves().size();
        practice_->Type(line);
        if (practice_->Moves().size() > before) {
            const MoveRecord& played = practice_->Moves().back();
            record.Correct = played.Correct;
            record.Kind = played.Kind;
            record.Text = played.Text;
            record.Taken = played.Taken;
        }
        Verdict(result, record);
        return result;
    }

    std::vector<PictureTarget> Targets(int x, int y) const
    {
        const ShownView subject = StepsSubject(tasks_);
        return kv::TargetsAt(PlanLayout(settings_.Image, subject, kSide, kSide), PictureEdges(subject), x, y,
            VertexReach(settings_.Image), EdgeReach(settings_.Image));
    }

    // The steps' sentences are worded as they are recorded: in another language they are recorded again.
    const SolutionSteps& RecordedSteps()
    {
        if (!steps_ || stepsCatalogue_ != CatalogueInUse()) {
            steps_ = RecordProjectSteps(tasks_);
            stepsCatalogue_ = CatalogueInUse();
        }
        return *steps_;
    }

    val StepPicture(const StepMarks& marks) const
    {
        const ShownView view = StepsSubject(tasks_);
        val picture = PlanObject(PlanStepPicture(settings_.Image, PagePlain, view, marks, kSide, kSide),
            FadedPictureSettings(settings_.Image, PagePlain));
        DescribePictureObject(picture, settings_.Image, view, StepPictureName(), StepPictureDescription(view, marks));
        return picture;
    }

    ProjectTasks tasks_;
    PageSettings settings_;
    ReportLines shownReport_;
    std::optional<SolutionSteps> steps_;
    const Catalogue* stepsCatalogue_ = nullptr;
    std::optional<PracticeInput> practice_;
    // The moves made so far, numbered as the lines of a move file that makes them.
    int lines_ = 0;
    // The width of the main picture's disc outlines, kept from one picture to the next.
    int surfacePen_ = 1;
};

// A seed is any 64-bit value, written in decimal, as --seed takes it.
std::uint64_t SeedOf(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, seed);
    if (error != std::errc() || at != end)
        ThrowNotAnInteger(text);
    return seed;
}

// The input graph file of an exercise, as --generate writes it: {ok, text, seed} or {ok, message}.
// An empty seed draws a fresh one.
val Generate(int task, int vertices, int firstPart, int secondPart, double density, int minWeight, int maxWeight,
    const std::string& seed)
{
    ExerciseOptions options = ExerciseOptionsOf(vertices, firstPart, secondPart, density, minWeight, maxWeight);
    try {
        options.Seed = seed.empty() ? FreshExerciseSeed() : SeedOf(seed);
        const std::string problem = ExerciseProblem(task, options);
        if (!problem.empty())
            return Result(false, problem);
        val result = Result(true);
        result.set("text", GenerateExerciseText(task, options));
        result.set("seed", std::to_string(options.Seed));
        return result;
    } catch (const std::exception& error) {
        return Result(false, Message(error));
    }
}

// An exercise as a unit lists it, drawn as korvane-cli --generate draws it: `properties` (codes
// such as "tie", "loop") asks for a graph that has each of them, as --exercising does.
val UnitExercise(int task, int vertices, int firstPart, int secondPart, double density, int minWeight, int maxWeight,
    const std::string& seed, val properties)
{
    ExerciseOptions options = ExerciseOptionsOf(vertices, firstPart, secondPart, density, minWeight, maxWeight);
    try {
        options.Seed = SeedOf(seed);
        const std::string problem = ExerciseProblem(task, options);
        if (!problem.empty())
            return Result(false, problem);
        const std::vector<std::string> codes = StringsOf(properties);
        val result = Result(true);
        result.set("text",
            codes.empty() ? GenerateExerciseText(task, options) : GenerateExercising(task, options, codes).Text);
        result.set("seed", std::to_string(options.Seed));
        return result;
    } catch (const std::exception& error) {
        return Result(false, Message(error));
    }
}

// A SCORM unit of the exercises the page's New exercise draws, seeded `seed` on (a fresh seed when
// empty), as korvane-cli --bank scorm12 --count N writes it: {ok, seed, manifest, unit, index} with
// the unit's own files' texts (imsmanifest.xml naming `files` and unit.js, unit.js, and `page`, the
// page's index.html, loading unit.js), and `files` in the zip's order; or {ok, message}.
val ScormUnitTexts(int task, int vertices, int firstPart, int secondPart, double density, int minWeight, int maxWeight,
    const std::string& seed, int count, int masteryScore, const std::string& language, val pageFiles,
    const std::string& page)
{
    ScormUnit unit;
    unit.Task = task;
    unit.Exercise.Vertices = vertices;
    unit.Exercise.FirstPart = firstPart;
    unit.Exercise.SecondPart = secondPart;
    unit.Exercise.Density = density;
    unit.Exercise.MinWeight = minWeight;
    unit.Exercise.MaxWeight = maxWeight;
    unit.MasteryScore = masteryScore;
    unit.Language = language;
    try {
        if (count < 1 || count > 1000)
            return Result(false, Format(Tr("Web", "A unit holds 1 to %1 exercises"), { "1000" }));
        unit.Count = static_cast<std::uint32_t>(count);
        unit.Exercise.Seed = seed.empty() ? FreshExerciseSeed() : SeedOf(seed);
        const std::string problem = ExerciseProblem(task, unit.Exercise);
        if (!problem.empty())
            return Result(false, problem);
        DrawScormUnitExercises(unit);
        std::vector<std::string> names = StringsOf(pageFiles);
        const std::vector<std::string> files = ScormUnitFiles(std::move(names));
        const std::string title = ScormUnitTitle(unit);
        val order = val::array();
        for (const std::string& file : files)
            order.call<void>("push", file);
        val result = Result(true);
        result.set("seed", std::to_string(unit.Exercise.Seed));
        result.set("files", order);
        result.set("manifest", ScormManifest(unit, title, files));
        result.set("unit", ScormUnitScript(unit, title));
        result.set("index", ScormLaunchPage(page));
        return result;
    } catch (const std::exception& error) {
        return Result(false, Message(error));
    }
}

const Catalogue& RussianCatalogue()
{
    static const TableCatalogue catalogue(kCatalogueEntries, kCatalogueEntryCount);
    return catalogue;
}

// Makes "ru" or "en" the language of every later text: the core's sentences and messages and the
// page's captions. Any other code is English. Returns the code now in use.
std::string SetLanguage(const std::string& code)
{
    const bool russian = code == "ru";
    UseCatalogue(russian ? &RussianCatalogue() : nullptr);
    return russian ? "ru" : "en";
}

// Any text of the catalogue in the language in use, English when it has none.
std::string Translate(const std::string& context, const std::string& source)
{
    return std::string(Tr(context.c_str(), source.c_str()));
}

// A count's text in the language in use: "%n edge|%n edges" in English.
std::string TranslateCount(const std::string& context, const std::string& source, int count)
{
    return TrN(context.c_str(), source.c_str(), nullptr, count);
}

// One of the page's captions in the language in use, or null when web/page_texts.h does not list
// it (lupdate would not know it, so it could never be translated).
val PageText(const std::string& context, const std::string& source)
{
    const auto listed = [&](const auto& texts) {
        for (const char* text : texts)
            if (source == text)
                return true;
        return false;
    };
    const auto window = [&] {
        for (const auto& [owner, text] : kWindowTeachingTexts)
            if (context == owner && source == text)
                return true;
        return false;
    };
    if (!(context == "Web"                 ? listed(kWebTexts) || listed(kWebEditorTexts)
                : context == "OptionsForm" ? listed(kWebOptionsTexts)
                : context == "WebPractice" ? listed(kWebPracticeTexts)
                                           : window()))
        return val::null();
    return val(Translate(context, source));
}

// The number font of the page's pictures, for the page to measure: {family, size (pixels), bold,
// italic}.
val PictureFont()
{
    const PageSettings settings = InitialSettings();
    const FontRecord& font = settings.Image.NumberFont;
    val result = val::object();
    result.set("family", font.Name);
    result.set("size", FontPixels(settings.Image));
    result.set("bold", (font.Style & fsBold) != 0);
    result.set("italic", (font.Style & fsItalic) != 0);
    return result;
}

// The browser's measures of that font: a line's height and ascent, and the advances of the
// printable ASCII characters from the blank on, in order.
void SetFontMeasures(double height, double ascent, const val& advances)
{
    PageFontMeasures& measures = FontMeasures();
    measures.Height = height;
    measures.Ascent = ascent;
    const std::vector<double> given = emscripten::vecFromJSArray<double>(advances);
    for (std::size_t k = 0; k < measures.Advances.size(); ++k)
        measures.Advances[k] = k < given.size() ? given[k] : 0;
}

// The four tasks as the New-project dialog lists them: {number, definition} for tasks 1..4.
val Tasks()
{
    CFirstTask first;
    CSecondTask second;
    CThirdTask third;
    CFourthTask fourth;
    val tasks = val::array();
    for (CBaseTask* task : std::initializer_list<CBaseTask*> { &first, &second, &third, &fourth }) {
        task->Reset();
        val t = val::object();
        t.set("number", task->Number);
        t.set("definition", task->Definition);
        tasks.call<void>("push", t);
    }
    return tasks;
}

PictureSettings PageInitialPicture()
{
    return InitialSettings().Image;
}

val PagePicture(const std::vector<PictureStep>& plan, const PictureSettings& look)
{
    return PlanObject(plan, look);
}

} // namespace kv

// The settings the page starts with, for the colours the page's contrast check reads.
kv::PictureSettings kv::PageInitialPictureSettings()
{
    return InitialSettings().Image;
}

EMSCRIPTEN_BINDINGS(korvane)
{
    using namespace emscripten;
    class_<kv::WebProject>("Project")
        .constructor<>()
        .function("start", &kv::WebProject::Start)
        .function("startPasted", &kv::WebProject::StartPasted)
        .function("startLink", &kv::WebProject::StartLink)
        .function("link", &kv::WebProject::Link)
        .function("task", &kv::WebProject::Task)
        .function("name", &kv::WebProject::Name)
        .function("run", &kv::WebProject::Run)
        .function("showInput", &kv::WebProject::ShowInput)
        .function("showOutput", &kv::WebProject::ShowOutput)
        .function("report", &kv::WebProject::Report)
        .function("reportFile", &kv::WebProject::ReportFile)
        .function("showReport", &kv::WebProject::ShowReport)
        .function("shownReportLines", &kv::WebProject::ShownReportLines)
        .function("shownReport", &kv::WebProject::ShownReport)
        .function("status", &kv::WebProject::Status)
        .function("picture", &kv::WebProject::Picture)
        .function("inputPicture", &kv::WebProject::InputPicture)
        .function("steps", &kv::WebProject::Steps)
        .function("stepsOutline", &kv::WebProject::StepsOutline)
        .function("stepTexts", &kv::WebProject::StepTexts)
        .function("stepsText", &kv::WebProject::StepsText)
        .function("stepAt", &kv::WebProject::StepAt)
        .function("answerHint", &kv::WebProject::AnswerHint)
        .function("check", &kv::WebProject::Check)
        .function("setWeights", &kv::WebProject::SetWeights)
        .function("practiceStart", &kv::WebProject::PracticeStart)
        .function("practiceBegin", &kv::WebProject::PracticeBegin)
        .function("practiceWhy", &kv::WebProject::PracticeWhy)
        .function("practiceType", &kv::WebProject::PracticeType)
        .function("practicePress", &kv::WebProject::PracticePress)
        .function("practiceClick", &kv::WebProject::PracticeClick)
        .function("practiceChoose", &kv::WebProject::PracticeChoose)
        .function("practiceShow", &kv::WebProject::PracticeShow)
        .function("practiceUndo", &kv::WebProject::PracticeUndo)
        .function("practiceRestart", &kv::WebProject::PracticeRestart)
        .function("practiceState", &kv::WebProject::PracticeState)
        .function("practiceAnswer", &kv::WebProject::PracticeAnswer)
        .function("practicePattern", &kv::WebProject::PracticePattern)
        .function("practiceWorkExample", &kv::WebProject::PracticeWorkExample)
        .function("savedSession", &kv::WebProject::SavedSessionText)
        .function("openSession", &kv::WebProject::OpenSession)
        .function("pictureTikz", &kv::WebProject::PictureTikzText)
        .function("projectFile", &kv::WebProject::ProjectFile)
        .function("openProjectFile", &kv::WebProject::OpenProjectFile)
        .function("options", &kv::WebProject::Options)
        .function("setOptions", &kv::WebProject::SetOptions);
    function("generate", &kv::Generate);
    function("generateExercise", &kv::UnitExercise);
    function("scormUnit", &kv::ScormUnitTexts);
    function("pictureFont", &kv::PictureFont);
    function("setFontMeasures", &kv::SetFontMeasures);
    function("tasks", &kv::Tasks);
    function("setLanguage", &kv::SetLanguage);
    function("translate", &kv::Translate);
    function("translateCount", &kv::TranslateCount);
    function("pageText", &kv::PageText);
}
