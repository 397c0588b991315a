"""Checks the decoding of Stellarium's star files (faint_stars.py) against the data itself.

    python3 tools/catalogue_compiler/check_star_grid.py [--src /tmp/catsrc]

1. Hipparcos files (levels 0 to 2): every star with a Hipparcos number is decoded and compared
   with its J2000.0 position in d3-celestial's stars.14.json (the same Hipparcos data, rounded
   to 0.0001 degrees): the distance on the sky, median and worst, and its magnitude.
2. Tycho file (level 3, 20-bit offsets): every decoded star must lie inside its own zone; with
   the offset unit 2 % larger some would not, so the unit is the one that fills the zones.
3. The star density near the zone borders: stars per square degree at growing distance from
   the nearest border, which must be flat if the zones join without a gap or an overlap.
4. The magnitude and B-V fields of the Tycho file: their ranges and counts.
Prints the numbers that README.md quotes; exits non-zero when a check fails.
"""

import argparse
import collections
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faint_stars as fs  # noqa: E402


def arcsec(a, b):
    d = math.sqrt(sum((a[i] - b[i]) ** 2 for i in range(3)))
    return math.degrees(2.0 * math.asin(min(1.0, d / 2.0))) * 3600.0


def quantile(values, q):
    return values[min(len(values) - 1, int(q * len(values)))]


def edge_normals(triangle):
    """Inward unit normals of a zone's three borders (great circles)."""
    inside = fs._normalised(tuple(sum(v[i] for v in triangle) for i in range(3)))
    normals = []
    for k in range(3):
        n = fs._normalised(fs._cross(triangle[k], triangle[(k + 1) % 3]))
        if fs._dot(n, inside) < 0:
            n = tuple(-c for c in n)
        normals.append(n)
    return normals


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", default="/tmp/catsrc")
    args = parser.parse_args()
    star_dir = os.path.join(args.src, "root", "usr", "share", "stellarium", "stars", "default")
    with open(os.path.join(args.src, "package", "data", "stars.14.json"), encoding="utf-8") as f:
        published = {}
        for feature in json.load(f)["features"]:
            lon, lat = feature["geometry"]["coordinates"]
            ra, dec = math.radians(lon % 360.0), math.radians(lat)
            published[int(feature["id"])] = ((math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec)),
                                             feature["properties"]["mag"])
    failed = False

    # 1. Hipparcos stars against stars.14.json.
    errors, mag_differences = [], []
    for level in range(3):
        decoder = fs.ZoneDecoder(level, 32)
        level_errors = []
        for rec in fs.read_hipparcos_level(os.path.join(star_dir, f"stars_{level}_0v0_8.cat"), level):
            if rec["hip"] in published and rec["component"] == 0:
                v, mag = published[rec["hip"]]
                level_errors.append(arcsec(decoder.vector(rec["zone"], rec["x0"], rec["x1"]), v))
                mag_differences.append(abs(rec["vmag"] - mag))
        level_errors.sort()
        print(f"level {level}: {len(level_errors)} Hipparcos stars, distance from stars.14.json "
              f"median {quantile(level_errors, 0.5):.3f}\", 90 % {quantile(level_errors, 0.9):.3f}\", "
              f"99 % {quantile(level_errors, 0.99):.2f}\", worst {level_errors[-1]:.1f}\"")
        errors += level_errors
    errors.sort()
    mag_differences.sort()
    print(f"all levels: {len(errors)} stars, median {quantile(errors, 0.5):.3f}\", "
          f"{sum(1 for e in errors if e < 1.0) / len(errors):.1%} within 1\"; "
          f"magnitude difference median {quantile(mag_differences, 0.5):.3f}, 90 % {quantile(mag_differences, 0.9):.3f}")
    failed |= not quantile(errors, 0.5) < 1.0

    # 2. Tycho stars inside their zones, and the unit that fills them.
    tycho = fs.read_tycho_level(os.path.join(star_dir, "stars_3_1v0_4.cat"))
    triangles = fs.zone_triangles(3)
    normals = [edge_normals(t) for t in triangles]
    decoder = fs.ZoneDecoder(3, 20)
    border_distance = []
    for factor in (1.0, 1.02):
        outside = 0
        for rec in tycho:
            v = decoder.vector(rec["zone"], rec["x0"] * factor, rec["x1"] * factor)
            nearest = min(fs._dot(n, v) for n in normals[rec["zone"]])
            if nearest < 0.0:
                outside += 1
            if factor == 1.0:
                border_distance.append(math.degrees(math.asin(max(0.0, nearest))))
        print(f"Tycho stars ({len(tycho)}) outside their own zone with the offset unit x {factor}: {outside}")
        failed |= (outside != 0) if factor == 1.0 else (outside == 0)

    # 3. Density against the distance from the nearest border (per square degree: a band of
    # width w at distance d inside the zones covers perimeter(d) * w, perimeter shrinking
    # linearly towards the zones' inner circle).
    perimeter = sum(math.degrees(math.acos(fs._dot(t[k], t[(k + 1) % 3]))) for t in triangles for k in range(3))
    inner_radius = sorted(min(math.degrees(math.asin(fs._dot(n, fs.zone_frame(t)[0]))) for n in normals[z])
                          for z, t in enumerate(triangles))[len(triangles) // 2]
    width = 0.05
    bins = collections.Counter(int(d / width) for d in border_distance)
    densities = []
    for b in range(6):
        middle = (b + 0.5) * width
        area = perimeter * width * (1.0 - middle / inner_radius)
        densities.append(bins[b] / area)
    print("stars per square degree at 0.00-0.05, 0.05-0.10, ... 0.25-0.30 degrees from a zone border: "
          + ", ".join(f"{d:.2f}" for d in densities))
    failed |= max(densities) > 1.05 * min(densities)

    # 4. Magnitude and B-V fields.
    mags = collections.Counter(rec["mag_index"] for rec in tycho)
    bvs = sorted(fs.bv_of_index(rec["bv_index"]) for rec in tycho)
    print(f"Tycho magnitude indices {min(mags)}..{max(mags)} (V {min(r['vmag'] for r in tycho):.2f}.."
          f"{max(r['vmag'] for r in tycho):.2f}), counts rising: {all(mags[k] <= mags[k + 1] * 1.05 for k in range(29))}; "
          f"B-V median {quantile(bvs, 0.5):.2f}, 5 % {quantile(bvs, 0.05):.2f}, 95 % {quantile(bvs, 0.95):.2f}")
    failed |= min(mags) != 0 or max(mags) != 29
    print("FAILED" if failed else "all checks passed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
