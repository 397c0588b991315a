#!/usr/bin/env python3
"""Reference values for the astronomical routines in astro/.

A second, separate reading of the published formulas and coefficient tables, written in
Python from the printed formulas and the two CSV tables of the Sun and Pluto series, not
from the C++ code. It prints a C++ header with one table of reference values per routine;
tests/astro/reference_values_test.cpp compares the C++ routines with it to about 1e-9.

    python3 tools/astro_reference/reference_values.py > tests/astro/reference_tables.h

The Sun and Pluto tables are read from sun-series.csv and pluto-series.csv in this folder
(or in the folder given with --tables). Standard library only.
"""

import argparse
import csv
import math
import os
import sys

DEG = 0.0174532925199433          # radians per degree of the small numerical kit
TWO_PI_SERIES = 6.283185307       # the 2 pi of the Sun and Pluto series


# --- small kit -----------------------------------------------------------------------------

def frac(x):
    """x - trunc(x), keeps the sign."""
    return x - math.trunc(x)


def cos_deg(x):
    return math.cos(x * DEG)


def sin_deg(x):
    return math.sin(x * DEG)


def atan2_deg(y, x):
    if x == 0.0 and y == 0.0:
        return 0.0
    ax, ay = abs(x), abs(y)
    if ax > ay:
        phi = math.atan(ay / ax) / DEG
    else:
        phi = 90.0 - math.atan(ax / ay) / DEG
    if x < 0.0:
        phi = 180.0 - phi
    if y < 0.0:
        phi = -phi
    return phi


def cartesian_to_polar(x, y, z):
    rho2 = x * x + y * y
    r = math.sqrt(z * z + rho2)
    phi = atan2_deg(y, x)
    if phi < 0.0:
        phi += 360.0
    theta = atan2_deg(z, math.sqrt(rho2))
    return r, theta, phi


def polar_to_cartesian(r, theta, phi):
    return (r * cos_deg(theta) * cos_deg(phi),
            r * cos_deg(theta) * sin_deg(phi),
            r * sin_deg(theta))


def add_angles(c1, s1, c2, s2):
    return c1 * c2 - s1 * s2, s1 * c2 + c1 * s2


def apply_matrix(m, x, y, z):
    return (m[0] * x + m[1] * y + m[2] * z,
            m[3] * x + m[4] * y + m[5] * z,
            m[6] * x + m[7] * y + m[8] * z)


def ecliptic_precession_matrix(t1, t2):
    dt = t2 - t1
    n = 174.876383889 + ((3289.4789 + 0.60622 * t1) * t1
                         + ((-869.8089 - 0.50491 * t1) + 0.03536 * dt) * dt) / 3600.0
    i = ((47.0029 - (0.06603 - 0.000598 * t1) * t1)
         + ((-0.03302 + 0.000598 * t1) + 0.00006 * dt) * dt) * dt / 3600.0
    p = ((5029.0966 + (2.22226 - 0.000042 * t1) * t1)
         + ((1.11113 - 0.000042 * t1) - 0.000006 * dt) * dt) * dt / 3600.0
    c1, s1 = cos_deg(n + p), sin_deg(n + p)
    c2, s2 = cos_deg(i), sin_deg(i)
    c3, s3 = cos_deg(n), sin_deg(n)
    return (c1 * c3 + s1 * c2 * s3, c1 * s3 - s1 * c2 * c3, -s1 * s2,
            s1 * c3 - c1 * c2 * s3, s1 * s3 + c1 * c2 * c3, c1 * s2,
            s2 * s3, -s2 * c3, c2)


def ecliptic_to_equatorial(t, x, y, z):
    eps = 23.43929111 - ((46.815 + (0.00059 - 0.001813 * t) * t) * t) / 3600.0
    ce, se = cos_deg(eps), sin_deg(eps)
    return x, y * ce - z * se, y * se + z * ce


def modified_julian_date(day, month, year, hour):
    a = 10000.0 * year + 100.0 * month + day
    if month <= 2:
        month += 12
        year -= 1
    if a <= 15821004.1:
        b = math.trunc((year + 4716) / 4.0) - 1181
    else:
        b = math.trunc(year / 400.0) - math.trunc(year / 100.0) + math.trunc(year / 4.0)
    return (365.0 * year - 679004.0) + b + math.trunc(30.6001 * (month + 1)) + day + hour / 24.0


# --- Sun series ----------------------------------------------------------------------------

