#include "cli/arguments.h"

#include "project/CProject.h"

#include <limits>

namespace kv {

namespace {

// Reads a run of decimal digits, saturating instead of overflowing; false for anything else.
bool ParseCount(const std::string& text, std::uint32_t limit, std::uint32_t& value)
{
    if (text.empty() || text.size() > 20)
        return false;
    std::uint64_t number = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + static_cast<std::uint64_t>(c - '0');
        if (number > limit)
            number = limit;
    }
    value = static_cast<std::uint32_t>(number);
    return true;
}

class ArgumentCursor {
public:
    explicit ArgumentCursor(const std::vector<std::string>& args)
        : args_(args)
    {
    }

    bool AtEnd() const { return next_ >= args_.size(); }
    const std::string& Take() { return args_[next_++]; }

    // The value that must follow `option`. A word beginning with "--" is the next option, never
    // a value: a file of such a name is given as ./--name.
    const std::string& Value(const std::string& option)
    {
        if (AtEnd())
            throw UsageError("option " + option + " needs an argument");
        if (IsOption(args_[next_]))
            throw UsageError("option " + option + " needs an argument before " + args_[next_]);
        return Take();
    }

    static bool IsOption(const std::string& word) { return word.compare(0, 2, "--") == 0; }

private:
    const std::vector<std::string>& args_;
    std::size_t next_ = 0;
};

// A file the command writes: an empty name would quietly drop the file (the report would even
// go to standard output instead), so it is refused like a missing one.
const std::string& OutputFile(ArgumentCursor& cursor, const std::string& option)
{
    const std::string& file = cursor.Value(option);
    if (file.empty())
        throw UsageError("option " + option + " needs a file name, not an empty one");
    return file;
}

void Once(bool& seen, const std::string& option)
{
    if (seen)
        throw UsageError("option " + option + " given twice");
    seen = true;
}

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
        if (!ParseCount(text, past, view.Support) || view.Support == 0)
            throw UsageError("--view takes input, result or a support number from 1, not '" + text + "'");
        view.View = ViewRequest::Kind::Support;
    }
    return view;
}

} // namespace

Arguments ParseArguments(const std::vector<std::string>& args, const std::string& defaultName)
{
    Arguments parsed;
    parsed.Name = defaultName;
    bool task = false, project = false, name = false, noRun = false, status = false, view = false;
    bool report = false, image = false, saveProject = false;

    // GRAPH may come before, between or after the options; after "--" every word is GRAPH.
    bool graph = false, onlyFiles = false;
    std::string taskText;
    auto positional = [&](const std::string& word) {
        if (graph)
            throw UsageError("unexpected argument '" + word + "'");
        graph = true;
        parsed.GraphFile = word;
    };

    ArgumentCursor cursor(args);
    while (!cursor.AtEnd()) {
        const std::string& option = cursor.Take();
        if (onlyFiles) {
            positional(option);
            continue;
        }
        if (option == "--") {
            onlyFiles = true;
            continue;
        }
        if (option == "--help") {
            parsed.What = Arguments::Action::Help;
            return parsed;
        }
        if (option == "--version") {
            parsed.What = Arguments::Action::Version;
            return parsed;
        }
        if (option == "--task") {
            Once(task, option);
            const std::string& number = cursor.Value(option);
            std::uint32_t value = 0;
            if (!ParseCount(number, 100, value) || value < 1 || value > 4)
                throw UsageError("--task takes a task number from 1 to 4, not '" + number + "'");
            parsed.TaskNumber = static_cast<std::uint8_t>(value);
            taskText = number;
        } else if (option == "--project") {
            Once(project, option);
            parsed.ProjectFile = cursor.Value(option);
        } else if (option == "--name") {
            Once(name, option);
            parsed.Name = cursor.Value(option);
            // The name is one line of the project file; a line break in it would make a saved
            // project that no longer opens.
            if (!IsOneLineName(parsed.Name))
                throw UsageError("--name takes a name on one line");
        } else if (option == "--no-run") {
            Once(noRun, option);
            parsed.Run = false;
        } else if (option == "--status") {
            Once(status, option);
            parsed.PrintStatus = true;
        } else if (option == "--view") {
            Once(view, option);
            parsed.View = ParseView(cursor.Value(option));
        } else if (option == "--report") {
            Once(report, option);
            parsed.ReportFile = OutputFile(cursor, option);
        } else if (option == "--image") {
            Once(image, option);
            parsed.ImageFile = OutputFile(cursor, option);
        } else if (option == "--save-project") {
            Once(saveProject, option);
            parsed.SaveProjectFile = OutputFile(cursor, option);
        } else if (option.size() > 1 && option[0] == '-') {
            throw UsageError("unknown option '" + option + "'");
        } else {
            positional(option);
        }
    }

    if (task && project)
        throw UsageError("give either --task or --project, not both");
    if (!task && !project)
        throw UsageError(graph ? "'" + parsed.GraphFile + "' needs --task N before or after it"
                               : "give --task N GRAPH or --project FILE");
    if (project && graph)
        throw UsageError("unexpected argument '" + parsed.GraphFile + "'; a project file holds its own graph");
    if (task && !graph)
        throw UsageError("--task " + taskText + " needs an input graph file");
    if (name && project)
        throw UsageError("--name goes with --task; a project file keeps its own name");
    return parsed;
}

const char* UsageHint()
{
    return "usage: korvane-cli --task N GRAPH [--name NAME] [options] | --project FILE [options]; "
           "see korvane-cli --help";
}

const char* HelpText()
{
    return R"(Usage:
korvane-cli --task N GRAPH [--name NAME] [options]    start a task-N project (1..4) from an input graph file
korvane-cli --project FILE [options]                   open a project file
options:
  --no-run              keep the input unsolved (default: run the task)
  --report FILE         write the report to FILE as "Save result..." does (CR LF lines);
                        without it the report goes to standard output with LF line ends
  --status              print the status line of the shown view as the last line of standard output
  --view input|result|K the view the picture and the status line show (K = the K-th support, Task 2);
                        default: the view the task shows after the command
  --image FILE          save the picture as "Save image..." does: the 475 x 475 BMP, or by FILE's ending
                        PNG (.png), SVG drawing (.svg) or TikZ picture for LaTeX (.tex)
  --save-project FILE   save the project file as "Save" writes it (FILE used as given)
  --help, --version

Options may come before or after GRAPH; a word that begins with -- is always an option, so a
file named so is given as ./--name, or after a lone --.
--name defaults to "Untitled"; with Task 2, --view result shows the first support.
Display settings are the Options dialog's defaults, or the project file's.
Tasks: 1 minimum spanning tree, 2 minimal supports, 3 largest bipartite matching,
4 articulation points. The steps are the window's: New or Open, Run, the view, the saves.
Exit status: 0 success; 1 run-time error, its message on standard error; 2 usage error.
)";
}

} // namespace kv
