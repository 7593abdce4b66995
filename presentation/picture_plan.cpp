#include "presentation/picture_plan.h"

#include "model/CSharedGraph.h"
#include "model/CStandartGraph.h"
#include "platform/rounding.h"
#include "tutor/task_tutor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace kv {

namespace {

// A label corner so far outside the picture that its text cannot show stays there, at a distance
// the drawing code can still add a text's extent to.
int Far(std::int64_t coordinate)
{
    constexpr std::int64_t limit = std::int64_t(1) << 24;
    return int(std::clamp(coordinate, -limit, limit));
}

// How far a circle label is lifted above its anchor. The input views of tasks 2 and 4 lift by three
// quarters of the size, the other circle views by 0.72 of it.
enum class Lift { Fraction072, ThreeQuarters };

class Planner {
public:
    Planner(const PictureSettings& image, int width, int height)
        : image_(image)
        , W(width)
        , H(height)
        , R(image.VertexRadius)
        , S(image.NumberFont.Size)
    {
    }

    // Tasks 1, 2 and 4: n vertices evenly on a circle, vertex 1 at the top, clockwise. `matrix`
    // is null for the views that have no edge layer.
    void Circle(int n, const CBaseGraph* matrix, const CSet& members, Lift lift)
    {
        if (n <= 0)
            return;
        auto angle = [n](int a) { return (2.0L * std::numbers::pi_v<long double> / n) * (a - 1); };
        auto cx = [&](int a) { return int(rnd(W / 2.0L + (W / 2.5L) * std::sin(angle(a)))); };
        auto cy = [&](int a) { return int(rnd(H / 2.0L - (H / 2.5L) * std::cos(angle(a)))); };

        centres_.assign(std::size_t(n) + 1, {});
        for (int a = 1; a <= n; ++a)
            centres_[std::size_t(a)] = { cx(a), cy(a), members.Items[a] != 0 };

        // The numbers' corners come first: the loops keep clear of them.
        numbers_.assign(std::size_t(n) + 1, std::nullopt);
        if (image_.ShowNumbers == 1) {
            const std::int64_t d = lift == Lift::ThreeQuarters ? rnd((3 * S) / 4.0L) : rnd(S * 0.72L);
            for (int a = 1; a <= n; ++a) {
                if (members.Items[a] == 0)
                    continue;
                const std::int64_t L = std::int64_t(std::to_string(a).size());
                const std::int64_t x = rnd(W / 2.0L + (W / 2.5L + 24) * std::sin(angle(a))) - L * rnd(S / 2.0L);
                const std::int64_t y = rnd(H / 2.0L - (H / 2.5L + 24) * std::cos(angle(a))) - d;
                numbers_[std::size_t(a)] = Inside(TextBox { x, y, x + L * TextAdvance(), y + TextHeight() });
            }
        }

        if (matrix && image_.ShowEdges == 1) {
            Add(PictureStep::EdgeLayer);
            for (int a = 1; a <= n - 1; ++a) {
                const Centre from = centres_[std::size_t(a)];
                for (int b = a + 1; b <= n; ++b)
                    if (matrix->Matrix[a][b] != 0)
                        Add(PictureStep::Line, from.X, from.Y, centres_[std::size_t(b)].X, centres_[std::size_t(b)].Y);
            }
            for (int a = 1; a <= n; ++a)
                if (matrix->Matrix[a][a] != 0)
                    AddLoop(a);
        }
        if (image_.ShowNumbers == 1) {
            Add(PictureStep::NumberLayer);
            for (int a = 1; a <= n; ++a)
                if (const auto& box = numbers_[std::size_t(a)])
                    Add(PictureStep::Text, Far(box->Left), Far(box->Top), 0, 0, std::to_string(a));
        }
        if (image_.ShowVertexes == 1) {
            Add(PictureStep::DiscLayer);
            for (int a = 1; a <= n; ++a)
                if (members.Items[a] != 0) {
                    const Centre c = centres_[std::size_t(a)];
                    Add(PictureStep::Disc, c.X - R, c.Y - R, c.X + R, c.Y + R);
                }
        }
    }

