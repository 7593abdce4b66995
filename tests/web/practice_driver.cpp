// The Steps window's practice without the window, for the browser test: the practice input the
// window forwards its events to, on the picture the page shows (475 pixels square, the first
// settings), driven one event a line from standard input. After each line it writes one JSON
// line of what the window would show: the move buttons, the prompt, the line under the picture,
// the vertices picked, the score and the edges offered where edges cross.
//   korvane-practice-driver TASK GRAPH [--supports] [--lang en|ru]
// Events: "click X Y" (a click at picture coordinates), "button K" (the K-th move button pressed,
// from 0), "offered K" (the K-th of the edges offered chosen), "type MOVE", "show", "undo",
// "restart".
#include "platform/catalogue.h"
#include "presentation/language.h"
#include "presentation/picture_hits.h"
#include "presentation/picture_plan.h"
#include "presentation/settings_table.h"
#include "project/project_steps.h"
#include "project/project_tasks.h"
#include "tutor/practice_input.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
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

std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", unsigned(c));
            out += escaped;
        } else
            out += c;
    }
    return out + '"';
}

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
    json += "],\"score\":" + Quoted(input.ScoreLine()) + ",\"canGoBack\":" + (input.CanGoBack() ? "true" : "false")
        + ",\"choices\":[";
    first = true;
    for (const PictureTarget& edge : choices) {
        json += std::string(first ? "" : ",") + Quoted(std::to_string(edge.From) + "-" + std::to_string(edge.To));
        first = false;
    }
    return json + "]}";
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() < 2) {
        std::fputs("usage: korvane-practice-driver TASK GRAPH [--supports] [--lang en|ru]\n", stderr);
        return 2;
    }
    bool supports = false;
    Language language = Language::English;
    for (std::size_t k = 2; k < args.size(); ++k) {
        if (args[k] == "--supports")
            supports = true;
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
        PracticeInput input(
            RecordProjectSteps(tasks), *tasks.InputGraph(), supports ? PracticeMode::Supports : PracticeMode::Steps);
        const ShownView subject = StepsSubject(tasks);
        const PictureLayout layout = PlanLayout(settings.Image, subject, kSide, kSide);
        const std::vector<std::pair<int, int>> edges = PictureEdges(subject);
        std::cout << Shown(input, {}) << "\n";
        std::vector<PictureTarget> offered;
        std::string line;
        while (std::getline(std::cin, line)) {
            std::istringstream words(line);
            std::string event;
            words >> event;
            std::vector<PictureTarget> choices;
            if (event == "click") {
                int x = 0, y = 0;
                words >> x >> y;
                choices = input.Click(
                    TargetsAt(layout, edges, x, y, VertexReach(settings.Image), EdgeReach(settings.Image)));
            } else if (event == "button") {
                std::size_t k = 0;
                words >> k;
                const std::vector<PracticeButton> buttons = input.Buttons();
                if (k < buttons.size() && buttons[k].Enabled)
                    input.Press(buttons[k].Action);
            } else if (event == "offered") {
                std::size_t k = 0;
                words >> k;
                if (k < offered.size())
                    input.ChooseEdge(offered[k].From, offered[k].To);
            } else if (event == "type") {
                input.Type(line.size() > 5 ? line.substr(5) : std::string());
            } else if (event == "show") {
                input.Show();
            } else if (event == "undo") {
                input.Undo();
            } else if (event == "restart") {
                input.Restart();
            }
            offered = choices;
            std::cout << Shown(input, choices) << "\n";
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "korvane-practice-driver: %s\n", error.what());
        return 1;
    }
    return 0;
}
