#pragma once

#include <string>
#include <vector>

namespace kv::test {

// What one run of a program left behind.
struct ProcessResult {
    int ExitStatus = -1; // the exit code, or -1 when the program died of a signal
    std::string Out;
    std::string Err;
};

// Runs `program` with `args` and no display: QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY are
// taken out of the environment, so every run also shows the program needs none of them.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// Runs the built korvane-cli.
ProcessResult RunCli(const std::vector<std::string>& args);

// Runs a /bin/sh script with the same environment plus CLI set to korvane-cli's path.
ProcessResult RunShell(const std::string& script);

// A fresh empty folder for one test, removed with everything in it when the object goes.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // Writes `bytes` to the named file inside the folder and returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const;

private:
    std::string path_;
};

std::string ReadFile(const std::string& path);
bool FileExists(const std::string& path);
std::string Fixture(const std::string& name);

// A usage problem as korvane-cli prints it, a sentence ended with its full stop.
inline std::string Sentence(const std::string& problem)
{
    return problem.ends_with('.') ? problem : problem + ".";
}

// Joins lines, each followed by `end`.
std::string JoinLines(const std::vector<std::string>& lines, const std::string& end);

} // namespace kv::test
