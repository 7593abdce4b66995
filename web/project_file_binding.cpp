// The page's project files, Options and bitmap files: the window's own project file writer and
// reader, the settings' table that drives its Options dialog, and its BMP encoder.
#include "web/project_file_binding.h"

#include "platform/catalogue.h"
#include "platform/errors.h"
#include "presentation/bmp_bytes.h"
#include "presentation/options_record.h"
#include "project/project_file.h"
#include "web/binding_values.h"

#include <emscripten/bind.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <type_traits>

namespace kv {

namespace {

using emscripten::val;

// Where the page's project file is read from: the in-memory file system of the module, so that it
// is read as the window reads a file, within the same bound.
constexpr const char* kProjectFile = "/korvane-project.kvp";

val Outcome(bool ok, const std::string& message = {})
{
    val result = val::object();
    result.set("ok", ok);
    result.set("message", message);
    return result;
}

void WriteScratch(const std::string& bytes)
{
    std::FILE* file = std::fopen(kProjectFile, "wb");
    if (!file)
        ThrowErrno(errno, kProjectFile);
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    const int err = errno;
    if (std::fclose(file) != 0 || !written)
        ThrowErrno(written ? errno : err, kProjectFile);
}

// A control's number when it is one within [low, high]; a stored record may hold anything.
std::optional<double> NumberIn(const val& given, double low, double high)
{
    if (!given.isNumber())
        return std::nullopt;
    const double value = given.as<double>();
    if (!(value >= low && value <= high))
        return std::nullopt;
    return value;
}

val FontObject(const FontRecord& font)
{
    val result = val::object();
    result.set("name", font.Name);
    result.set("size", font.Size);
    result.set("pixels", font.Height != 0 ? std::abs(font.Height) : FontRecord::MulDiv(font.Size, kPixelsPerInch, 72));
    result.set("color", double(font.Color));
    result.set("bold", (font.Style & fsBold) != 0);
    result.set("italic", (font.Style & fsItalic) != 0);
    return result;
}

// A font from the page's controls over `font`: a size outside the window's font dialog's range
// is refused there, so here it keeps the old one.
FontRecord FontFrom(const val& given, FontRecord font)
{
    if (given.typeOf().as<std::string>() != "object" || given.isNull())
        return font;
    if (given["name"].isString() && !given["name"].as<std::string>().empty())
        font.Name = given["name"].as<std::string>();
    if (const auto size = NumberIn(given["size"], 1, 1638))
        font.SetSize(int(*size));
    if (const auto colour = NumberIn(given["color"], 0, 0xFFFFFFFFu))
        font.Color = TColor(*colour);
    const auto style = [&](const char* key, std::uint8_t bit) {
        if (given[key].isTrue())
            font.Style |= bit;
        else if (given[key].isFalse())
            font.Style &= std::uint8_t(~bit);
    };
    style("bold", fsBold);
    style("italic", fsItalic);
    return font;
}

// The Options dialog's controls as the page lays them out: {name, kind ("check", "spin",
// "colour", "font"), min, max}, in the project file's order.
val OptionControls()
{
    val controls = val::array();
    ForEachSetting<PageSettings>([&](const auto& s) {
        using Setting = std::remove_cvref_t<decltype(s)>;
        val c = val::object();
        c.set("name", std::string(s.ControlName));
        if constexpr (Setting::Kind == SettingControl::CheckBox) {
            c.set("kind", std::string("check"));
        } else if constexpr (Setting::Kind == SettingControl::SpinEdit) {
            c.set("kind", std::string("spin"));
            c.set("min", s.Min);
            c.set("max", s.Max);
        } else if constexpr (std::is_same_v<decltype(s.Initial), FontRecord>) {
            c.set("kind", std::string("font"));
        } else {
            c.set("kind", std::string("colour"));
        }
        controls.call<void>("push", c);
    });
    return controls;
}

val InitialOptions()
{
    return PageOptions(InitialSettings());
}

// The name of a new project, as the New-project dialog offers it in the page's language.
std::string InitialName()
{
    return std::string(Tr("NewForm", InitialProjectName().c_str()));
}

// A 24-bit BMP file of the canvas's pixels (`rgba`, 4 bytes a pixel, row by row from the top),
// as the window's Save image writes its bitmap.
val BmpFile(int width, int height, const val& rgba)
{
    const std::string pixels = BytesOf(rgba);
    const auto w = std::uint32_t(std::max(width, 0));
    const auto h = std::uint32_t(std::max(height, 0));
    if (pixels.size() < std::size_t(w) * h * 4)
        return val::null();
    const auto* p = reinterpret_cast<const unsigned char*>(pixels.data());
    return BytesArray(BmpBytes(w, h, [&](std::uint32_t x, std::uint32_t y) {
        const unsigned char* at = p + (std::size_t(y) * w + x) * 4;
        return (std::uint32_t(at[0]) << 16) | (std::uint32_t(at[1]) << 8) | at[2];
    }));
}

} // namespace

val PageProjectFile(const ProjectTasks& tasks, const PageSettings& settings)
{
    val result = Outcome(true);
    result.set("bytes", BytesArray(ProjectFileBytes(tasks, settings)));
    return result;
}

val OpenPageProjectFile(const val& bytes, ProjectTasks& tasks, PageSettings& settings)
{
    try {
        WriteScratch(BytesOf(bytes));
        ProjectFileContents<PageSettings> file = ReadProjectFile(kProjectFile, settings);
        std::remove(kProjectFile);
        // Every task but the one opened is reset, as the window's Open leaves only it started.
        ProjectTasks opened;
        opened.FirstTask.Reset();
        opened.SecondTask.Reset();
        opened.ThirdTask.Reset();
        opened.FourthTask.Reset();
        PageSettings taken = settings;
        TakeProjectFile(std::move(file), opened, taken);
        taken.Image.ShowWeights = settings.Image.ShowWeights;
        tasks = std::move(opened);
        settings = std::move(taken);
    } catch (const std::bad_alloc&) {
        std::remove(kProjectFile);
        return Outcome(false, std::string(Tr("Web", kOutOfMemoryMessage)));
    } catch (const std::exception& error) {
        std::remove(kProjectFile);
        return Outcome(false, WithFullStop(error.what()));
    }
    return Outcome(true);
}

val PageOptions(const PageSettings& settings)
{
    val controls = val::object();
    ForEachSetting<PageSettings>([&](const auto& s) {
        const auto shown = s.ToControl(ValueIn(s, settings));
        using Shown = std::remove_cvref_t<decltype(shown)>;
        if constexpr (std::is_same_v<Shown, FontRecord>)
            controls.set(s.ControlName, FontObject(shown));
        else if constexpr (std::is_same_v<Shown, TColor>)
            controls.set(s.ControlName, double(shown));
        else
            controls.set(s.ControlName, shown);
    });
    return controls;
}

void SetPageOptions(PageSettings& settings, const val& controls)
{
    if (controls.typeOf().as<std::string>() != "object" || controls.isNull())
        return;
    ForEachSetting<PageSettings>([&](const auto& s) {
        const val given = controls[s.ControlName];
        auto& value = ValueIn(s, settings);
        using Value = std::remove_cvref_t<decltype(value)>;
        using Setting = std::remove_cvref_t<decltype(s)>;
        if constexpr (std::is_same_v<Value, FontRecord>) {
            value = s.FromControl(FontFrom(given, value));
        } else if constexpr (std::is_same_v<Value, TColor>) {
            if (const auto colour = NumberIn(given, 0, 0xFFFFFFFFu))
                value = s.FromControl(TColor(*colour));
        } else if constexpr (Setting::Kind == SettingControl::CheckBox) {
            if (given.isTrue() || given.isFalse())
                value = s.FromControl(given.isTrue());
        } else {
            // Out of range, the spin edit shows its nearest bound.
            if (const auto number = NumberIn(given, -1e9, 1e9))
                value = s.FromControl(int(*number));
        }
    });
}

std::string PageTexFamily(const std::string& fontName)
{
    if (fontName.find("Courier") != std::string::npos || fontName.find("Mono") != std::string::npos)
        return "\\ttfamily";
    if ((fontName.find("Serif") != std::string::npos && fontName.find("Sans") == std::string::npos)
        || fontName.find("Times") != std::string::npos)
        return "\\rmfamily";
    return "\\sffamily";
}

} // namespace kv

EMSCRIPTEN_BINDINGS(project_file)
{
    using namespace emscripten;
    function("optionControls", &kv::OptionControls);
    function("initialOptions", &kv::InitialOptions);
    function("initialName", &kv::InitialName);
    function("bmpFile", &kv::BmpFile);
}