    // Task 3: the first part in the left column, the second in the right one.
    void Columns(const CSharedGraph& graph)
    {
        int n1 = graph.FirstPart;
        int n2 = graph.SecondPart;
        if (n1 <= 0 || n2 <= 0)
            return;
        // The row of the k-th of m vertices; the divisor never reaches 0, so one vertex sits on
        // the first row.
        auto row = [this](int k, int m) { return H / 10.0L + ((H * (k - 1)) * 0.8L) / (m - 0.999L); };
        const long double left = W / 10.0L;
        const long double right = W - W / 10.0L;
        centres_.assign(std::size_t(n1 + n2) + 1, {});
        firstColumn_ = n1;
        for (int a = 1; a <= n1; ++a)
            centres_[std::size_t(a)] = { int(rnd(left)), int(rnd(row(a, n1))) };
        for (int b = 1; b <= n2; ++b)
            centres_[std::size_t(n1 + b)] = { int(rnd(right)), int(rnd(row(b, n2))) };

        if (image_.ShowEdges == 1) {
            Add(PictureStep::EdgeLayer);
            for (int a = 1; a <= n1; ++a) {
                const Centre from = centres_[std::size_t(a)];
                for (int b = 1; b <= n2; ++b)
                    if (graph.Matrix[a][n1 + b] != 0) {
                        const Centre to = centres_[std::size_t(n1 + b)];
                        Add(PictureStep::Line, from.X, from.Y, to.X, to.Y);
                    }
            }
        }
        if (image_.ShowNumbers == 1) {
            Add(PictureStep::NumberLayer);
            for (int a = 1; a <= n1; ++a) {
                if (graph.Items[a] == 0)
                    continue;
                const std::string text = std::to_string(a);
                const int L = int(text.size());
                const TextBox box = Inside(Box(rnd((W / 10.0L - 20) - (L * S) * 0.8L), rnd(row(a, n1) - S * 0.72L), L));
                Add(PictureStep::Text, Far(box.Left), Far(box.Top), 0, 0, text);
            }
            for (int b = 1; b <= n2; ++b) {
                if (graph.Items[n1 + b] == 0)
                    continue;
                const std::string text = std::to_string(n1 + b);
                const TextBox box
                    = Inside(Box(rnd((W - W / 10.0L) + 20), rnd(row(b, n2) - S * 0.72L), std::int64_t(text.size())));
                Add(PictureStep::Text, Far(box.Left), Far(box.Top), 0, 0, text);
            }
        }
        if (image_.ShowVertexes == 1) {
            Add(PictureStep::DiscLayer);
            for (int a = 1; a <= n1; ++a) {
                if (graph.Items[a] == 0)
                    continue;
                const long double y = row(a, n1);
                Add(PictureStep::Disc, int(rnd(W / 10.0L - R)), int(rnd(y - R)), int(rnd(W / 10.0L + R)),
                    int(rnd(y + R)));
            }
            for (int b = 1; b <= n2; ++b) {
                if (graph.Items[n1 + b] == 0)
                    continue;
                const long double y = row(b, n2);
                Add(PictureStep::Disc, int(rnd(W - (W / 10.0L - R))), int(rnd(y - R)), int(rnd(W - (W / 10.0L + R))),
                    int(rnd(y + R)));
            }
        }
    }

    // After a layout: the marks on the vertices it placed.
    void Marks(const PictureMarks& marks)
    {
        const int n = std::max(int(centres_.size()) - 1, 0);
        auto placed = [n](int v) { return v >= 1 && v <= n; };
        bool layer = false;
        for (const auto& [a, b] : marks.Edges) {
            // The columns hold no loops.
            if (!placed(a) || !placed(b) || (a == b && firstColumn_ > 0))
                continue;
            if (!layer) {
                Add(PictureStep::MarkEdgeLayer, 0, 0, 0, 0, {}, marks.EdgeColor);
                Steps.back().Width = std::max(marks.EdgeWidth, 0);
                Steps.back().Dashed = marks.Dashed;
                Steps.back().Dotted = marks.Dotted;
            }
            layer = true;
            if (a == b) {
                AddLoop(a);
                continue;
            }
            const Centre from = centres_[std::size_t(a)];
            const Centre to = centres_[std::size_t(b)];
            Add(PictureStep::Line, from.X, from.Y, to.X, to.Y);
        }
        layer = false;
        const int r = R + std::max(marks.Grow, 0);
        for (const int v : marks.Vertexes) {
            if (!placed(v))
                continue;
            if (!layer) {
                Add(PictureStep::MarkDiscLayer, 0, 0, 0, 0, {}, marks.VertexColor);
                Steps.back().Width = std::max(marks.RingWidth, 0);
                Steps.back().Hollow = marks.Ring;
                // A dotted mark's rings are dotted like its lines; a disc is always whole.
                Steps.back().Dotted = marks.Ring && marks.Dotted;
            }
            layer = true;
            const Centre c = centres_[std::size_t(v)];
            Add(PictureStep::Disc, c.X - r, c.Y - r, c.X + r, c.Y + r);
        }
        layer = false;
        for (const auto& [v, text] : marks.Labels) {
            if (!placed(v) || text.empty())
                continue;
            if (!layer)
                Add(PictureStep::MarkTextLayer, 0, 0, 0, 0, {}, marks.LabelColor);
            layer = true;
            const auto [x, y] = LabelCorner(v, int(text.size()));
            Add(PictureStep::Text, Far(x), Far(y), 0, 0, text);
        }
    }