def read_table(path, key_columns):
    rows = []
    with open(path, newline="") as f:
        for rec in csv.DictReader(f):
            keys = tuple(int(rec[k]) for k in key_columns)
            coeffs = tuple(float(rec[k]) for k in ("dlc", "dls", "drc", "drs", "dbc", "dbs"))
            rows.append((rec["planet"], keys, coeffs))
    return rows


def sun_series(t, table):
    def arg(c0, c1):
        return TWO_PI_SERIES * frac(c0 + c1 * t)

    m2 = arg(0.1387306, 162.5485917)
    m3 = arg(0.9931266, 99.9973604)
    m4 = arg(0.054325, 53.1666028)
    m5 = arg(0.055175, 8.4293972)
    m6 = arg(0.88165, 3.3938722)
    d = arg(0.8274, 1236.8531)
    a = arg(0.3749, 1325.5524)
    u_moon = arg(0.2591, 1342.2278)

    c3 = {0: 1.0, 1: math.cos(m3)}
    s3 = {0: 0.0, 1: math.sin(m3)}
    c3[-1], s3[-1] = c3[1], -s3[1]
    for k in range(1, 7):
        c3[k + 1], s3[k + 1] = add_angles(c3[k], s3[k], c3[1], s3[1])

    dl = dr = db = 0.0
    u = v = 0.0
    c = {0: 1.0}
    s = {0: 0.0}
    for planet, mp, jmax in (("Venus", m2, 6), ("Mars", m4, 8), ("Jupiter", m5, 4),
                             ("Saturn", m6, 2)):
        c[-1], s[-1] = math.cos(mp), -math.sin(mp)
        for j in range(-1, -jmax, -1):
            c[j - 1], s[j - 1] = add_angles(c[j], s[j], c[-1], s[-1])
        for name, (i1, i, it), (dlc, dls, drc, drs, dbc, dbs) in table:
            if name != planet:
                continue
            if it == 0:
                u, v = add_angles(c3[i1], s3[i1], c[i], s[i])
            else:
                u, v = u * t, v * t
            dl += dlc * u + dls * v
            dr += drc * u + drs * v
            db += dbc * u + dbs * v

    dl += (6.45 * math.sin(d) - 0.42 * math.sin(d - a) + 0.18 * math.sin(d + a)
           + 0.17 * math.sin(d - m3) - 0.06 * math.sin(d + m3))
    dr += (30.76 * math.cos(d) - 3.06 * math.cos(d - a) + 0.85 * math.cos(d + a)
           - 0.58 * math.cos(d + m3) + 0.57 * math.cos(d - m3))
    db += 0.576 * math.sin(u_moon)

    dl += (6.40 * math.sin(TWO_PI_SERIES * (0.6983 + 0.0561 * t))
           + 1.87 * math.sin(TWO_PI_SERIES * (0.5764 + 0.4174 * t))
           + 0.27 * math.sin(TWO_PI_SERIES * (0.4189 + 0.3306 * t))
           + 0.20 * math.sin(TWO_PI_SERIES * (0.3581 + 2.4814 * t)))

    lon = 360.0 * frac(0.7859453 + m3 / TWO_PI_SERIES
                       + ((6191.2 + 1.1 * t) * t + dl) / 1296000.0)
    r = 1.0001398 - 0.0000007 * t + dr * 1e-6
    lat = db / 3600.0
    return lon, lat, r


# --- Pluto series --------------------------------------------------------------------------

