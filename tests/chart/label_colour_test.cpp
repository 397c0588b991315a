// The names of the fine drawing and of the chart on paper read against their ground: every
// colour a layer gives a name keeps the minimum contrast by day, in night mode and on paper, and
// keeps its hue; a name that reads already keeps its colour.
#include "chart/chart_labels.h"
#include "chart/deep_sky_layer.h"
#include "chart/horizon_layer.h"
#include "chart/label_colour.h"
#include "chart/night_colour.h"
#include "chart/star_layer.h"
#include "chart/vector_canvas.h"
#include "chart/zodiac_layer.h"
#include "tests/support/recording_canvas.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NamedColour {
    std::string what;
    Rgb colour;
};

// Every colour a name is given: the stars' classes (and white when the stars are not coloured),
// the deep-sky kinds, the constellations, the zodiac in both drawings, the horizon's letters and
// the white of the bodies, the grid and the frame.
std::vector<NamedColour> EveryLabelColour()
{
    std::vector<NamedColour> all;
    const char* classes = "OBAFGKMS";
    for (int c = 1; c <= 8; ++c)
        all.push_back({std::string("star class ") + classes[c - 1], StarColour(c)});
    for (int type = 0; type <= 4; ++type)
        all.push_back({"deep-sky type " + std::to_string(type), DeepSkyLabelColour(type)});
    all.push_back({"constellation names", colours::yellow});
    all.push_back({"zodiac, fine drawing", kZodiacFineColour});
    all.push_back({"zodiac, plain drawing", colours::blue});
    all.push_back({"horizon letters", kHorizonColour});
    all.push_back({"white names", colours::white});
    // The darkest a layer could ask for, and the colours of the lines a name may cross.
    all.push_back({"dark blue", {0, 0, 139}});
    all.push_back({"red", colours::red});
    all.push_back({"grey", colours::grey});
    all.push_back({"lime", colours::lime});
    return all;
}

TEST(LabelColour, ContrastRatioAgreesWithPublishedPairs)
{
    // WCAG 2.1, Understanding Success Criterion 1.4.3 and its techniques: black on white 21:1;
    // #767676 is the lightest grey that reaches 4.5:1 on white (4.54:1), #777777 falls short (4.48:1).
    EXPECT_NEAR(ContrastRatio(colours::black, colours::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(colours::white, colours::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio({0x76, 0x76, 0x76}, colours::white), 4.54, 0.01);
    EXPECT_NEAR(ContrastRatio({0x77, 0x77, 0x77}, colours::white), 4.48, 0.01);
    EXPECT_NEAR(ContrastRatio(colours::white, {0x77, 0x77, 0x77}), 4.48, 0.01);
}

TEST(LabelColour, EveryNameReadsByDayAtNightAndOnPaperAndKeepsItsHue)
{
    for (const NamedColour& c : EveryLabelColour()) {
        const Rgb sky = LabelOnDarkSky(c.colour);
        EXPECT_GE(ContrastRatio(sky, colours::black), kLabelContrast) << c.what;
        EXPECT_GE(ContrastRatio(NightColour(sky), colours::black), kNightLabelContrast) << c.what;
        const Rgb paper = PaperTextColour(c.colour);
        EXPECT_GE(ContrastRatio(paper, colours::white), kLabelContrast) << c.what;
        // Mixing with white or black moves no channel past another: the hue stays.
        const auto order = [](Rgb a) { return std::vector<bool>{a.r >= a.g, a.g >= a.b, a.r >= a.b}; };
        EXPECT_EQ(order(sky), order(c.colour)) << c.what;
        EXPECT_EQ(order(LabelOnPaper(c.colour)), order(c.colour)) << c.what;
    }
    // Names that read already keep their colour.
    for (Rgb readable : {colours::white, colours::yellow, Rgb{255, 220, 100}})
        EXPECT_EQ(LabelOnDarkSky(readable), readable);
    EXPECT_EQ(LabelOnPaper(colours::black), colours::black);
    EXPECT_EQ(LabelOnPaper(Rgb{0x76, 0x76, 0x76}), (Rgb{0x76, 0x76, 0x76}));
    // A dark blue name is lightened and stays blue.
    const Rgb blue = LabelOnDarkSky({0, 0, 139});
    EXPECT_GT(blue.b, blue.r);
    EXPECT_GT(RelativeLuminance(blue), RelativeLuminance({0, 0, 139}));
}

TEST(LabelColour, TheFineDrawingsNamesAreDrawnReadable)
{
    RecordingCanvas canvas(200, 100);
    ChartLabels labels;
    canvas.setFontColour({0, 0, 139});
    labels.add(canvas, LabelKind::Star, 2.0, 50.0, 50.0, 3.0, 2.0, "Meissa");
    canvas.setFontColour(colours::yellow);
    labels.add(canvas, LabelKind::Constellation, 0.0, 150.0, 50.0, 0.0, 0.0, "Orion");
    labels.draw(canvas);
    std::vector<Rgb> drawn;
    for (const CanvasCall& call : canvas.calls())
        if (call.op == CanvasOp::TextOut)
            drawn.push_back(call.state.fontColour);
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0], LabelOnDarkSky({0, 0, 139}));
    EXPECT_NE(drawn[0], (Rgb{0, 0, 139}));
    EXPECT_EQ(drawn[1], colours::yellow);
}

} // namespace