    // After the marks, so that no mark covers a weight: each drawn edge's weight on the edge, two
    // fifths of the way from its lower end on a circle (the diameters would share their middles),
    // half way between the columns.
    void Weights(const ShownView& subject)
    {
        if (!image_.ShowWeights || image_.ShowEdges != 1)
            return;
        const CBaseGraph* graph = subject.Graph ? static_cast<const CBaseGraph*>(subject.Graph) : subject.Shared;
        const int n = std::max(int(centres_.size()) - 1, 0);
        if (!graph || n == 0)
            return;
        bool layer = false;
        // The weights written so far, so that the next one is put where it covers none of them.
        std::vector<TextBox> written;
        auto write = [&](int a, int b, int weight, long double t) {
            if (!layer)
                Add(PictureStep::WeightLayer);
            layer = true;
            const Centre from = centres_[std::size_t(a)];
            const Centre to = centres_[std::size_t(b)];
            const std::string text = std::to_string(weight);
            const std::int64_t width = std::int64_t(text.size()) * rnd(S * 0.6L);
            const std::int64_t height = rnd(S * 4 / 3.0L);
            auto boxAt = [&](long double along) {
                const long double x = from.X + (to.X - from.X) * along;
                const long double y = from.Y + (to.Y - from.Y) * along;
                const std::int64_t left = rnd(x) - width / 2;
                const std::int64_t top = rnd(y - S / 2.0L);
                return TextBox { left, top, left + width, top + height };
            };
            // Where edges cross, the weights would crowd one another (and the discs near them):
            // the weight moves along its edge to the first place that covers nothing, and stays
            // at its own place where none does.
            TextBox box = boxAt(t);
            if (Covers(box, written)) {
                for (const long double shift : { -0.1L, 0.1L, -0.15L, 0.15L, -0.2L, 0.2L, 0.25L, -0.25L, 0.3L }) {
                    const long double along = t + shift;
                    if (along <= 0.1L || along >= 0.9L)
                        continue;
                    const TextBox moved = boxAt(along);
                    if (!Covers(moved, written)) {
                        box = moved;
                        break;
                    }
                }
            }
            written.push_back(box);
            Add(PictureStep::Text, Far(box.Left), Far(box.Top), 0, 0, text);
        };
        if (firstColumn_ > 0) {
            for (int a = 1; a <= firstColumn_; ++a)
                for (int b = firstColumn_ + 1; b <= n; ++b)
                    if (graph->Matrix[a][b] != 0)
                        write(a, b, graph->Matrix[a][b], 0.5L);
            return;
        }
        for (int a = 1; a <= n; ++a) {
            if (graph->Matrix[a][a] != 0) {
                if (!layer)
                    Add(PictureStep::WeightLayer);
                layer = true;
                const std::string text = std::to_string(graph->Matrix[a][a]);
                const auto [x, y] = LoopWeightCorner(a, std::int64_t(text.size()));
                Add(PictureStep::Text, Far(x), Far(y), 0, 0, text);
            }
            for (int b = a + 1; b <= n; ++b)
                if (graph->Matrix[a][b] != 0)
                    write(a, b, graph->Matrix[a][b], 0.4L);
        }
    }

    PictureLayout Layout() const
    {
        PictureLayout layout;
        for (std::size_t v = 1; v < centres_.size(); ++v)
            layout.Centres.push_back({ centres_[v].X, centres_[v].Y });
        return layout;
    }

