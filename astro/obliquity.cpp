#include "astro/obliquity.h"

#include "astro/angles.h"

void EclipticToEquatorial(double t, double& x, double& y, double& z)
{
    (void)x;
    const double eps = 23.43929111 - ((46.815 + (0.00059 - 0.001813 * t) * t) * t) / 3600.0;
    const double c = CosDeg(eps);
    const double s = SinDeg(eps);
    const double ny = y * c - z * s;
    const double nz = y * s + z * c;
    y = ny;
    z = nz;
}
