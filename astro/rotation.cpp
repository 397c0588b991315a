#include "astro/rotation.h"

#include "astro/angles.h"

RotationMatrix EclipticPrecessionMatrix(double t1, double t2)
{
    const double dt = t2 - t1;
    // Each bracket is in arc seconds; the results are in degrees.
    const double node = 174.876383889 +
        ((3289.4789 + 0.60622 * t1) * t1 + ((-869.8089 - 0.50491 * t1) + 0.03536 * dt) * dt) / 3600.0;
    const double inclination =
        ((47.0029 - (0.06603 - 0.000598 * t1) * t1) + ((-0.03302 + 0.000598 * t1) + 0.00006 * dt) * dt) *
        dt / 3600.0;
    const double precession =
        ((5029.0966 + (2.22226 - 0.000042 * t1) * t1) + ((1.11113 - 0.000042 * t1) - 0.000006 * dt) * dt) *
        dt / 3600.0;

    const double c1 = CosDeg(node + precession);
    const double s1 = SinDeg(node + precession);
    const double c2 = CosDeg(inclination);
    const double s2 = SinDeg(inclination);
    const double c3 = CosDeg(node);
    const double s3 = SinDeg(node);

    RotationMatrix a;
    a.a11 = c1 * c3 + s1 * c2 * s3;
    a.a12 = c1 * s3 - s1 * c2 * c3;
    a.a13 = -s1 * s2;
    a.a21 = s1 * c3 - c1 * c2 * s3;
    a.a22 = s1 * s3 + c1 * c2 * c3;
    a.a23 = c1 * s2;
    a.a31 = s2 * s3;
    a.a32 = -s2 * c3;
    a.a33 = c2;
    return a;
}

void ApplyMatrix(const RotationMatrix& a, double& x, double& y, double& z)
{
    const double nx = a.a11 * x + a.a12 * y + a.a13 * z;
    const double ny = a.a21 * x + a.a22 * y + a.a23 * z;
    const double nz = a.a31 * x + a.a32 * y + a.a33 * z;
    x = nx;
    y = ny;
    z = nz;
}
