// The Steps window's practice without the window, for the browser test: the practice input the
// window forwards its events to, on the picture the page shows (475 pixels square, the first
// settings), driven one event a line from standard input. After each line it writes one JSON
// line of what the window would show: the move buttons, the prompt, the line under the picture,
// the vertices picked, the score, the position, the edges offered where edges cross and the
// standing Why? question.
//   korvane-practice-driver TASK GRAPH [--supports] [--predict] [--lang en|ru]
// With --predict each move predicts the step, as Watch with "Ask me first" asks it.
// Events: "click X Y" (a click at picture coordinates), "button K" (the K-th move button pressed,
// from 0), "offered K" (the K-th of the edges offered chosen), "type MOVE", "show", "undo",
// "restart", "worked E" (a worked example of exercise E in a row started, as the Exercise window
// starts one), "why K" (the K-th reason of the Why? question chosen, from 0).
// "tiles K ANSWER" writes, in place of that line, the answer window's picture of ANSWER (one line)
// checked with its K-th fault chosen (from 0; -1 for none): {"tiles":[{"caption","svg"}]}, a tile
// each where the picture is split into parts, as the window draws them before halving.
#include "platform/catalogue.h"
#include "presentation/CImage.h"
#include "presentation/answer_tiles.h"
#include "presentation/language.h"
#include "presentation/picture_export.h"
#include "presentation/picture_hits.h"
#include "presentation/picture_plan.h"
#include "presentation/settings_table.h"
#include "project/project_steps.h"
#include "project/project_tasks.h"
#include "tests/web/driver_json.h"
#include "tutor/answer_check.h"
#include "tutor/practice_input.h"
#include "tutor/worked_example.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kv;

constexpr int kSide = 475;

// The settings a page starts with, as the settings table gives them.
struct FirstSettings {
    PictureSettings Image;
    CEdit Edit;
    CStatus Status;
};

std::string Shown(const PracticeInput& input, const std::vector<PictureTarget>& choices)
{
    std::string json = "{\"buttons\":[";
    bool first = true;
    for (const PracticeButton& button : input.Buttons()) {
        json += std::string(first ? "" : ",") + "{\"action\":" + std::to_string(int(button.Action))
            + ",\"label\":" + Quoted(button.Label) + ",\"enabled\":" + (button.Enabled ? "true" : "false") + "}";
        first = false;
    }
    json += "],\"prompt\":" + Quoted(input.Prompt()) + ",\"said\":" + Quoted(input.Line()) + ",\"picked\":[";
    first = true;
    for (const int v : input.Picked()) {
        json += std::string(first ? "" : ",") + std::to_string(v);
        first = false;
    }
    json += "],\"score\":" + Quoted(input.ScoreLine()) + ",\"position\":" + Quoted(input.Position())
        + ",\"canGoBack\":" + (input.CanGoBack() ? "true" : "false") + ",\"why\":";
    if (const std::optional<WhyQuestion>& why = input.Why()) {
        json += "{\"prompt\":" + Quoted(why->Prompt) + ",\"options\":[";
        for (std::size_t k = 0; k < why->Options.size(); ++k)
            json += std::string(k > 0 ? "," : "") + Quoted(why->Options[k]);
        json += std::string("],\"answered\":") + (input.WhyAnswered() ? "true" : "false") + "}";
    } else
        json += "null";
    json += ",\"choices\":[";
    first = true;
    for (const PictureTarget& edge : choices) {
        json += std::string(first ? "" : ",") + Quoted(std::to_string(edge.From) + "-" + std::to_string(edge.To));
        first = false;
    }
    return json + "]}";
}

// The answer window's tiles of `answer` checked, with fault `chosen` picked.
std::string Tiles(const ProjectTasks& tasks, const PictureSettings& settings, int chosen, const std::string& answer)
{
    const AnswerVerdict verdict = CheckAnswer(tasks.TaskNumber, *tasks.InputGraph(), answer);
    const AnswerFault* fault
        = chosen >= 0 && std::size_t(chosen) < verdict.Faults.size() ? &verdict.Faults[std::size_t(chosen)] : nullptr;
    const std::vector<AnswerTile> tiles
        = CheckedAnswerTiles(tasks.TaskNumber, tasks.InputGraph(), answer, verdict, fault);
    CImage large;
    static_cast<PictureSettings&>(large) = AnswerTileSettings(settings);
    const int side = 2 * (kSide / 2 - kAnswerTileCaptionHeight);
    const ShownView subject = StepsSubject(tasks);
    std::string json = "{\"tiles\":[";
    for (std::size_t k = 0; tiles.size() > 1 && k < tiles.size(); ++k)
        json += std::string(k > 0 ? "," : "") + "{\"caption\":" + Quoted(tiles[k].Caption) + ",\"svg\":"
            + Quoted(PictureSvg(PlanPicture(large, subject, side, side, tiles[k].Layers), large, side, side)) + "}";
    return json + "]}";
}

