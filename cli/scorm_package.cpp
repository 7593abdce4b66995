/*
 * Builds a SCORM package in memory: a zip archive holding the web page's files, a script
 * describing the unit of exercises, and a manifest. WriteScormPackage first settles where the page
 * is, then the unit and its seed, and draws the exercises before the title, script and manifest
 * are made from the unit. The page's files are gathered in a fixed order, and the finished archive
 * goes to the output file or into the caller's output. A missing page or a folder that cannot be
 * walked ends the work with a RuntimeError.
 */
#include "cli/scorm_package.h"

#include "cli/zip_archive.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "platform/text_file.h"
#include "tutor/exercise.h"
#include "tutor/scorm_unit.h"

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#ifndef KORVANE_PAGE_FOLDER
// Taken from the program's own folder: from PREFIX/libexec/korvane it leads to
// PREFIX/share/korvane/web. An absolute path defined here replaces that folder altogether, as the
// path's / operator does.
#define KORVANE_PAGE_FOLDER "../../share/korvane/web"
#endif

namespace kv {

namespace {

namespace fs = std::filesystem;

bool HasLaunchPage(const fs::path& folder)
{
    std::error_code error;
    return fs::is_regular_file(folder / kScormLaunchPage, error);
}

// The page installed with the programs: share/korvane/web/ beside the folder this program is in.
fs::path InstalledPage()
{
    char self[PATH_MAX];
    // readlink adds no end mark, so the string is made from the length it returns.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return {};
    return fs::path(std::string(self, static_cast<std::size_t>(n))).parent_path() / KORVANE_PAGE_FOLDER;
}

fs::path PageFolder(const Arguments& args)
{
    // A folder given by the user is final: without a launch page it is an error, and the installed
    // page is not tried instead.
    if (!args.WebFolder.empty()) {
        if (!HasLaunchPage(args.WebFolder))
            throw RuntimeError(Format(Tr("ScormPackage", "'%1' holds no page: it has no %2"),
                { args.WebFolder, std::string(kScormLaunchPage) }));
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
    // Each increment sets error afresh, so a failed type check passes over one entry, while a
    // failed step ends the loop and is thrown below.
    for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
        const fs::path& path = walk->path();
        if (path.filename().string().starts_with('.')) {
            // Without this the walk would enter a hidden folder and take files such as .x/data,
            // whose own names have no leading dot.
            if (walk->is_directory(error))
                walk.disable_recursion_pending();
            continue;
        }
        if (!walk->is_regular_file(error))
            continue;
        std::string name = path.lexically_relative(folder).generic_string();
        // The package gets its own manifest and script; copies in the folder would put two entries
        // of one name in the archive.
        if (name == kScormManifest || name == kScormUnitScript)
            continue;
        files.emplace_back(std::move(name), path);
    }
    if (error)
        throw RuntimeError(MessageForErrno(error.value(), folder.string()));
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace

// The unit the command's options name.
ScormUnit UnitOf(const Arguments& args)
{
    ScormUnit unit;
    unit.Task = args.GenerateTask;
    unit.Exercise = args.Exercise;
    unit.Exercising = args.Exercising;
    unit.Count = args.Count;
    unit.MasteryScore = args.MasteryScore;
    unit.Language = args.Language;
    return unit;
}

void WriteScormPackage(const Arguments& args, CompanionOutput& output)
{
    // Without the page there is nothing to package, nor any seed to name.
    const fs::path folder = PageFolder(args);
    ScormUnit unit = UnitOf(args);
    if (!args.SeedGiven) {
        unit.Exercise.Seed = FreshExerciseSeed();
        output.Notices += "Seed: " + std::to_string(unit.Exercise.Seed) + "\n";
    }
    DrawScormUnitExercises(unit);

    const std::string title = ScormUnitTitle(unit);
    std::vector<std::pair<std::string, std::string>> contents;
    std::vector<std::string> pageNames;
    for (const auto& [name, path] : PageFiles(folder)) {
        std::string bytes = ReadWholeFile(path.string());
        // The whole relative name is compared, so a file of the launch page's name in a subfolder
        // goes in unchanged.
        contents.emplace_back(name, name == kScormLaunchPage ? ScormLaunchPage(std::move(bytes)) : std::move(bytes));
        pageNames.push_back(name);
    }
    contents.emplace_back(kScormUnitScript, ScormUnitScript(unit, title));
    // The script was appended last; sorting again puts it in its place by name.
    std::sort(contents.begin(), contents.end());
    const std::vector<std::string> names = ScormUnitFiles(std::move(pageNames));

    ZipArchive zip;
    zip.Add(kScormManifest, ScormManifest(unit, title, names));
    for (const auto& [name, bytes] : contents)
        zip.Add(name, bytes);
    std::string bytes = zip.Finish();
    // The archive is complete by now, so an earlier failure leaves an existing output file as it
    // was.
    if (args.OutputFile.empty() || IsStandardStream(args.OutputFile))
        output.Out = std::move(bytes);
    else
        WriteFileAtomically(args.OutputFile, bytes);
}

} // namespace kv