def pluto_series_1950(t, table):
    m5 = TWO_PI_SERIES * frac(0.0565314 + 8.4302963 * t)
    m6 = TWO_PI_SERIES * frac(0.8829867 + 3.3947688 * t)
    m9 = TWO_PI_SERIES * frac(0.0385795 + 0.4026667 * t)

    c9 = {0: 1.0, 1: math.cos(m9)}
    s9 = {0: 0.0, 1: math.sin(m9)}
    for k in range(2, 7):
        c9[k], s9[k] = add_angles(c9[k - 1], s9[k - 1], c9[1], s9[1])

    dl = dr = db = 0.0

    def apply(planet):
        nonlocal dl, dr, db
        for name, (i9, i), (dlc, dls, drc, drs, dbc, dbs) in table:
            if name != planet:
                continue
            u, v = add_angles(c9[i9], s9[i9], c[i], s[i])
            dl += dlc * u + dls * v
            dr += drc * u + drs * v
            db += dbc * u + dbs * v

    c = {0: 1.0, 1: math.cos(m5)}
    s = {0: 0.0, 1: math.sin(m5)}
    for j in (0, -1):
        c[j - 1], s[j - 1] = add_angles(c[j], s[j], c[1], -s[1])
    c[2], s[2] = add_angles(c[1], s[1], c[1], s[1])
    apply("Jupiter")

    c[1], s[1] = math.cos(m6), math.sin(m6)
    for j in (0, -1):
        c[j - 1], s[j - 1] = add_angles(c[j], s[j], c[1], -s[1])
    apply("Saturn")

    phi = m5 - m6
    x, y = math.cos(phi), math.sin(phi)
    dl += -9.11 * x + 0.12 * y
    dr += -3.4 * x - 3.3 * y
    db += 0.81 * x + 0.78 * y
    x, y = add_angles(x, y, c9[1], s9[1])
    dl += 5.92 * x + 0.25 * y
    dr += 2.3 * x - 3.8 * y
    db += -0.67 * x - 0.51 * y

    lon = 360.0 * frac(0.6232469 + m9 / TWO_PI_SERIES + dl / 1296000.0)
    r = 40.7247248 + dr * 1e-5
    lat = -3.909434 + db / 3600.0
    return lon, lat, r


def pluto_series(t, table):
    lon, lat, r = pluto_series_1950(t, table)
    d = t + 0.5
    lon_rad, lat_rad = lon / 57.2957795, lat / 57.2957795
    n = 3.044
    i = 0.000228 * d
    p = (0.0243764 + 0.00000539 * d) * d
    c1, c2, c3 = math.cos(i), math.cos(lat_rad), math.cos(n - lon_rad)
    s1, s2, s3 = math.sin(i), math.sin(lat_rad), math.sin(n - lon_rad)
    x = c2 * c3
    y = c1 * c2 * s3 - s1 * s2
    z = s1 * c2 * s3 + c1 * s2
    lat = 57.2957795 * math.atan(z / math.sqrt((1.0 - z) * (1.0 + z)))
    if x > 0.0:
        lon = 360.0 * frac((n + p - math.atan(y / x)) / TWO_PI_SERIES)
    else:
        lon = 360.0 * frac((n + p - math.atan(y / x)) / TWO_PI_SERIES + 0.5)
    return lon, lat, r


# --- geocentric Pluto ----------------------------------------------------------------------

def position_and_velocity(l, b, r, dl, db, dr):
    cl, sl, cb, sb = cos_deg(l), sin_deg(l), cos_deg(b), sin_deg(b)
    x, y, z = r * cl * cb, r * sl * cb, r * sb
    vx = dr * cl * cb - r * dl * sl * cb - r * db * cl * sb
    vy = dr * sl * cb + r * dl * cl * cb - r * db * sl * sb
    vz = dr * sb + r * db * cb
    return x, y, z, vx, vy, vz


def geocentric_position(t, lp, bp, rp, ls, bs, rs):
    m = TWO_PI_SERIES * frac(0.0385795 + 0.4026667 * t)
    dl = 0.69 + 0.34 * math.cos(m) + 0.12 * math.cos(2 * m) + 0.05 * math.cos(3 * m)
    dr = 6.66 * math.sin(m) + 1.64 * math.sin(2 * m)
    db = -0.08 * math.cos(m) - 0.17 * math.sin(m) - 0.09 * math.sin(2 * m)
    xs, ys, zs, _, _, _ = position_and_velocity(ls, bs, rs, 0.0, 0.0, 0.0)
    xp, yp, zp, vx, vy, vz = position_and_velocity(lp, bp, rp, dl, db, dr)
    x, y, z = xp + xs, yp + ys, zp + zs
    delta = math.sqrt(x * x + y * y + z * z)
    k = 0.00578 * delta * 1e-4
    return x - k * vx, y - k * vy, z - k * vz


def pluto_ra_dec(day, month, year, sun_table, pluto_table):
    t = (modified_julian_date(day, month, year, 0.0) - 51544.5) / 36525.0
    ls, bs, rs = sun_series(t, sun_table)
    lp, bp, rp = pluto_series(t, pluto_table)
    x, y, z = geocentric_position(t, lp, bp, rp, ls, bs, rs)
    x, y, z = apply_matrix(ecliptic_precession_matrix(t, 0.0), x, y, z)
    x, y, z = ecliptic_to_equatorial(0.0, x, y, z)
    _, dec, ra = cartesian_to_polar(x, y, z)
    return ra, dec


