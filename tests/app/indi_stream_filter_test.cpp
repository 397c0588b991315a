// What of an INDI server's stream reaches the client library: whole elements of the kinds the
// link reads, of defined properties, at most 1 MB long and two levels deep, however the stream
// is cut into pieces.
#include "app/indi_stream_filter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::string kDefine = "<defNumberVector device=\"M\" name=\"EQUATORIAL_EOD_COORD\" state=\"Ok\">"
                            "<defNumber name=\"RA\">5</defNumber><defNumber name=\"DEC\">20</defNumber>"
                            "</defNumberVector>";
const std::string kPlace = "<setNumberVector device=\"M\" name=\"EQUATORIAL_EOD_COORD\" state=\"Ok\">"
                           "<oneNumber name=\"RA\">6</oneNumber><oneNumber name=\"DEC\">21</oneNumber>"
                           "</setNumberVector>";

// The stream fed in pieces of `piece` bytes (0: whole); what passes and why things were dropped.
std::string Filtered(const std::string& stream, std::size_t piece, unsigned* drops = nullptr)
{
    IndiStreamFilter filter;
    std::string passed;
    unsigned why = 0;
    if (piece == 0)
        piece = stream.size() + 1;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        filter.feed(std::string_view(stream).substr(at, piece), passed);
        why |= filter.takeDrops();
    }
    if (drops != nullptr)
        *drops = why;
    return passed;
}

TEST(IndiStreamFilter, PassesWholeElementsOfDefinedPropertiesAndDropsTheRest)
{
    const std::string huge(IndiStreamFilter::kMaxElementBytes + 10, 'x');
    struct Case {
        const char* what;
        std::string stream;
        std::string passed;
        unsigned drops;
    };
    const std::vector<Case> cases = {
        {"a definition and a report", kDefine + "\n" + kPlace, kDefine + "\n" + kPlace + "\n", 0},
        {"a report before its definition", kPlace + kDefine, kDefine + "\n", 0},
        {"a '>' inside an attribute", "<message device=\"M\" message=\"a > b\"/>" + kDefine,
         kDefine + "\n", 0}, // the message of a device not yet defined
        {"a message of a defined device", kDefine + "<message device='M' message='a > b'/>",
         kDefine + "\n<message device='M' message='a > b'/>\n", 0},
        {"a message of the server", "<message message=\"hallo\"/>", "<message message=\"hallo\"/>\n", 0},
        {"comments and declarations", "<?xml version='1.0'?><!-- x -->" + kDefine, kDefine + "\n", 0},
        {"an attachment", "<defBLOBVector device=\"M\" name=\"CCD1\"><defBLOB name=\"CCD1\"/></defBLOBVector>" + kDefine,
         kDefine + "\n", IndiStreamFilter::Unknown},
        {"an unknown element", "<nest><nest><nest/></nest></nest>" + kDefine, kDefine + "\n", IndiStreamFilter::Unknown},
        {"an unknown member", kDefine + "<setNumberVector device=\"M\" name=\"EQUATORIAL_EOD_COORD\"><img src=\"x\"/></setNumberVector>",
         kDefine + "\n", IndiStreamFilter::Unknown},
        {"three levels deep", kDefine + "<setNumberVector device=\"M\" name=\"EQUATORIAL_EOD_COORD\"><oneNumber name=\"RA\"><oneNumber/></oneNumber></setNumberVector>" + kPlace,
         kDefine + "\n" + kPlace + "\n", IndiStreamFilter::TooDeep},
        {"a message over 1 MB", kDefine + "<message device=\"M\" message=\"" + huge + "\"/>" + kPlace,
         kDefine + "\n" + kPlace + "\n", IndiStreamFilter::TooLarge},
        {"a deleted property", kDefine + "<delProperty device=\"M\" name=\"EQUATORIAL_EOD_COORD\"/>" + kPlace,
         kDefine + "\n<delProperty device=\"M\" name=\"EQUATORIAL_EOD_COORD\"/>\n", 0},
        {"a deleted device", kDefine + "<delProperty device=\"M\"/>" + kPlace + "<delProperty device=\"M\"/>",
         kDefine + "\n<delProperty device=\"M\"/>\n", 0},
        {"a stray closing tag", "</setNumberVector>" + kDefine, kDefine + "\n", 0},
    };
    for (const Case& c : cases) {
        for (std::size_t piece : {std::size_t{0}, std::size_t{1}, std::size_t{7}, std::size_t{4096}}) {
            unsigned drops = 0;
            EXPECT_EQ(Filtered(c.stream, piece, &drops), c.passed) << c.what << ", pieces of " << piece;
            EXPECT_EQ(drops, c.drops) << c.what << ", pieces of " << piece;
        }
    }
}

// Reports of one property that arrive together: only the newest is of use; reports of other
// properties and other elements keep their order. Read one at a time, each one passes.
TEST(IndiStreamFilter, ReportsArrivingTogetherAreMergedIntoTheNewest)
{
    auto place = [](const char* property, int ra) {
        return "<setNumberVector device=\"M\" name=\"" + std::string(property) + "\"><oneNumber name=\"RA\">" +
               std::to_string(ra) + "</oneNumber></setNumberVector>";
    };
    const std::string other = "<defNumberVector device=\"M\" name=\"TARGET\"><defNumber name=\"RA\">1</defNumber></defNumberVector>";
    IndiStreamFilter filter;
    std::string passed;
    filter.feed(kDefine + other, passed);
    ASSERT_EQ(passed, kDefine + "\n" + other + "\n");
    passed.clear();
    filter.feed(place("EQUATORIAL_EOD_COORD", 1) + place("TARGET", 7) + "<message device=\"M\" message=\"m\"/>" +
                    place("EQUATORIAL_EOD_COORD", 2) + place("EQUATORIAL_EOD_COORD", 3),
                passed);
    EXPECT_EQ(passed, place("TARGET", 7) + "\n<message device=\"M\" message=\"m\"/>\n" + place("EQUATORIAL_EOD_COORD", 3) + "\n");
    EXPECT_EQ(filter.merged(), 2u);
    passed.clear();
    for (int ra : {4, 5}) // one piece each
        filter.feed(place("EQUATORIAL_EOD_COORD", ra), passed);
    EXPECT_EQ(passed, place("EQUATORIAL_EOD_COORD", 4) + "\n" + place("EQUATORIAL_EOD_COORD", 5) + "\n");
}

TEST(IndiStreamFilter, AnElementNestedThousandsDeepIsDroppedWhole)
{
    std::string stream = kDefine;
    for (int i = 0; i < 5000; ++i)
        stream += "<message>";
    for (int i = 0; i < 5000; ++i)
        stream += "</message>";
    stream += kPlace;
    unsigned drops = 0;
    EXPECT_EQ(Filtered(stream, 100, &drops), kDefine + "\n" + kPlace + "\n");
    EXPECT_NE(drops & IndiStreamFilter::Unknown, 0u);
}

} // namespace
