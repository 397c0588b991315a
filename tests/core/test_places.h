#pragma once
// The observing places of the tonight tests: name, latitude (north positive) and longitude (east
// positive) in degrees, as the published rise and set times give them.

struct TestPlace {
    const char* name;
    double latitude, longitude;
};

inline const TestPlace kBerlin{"Berlin", 52.52, 13.40};
inline const TestPlace kHamburg{"Hamburg", 53.55, 9.99};
inline const TestPlace kMunich{"München", 48.14, 11.58};
inline const TestPlace kCologne{"Köln", 50.94, 6.96};
inline const TestPlace kTromso{"Tromsø", 69.65, 18.96};