    std::vector<PictureStep> Steps;

private:
    struct Centre {
        int X = 0;
        int Y = 0;
        // Whether the picture draws the vertex (its disc and number).
        bool Shown = false;
    };

    // A text's box as the plan estimates it, in pixels: the numbers' font is S points tall, so
    // S * 4 / 3 pixels, its digits about 0.6 of that wide and its line about 1.15 of that high.
    struct TextBox {
        std::int64_t Left = 0;
        std::int64_t Top = 0;
        std::int64_t Right = 0;
        std::int64_t Bottom = 0;
    };
    std::int64_t TextAdvance() const { return rnd(S * 0.8L); }
    std::int64_t TextHeight() const { return rnd(S * 1.55L); }
    // The box of a number of `digits` digits whose top-left corner is (x, y).
    TextBox Box(std::int64_t x, std::int64_t y, std::int64_t digits) const
    {
        return TextBox { x, y, x + digits * TextAdvance(), y + TextHeight() };
    }
    // A vertex number's box moved in just far enough to stay in the picture across and below its
    // top edge; a number that is inside already, or could never be, keeps its place.
    TextBox Inside(TextBox box) const
    {
        const std::int64_t width = box.Right - box.Left;
        if (width <= 0 || width > W || box.Bottom - box.Top <= 0 || box.Bottom - box.Top > H)
            return box;
        const std::int64_t left = std::max<std::int64_t>(0, std::min<std::int64_t>(box.Left, W - width));
        const std::int64_t top = std::max<std::int64_t>(0, box.Top);
        return TextBox { left, top, left + width, top + box.Bottom - box.Top };
    }

    // Where a vertex's loop is drawn: its centre and radius, and the unit vector from the vertex
    // towards that centre.
    struct LoopPlace {
        int X = 0;
        int Y = 0;
        int Radius = 0;
        long double DX = 0;
        long double DY = -1;
    };

    // Whether `box` covers one of `boxes`, a vertex's disc or its number.
    bool Covers(const TextBox& box, const std::vector<TextBox>& boxes) const
    {
        auto meet = [&box](const TextBox& other) {
            return box.Left < other.Right && other.Left < box.Right && box.Top < other.Bottom && other.Top < box.Bottom;
        };
        if (std::any_of(boxes.begin(), boxes.end(), meet))
            return true;
        for (std::size_t k = 1; k < centres_.size(); ++k) {
            if (!centres_[k].Shown)
                continue;
            if (Overlaps(centres_[k].X, centres_[k].Y, R, box))
                return true;
            if (k < numbers_.size() && numbers_[k] && meet(*numbers_[k]))
                return true;
        }
        return false;
    }

    // Whether a circle of radius `reach` around (x, y) reaches into `box`.
    static bool Overlaps(long double x, long double y, long double reach, const TextBox& box)
    {
        const long double dx = std::max({ box.Left - x, 0.0L, x - box.Right });
        const long double dy = std::max({ box.Top - y, 0.0L, y - box.Bottom });
        return dx * dx + dy * dy < reach * reach;
    }

    // What a loop of v around (x, y), reaching `reach` pixels, would cover, weighed: v's own
    // number outweighs the border, the border any other disc, a disc any other number or loop.
    int LoopCost(int v, long double x, long double y, long double reach) const
    {
        int cost = 0;
        if (std::size_t(v) < numbers_.size() && numbers_[std::size_t(v)]
            && Overlaps(x, y, reach, *numbers_[std::size_t(v)]))
            cost += 8;
        if (x - reach < 0 || y - reach < 0 || x + reach > W || y + reach > H)
            cost += 4;
        bool disc = false;
        bool other = false;
        for (std::size_t k = 1; k < centres_.size(); ++k) {
            if (k == std::size_t(v) || !centres_[k].Shown)
                continue;
            const long double ox = centres_[k].X - x;
            const long double oy = centres_[k].Y - y;
            disc = disc || ox * ox + oy * oy < (reach + R) * (reach + R);
            other = other || (k < numbers_.size() && numbers_[k] && Overlaps(x, y, reach, *numbers_[k]));
            if (k < loops_.size() && loops_[k]) {
                const long double lx = loops_[k]->X - x;
                const long double ly = loops_[k]->Y - y;
                const long double apart = reach + loops_[k]->Radius;
                other = other || lx * lx + ly * ly < apart * apart;
            }
        }
        return cost + (disc ? 2 : 0) + (other ? 1 : 0);
    }

