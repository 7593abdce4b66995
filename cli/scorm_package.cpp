#include "cli/scorm_package.h"

#include "cli/zip_archive.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tutor/exercise.h"
#include "tutor/exercise_properties.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#ifndef KORVANE_PAGE_FOLDER
#define KORVANE_PAGE_FOLDER "../../share/korvane/web"
#endif

namespace kv {

namespace {

namespace fs = std::filesystem;

// The files the package writes itself, in place of any the page's folder holds.
constexpr std::string_view kManifest = "imsmanifest.xml";
constexpr std::string_view kUnitScript = "unit.js";
constexpr std::string_view kLaunchPage = "index.html";

bool HasLaunchPage(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / kLaunchPage, error);
}

// The page installed with the programs: share/korvane/web/ beside the folder this program is in.
fs::path InstalledPage()
{
    char self[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    return fs::path(std::string(self, static_cast<std::size_t>(n))).parent_path() / KORVANE_PAGE_FOLDER;
}

fs::path PageFolder(const Arguments& args)
{
    if (!args.WebFolder.empty()) {
        if (!HasLaunchPage(args.WebFolder))
            throw RuntimeError(Format(
                Tr("ScormPackage", "'%1' holds no page: it has no %2"), { args.WebFolder, std::string(kLaunchPage) }));
        return args.WebFolder;
    }
    const fs::path installed = InstalledPage();
    if (installed.empty() || !HasLaunchPage(installed))
        throw RuntimeError(std::string(Tr("ScormPackage", "the page's files are not installed; give --web DIR")));
    return installed;
}

// The page's files by their names in the package ("folder/file"), sorted so that the package's
// bytes do not depend on the order the system lists a folder in. Hidden files are left out.
std::vector<std::pair<std::string, fs::path>> PageFiles(const fs::path& folder)
{
    std::vector<std::pair<std::string, fs::path>> files;
    std::error_code error;
    fs::recursive_directory_iterator walk(folder, fs::directory_options::follow_directory_symlink, error);
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::path& path = walk->path();
        if (path.filename().string().starts_with('.')) {
            if (walk->is_directory(error))
                walk.disable_recursion_pending();
            continue;
        }
        if (!walk->is_regular_file(error))
            continue;
        std::string name = path.lexically_relative(folder).generic_string();
        if (name == kManifest || name == kUnitScript)
            continue;
        files.emplace_back(std::move(name), path);
    }
    if (error)
        throw RuntimeError(MessageForErrno(error.value(), folder.string()));
    std::sort(files.begin(), files.end());
    return files;
}

// The page's index.html loading unit.js first: a line of its own before the page's first script,
// indented as that line is.
std::string LaunchPage(std::string page)
{
    const std::size_t script = page.find("<script");
    const std::size_t body = page.rfind("</body>");
    const std::size_t at = script != std::string::npos ? script : body != std::string::npos ? body : page.size();
    const std::size_t line = page.rfind('\n', at == 0 ? 0 : at - 1);
    const std::size_t lineStart = line == std::string::npos || at == 0 ? 0 : line + 1;
    const std::string indent = page.substr(lineStart, at - lineStart);
    const bool blank = indent.find_first_not_of(" \t") == std::string::npos;
    const std::string added = "<script src=\"unit.js\"></script>";
    if (blank)
        page.insert(lineStart, indent + added + "\n");
    else
        page.insert(at, added + "\n");
    return page;
}

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string XmlEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A file's name as an href: every byte but the unreserved ones and '/' percent-encoded.
std::string Href(std::string_view name)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'
            || c == '.' || c == '~' || c == '/') {
            out += c;
        } else {
            out += '%';
            out += hex[u >> 4];
            out += hex[u & 15];
        }
    }
    return out;
}

// The shortest decimal that reads back as the same double, as the page's JSON reader takes it.
std::string Number(double value)
{
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc {} ? std::string(buffer, end) : "0";
}

std::string Title(const Arguments& args, std::uint64_t seed)
{
    const std::string task = std::to_string(args.GenerateTask);
    if (args.Count == 1)
        return Format(Tr("ScormPackage", "Korvane exercises for task %1, seed %2"), { task, std::to_string(seed) });
    return Format(Tr("ScormPackage", "Korvane exercises for task %1, seeds %2 to %3"),
        { task, std::to_string(seed), std::to_string(seed + args.Count - 1) });
}

