// The start-up load on a given stream list: every catalogue the program reads is checked once,
// the star details included, and the first that fails is named with what went wrong.
#include "catalogue/catalogues.h"

#include <gtest/gtest.h>
#include <zlib.h>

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

std::string lines(int count, const std::string& line)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += line + "\r\n";
    return text;
}

// A small, sound set of catalogues: two stars.
struct Catalogues {
    std::string star1 = lines(4, "0.5"), star2 = lines(4, "0.25"), star3 = lines(2, "Ori Alpha"),
                star4 = lines(5, "1"), star5 = lines(5, "Ori"), star6 = lines(18, "x"), zstar0 = lines(8, "1");
    std::vector<std::vector<unsigned char>> packed;

    std::vector<EmbeddedStream> streams()
    {
        packed.clear();
        std::vector<EmbeddedStream> list;
        const std::pair<const char*, std::string*> all[] = {{"star1", &star1}, {"star2", &star2}, {"star3", &star3},
                                                            {"star4", &star4}, {"star5", &star5}, {"star6", &star6},
                                                            {"zstar0", &zstar0}};
        packed.reserve(7);
        for (const auto& [name, text] : all) {
            packed.push_back(deflate(*text));
            list.push_back({name, packed.back().data(), packed.back().size(), text->size()});
        }
        return list;
    }
};

std::string failingCatalogue(Catalogues& c, std::string* reason = nullptr)
{
    CatalogueLists lists;
    try {
        LoadStartupCatalogues(lists, c.streams());
    } catch (const CatalogueError& e) {
        if (reason != nullptr)
            *reason = e.what();
        return e.catalogue();
    }
    return "";
}
} // namespace

TEST(LoadStartupCatalogues, LoadsTheRealProgramImageAndAGivenStreamList)
{
    CatalogueLists real;
    LoadStartupCatalogues(real);
    EXPECT_EQ(real.starNames.size() * 4, real.starPositionText.size());

    Catalogues small;
    CatalogueLists lists;
    LoadStartupCatalogues(lists, small.streams());
    EXPECT_EQ(lists.starNames, std::vector<std::string>(2, "Ori Alpha"));
    EXPECT_EQ(lists.starPositionText.size(), 8u);
    EXPECT_EQ(lists.constellationLines.size(), 4u);
}

TEST(LoadStartupCatalogues, NamesTheFirstCatalogueThatIsMissingDamagedOrOutOfStep)
{
    struct Case {
        const char* what;
        void (*spoil)(Catalogues&);
        const char* catalogue;
    };
    const Case cases[] = {
        {"star details cut short", [](Catalogues& c) { c.star6 = lines(17, "x"); }, "star6"},
        {"details for another star count", [](Catalogues& c) { c.star6 = lines(27, "x"); }, "star6"},
        {"names out of step with positions", [](Catalogues& c) { c.star3 = lines(3, "Ori Beta"); }, "star3"},
        {"a star of three lines", [](Catalogues& c) { c.zstar0 = lines(7, "1"); }, "zstar0"},
        {"a deep-sky object cut short", [](Catalogues& c) { c.star4 = lines(4, "1"); }, "star4"},
        {"a boundary point without its pair", [](Catalogues& c) { c.star2 = lines(3, "0.25"); }, "star2"},
        {"an empty constellation list", [](Catalogues& c) { c.star5.clear(); }, "star5"},
    };
    for (const Case& k : cases) {
        Catalogues c;
        k.spoil(c);
        EXPECT_EQ(failingCatalogue(c), k.catalogue) << k.what;
    }
}

TEST(LoadStartupCatalogues, ADamagedDetailsStreamFailsAtStartUpWithWhatZlibSaid)
{
    Catalogues c;
    auto streams = c.streams();
    std::vector<unsigned char> damaged = c.packed[5];
    damaged[damaged.size() - 1] ^= 0xFF; // the Adler-32 checksum no longer fits
    streams[5].data = damaged.data();
    CatalogueLists lists;
    try {
        LoadStartupCatalogues(lists, streams);
        FAIL() << "a damaged star6 was accepted";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.catalogue(), "star6");
        EXPECT_NE(std::string(e.what()).find("incorrect data check"), std::string::npos) << e.what();
    }

    streams.erase(streams.begin() + 5);
    try {
        LoadStartupCatalogues(lists, streams);
        FAIL() << "a missing star6 was accepted";
    } catch (const CatalogueError& e) {
        EXPECT_EQ(e.catalogue(), "star6");
    }
}