# --- planet model --------------------------------------------------------------------------

# key: a, (e0, e1), (i0, i1), (node0, node1), (peri0, peri1), (m0, m1)
ELEMENTS = {
    "Erde": (1.000001018, (0.01670862, -0.000042037), (0.0, 0.0), (0.0, 0.0),
             (102.937348, 1.7195269), (357.5291, 35999.0503)),
    "Merkur": (0.38709831, (0.205632, 0.000020406), (7.004986, 0.0018215),
               (48.330893, 1.186189), (77.456119, 1.5564775), (174.7948, 149472.5157)),
    "Venus": (0.72332982, (0.00677188, -0.000047766), (3.394662, 0.0010037),
              (76.67992, 0.901119), (131.563707, 1.4022188), (50.4161, 58517.8108)),
    "Mars": (1.523679342, (0.09340062, 0.000090483), (1.849726, -0.000601),
             (49.558093, 0.7720923), (336.060234, 1.8410331), (19.373, 19139.8554)),
    "Jupiter": (5.202603, (0.048495, 0.000163), (1.3033, -0.0055), (100.464, 1.021),
                (14.3313, 1.6126), (20.0202, 3034.69015)),
    "Saturn": (9.55491, (0.055509, -0.000347), (2.4889, -0.0037), (113.666, 0.877),
               (93.0568, 1.9638), (317.0207, 1221.54725)),
    "Uranus": (19.218446, (0.046296, -0.000027), (0.7732, 0.0008), (74.006, 0.521),
               (173.0052, 1.4864), (141.0499, 428.37768)),
    "Neptun": (30.110387, (0.008988, 0.000006), (1.77, -0.0093), (131.784, 1.102),
               (48.1237, 1.4263), (256.225, 218.45704)),
}

# correction series: key -> (dr c0, dr sin {k: s}, dr cos {k: c}, dl c0, dl sin, dl cos)
CORRECTIONS = {
    "Jupiter": (0.2, {2: -0.3, 3: 0.2, 4: -1.0, 5: 2.6, 6: -1.1, 7: -0.3, 8: 0.2},
                {1: -0.6, 2: -0.5, 3: 0.6, 4: -1.1, 5: 1.6, 6: -0.4, 7: 0.2, 9: 0.2},
                3.0, {1: 5.3, 2: 1.2, 3: -1.0, 5: -1.9, 6: 0.4, 9: -0.2, 10: 0.2},
                {1: -0.3, 2: -1.5, 4: -1.8, 5: 3.0, 6: -1.3, 7: -0.4, 8: 0.2}),
    "Saturn": (-14.0, {1: -2.7, 2: -4.0, 3: 3.7, 4: 0.2, 5: -0.7, 6: 0.8, 8: -0.4, 11: -0.2},
               {1: 10.6, 2: -14.1, 3: 4.0, 4: 0.5, 6: 0.4},
               -8.4, {1: -14.0, 2: 6.2, 3: 0.8, 4: -0.2, 6: -0.2},
               {1: -2.5, 2: -1.2, 3: 0.4, 5: -0.3, 6: 0.4, 7: 0.2}),
    "Uranus": (-13.9, {1: -11.2, 2: -3.0, 3: 0.2, 4: -1.4, 5: 0.9, 6: 0.8, 7: 0.5, 8: 0.3},
               {1: -11.4, 2: 3.0, 3: 3.0, 4: -2.7, 7: -0.4, 8: -0.5, 9: -0.3, 10: -0.2},
               -46.5, {1: 6.7, 2: 1.9, 3: 0.9, 4: -0.6, 5: -0.2, 6: -0.2, 7: -0.2, 8: -0.2},
               {1: -3.1, 2: -0.8, 3: -0.3, 4: 0.4, 5: 0.3, 6: 0.3, 7: 0.3, 8: 0.3, 9: 0.2}),
    "Neptun": (-55.9, {1: -0.2, 2: 0.4, 3: 0.3, 4: -2.2, 5: 0.8, 6: 0.4, 7: 0.2},
               {1: 1.4, 2: 2.9, 3: 1.0, 4: -3.3, 5: 0.8, 6: 0.3, 7: 0.2},
               32.4, {1: -2.4, 2: -0.6, 3: -0.2, 4: -0.4, 6: -0.2, 8: -0.2},
               {1: 0.5, 2: 0.3, 3: 0.2, 4: 0.4, 5: 0.2, 6: 0.2}),
}


