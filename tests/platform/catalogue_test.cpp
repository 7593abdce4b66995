#include "platform/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>

namespace kv {
namespace {

TEST(Format, PutsEachArgumentWhereItsNumberStands)
{
    EXPECT_EQ(Format("Edge %1-%2 of weight %3.", { "2", "5", "7" }), "Edge 2-5 of weight 7.");
    // A translation may order the arguments otherwise, and repeat one.
    EXPECT_EQ(Format("%2, then %1; %2 again", { "a", "b" }), "b, then a; b again");
    // A percent sign that names no argument stays as it is.
    EXPECT_EQ(Format("50% of %1, %3 and %", { "x" }), "50% of x, %3 and %");
    EXPECT_EQ(Format("%%1%2%", { "a", "b" }), "%ab%");
    EXPECT_EQ(Format("", {}), "");
}

TEST(EnglishCount, PicksTheFormForTheCount)
{
    EXPECT_EQ(EnglishCount("%n edge|%n edges", 1), "1 edge");
    EXPECT_EQ(EnglishCount("%n edge|%n edges", 0), "0 edges");
    EXPECT_EQ(EnglishCount("%n edge|%n edges", 21), "21 edges");
    EXPECT_EQ(EnglishCount("of %n crossing edges", 3), "of 3 crossing edges");
}

// A catalogue that knows one text and one count, as a front end's would.
class OneText final : public Catalogue {
public:
    const char* Find(const char* context, const char* source) const override
    {
        return std::strcmp(context, "Test") == 0 && std::strcmp(source, "Vertex") == 0 ? "Вершина" : nullptr;
    }
    std::optional<std::string> FindCount(const char* context, const char* source, long count) const override
    {
        if (std::strcmp(context, "Test") == 0 && std::strcmp(source, "%n edge|%n edges") == 0)
            return std::to_string(count) + " рёбер";
        return std::nullopt;
    }
};

TEST(Tr, ReadsTheCatalogueInUseAndFallsBackToEnglish)
{
    EXPECT_EQ(Tr("Test", "Vertex"), "Vertex");
    EXPECT_EQ(TrN("Test", "%n edge|%n edges", nullptr, 5), "5 edges");
    const OneText russian;
    UseCatalogue(&russian);
    EXPECT_EQ(Tr("Test", "Vertex"), "Вершина");
    EXPECT_EQ(Tr("Test", "Edge"), "Edge");
    EXPECT_EQ(Tr("Other", "Vertex"), "Vertex");
    EXPECT_EQ(TrN("Test", "%n edge|%n edges", nullptr, 5), "5 рёбер");
    EXPECT_EQ(TrN("Test", "%n vertex|%n vertices", nullptr, 1), "1 vertex");
    UseCatalogue(nullptr);
    EXPECT_EQ(Tr("Test", "Vertex"), "Vertex");
}

TEST(AfterColon, LowersARussianWordsCapitalOnly)
{
    const struct {
        const char* Sentence;
        const char* Continued;
    } cases[] = {
        { "Ребро 1-3 легче.", "ребро 1-3 легче." }, // Р..Я move to another lead byte
        { "Вершина 5 взята.", "вершина 5 взята." }, // А..П keep theirs
        { "Ёлка", "ёлка" }, { "Я", "я" }, { "ЖКХ и МГУ", "ЖКХ и МГУ" }, // an abbreviation
        { "ВПисано", "ВПисано" }, { "The edges do not reach vertex 3.", "The edges do not reach vertex 3." },
        { "UTF-16 text", "UTF-16 text" }, { "1-4 — не ребро графа.", "1-4 — не ребро графа." },
        { "ещё нет.", "ещё нет." }, { "", "" }, { "\xD0", "\xD0" }, // a cut character stays as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(AfterColon(c.Sentence), c.Continued) << c.Sentence;
}

} // namespace
} // namespace kv
