// Inflating streams, splitting lines and reading numbers: the machinery under every catalogue.
#include "catalogue/catalogues.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <clocale>
#include <string>
#include <vector>

namespace {
std::vector<unsigned char> deflate(const std::string& text)
{
    uLongf size = compressBound(text.size());
    std::vector<unsigned char> out(size);
    EXPECT_EQ(compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), text.size(), 9), Z_OK);
    out.resize(size);
    return out;
}

std::string catalogueOf(const std::string& text)
{
    std::string big;
    for (int i = 0; i < 2000; ++i)
        big += text + std::to_string(i) + "\r\n";
    return big;
}
} // namespace

TEST(InflateStream, GivesBackTheTextWholeEvenWithoutASizeHint)
{
    const std::string text = catalogueOf("Cen Alpha,Toliman ");
    const auto packed = deflate(text);
    EXPECT_EQ(InflateStream(packed.data(), packed.size(), "star3"), text);
    EXPECT_EQ(InflateStream(packed.data(), packed.size(), "star3", text.size()), text);
    EXPECT_EQ(InflateStream(nullptr, 0, "empty"), "");
}

TEST(InflateStream, TruncatedOrDamagedStreamsAreReportedWithTheCatalogueName)
{
    const auto packed = deflate(catalogueOf("Ori Alpha,Beteigeuze "));
    auto truncated = packed;
    truncated.resize(packed.size() / 2);
    auto corrupted = packed;
    for (std::size_t i = 10; i < corrupted.size(); i += 7)
        corrupted[i] ^= 0x5A;
    auto badChecksum = packed;
    badChecksum[packed.size() - 1] ^= 0xFF; // the last byte of the Adler-32 checksum
    auto withTrailer = packed;
    withTrailer.push_back(0);

    for (const auto* stream : {&truncated, &corrupted, &badChecksum, &withTrailer}) {
        try {
            InflateStream(stream->data(), stream->size(), "star2");
            FAIL() << "a damaged stream was accepted";
        } catch (const CatalogueError& e) {
            EXPECT_EQ(e.catalogue(), "star2");
        }
    }
}

TEST(InflateResource, FindsStreamsWithoutRegardToCaseAndNamesAMissingOne)
{
    const auto packed = deflate("1\r\n2\r\n");
    const std::vector<EmbeddedStream> streams{{"star4", packed.data(), packed.size(), 6}};
    EXPECT_EQ(InflateResource("STAR4", streams), "1\r\n2\r\n");
    EXPECT_EQ(InflateResource("Star4", streams), "1\r\n2\r\n");
    try {
        InflateResource("star9", streams);
        FAIL() << "a missing catalogue was not reported";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.catalogue(), "star9");
    }
}

TEST(SplitLines, EndsLinesAtCrLfLoneCrOrLoneLf)
{
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},   // LF then CR is two breaks
        {"\r\n", {""}},
        {"a\r", {"a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << "text: " << c.text.size() << " bytes";
}

TEST(ParseCatalogueNumber, ReadsAPointAsDecimalSeparatorUnderAGermanLocale)
{
    // The numbers must not depend on the user's locale. The reader uses std::from_chars, which
    // the standard defines without any locale; the German locale, where a machine has one
    // compiled, makes sure nothing else slipped in.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {{"0.540615735805", 0.540615735805}, {"-1.0617758986", -1.0617758986},
                          {"0", 0.0}, {"4.7", 4.7}, {"0.00000000", 0.0}, {"-10000", -10000.0},
                          {"", 0.0}, {"abc", 0.0}, {"-", 0.0}, {"1,5", 1.0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ParseCatalogueNumber(c.text), c.value) << c.text;
    std::setlocale(LC_ALL, saved.c_str());
}

TEST(BuildStarTable, ReadsFourLinesAStarAndNeverAccumulates)
{
    const std::vector<std::string> text{"3.8379790251", "-1.0617758986", "0", "5",
                                        "1.7677953", "-0.2917", "-1.46", "3"};
    StarTable table;
    BuildStarTable(text, table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_DOUBLE_EQ(table[0].ra, 3.8379790251);
    EXPECT_DOUBLE_EQ(table[0].dec, -1.0617758986);
    EXPECT_EQ(table[0].mag, 0.0);
    EXPECT_EQ(table[0].colourClass, 5);
    EXPECT_DOUBLE_EQ(table[1].mag, -1.46);

    // Whatever was done to the table, a rebuild starts again from the catalogue text.
    table[0].ra += 1.0;
    table.push_back({});
    BuildStarTable(text, table);
    ASSERT_EQ(table.size(), 2u);
    EXPECT_DOUBLE_EQ(table[0].ra, 3.8379790251);
}

TEST(Cp1252ToUtf8, ConvertsTheCataloguesLetters)
{
    EXPECT_EQ(Cp1252ToUtf8("Kr\xfcger 60A"), "Krüger 60A");
    EXPECT_EQ(Cp1252ToUtf8("Gro\xdf" "er Hund"), "Großer Hund");
    EXPECT_EQ(Cp1252ToUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252ToUtf8("plain"), "plain");
}