def correction_series(c0, sines, cosines, theta):
    total = c0
    for k in range(1, 12):
        total += sines.get(k, 0.0) * math.sin(k * theta) + cosines.get(k, 0.0) * math.cos(k * theta)
    return total


def heliocentric(name, t):
    a, e, inc, node, peri, mean = ELEMENTS[name]
    e = e[0] + e[1] * t
    inc = inc[0] + inc[1] * t
    node = node[0] + node[1] * t
    peri = peri[0] + peri[1] * t
    m = mean[0] + mean[1] * t
    m = m - 360.0 * math.trunc(m / 360.0)
    if m < 0.0:
        m += 360.0
    m_rad = math.radians(m)
    ecc = 0.0
    for _ in range(39):
        new = e * math.sin(ecc) + m_rad
        done = abs(new - ecc) < 1e-7
        ecc = new
        if done:
            break
    r = a * (1.0 - e * math.cos(ecc))
    v = math.degrees(2.0 * math.atan(math.sqrt(abs((1.0 + e) / (1.0 - e)))
                                     * math.sin(ecc / 2.0) / math.cos(ecc / 2.0)))
    u = v + peri - node
    return r, u, inc, node


def planet_position(name, jd):
    if name not in ELEMENTS:
        name = "Venus"
    t = (jd - 2451545.0) / 36525.0
    r, u, inc, node = heliocentric(name, t)
    r_e, u_e, _, _ = heliocentric("Erde", t)

    su, cu = math.sin(math.radians(u)), math.cos(math.radians(u))
    l = node + math.degrees(math.atan(su * math.cos(math.radians(inc)) / cu))
    if cu < 0.0:
        l += 180.0
    if l < 0.0:
        l += 360.0
    b = math.degrees(math.asin(su * math.sin(math.radians(inc))))
    sun_l = u_e + 180.0
    precession = 0.01396 * (2451545.0 - jd) / 365.25
    l += precession
    sun_l += precession

    if name in CORRECTIONS:
        r0, rs, rc, l0, ls, lc = CORRECTIONS[name]
        theta = (jd - 2438000.5) * math.pi / 9600.0
        l += correction_series(l0, ls, lc, theta) / 60.0
        r += correction_series(r0, rs, rc, theta) / 1000.0

    if l < 0.0:
        l += 360.0
    elif l > 360.0:
        l -= 360.0
    if name == "Erde":
        return (l,)

    lr, br, slr = math.radians(l), math.radians(b), math.radians(sun_l)
    x = r * math.cos(br) * math.cos(lr) + r_e * math.cos(slr)
    y = r * math.cos(br) * math.sin(lr) + r_e * math.sin(slr)
    z = r * math.sin(br)
    delta = math.sqrt(x * x + y * y + z * z)
    eps = math.radians(23.4393 - 0.013 * t)
    y, z = y * math.cos(eps) - z * math.sin(eps), y * math.sin(eps) + z * math.cos(eps)
    alpha = math.degrees(math.atan(y / x))
    if x < 0.0:
        alpha += 180.0
    if alpha < 0.0:
        alpha += 360.0
    delta_deg = math.degrees(math.asin(z / delta))
    ra_h = math.trunc(alpha / 15.0)
    dec_d = math.trunc(delta_deg)
    return l, float(ra_h), (alpha / 15.0 - ra_h) * 60.0, float(dec_d), (delta_deg - dec_d) * 60.0


# --- Moon ----------------------------------------------------------------------------------

MOON_LONGITUDE = [  # d, m, m', f, coefficient (1e-6 degree)
    (0, 0, 1, 0, 6288774), (2, 0, -1, 0, 1274027), (2, 0, 0, 0, 658314),
    (0, 0, 2, 0, 213618), (0, 1, 0, 0, -185116), (0, 0, 0, 2, -114332),
    (2, 0, -2, 0, 58793), (2, -1, -1, 0, 57066), (2, 0, 1, 0, 53322),
    (2, -1, 0, 0, 45758), (0, 1, -1, 0, -40923), (1, 0, 0, 0, -34720),
]
MOON_LATITUDE = [
    (0, 0, 0, 1, 5128122), (0, 0, 1, 1, 280602), (0, 0, 1, -1, 277693),
    (2, 0, 0, -1, 173237), (2, 0, -1, 1, 55413), (2, 0, -1, -1, 46271),
    (2, 0, 0, 1, 32573), (0, 0, 2, 1, 17198), (2, 0, 1, -1, 9266),
    (0, 0, 2, -1, 8822), (2, -1, 0, -1, 8216), (2, 0, -2, -1, 4324),
    (2, 0, 1, 1, 4200), (2, 1, 0, -1, -3359), (2, -1, -1, 1, 2463),
    (2, -1, 0, 1, 2211), (2, -1, -1, -1, 2065), (0, 1, -1, -1, -1870),
    (4, 0, -1, -1, 1828), (0, 1, 0, 1, -1794), (0, 0, 0, 3, -1749),
    (0, 1, -1, 1, -1565), (1, 0, 0, 1, -1491), (0, 1, 1, 1, -1475),
]