std::string Manifest(
    const Arguments& args, const std::string& title, std::uint64_t seed, const std::vector<std::string>& files)
{
    // The identifiers name the unit, so that two units imported into one course stay apart.
    const std::string id = "korvane-task" + std::to_string(args.GenerateTask) + "-seed" + std::to_string(seed) + "-"
        + std::to_string(args.Count);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<manifest identifier=\""
        + id
        + "\" version=\"1\"\n"
          "          xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
          "          xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
          "  <metadata>\n    <schema>ADL SCORM</schema>\n    <schemaversion>1.2</schemaversion>\n  </metadata>\n"
          "  <organizations default=\""
        + id + "-organization\">\n    <organization identifier=\"" + id + "-organization\">\n      <title>"
        + XmlEscaped(title) + "</title>\n      <item identifier=\"" + id + "-item\" identifierref=\"" + id
        + "-sco\" isvisible=\"true\">\n        <title>" + XmlEscaped(title) + "</title>\n        <adlcp:masteryscore>"
        + std::to_string(args.MasteryScore)
        + "</adlcp:masteryscore>\n      </item>\n    </organization>\n  </organizations>\n"
          "  <resources>\n    <resource identifier=\""
        + id + "-sco\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"" + std::string(kLaunchPage) + "\">\n";
    for (const std::string& file : files)
        xml += "      <file href=\"" + XmlEscaped(Href(file)) + "\"/>\n";
    return xml + "    </resource>\n  </resources>\n</manifest>\n";
}

} // namespace

std::string UnitScript(const Arguments& args, const std::string& title)
{
    const ExerciseOptions& options = args.Exercise;
    std::string properties = "[";
    for (const std::string& code : args.Exercising)
        properties += (properties.size() > 1 ? ", " : "") + JsonString(code);
    properties += "]";
    std::string json = "{\"schema\": \"korvane-unit-1\", \"title\": " + JsonString(title)
        + ", \"mastery_score\": " + std::to_string(args.MasteryScore) + ", \"lang\": "
        + (args.Language.empty() ? std::string("null") : JsonString(args.Language)) + ", \"exercises\": [";
    for (std::uint32_t k = 0; k < args.Count; ++k)
        json += std::string(k ? ", " : "") + "{\"task\": " + std::to_string(args.GenerateTask)
            + ", \"seed\": " + std::to_string(options.Seed + k) + ", \"vertices\": " + std::to_string(options.Vertices)
            + ", \"first_part\": " + std::to_string(options.FirstPart)
            + ", \"second_part\": " + std::to_string(options.SecondPart) + ", \"density\": " + Number(options.Density)
            + ", \"weights\": [" + std::to_string(options.MinWeight) + ", " + std::to_string(options.MaxWeight)
            + "], \"properties\": " + properties + "}";
    return "window.KORVANE_UNIT = " + json + "]};\n";
}

void WriteScormPackage(const Arguments& args, CompanionOutput& output)
{
    // Without the page there is nothing to package, nor any seed to name.
    const fs::path folder = PageFolder(args);
    Arguments unit = args;
    if (!args.SeedGiven) {
        unit.Exercise.Seed = FreshExerciseSeed();
        output.Notices += "Seed: " + std::to_string(unit.Exercise.Seed) + "\n";
    }
    for (std::uint32_t k = 0; k < unit.Count; ++k) {
        ExerciseOptions one = unit.Exercise;
        one.Seed += k;
        if (unit.Exercising.empty())
            static_cast<void>(GenerateExerciseText(unit.GenerateTask, one));
        else
            static_cast<void>(GenerateExercising(unit.GenerateTask, one, unit.Exercising));
    }

    const std::string title = Title(unit, unit.Exercise.Seed);
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& [name, path] : PageFiles(folder)) {
        std::string bytes = ReadWholeFile(path.string());
        contents.emplace_back(name, name == kLaunchPage ? LaunchPage(std::move(bytes)) : std::move(bytes));
    }
    contents.emplace_back(kUnitScript, UnitScript(unit, title));
    std::sort(contents.begin(), contents.end());
    std::vector<std::string> names;
    for (const auto& file : contents)
        names.push_back(file.first);
    names.insert(names.begin(), std::string(kManifest));

    ZipArchive zip;
    zip.Add(kManifest, Manifest(unit, title, unit.Exercise.Seed, names));
    for (const auto& [name, bytes] : contents)
        zip.Add(name, bytes);
    std::string bytes = zip.Finish();
    if (args.OutputFile.empty() || IsStandardStream(args.OutputFile))
        output.Out = std::move(bytes);
    else
        WriteFileAtomically(args.OutputFile, bytes);
}

} // namespace kv
