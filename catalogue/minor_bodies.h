#pragma once
// The comets and asteroids built into the program (catalogue "minorbodies", one body a line, read
// the first time they are asked for), and the reading of one such line. No Qt here.
//
// A line is "|"-separated, the elements on the mean ecliptic and equinox of J2000.0 (degrees, AU):
//   A|number|name|designation|H|G|epoch MJD|a|e|i|node|perihelion argument|mean anomaly
//   C|designation|name|epoch MJD|q|e|i|node|perihelion argument|perihelion JD|M1|K1
// (name may be empty; an asteroid's designation too).

#include <string>
#include <string_view>
#include <vector>

enum class MinorBodyKind { Asteroid, Comet };

struct MinorBodyRecord {
    MinorBodyKind kind = MinorBodyKind::Asteroid;
    int number = 0;            // the asteroid's number; 0 for a comet
    std::string name;          // "Ceres", "Pons-Brooks"; may be empty
    std::string designation;   // "A801 AA", "12P", "C/2020 F3"
    double epochMjd = 0.0;     // the osculating elements' epoch (Modified Julian Date, TDB)
    double semiMajorAxisAu = 0.0;       // asteroids (0 < e < 1 .. a > 0)
    double meanAnomalyDegrees = 0.0;    // asteroids, at the epoch
    double perihelionDistanceAu = 0.0;  // comets; for an asteroid a (1 - e)
    double perihelionJd = 0.0;          // comets (TDB)
    double eccentricity = 0.0;
    double inclinationDegrees = 0.0;
    double ascendingNodeDegrees = 0.0;
    double perihelionArgumentDegrees = 0.0;
    double magnitudeParameter = 0.0;    // H (asteroid) or M1 (comet)
    double slopeParameter = 0.0;        // G (asteroid) or K1 (comet)
};

// Reads one line of the layout above. False, with `why` set to a short English reason (for the
// error of the built-in catalogue), when a field is missing, not a number, not finite or out of
// range (e < 0; an asteroid's e >= 1 or a <= 0; q <= 0; i outside 0 .. 180; a name longer than 80).
bool ParseMinorBodyLine(std::string_view line, MinorBodyRecord& record, std::string& why);

// The built-in comets and asteroids, inflated and read once on the first call (thread safe).
// Throws CatalogueError when the catalogue cannot be inflated or a line of it cannot be read.
const std::vector<MinorBodyRecord>& BuiltInMinorBodies();

// The date the built-in elements were read from the source (the asteroids' common epoch, MJD),
// for the credits and the information box: the largest asteroid epoch of the catalogue.
double BuiltInAsteroidEpochMjd(const std::vector<MinorBodyRecord>& bodies);