// Standard error carries the driver's own failures only, as the command line's does.
void QuietQtMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

} // namespace

int main(int argc, char** argv)
{
    // The SVG writer of the answer window's tiles measures the numbers in Qt's fonts.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietQtMessages);
    QGuiApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        std::fputs("usage: korvane-practice-driver TASK GRAPH [--supports] [--lang en|ru]\n", stderr);
        return 2;
    }
    bool supports = false;
    bool predicting = false;
    Language language = Language::English;
    for (std::size_t k = 2; k < args.size(); ++k) {
        if (args[k] == "--supports")
            supports = true;
        else if (args[k] == "--predict")
            predicting = true;
        else if (args[k] == "--lang" && k + 1 < args.size())
            language = LanguageFromCode(args[++k]).value_or(Language::English);
    }
    InstallLanguage(language);
    try {
        FirstSettings settings;
        ForEachSetting<FirstSettings>([&](const auto& s) { ValueIn(s, settings) = s.FromControl(s.Initial); });
        ProjectTasks tasks;
        tasks.FirstTask.Reset();
        tasks.SecondTask.Reset();
        tasks.ThirdTask.Reset();
        tasks.FourthTask.Reset();
        tasks.StartFromFile("driver", std::uint8_t(std::stoi(args[0])), args[1]);
        const SolutionSteps steps = RecordProjectSteps(tasks);
        const PracticeMode mode = supports ? PracticeMode::Supports : PracticeMode::Steps;
        std::optional<PracticeInput> practice;
        practice.emplace(steps, *tasks.InputGraph(), mode, predicting);
        const ShownView subject = StepsSubject(tasks);
        const PictureLayout layout = PlanLayout(settings.Image, subject, kSide, kSide);
        const std::vector<std::pair<int, int>> edges = PictureEdges(subject);
        PracticeInput* input = &*practice;
        std::cout << Shown(*input, {}) << "\n";
        std::vector<PictureTarget> offered;
        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string event;
            words >> event;
            std::vector<PictureTarget> choices;
            if (event == "tiles") {
                int chosen = -1;
                words >> chosen;
                std::string answer;
                std::getline(words >> std::ws, answer);
                std::cout << Tiles(tasks, settings.Image, chosen, answer) << "\n";
                continue;
            }
            if (event == "click") {
                int x = 0, y = 0;
                words >> x >> y;
                choices = input->Click(
                    TargetsAt(layout, edges, x, y, VertexReach(settings.Image), EdgeReach(settings.Image)));
            } else if (event == "button") {
                std::size_t k = 0;
                words >> k;
                const std::vector<PracticeButton> buttons = input->Buttons();
                if (k < buttons.size() && buttons[k].Enabled)
                    input->Press(buttons[k].Action);
            } else if (event == "offered") {
                std::size_t k = 0;
                words >> k;
                if (k < offered.size())
                    input->ChooseEdge(offered[k].From, offered[k].To);
            } else if (event == "type") {
                input->Type(line.size() > 5 ? line.substr(5) : std::string());
            } else if (event == "show") {
                input->Show();
            } else if (event == "undo") {
                input->Undo();
            } else if (event == "restart") {
                input->Restart();
            } else if (event == "worked") {
                // The Steps window starts a worked example on a practice made afresh.
                int exercise = 1;
                words >> exercise;
                practice.emplace(steps, *tasks.InputGraph(), mode, false);
                input = &*practice;
                StartWorkedExample(*input, FadedWorkedSteps(exercise, std::size_t(input->Session().Score().Total)));
            } else if (event == "why") {
                std::size_t k = 0;
                words >> k;
                input->AnswerWhy(k);
            }
            offered = choices;
            std::cout << Shown(*input, choices) << "\n";
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-practice-driver: %s\n", error.what());
        return 1;
    }
    return 0;
}
