// What the page's pictures say to a screen reader and where its keyboard goes, and the default
// colours of the picture's marks for the page's contrast check.
#include "web/a11y_binding.h"

#include "presentation/picture_keys.h"
#include "presentation/step_marks.h"

#include <emscripten/bind.h>

#include <utility>

namespace kv {

using emscripten::val;

void DescribePictureObject(val& picture, const PictureSettings& image, const ShownView& subject,
    const std::string& name, const std::string& description)
{
    picture.set("name", name);
    picture.set("description", description);
    const int width = picture["width"].as<int>();
    const int height = picture["height"].as<int>();
    const PictureKeys keys = PlanKeys(image, subject, width, height);
    val centres = val::array();
    for (const PictureLayout::Point& p : keys.Centres) {
        val point = val::array();
        point.call<void>("push", p.X);
        point.call<void>("push", p.Y);
        centres.call<void>("push", point);
    }
    val edges = val::array();
    for (const PictureKeys::Edge& e : keys.Edges) {
        val edge = val::object();
        edge.set("from", e.From);
        edge.set("to", e.To);
        edge.set("x", e.X);
        edge.set("y", e.Y);
        edges.call<void>("push", edge);
    }
    val object = val::object();
    object.set("centres", centres);
    object.set("edges", edges);
    picture.set("keys", object);
}

namespace {

std::string Hex(TColor colour)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text = "#";
    for (const int shift : { 0, 8, 16 }) {
        const unsigned byte = (colour >> shift) & 0xFFu;
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0xFu];
    }
    return text;
}

// The colours the page's pictures draw with at first, each against the picture's background:
// [{name, colour, faded}], and the background as `back`. The faded ones are the input graph under
// a step's marks, drawn weaker on purpose.
val PictureColours()
{
    const PictureSettings image = PageInitialPictureSettings();
    const auto plain = [](TColor colour) { return colour & 0x00FFFFFFu; };
    const PictureSettings faded = FadedPictureSettings(image, plain);
    val colours = val::array();
    const auto add = [&colours](const char* name, TColor colour, bool weak) {
        val entry = val::object();
        entry.set("name", std::string(name));
        entry.set("colour", Hex(colour & 0x00FFFFFFu));
        entry.set("faded", weak);
        colours.call<void>("push", entry);
    };
    add("edges", image.EdgeColor, false);
    add("vertices", image.VertexColor, false);
    add("numbers", image.NumberFont.Color, false);
    add("faded edges", faded.EdgeColor, true);
    add("faded vertices", faded.VertexColor, true);
    constexpr std::pair<MarkRole, const char*> kRoles[]
        = { { MarkRole::Settled, "settled" }, { MarkRole::Acted, "acted" }, { MarkRole::Looked, "looked" },
              { MarkRole::Joining, "joining" }, { MarkRole::Leaving, "leaving" }, { MarkRole::Found, "found" },
              { MarkRole::Picked, "picked" }, { MarkRole::Wrong, "wrong" } };
    for (const auto& [role, name] : kRoles) {
        const PictureMarks style = MarkStyle(image, role);
        add(name, style.EdgeColor, false);
        if (style.VertexColor != style.EdgeColor)
            add(name, style.VertexColor, false);
    }
    add("labels", MarkStyle(image, MarkRole::Label).LabelColor, false);
    val result = val::object();
    result.set("back", Hex(image.BackColor));
    result.set("colours", colours);
    return result;
}

} // namespace

} // namespace kv

EMSCRIPTEN_BINDINGS(a11y)
{
    emscripten::function("pictureColours", &kv::PictureColours);
}
