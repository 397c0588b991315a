#pragma once
// The names the whole program shares: the bodies it knows (with their German names), the rows
// of the object-class list and the entries of the follow box. One table each, in core/vocabulary.cpp;
// everything else asks these functions instead of spelling the names or counting the rows again.
// No Qt; texts UTF-8.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The bodies the chart draws, lists and follows, in the order of the object-class list, and the
// Earth, whose heliocentric longitude gives the Sun's place.
enum class Body { Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Sun, Moon, Pluto, Ceres, Earth };
constexpr std::size_t kBodyCount = 12;

// Mercury to Neptune: the bodies of the planet model, in the order of the lists.
constexpr std::array<Body, 7> kPlanets = {Body::Mercury, Body::Venus,  Body::Mars,   Body::Jupiter,
                                          Body::Saturn,  Body::Uranus, Body::Neptune};

// The German name of a body: "Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun",
// "Sonne", "Mond", "Pluto", "Ceres", "Erde". These are also the keys of the planet model.
const char* BodyName(Body body);
// The body of a German name, spelled exactly as BodyName gives it; none for any other text.
std::optional<Body> BodyNamed(std::string_view name);
// The name a body is shown by, in the language in use (English: "Mercury" .. "Sun", "Moon").
std::string BodyShownName(Body body);

// The rows of the object-class list, top to bottom; ChartState::objectClassShown is indexed by
// them (IndexOf). The first eleven are the bodies of the same names; DeepSky draws the nebulae
// and clusters, DeepSkyNames adds their designations.
enum class ObjectClass {
    Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune, Sun, Moon, Pluto, Ceres, DeepSky, DeepSkyNames
};
constexpr std::size_t kObjectClassCount = 13;

constexpr std::size_t IndexOf(ObjectClass objectClass) { return static_cast<std::size_t>(objectClass); }
// The row of the object-class list that shows a body; the Earth has none.
std::optional<ObjectClass> ObjectClassOf(Body body);
// The caption of a row: the body's German name, "Nebel, Haufen" or "...Bezeichnung".
const char* ObjectClassCaption(ObjectClass objectClass);
// The caption as shown, in the language in use.
std::string ObjectClassShownCaption(ObjectClass objectClass);

// What the chart centre follows while time runs. The numbers are those kept in
// ChartState::followTarget: 0 nothing, else the follow box's item index + 1.
enum class FollowTarget {
    Nothing = 0,
    Sun,          // "Sonne": the ecliptic point opposite the Earth
    AntiSun,      // "\"Gegensonne\"": the ecliptic point of the Earth's longitude
    Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune,
    Pluto,
    Ceres,
    Moon,
    NorthPole,    // "Himmelsnordpol"
    SouthPole,    // "Himmelssüdpol"
    TurningAxis,  // "Achse fest": the centre's right ascension turns by 0.2 deg a tick
    StandingStill // "Zentrum unbew.": the centre stays
};
constexpr int kFollowBoxItems = 16;

// The number kept in ChartState::followTarget, and the target of such a number (Nothing for a
// number outside 0..16).
constexpr int FollowTargetNumber(FollowTarget target) { return static_cast<int>(target); }
FollowTarget FollowTargetOfNumber(int number);
// The target of the follow box's item index (0..15); Nothing for -1 (no item chosen) and any
// other index.
FollowTarget FollowTargetOfBoxItem(int itemIndex);
// The caption of the target's item in the follow box; the empty text for Nothing.
const char* FollowTargetCaption(FollowTarget target);
// The caption as shown, in the language in use.
std::string FollowTargetShownCaption(FollowTarget target);
// The body a target follows; none for the anti-Sun, the poles, the turning axis and Nothing.
std::optional<Body> BodyFollowed(FollowTarget target);