def reduce_360(x):
    while x > 360.0:
        x -= 360.0
    while x < 0.0:
        x += 360.0
    return x


def moon_position(jd):
    t = (jd - 2451545.0) / 36525.0
    t2, t3, t4 = t * t, t * t * t, t * t * t * t
    lm = reduce_360(218.3164591 + 481267.88134236 * t - 0.0013268 * t2 + t3 / 538841.0
                    - t4 / 65194000.0)
    d = reduce_360(297.8502042 + 445267.1115168 * t - 0.00163 * t2 + t3 / 545868.0
                   - t4 / 113065000.0)
    m = reduce_360(357.5291092 + 35999.0502909 * t - 0.0001536 * t2 + t3 / 24490000.0)
    mm = reduce_360(134.9634114 + 477198.8676313 * t + 0.008997 * t2 + t3 / 69699.0
                    - t4 / 14712000.0)
    f = reduce_360(93.2720993 + 483202.0175273 * t - 0.0034029 * t2 - t3 / 3526000.0
                   + t4 / 863310000.0)
    a1 = reduce_360(119.75 + 131.849 * t)
    a2 = reduce_360(53.09 + 479264.29 * t)
    a3 = reduce_360(313.45 + 481266.484 * t)

    sl = sum(c * sin_deg(kd * d + km * m + kmm * mm + kf * f)
             for kd, km, kmm, kf, c in MOON_LONGITUDE)
    sl += 3958 * sin_deg(a1) + 1962 * sin_deg(lm - f) + 318 * sin_deg(a2)
    sb = sum(c * sin_deg(kd * d + km * m + kmm * mm + kf * f)
             for kd, km, kmm, kf, c in MOON_LATITUDE)
    sb += (-2235 * sin_deg(lm) + 382 * sin_deg(a3) + 175 * sin_deg(a1 - f)
           + 175 * sin_deg(a1 + f) + 127 * sin_deg(lm - mm) - 115 * sin_deg(lm + mm))

    lam = lm + sl / 1000000.0
    beta = sb / 1000000.0
    ce, se = 0.917472974841104, 0.397798115174287
    alpha = math.degrees(math.atan((sin_deg(lam) * ce - math.tan(beta * DEG) * se)
                                   / cos_deg(lam)))
    if cos_deg(lam) < 0.0:
        alpha += 180.0
    while alpha > 360.0:
        alpha -= 360.0
    while alpha < 0.0:
        alpha += 360.0
    delta = math.degrees(math.asin(sin_deg(beta) * ce + cos_deg(beta) * se * sin_deg(lam)))
    return alpha, delta


# --- Ceres ---------------------------------------------------------------------------------