    // v's loop, placed the first time it is asked for. It touches the disc on the side away from
    // the picture's middle, straight out or leaning up to a right angle either way, clockwise
    // first; of those it takes the first that covers nothing, or else the one that covers least
    // (LoopCost).
    const LoopPlace& LoopAt(int v)
    {
        if (loops_.size() < centres_.size())
            loops_.resize(centres_.size());
        std::optional<LoopPlace>& place = loops_[std::size_t(v)];
        if (place)
            return *place;
        const Centre c = centres_[std::size_t(v)];
        long double ux = c.X - W / 2.0L;
        long double uy = c.Y - H / 2.0L;
        const long double length = std::sqrt(ux * ux + uy * uy);
        if (length > 0) {
            ux /= length;
            uy /= length;
        } else {
            ux = 0;
            uy = -1;
        }
        // As large as the disc, and overlapping its rim by a little, so that it reads as attached;
        // where that finds no room, as small as a loop can be and still be seen.
        constexpr int kSmallest = 5;
        static constexpr int kLeanings[] = { 0, 30, -30, 45, -45, 60, -60, 90, -90 };
        int best = std::numeric_limits<int>::max();
        for (const int radius : { std::max(R, kSmallest), kSmallest }) {
            const long double distance = R + radius - std::max(R / 4, 1);
            // The pen reaches half its width beyond the circle; a pixel more keeps things apart.
            const long double reach = radius + std::max(int(image_.EdgeWidth), 1) / 2.0L + 1;
            for (const int degrees : kLeanings) {
                const long double turn = degrees * std::numbers::pi_v<long double> / 180;
                // Clockwise on the picture, whose y axis points down.
                const long double dx = ux * std::cos(turn) - uy * std::sin(turn);
                const long double dy = ux * std::sin(turn) + uy * std::cos(turn);
                const long double x = c.X + dx * distance;
                const long double y = c.Y + dy * distance;
                const int cost = LoopCost(v, x, y, reach);
                if (cost < best) {
                    best = cost;
                    place = LoopPlace { int(rnd(x)), int(rnd(y)), radius, dx, dy };
                }
                if (cost == 0)
                    return *place;
            }
        }
        return *place;
    }

    void AddLoop(int v)
    {
        const LoopPlace& loop = LoopAt(v);
        Add(PictureStep::Loop, loop.X - loop.Radius, loop.Y - loop.Radius, loop.X + loop.Radius, loop.Y + loop.Radius);
    }

    // The top-left corner of v's loop's weight of `length` digits: just beyond the loop, half way
    // between the loop's own direction from the vertex and straight out, so that it stays off the
    // edges inside the circle; along the loop's direction where that would cover the vertex's
    // number. Inside the picture.
    std::pair<std::int64_t, std::int64_t> LoopWeightCorner(int v, std::int64_t length)
    {
        const LoopPlace& loop = LoopAt(v);
        const Centre c = centres_[std::size_t(v)];
        const long double width = length * TextAdvance();
        const long double height = TextHeight();
        auto corner = [&](long double dx, long double dy) {
            const long double gap = loop.Radius + std::max(int(image_.EdgeWidth), 1) / 2.0L + 1
                + std::abs(dx) * width / 2 + std::abs(dy) * height / 2;
            const long double x = loop.X + dx * gap - width / 2;
            const long double y = loop.Y + dy * gap - height / 2;
            return TextBox { rnd(x), rnd(y), rnd(x + width), rnd(y + height) };
        };
        // Straight out from the picture's middle.
        const long double ux = c.X - W / 2.0L;
        const long double uy = c.Y - H / 2.0L;
        const long double out = std::sqrt(ux * ux + uy * uy);
        TextBox box = corner(loop.DX, loop.DY);
        if (out > 0) {
            const long double ox = loop.DX + ux / out;
            const long double oy = loop.DY + uy / out;
            const long double half = std::sqrt(ox * ox + oy * oy);
            if (half > 0) {
                const TextBox between = corner(ox / half, oy / half);
                const bool covers = std::size_t(v) < numbers_.size() && numbers_[std::size_t(v)]
                    && between.Left < numbers_[std::size_t(v)]->Right && numbers_[std::size_t(v)]->Left < between.Right
                    && between.Top < numbers_[std::size_t(v)]->Bottom && numbers_[std::size_t(v)]->Top < between.Bottom;
                if (!covers)
                    box = between;
            }
        }
        return { std::clamp<std::int64_t>(box.Left, 0, std::max<std::int64_t>(W - (box.Right - box.Left), 0)),
            std::clamp<std::int64_t>(box.Top, 0, std::max<std::int64_t>(H - (box.Bottom - box.Top), 0)) };
    }

