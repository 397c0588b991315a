#include "chart/star_layer.h"

#include "astro/angle_constants.h"
#include "catalogue/catalogues.h"
#include "chart/chart_labels.h"
#include "chart/chart_view.h"
#include "core/drawn_label_list.h"
#include "core/shown_names.h"
#include "core/sky_positions.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

const std::array<GreekLetterEntry, 26> GreekLetterTable{{
    {" Alpha", 'a'},   {" Beta", 'b'},  {" Chi", 'c'},    {" Delta", 'd'}, {" Epsilon", 'e'},
    {" XYZ", 'f'},     {" Gamma", 'g'}, {" Eta", 'h'},    {" Iota", 'i'},  {" Phi", 'j'},
    {" Kappa", 'k'},   {" Lambda", 'l'}, {" My", 'm'},    {" Ny", 'n'},    {" Omikron", 'o'},
    {" Pi", 'p'},      {" Theta", 'q'}, {" Rho", 'r'},    {" Sigma", 's'}, {" Tau", 't'},
    {" Ypsilon", 'u'}, {" XYZ", 'v'},   {" Omega", 'w'},  {" Xi", 'x'},    {" Psi", 'y'},
    {" Zeta", 'z'},
}};

Rgb StarColour(int colourClass)
{
    static constexpr Rgb byClass[8] = {
        {0, 128, 255},   // O
        {192, 255, 255}, // B
        {255, 255, 255}, // A
        {255, 255, 128}, // F
        {255, 255, 0},   // G
        {255, 127, 0},   // K
        {255, 0, 0},     // M
        {192, 0, 0},     // S
    };
    return (colourClass >= 1 && colourClass <= 8) ? byClass[colourClass - 1] : colours::white;
}

int StarDotRadius(double magnitude, double sizeDivisor)
{
    return RoundToPixel((19.0 - magnitude) / sizeDivisor / 2.0);
}

double StarDiscRadius(double magnitude, double magLimit, double sizeDivisor)
{
    constexpr double kFaintestRadius = 0.6;
    constexpr double kRadiusPerMagnitude = 0.45;
    constexpr double kBrightestMagnitude = -1.5;
    constexpr double kStartDivisor = 5.0;
    if (!(magnitude < magLimit) || !(sizeDivisor > 0.0))
        return 0.0;
    const double steps = magLimit - std::max(magnitude, kBrightestMagnitude);
    return (kFaintestRadius + kRadiusPerMagnitude * steps) * (kStartDivisor / sizeDivisor);
}

double DrawStarMark(ChartCanvas& canvas, const ChartState& state, int x, int y, double magnitude, int colourClass)
{
    return DrawStarMarkInColour(canvas, state, x, y, magnitude,
                                state.colouredStars ? StarColour(colourClass) : colours::white);
}

double DrawStarMarkInColour(ChartCanvas& canvas, const ChartState& state, int x, int y, double magnitude, Rgb c)
{
    canvas.setPenColour(c);
    canvas.setFillColour(c);
    if (state.fineDrawing) {
        const double disc = StarDiscRadius(magnitude, state.magLimit, state.starSizeDivisor);
        canvas.fillDisc(x + 0.5, y + 0.5, disc, c, colours::black);
        return disc;
    }
    const int r = StarDotRadius(magnitude, state.starSizeDivisor);
    if (r >= 2)
        canvas.ellipse(x - r, y - r, x + r, y + r);
    else
        canvas.setPixel(x, y, c);
    return 0.0;
}

std::string ProperNameLabel(const std::string& nameLine)
{
    const auto comma = nameLine.find(',');
    if (comma == std::string::npos)
        return {};
    std::string name = nameLine.substr(comma + 1, 250);
    if (name.empty() || name[0] < 'A' || name[0] > 'Z')
        return {};
    return name;
}

char GreekLetterLabel(const std::string& nameLine)
{
    char letter = '\0';
    for (const GreekLetterEntry& entry : GreekLetterTable)
        if (nameLine.find(entry.word) != std::string::npos)
            letter = entry.letter;
    return letter;
}

namespace {

// A shortcut that leaves the picture unchanged: a star's angular distance from the chart
// centre is at least the difference of their declinations, and a star on the near side lands
// radius * sin(distance) pixels from the centre pixel. Once that is beyond the surface's
// farthest pixel (with room for rounding) the star can be neither drawn nor recorded, and its
// projection is skipped. Gives the largest declination difference worth projecting, in
// radians; infinity where the shortcut does not apply (a centre beyond a pole, a surface that
// the whole hemisphere fits on).
double ReachableDeclinationGap(const ChartView& view)
{
    constexpr double kAll = std::numeric_limits<double>::infinity();
    if (!(std::abs(view.centreDecRad) <= kHalfPi))
        return kAll;
    const double farthest = std::hypot(std::max(view.centreX, view.width() - view.centreX),
                                       std::max(view.centreY, view.height() - view.centreY)) + 2.0;
    if (!(farthest < view.radius))
        return kAll;
    return std::asin(farthest / view.radius);
}

} // namespace