def ceres_position(jd):
    rad = 0.0174532925
    t = (jd - 2415020.0) / 36525.0
    dt = 0.0003 + 0.0008 * t + 0.0003467 * t * t
    jd1 = jd + dt
    t1 = t + dt / 36525.0
    p = (jd1 - 2433282.5) * 0.0002436479633 / 365.25

    sun_l = 4.88168594 + 628.331953 * t1 + 5.28834765e-6 * t1 * t1
    sun_m = (6.25665633 + 628.301948 * t1 - 2.61799389e-6 * t1 * t1
             - 5.7596e-8 * t1 * t1 * t1)
    e_s = 0.01675 - 4.18e-5 * t1 - 1.3e-7 * t1 * t1
    eps = (0.409314618 - 0.000227067336 * t1 - 2.79252681e-8 * t1 * t1
           + 8.72664626e-9 * t1 * t1 * t1)
    centre = (1.99997279 * e_s * math.sin(sun_m) + 1.25000481 * e_s * e_s * math.sin(2 * sun_m)
              + (1.08332587 * math.sin(3 * sun_m) - 0.249931149 * math.sin(sun_m)) * e_s ** 3)
    lam = sun_l - p + centre
    dist = (1.0 - e_s * math.cos(sun_m) + (1.0 - math.cos(2 * sun_m)) * e_s * e_s / 2.0
            - 0.375 * e_s ** 3 * (math.cos(3 * sun_m) - math.cos(sun_m)))
    sx = dist * math.cos(lam)
    sy = dist * math.sin(lam) * math.cos(eps)
    sz = dist * math.sin(lam) * math.sin(eps)

    m0, om, node, inc = 345.99292 * rad, 72.61966 * rad, 80.05127 * rad, 10.60467 * rad
    e, n, a = 0.0783929, 0.21409792 * rad, 2.7673308
    m = n * (jd1 - 2446400.5) + m0
    m = 2 * math.pi * frac(m / (2 * math.pi))
    ecc = m
    while True:
        new = ecc - (ecc - e * math.sin(ecc) - m) / (1.0 + e * math.cos(ecc))
        if new == 0.0:
            ecc = 0.0
            break
        done = abs((new - ecc) / new) < 1e-8
        ecc = new
        if done:
            break
    x0 = a * (math.cos(ecc) - e)
    y0 = a * math.sqrt(1.0 - e * e) * math.sin(ecc)
    r = math.sqrt(x0 * x0 + y0 * y0)
    v = math.atan(y0 / x0)
    if x0 < 0.0:
        v += math.pi
    elif y0 < 0.0:
        v += 2 * math.pi
    u = v + om
    x = r * (math.cos(u) * math.cos(node) - math.sin(u) * math.sin(node) * math.cos(inc))
    y = r * (math.cos(u) * math.sin(node) + math.sin(u) * math.cos(node) * math.cos(inc))
    z = r * math.sin(u) * math.sin(inc)
    y, z = y * math.cos(eps) - z * math.sin(eps), y * math.sin(eps) + z * math.cos(eps)
    xg, yg, zg = x + sx, y + sy, z + sz
    alpha = math.atan(yg / xg)
    if xg < 0.0:
        alpha += math.pi
    elif yg < 0.0:
        alpha += 2 * math.pi
    return alpha * 3.8197186, math.atan(zg / math.sqrt(xg * xg + yg * yg)) * 57.2958


# --- star precession -----------------------------------------------------------------------

def equatorial_precession_matrix(t1, t2):
    dt = t2 - t1
    zeta = ((2306.2181 + (1.39656 - 0.000139 * t1) * t1)
            + ((0.30188 - 0.000345 * t1) + 0.017998 * dt) * dt) * dt / 3600.0
    zz = zeta + ((0.7928 + 0.000411 * t1) + 0.000205 * dt) * dt * dt / 3600.0
    theta = ((2004.3109 - (0.8533 + 0.000217 * t1) * t1)
             - ((0.42665 + 0.000217 * t1) + 0.041833 * dt) * dt) * dt / 3600.0
    c1, c2, c3 = cos_deg(zz), cos_deg(theta), cos_deg(zeta)
    s1, s2, s3 = sin_deg(zz), sin_deg(theta), sin_deg(zeta)
    return (-s1 * s3 + c1 * c2 * c3, -s1 * c3 - c1 * c2 * s3, -c1 * s2,
            c1 * s3 + s1 * c2 * c3, c1 * c3 - s1 * c2 * s3, -s1 * s2,
            s2 * c3, -s2 * s3, c2)


def precess_to_chart_year(dec, ra, year):
    x, y, z = polar_to_cartesian(1.0, dec * 180.0 / math.pi, ra * 180.0 / math.pi)
    m = equatorial_precession_matrix(0.04, (year - 2000) / 100.0)
    x, y, z = apply_matrix(m, x, y, z)
    _, dec_deg, ra_deg = cartesian_to_polar(x, y, z)
    return dec_deg * math.pi / 180.0, ra_deg * math.pi / 180.0


# --- the tables ----------------------------------------------------------------------------

SERIES_T = [-4.0, -2.35, -1.0, -0.5, 0.0, 0.0482, 0.5, 1.75]
PLANET_JD = [2086302.5, 2268923.5, 2378496.75, 2415020.0, 2451545.0, 2460310.25,
             2488069.5, 2598500.0]