    void Add(PictureStep::Kind what, int x1 = 0, int y1 = 0, int x2 = 0, int y2 = 0, std::string label = {},
        TColor colour = 0)
    {
        Steps.push_back(PictureStep { what, x1, y1, x2, y2, std::move(label), colour });
    }

    // The top-left corner of a label of `length` characters beside vertex v: on a circle towards
    // the middle of the picture, in the columns on the side facing the other column, so that it
    // never covers the vertex's number. The text's width is estimated as the numbers' is.
    std::pair<std::int64_t, std::int64_t> LabelCorner(int v, int length) const
    {
        const Centre c = centres_[std::size_t(v)];
        const std::int64_t width = length * rnd(S * 0.6L);
        const std::int64_t gap = R + 3;
        if (firstColumn_ > 0) {
            const std::int64_t x = v <= firstColumn_ ? c.X + gap : c.X - gap - width;
            return { x, c.Y - R - S };
        }
        const long double dx = W / 2.0L - c.X;
        const long double dy = H / 2.0L - c.Y;
        const long double d = std::sqrt(dx * dx + dy * dy);
        const long double reach = R + 4 + S * 0.7L;
        const long double mx = d > 0 ? c.X + dx / d * reach : c.X;
        const long double my = d > 0 ? c.Y + dy / d * reach : c.Y + reach;
        return { rnd(mx) - width / 2, rnd(my - S / 2.0L) };
    }

    const PictureSettings& image_;
    const int W;
    const int H;
    const int R;
    // The number size may be any 32-bit value a project file holds, so its products are formed
    // in 64 bits.
    const std::int64_t S;
    // Where the layout put each vertex, by its number; index 0 is unused.
    std::vector<Centre> centres_;
    // The columns' layout: the number of the first column's last vertex; 0 on a circle.
    int firstColumn_ = 0;
    // On a circle: where each vertex's number goes, if it is written, and each loop placed so far.
    std::vector<std::optional<TextBox>> numbers_;
    std::vector<std::optional<LoopPlace>> loops_;
};

} // namespace

namespace {

void LayOut(Planner& plan, const ShownView& subject)
{
    if (subject.Graph) {
        // The input view of a general graph without weights (the supports' and the joints') lifts
        // its labels by three quarters of the size.
        const TaskTutor* tutor = TutorOf(subject.Task);
        const bool quarters = subject.Input && tutor && !tutor->Bipartite() && !tutor->Weighted();
        plan.Circle(
            subject.Graph->Count, subject.Graph, *subject.Graph, quarters ? Lift::ThreeQuarters : Lift::Fraction072);
    } else if (subject.Set) {
        // Supports and articulation points are vertices only.
        plan.Circle(subject.Set->Count, nullptr, *subject.Set, Lift::Fraction072);
    } else if (subject.Shared) {
        plan.Columns(*subject.Shared);
    }
}

} // namespace

std::vector<PictureStep> PlanPicture(
    const PictureSettings& image, const ShownView& subject, int width, int height, const PictureMarks& marks)
{
    Planner plan(image, width, height);
    LayOut(plan, subject);
    plan.Marks(marks);
    plan.Weights(subject);
    return std::move(plan.Steps);
}

std::vector<PictureStep> PlanPicture(const PictureSettings& image, const ShownView& subject, int width, int height,
    const std::vector<PictureMarks>& layers)
{
    Planner plan(image, width, height);
    LayOut(plan, subject);
    for (const PictureMarks& marks : layers)
        plan.Marks(marks);
    plan.Weights(subject);
    return std::move(plan.Steps);
}

PictureLayout PlanLayout(const PictureSettings& image, const ShownView& subject, int width, int height)
{
    // The layout alone: nothing of it is drawn.
    PictureSettings bare;
    bare.VertexRadius = image.VertexRadius;
    bare.NumberFont = image.NumberFont;
    Planner plan(bare, width, height);
    LayOut(plan, subject);
    return plan.Layout();
}

} // namespace kv
