#include "tutor/scorm_unit.h"

#include "platform/catalogue.h"
#include "tutor/exercise_properties.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace kv {

namespace {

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
#if defined(__cpp_lib_to_chars)
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc {} ? std::string(buffer, end) : "0";
#else
    // A library without floating-point to_chars (the browser edition's): the fewest digits that
    // read back as the same value, which writes a density as to_chars does.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
#endif
}

} // namespace

void DrawScormUnitExercises(const ScormUnit& unit)
{
    for (std::uint32_t k = 0; k < unit.Count; ++k) {
        ExerciseOptions one = unit.Exercise;
        one.Seed += k;
        if (unit.Exercising.empty())
            static_cast<void>(GenerateExerciseText(unit.Task, one));
        else
            static_cast<void>(GenerateExercising(unit.Task, one, unit.Exercising));
    }
}

std::string ScormUnitTitle(const ScormUnit& unit)
{
    const std::string task = std::to_string(unit.Task);
    const std::uint64_t seed = unit.Exercise.Seed;
    if (unit.Count == 1)
        return Format(Tr("ScormPackage", "Korvane exercises for task %1, seed %2"), { task, std::to_string(seed) });
    return Format(Tr("ScormPackage", "Korvane exercises for task %1, seeds %2 to %3"),
        { task, std::to_string(seed), std::to_string(seed + unit.Count - 1) });
}

std::string ScormUnitScript(const ScormUnit& unit, const std::string& title)
{
    const ExerciseOptions& options = unit.Exercise;
    std::string properties = "[";
    for (const std::string& code : unit.Exercising)
        properties += (properties.size() > 1 ? ", " : "") + JsonString(code);
    properties += "]";
    std::string json = "{\"schema\": \"korvane-unit-1\", \"title\": " + JsonString(title)
        + ", \"mastery_score\": " + std::to_string(unit.MasteryScore) + ", \"lang\": "
        + (unit.Language.empty() ? std::string("null") : JsonString(unit.Language)) + ", \"exercises\": [";
    for (std::uint32_t k = 0; k < unit.Count; ++k)
        json += std::string(k ? ", " : "") + "{\"task\": " + std::to_string(unit.Task)
            + ", \"seed\": " + std::to_string(options.Seed + k) + ", \"vertices\": " + std::to_string(options.Vertices)
            + ", \"first_part\": " + std::to_string(options.FirstPart)
            + ", \"second_part\": " + std::to_string(options.SecondPart) + ", \"density\": " + Number(options.Density)
            + ", \"weights\": [" + std::to_string(options.MinWeight) + ", " + std::to_string(options.MaxWeight)
            + "], \"properties\": " + properties + "}";
    return "window.KORVANE_UNIT = " + json + "]};\n";
}

std::string ScormLaunchPage(std::string page)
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

std::vector<std::string> ScormUnitFiles(std::vector<std::string> pageFiles)
{
    std::erase_if(
        pageFiles, [](const std::string& name) { return name == kScormManifest || name == kScormUnitScript; });
    pageFiles.emplace_back(kScormUnitScript);
    std::sort(pageFiles.begin(), pageFiles.end());
    pageFiles.insert(pageFiles.begin(), std::string(kScormManifest));
    return pageFiles;
}

std::string ScormManifest(const ScormUnit& unit, const std::string& title, const std::vector<std::string>& files)
{
    // The identifiers name the unit, so that two units imported into one course stay apart.
    const std::string id = "korvane-task" + std::to_string(unit.Task) + "-seed" + std::to_string(unit.Exercise.Seed)
        + "-" + std::to_string(unit.Count);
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
        + std::to_string(unit.MasteryScore)
        + "</adlcp:masteryscore>\n      </item>\n    </organization>\n  </organizations>\n"
          "  <resources>\n    <resource identifier=\""
        + id + "-sco\" type=\"webcontent\" adlcp:scormtype=\"sco\" href=\"" + std::string(kScormLaunchPage) + "\">\n";
    for (const std::string& file : files)
        xml += "      <file href=\"" + XmlEscaped(Href(file)) + "\"/>\n";
    return xml + "    </resource>\n  </resources>\n</manifest>\n";
}

} // namespace kv