PLANET_KEYS = ["Merkur", "Venus", "Erde", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"]
MOON_JD = [2159351.5, 2268923.5, 2415020.0, 2444239.5, 2451545.0, 2453307.75,
           2469807.5, 2524593.5]
PLUTO_DATES = [(1, 1, 1600), (15, 6, 1750), (1, 1, 1930), (1, 1, 2000), (29, 10, 2004),
               (3, 3, 2050), (1, 7, 2150), (31, 12, 2399)]
CERES_JD = [2268923.5, 2378496.75, 2415020.0, 2446400.5, 2451545.0, 2453307.75,
            2469807.5, 2524593.5]
PRECESSION_CASES = [  # chart year, declination and right ascension (radians) before
    (1000, 0.3, 1.2), (1600, 0.0, 0.0), (1600, -1.1, 5.9), (1875, 1.4, 3.3),
    (2000, 0.0, 0.0), (2004, 0.7, 6.1), (2200, -0.45, 2.2), (3000, 1.0, 0.4),
]


def number(x):
    return "%.12f" % x if abs(x) < 1e4 else "%.9f" % x


def emit(out, comment, struct, name, rows):
    out.append("// " + comment)
    out.append("inline const %s %s[] = {" % (struct, name))
    for row in rows:
        out.append("    {" + ", ".join(row) + "},")
    out.append("};")
    out.append("")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--tables", default=here,
                        help="folder with sun-series.csv and pluto-series.csv")
    args = parser.parse_args()
    sun_table = read_table(os.path.join(args.tables, "sun-series.csv"), ("i1", "i", "it"))
    pluto_table = read_table(os.path.join(args.tables, "pluto-series.csv"), ("i9", "i"))

    out = [
        "// Generated by tools/astro_reference/reference_values.py; do not edit by hand.",
        "// Rerun: python3 tools/astro_reference/reference_values.py > tests/astro/reference_tables.h",
        "#pragma once",
        "",
        "struct SeriesRow { double t, l, b, r; };",
        "struct PlanetRow { const char* name; double jd, helioLongitude, raHours, raMinutes,"
        " decDegrees, decMinutes; };",
        "struct EquatorialRow { double jd, ra, dec; };",
        "struct PlutoRow { int day, month, year; double raDegrees, decDegrees; };",
        "struct PrecessionRow { int year; double decBefore, raBefore, decAfter, raAfter; };",
        "",
    ]

    emit(out, "SunSeries(t): l, b in degrees, r in AU.", "SeriesRow", "kSunSeriesReference",
         [[number(t)] + [number(v) for v in sun_series(t, sun_table)] for t in SERIES_T])
    emit(out, "PlutoSeries(t): l, b in degrees, r in AU.", "SeriesRow", "kPlutoSeriesReference",
         [[number(t)] + [number(v) for v in pluto_series(t, pluto_table)] for t in SERIES_T])

    rows = []
    for name in PLANET_KEYS:
        for jd in PLANET_JD:
            values = planet_position(name, jd)
            if name == "Erde":  # only helioLongitude is written; the rest stays as it was
                values = values + (0.0, 0.0, 0.0, 0.0)
            rows.append(['"%s"' % name, number(jd)] + [number(v) for v in values])
    emit(out, "PlanetPosition(name, jd): every field of the record (\"Erde\" writes only "
         "helioLongitude; the others stay 0).", "PlanetRow", "kPlanetReference", rows)

    emit(out, "MoonPosition(jd): right ascension and declination in degrees.", "EquatorialRow", "kMoonReference",
         [[number(jd)] + [number(v) for v in moon_position(jd)] for jd in MOON_JD])
    emit(out, "PlutoRaDec(day, month, year): right ascension and declination in degrees.",
         "PlutoRow", "kPlutoRaDecReference",
         [[str(d), str(m), str(y)] + [number(v) for v in pluto_ra_dec(d, m, y, sun_table,
                                                                          pluto_table)]
          for d, m, y in PLUTO_DATES])
    emit(out, "CeresPosition(jd): right ascension in hours, declination in degrees.",
         "EquatorialRow", "kCeresReference",
         [[number(jd)] + [number(v) for v in ceres_position(jd)] for jd in CERES_JD])
    emit(out, "PrecessToChartYear(dec, ra, year): radians before and after.",
         "PrecessionRow", "kPrecessionReference",
         [[str(y), number(dec), number(ra)] + [number(v) for v in
                                               precess_to_chart_year(dec, ra, y)]
          for y, dec, ra in PRECESSION_CASES])
    sys.stdout.write("\n".join(out))


if __name__ == "__main__":
    main()