// The same shortcut on the unit vectors, which sees the whole angular distance rather than its
// declination part: a star lands radius * sin(distance) pixels from the centre pixel (to
// within rounding), so beyond the surface's farthest pixel once the cosine of its distance,
// the dot product of its vector with the centre's that the projection itself computes, is
// below sqrt(1 - (farthest / radius)^2); on the far side (a negative cosine) it is never
// drawn. Gives the cosine below which a star is passed over, with room for the last bits of
// the arithmetic; minus infinity where the shortcut does not apply.
double ReachableCosine(const ChartView& view)
{
    constexpr double kSlack = 1e-9;
    const double none = -std::numeric_limits<double>::infinity();
    if (!std::isfinite(view.sinCentreDec) || !std::isfinite(view.cosCentreDec) || !std::isfinite(view.sinCentreRa) ||
        !std::isfinite(view.cosCentreRa) || !(view.radius > 0.0))
        return none;
    const double farthest = std::hypot(std::max(view.centreX, view.width() - view.centreX),
                                       std::max(view.centreY, view.height() - view.centreY)) + 2.0;
    if (!(farthest < view.radius))
        return -kSlack;
    const double q = farthest / view.radius;
    return std::sqrt(1.0 - q * q) - kSlack;
}

namespace {
// The centre's unit vector, as the projection turns a star's vector towards it.
struct CentreVector {
    double x, y, z;
};

CentreVector CentreOf(const ChartView& view)
{
    return {view.cosCentreDec * view.cosCentreRa, view.cosCentreDec * view.sinCentreRa, view.sinCentreDec};
}

// The quick first pass over the stars' sky cells: a star is set aside only when it lies in no
// sky cell that the cap of reachable directions meets, or when its packed copy is too faint or
// out of reach by a margin far beyond the rounding to single precision; the rest, in catalogue
// order, go on to the exact tests.
std::vector<std::uint32_t> QuickCandidates(const StarSketches& sketches, std::size_t starCount, double magLimit,
                                           double reachableCosine, const CentreVector& c)
{
    constexpr double kCosineMargin = 1e-5;
    const double magMargin = 1e-3 * (1.0 + std::abs(magLimit));
    // No limit in single precision beyond its range (or for no number): nothing set aside.
    const double faintLimit = magLimit + magMargin;
    const float faint = std::abs(faintLimit) < 1e30 ? static_cast<float>(faintLimit)
                                                    : std::numeric_limits<float>::quiet_NaN();
    const float reach = static_cast<float>(std::max(reachableCosine - kCosineMargin, -2.0));
    const float fx = static_cast<float>(c.x), fy = static_cast<float>(c.y), fz = static_cast<float>(c.z);
    // The cells to look at: those near the centre while the reachable directions form a cap
    // smaller than a hemisphere, else all of them.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> ranges;
    const double radius = reachableCosine > 0.0 && reachableCosine <= 1.0 ? std::acos(reachableCosine)
                                                                          : std::numeric_limits<double>::infinity();
    sketches.rangesNear(std::atan2(c.y, c.x), std::atan2(c.z, std::hypot(c.x, c.y)), radius, ranges);
    // The stars kept, as bits in catalogue order, so that reading them back gives that order.
    std::vector<std::uint64_t> kept((starCount + 63) / 64, 0);
    const StarSketch* sk = sketches.sketches.data();
    const std::uint32_t* star = sketches.stars.data();
    std::size_t keptCount = 0;
    for (const auto& [begin, end] : ranges) {
        for (std::uint32_t i = begin; i < end; ++i) {
            // Both tests always made (no short cut), so the loop has no branch to mispredict.
            const unsigned tooFaint = sk[i].mag >= faint;
            const unsigned tooFar = sk[i].x * fx + sk[i].y * fy + sk[i].z * fz < reach;
            const std::uint64_t keep = 1u - (tooFaint | tooFar);
            kept[star[i] >> 6] |= keep << (star[i] & 63);
            keptCount += keep;
        }
    }
    std::vector<std::uint32_t> candidates;
    candidates.reserve(keptCount);
    for (std::size_t w = 0; w < kept.size(); ++w) {
        for (std::uint64_t bits = kept[w]; bits != 0; bits &= bits - 1)
            candidates.push_back(static_cast<std::uint32_t>(w * 64 + static_cast<unsigned>(__builtin_ctzll(bits))));
    }
    return candidates;
}

// The drawn-star list's entry of a star: "x<TAB>y<TAB>name line".
void RecordDrawnStar(DrawnLabelList& drawn, const ProjectedPoint& p, const std::string& nameLine)
{
    std::string entry = std::to_string(p.x);
    entry += '\t';
    entry += std::to_string(p.y);
    entry += '\t';
    entry += nameLine;
    drawn.add(std::move(entry));
}

// A star's label in the label mode (1 proper names, 2 Greek letters in the Symbol font; empty
// where it has none) and its gap from the star in pixels.
std::string StarLabel(int labelMode, const std::string& nameLine, int& gap)
{
    gap = 2;
    if (labelMode == 1) {
        const std::string name = ProperNameLabel(nameLine);
        if (!name.empty())
            return ShownStarName(Cp1252ToUtf8(name));
    } else if (labelMode == 2) {
        gap = 1;
        const char letter = GreekLetterLabel(nameLine);
        if (letter != '\0')
            return std::string(1, letter);
    }
    return {};
}

// A star's label in the star's colour: drawn at once beside its disc, or with `labels` (the fine
// drawing) handed over to be placed, the disc becoming a marker of the label's owner.
void DrawStarLabel(ChartCanvas& canvas, const std::string& label, int gap, const ProjectedPoint& p, double disc,
                   double magnitude, Rgb colour, ChartLabels* labels)
{
    int owner = -1;
    if (!label.empty()) {
        canvas.setFontColour(colour);
        canvas.setFillStyle(FillStyle::Clear);
        if (labels != nullptr) {
            owner = labels->add(canvas, LabelKind::Star, magnitude, p.x + 0.5, p.y + 0.5, disc + kDiscRimWidth, gap,
                                label);
        } else {
            const int labelShift = static_cast<int>(std::ceil(disc)); // the label starts beside the disc
            canvas.textOut(p.x + gap + labelShift, p.y + gap, label);
        }
    }
    if (labels != nullptr)
        labels->addDisc(p.x + 0.5, p.y + 0.5, disc, owner);
}
} // namespace

void DrawStarLayer(ChartCanvas& canvas, const ChartView& view, const ChartState& state, const StarTable& stars,
                   const std::vector<std::string>& starNames, DrawnLabelList& drawn,
                   const std::vector<SkyPoint>* starPoints, const StarSketches* sketches, ChartLabels* labels)
{
    if (starPoints != nullptr && starPoints->size() != stars.size())
        starPoints = nullptr;
    if (starPoints == nullptr || (sketches != nullptr && sketches->size() != stars.size()))
        sketches = nullptr;
    const int labelMode = state.starLabelMode;
    const bool recording = state.showStarInfo;
    canvas.setFontName(labelMode == 2 ? "Symbol" : "Verdana");
    canvas.setFontColour(colours::white);
    if (recording)
        drawn.clear();

    static const std::string noName;
    const double reachableGap = ReachableDeclinationGap(view);
    const double reachableCosine = ReachableCosine(view);
    const CentreVector c = CentreOf(view);
    const std::vector<std::uint32_t> candidates =
        sketches != nullptr ? QuickCandidates(*sketches, stars.size(), state.magLimit, reachableCosine, c)
                            : std::vector<std::uint32_t>{};
    const std::size_t count = sketches != nullptr ? candidates.size() : stars.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t k = sketches != nullptr ? candidates[i] : i;
        const StarRecord& star = stars[k];
        if (star.mag >= state.magLimit)
            continue;
        if (starPoints) {
            const SkyPoint& v = (*starPoints)[k];
            if (v.x * c.x + v.y * c.y + v.z * c.z < reachableCosine)
                continue;
        } else if (std::abs(star.dec - view.centreDecRad) > reachableGap && std::abs(star.dec) <= kHalfPi) {
            continue;
        }
        const ProjectedPoint p = starPoints ? view.project((*starPoints)[k]) : view.project(star.ra, star.dec);
        if (!ChartView::isVisible(p) || !view.isInsideSurface(p))
            continue;

        const double disc = DrawStarMark(canvas, state, p.x, p.y, star.mag, star.colourClass);
        const std::string& nameLine = k < starNames.size() ? starNames[k] : noName;
        if (recording)
            RecordDrawnStar(drawn, p, nameLine);
        int gap = 2;
        const std::string label = StarLabel(labelMode, nameLine, gap);
        const Rgb colour = state.colouredStars ? StarColour(star.colourClass) : colours::white;
        DrawStarLabel(canvas, label, gap, p, disc, star.mag, colour, labels);
    }
    canvas.setFontName("Verdana");
}
