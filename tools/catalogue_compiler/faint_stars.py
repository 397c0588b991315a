"""The faint stars: Stellarium's Hipparcos and Tycho star files decoded to 10.5 mag.

Stellarium files its stars in the triangles of a geodesic grid: an icosahedron whose twenty
faces are each cut into four at every level (level 0: 20 zones, level 3: 1280). A star's place
is stored as two offsets along the zone's local east and north directions, in the plane that
touches the sphere at the zone's centre (a gnomonic projection). How that grid is laid out was
read off the data; see README.md beside this file ("The faint stars") and check_star_grid.py,
which measures it against d3-celestial's positions.

Standard library only.
"""

import math
import os
import struct

FAINT_MAG_LIMIT = 10.5              # faintest star taken
FAINT_CATALOGUE = "faintstars"      # resources/catalogues/faintstars.bin
FAINT_MAGIC = b"SKFS"
FAINT_VERSION = 1
FAINT_MAG_STEPS_PER_MAG = 20        # the catalogue's magnitude step: 0.05 mag
FAINT_MAG_OFFSET = 2.0              # stored index = (V + 2) * 20
FILE_BAND_DEGREES = 1.0             # the order of the records: 1-degree declination bands ...
FILE_CELL_DEGREES = 1.0             # ... cut into 1-degree cells of right ascension

_PHI = (1.0 + math.sqrt(5.0)) / 2.0

# The icosahedron's twelve corners, before normalising. The grid is fixed to the equator of
# J2000.0: x towards RA 0h, z towards the north pole.
ICOSAHEDRON_CORNERS = (
    (0.0, _PHI, 1.0), (_PHI, 1.0, 0.0), (1.0, 0.0, _PHI),
    (0.0, _PHI, -1.0), (_PHI, -1.0, 0.0), (-1.0, 0.0, _PHI),
    (0.0, -_PHI, 1.0), (-_PHI, 1.0, 0.0), (1.0, 0.0, -_PHI),
    (0.0, -_PHI, -1.0), (-_PHI, -1.0, 0.0), (-1.0, 0.0, -_PHI),
)

# The twenty level-0 zones in file order, each as its three corners in the order the zone's
# children follow: child k (k = 0, 1, 2) holds corner k, child 3 is the middle triangle.
ICOSAHEDRON_FACES = (
    (1, 4, 8), (4, 1, 2), (4, 2, 6), (2, 5, 6), (4, 9, 8), (6, 9, 4), (9, 6, 10), (6, 5, 10),
    (11, 8, 9), (9, 10, 11), (10, 7, 11), (7, 10, 5), (8, 11, 3), (7, 3, 11), (0, 3, 7), (7, 5, 0),
    (3, 1, 8), (3, 0, 1), (0, 2, 1), (5, 2, 0),
)


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _normalised(a):
    n = math.sqrt(_dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n)


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _midpoint(a, b):
    return _normalised((a[0] + b[0], a[1] + b[1], a[2] + b[2]))


def zone_triangles(level):
    """The zones of a level in file order, each as three unit vectors (J2000.0 equator)."""
    corners = [_normalised(c) for c in ICOSAHEDRON_CORNERS]
    triangles = [tuple(corners[i] for i in face) for face in ICOSAHEDRON_FACES]
    for _ in range(level):
        finer = []
        for v0, v1, v2 in triangles:
            m01, m12, m20 = _midpoint(v0, v1), _midpoint(v1, v2), _midpoint(v2, v0)
            finer += [(v0, m01, m20), (m01, v1, m12), (m20, m12, v2), (m12, m20, m01)]
        triangles = finer
    return triangles


def zone_frame(triangle):
    """A zone's centre (the normalised sum of its corners) and its local east and north."""
    centre = _normalised(tuple(triangle[0][i] + triangle[1][i] + triangle[2][i] for i in range(3)))
    east = _normalised(_cross((0.0, 0.0, 1.0), centre))
    north = _cross(centre, east)
    return centre, east, north


def position_unit(level, bits):
    """The size of one step of a stored offset, as a tangent: the tangent of the angle from a
    level-0 zone's centre to its corners spans 2^31 steps of a 32-bit offset, halved at every
    level; an offset of `bits` bits (20 in the Tycho file) spans it in 2^(bits - 1) steps."""
    corners = [_normalised(c) for c in ICOSAHEDRON_CORNERS]
    centre, _e, _n = zone_frame(tuple(corners[i] for i in ICOSAHEDRON_FACES[0]))
    half_width = math.tan(math.acos(_dot(centre, corners[ICOSAHEDRON_FACES[0][0]])))
    return half_width / 2.0 ** (bits - 1) / 2.0 ** level


class ZoneDecoder:
    """Turns (zone, x0, x1) of one level's file into a J2000.0 unit vector."""

    def __init__(self, level, bits):
        self.frames = [zone_frame(t) for t in zone_triangles(level)]
        self.unit = position_unit(level, bits)

    def vector(self, zone, x0, x1):
        c, e, n = self.frames[zone]
        a, b = x0 * self.unit, x1 * self.unit
        return _normalised((c[0] + a * e[0] + b * n[0], c[1] + a * e[1] + b * n[1], c[2] + a * e[2] + b * n[2]))


def _header(data, path, kind, level):
    magic, file_kind, _major, _minor, file_level, mag_min, mag_range, mag_steps = struct.unpack_from("<IIIIIiII", data, 0)
    if magic != 0x835F040A or file_kind != kind or file_level != level:
        raise ValueError(f"{path}: unexpected header")
    zones = 20 * 4 ** level
    counts = struct.unpack_from(f"<{zones}I", data, 32)
    return mag_min, mag_range, mag_steps, counts, 32 + 4 * zones


def read_hipparcos_level(path, level):
    """The records of a type-0 file (levels 0 to 2): dicts with zone, hip, component, x0, x1,
    the B-V index (B-V = index / 32 - 0.5) and V."""
    with open(path, "rb") as f:
        data = f.read()
    mag_min, mag_range, mag_steps, counts, offset = _header(data, path, 0, level)
    if offset + 28 * sum(counts) != len(data):
        raise ValueError(f"{path}: size does not match its zone counts")
    out = []
    for zone, count in enumerate(counts):
        for _ in range(count):
            rec = data[offset:offset + 28]
            offset += 28
            x0, x1, bv_index, mag_index = struct.unpack_from("<iiBB", rec, 4)
            out.append({"zone": zone, "hip": rec[0] | rec[1] << 8 | rec[2] << 16, "component": rec[3],
                        "x0": x0, "x1": x1, "bv_index": bv_index,
                        "vmag": (mag_min + mag_index * mag_range / mag_steps) / 1000.0})
    return out


# The 80 bits of a type-1 (Tycho) record, from the lowest bit up: signed offsets x0 and x1
# (20 bits each), two signed 14-bit fields (proper motions, not used here), the B-V index
# (7 bits, B-V = index / 32 - 0.5) and the magnitude index (5 bits).
TYCHO_FIELDS = (("x0", 20, True), ("x1", 20, True), ("dx0", 14, True), ("dx1", 14, True),
                ("bv_index", 7, False), ("mag_index", 5, False))


def unpack_tycho_record(raw):
    value = int.from_bytes(raw, "little")
    fields = {}
    for name, width, signed in TYCHO_FIELDS:
        field = value & ((1 << width) - 1)
        value >>= width
        if signed and field >> (width - 1):
            field -= 1 << width
        fields[name] = field
    return fields


def read_tycho_level(path, level=3):
    """The records of the type-1 file: dicts with zone, x0, x1, bv_index and V."""
    with open(path, "rb") as f:
        data = f.read()
    mag_min, mag_range, mag_steps, counts, offset = _header(data, path, 1, level)
    if offset + 10 * sum(counts) != len(data):
        raise ValueError(f"{path}: size does not match its zone counts")
    out = []
    for zone, count in enumerate(counts):
        for _ in range(count):
            rec = unpack_tycho_record(data[offset:offset + 10])
            offset += 10
            rec["zone"] = zone
            rec["vmag"] = (mag_min + rec["mag_index"] * mag_range / mag_steps) / 1000.0
            out.append(rec)
    return out


def bv_of_index(index):
    return index / 32.0 - 0.5


# A Tycho star this close (arc seconds) to a Hipparcos record and this close to its V is the
# same star, filed twice.
DUPLICATE_ARCSEC = 2.0
DUPLICATE_MAG = 0.1


def merge_faint_stars(hipparcos, tycho, present_hip, mag_limit=FAINT_MAG_LIMIT, hipparcos_v=None):
    """The faint stars to add to today's catalogue, as (hip or 0, record).

    hipparcos: decoded type-0 records (with 'hip'); tycho: type-1 records (no number);
    present_hip: the Hipparcos numbers today's catalogue holds already; hipparcos_v: {hip: V}
    of the Hipparcos Catalogue (the light of the whole entry). A Hipparcos number is taken
    once, at its brightest record. Where Stellarium files a number as components of a double
    star (component numbers above 0, or more than one record), each component carries only its
    own light, so the star takes the Hipparcos V of the entry instead, as the star catalogue
    does for its double stars; elsewhere Stellarium's V stands. A number today's catalogue holds
    is left out, so that its record, name and designation stay as they are; records without a
    number in the Hipparcos files are left out too (they cannot be told from the Tycho stars).
    Every star fainter than mag_limit is left out. The Tycho file holds only stars without a
    Hipparcos number; those that duplicate a Hipparcos record are left out beforehand
    (tycho_duplicates)."""
    hipparcos_v = hipparcos_v or {}
    best, split = {}, set()
    for rec in hipparcos:
        hip = rec["hip"]
        if hip == 0 or hip in present_hip:
            continue
        if hip in best or rec["component"] > 0:
            split.add(hip)
        if hip not in best or (rec["vmag"], rec["component"]) < (best[hip]["vmag"], best[hip]["component"]):
            best[hip] = rec
    for hip in split & set(best) & set(hipparcos_v):
        best[hip] = dict(best[hip], vmag=hipparcos_v[hip])
    out = [(hip, rec) for hip, rec in best.items() if rec["vmag"] <= mag_limit]
    out += [(0, rec) for rec in tycho if rec["vmag"] <= mag_limit]
    return out


def tycho_duplicates(hipparcos, tycho, hipparcos_v=None):
    """The indices of the Tycho records that lie within DUPLICATE_ARCSEC of a Hipparcos record
    (any component) and within DUPLICATE_MAG of its V, or of the Hipparcos V of its entry: one
    star filed in both files. Records carry their unit vector as 'vector'."""
    hipparcos_v = hipparcos_v or {}
    cell = math.radians(1.0 / 60.0)

    def key(v):
        return (int(math.floor(v[0] / cell)), int(math.floor(v[1] / cell)), int(math.floor(v[2] / cell)))

    grid = {}
    for rec in hipparcos:
        grid.setdefault(key(rec["vector"]), []).append(rec)
    limit = 2.0 * math.sin(math.radians(DUPLICATE_ARCSEC / 3600.0) / 2.0)
    out = []
    for k, rec in enumerate(tycho):
        cx, cy, cz = key(rec["vector"])
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                for dz in (-1, 0, 1):
                    for other in grid.get((cx + dx, cy + dy, cz + dz), ()):
                        chord = math.dist(rec["vector"], other["vector"])
                        mags = (other["vmag"], hipparcos_v.get(other["hip"], other["vmag"]))
                        if chord <= limit and min(abs(rec["vmag"] - m) for m in mags) <= DUPLICATE_MAG + 1e-9:
                            out.append(k)
                            break
                    else:
                        continue
                    break
                else:
                    continue
                break
    return out


def _single(x):
    """x rounded to single precision, as the program keeps it."""
    return struct.unpack("<f", struct.pack("<f", x))[0]


def _ra_steps(ra):
    return int(round(ra / (2.0 * math.pi) * 2.0 ** 32)) % 2 ** 32


def _dec_steps(dec):
    return max(-2 ** 31, min(2 ** 31 - 1, int(round(dec / math.pi * 2.0 ** 32))))


def _file_cell(ra, dec):
    """The 1-degree cell the program files a star in: from the stored steps, in single
    precision, with the program's arithmetic, so that the stars arrive in its order."""
    bands, cells = int(180 / FILE_BAND_DEGREES), int(360 / FILE_CELL_DEGREES)
    r = _single(_ra_steps(ra) * (2.0 * math.pi / 2.0 ** 32))
    d = _single(_dec_steps(dec) * (math.pi / 2.0 ** 32))
    if not 0.0 <= r < 2.0 * math.pi:
        r = math.fmod(r, 2.0 * math.pi)
    band = min(max(int(max(d + math.pi / 2.0, 0.0) * (1.0 / (math.pi / bands))), 0), bands - 1)
    cell = min(max(int(r * (1.0 / (2.0 * math.pi / cells))), 0), cells - 1)
    return band, cell


def faint_star_records(star_dir, present_hip, proper_motion, to_2004, bv_colour_class, hipparcos_v=None,
                       summary=None):
    """Decodes, merges and carries the faint stars to 2004.0.

    proper_motion: {hip: (pmRA cos dec, pmDec) in mas/yr}; to_2004(ra, dec, pm) gives the
    2004.0 place of a J2000.0 position (radians), pm None where none is known.
    Returns records (ra, dec, mag_index, bv_index, colour_class, hip) in file order."""
    hipparcos = []
    for level in range(3):
        decoder = ZoneDecoder(level, 32)
        for rec in read_hipparcos_level(os.path.join(star_dir, f"stars_{level}_0v0_8.cat"), level):
            rec["vector"] = decoder.vector(rec["zone"], rec["x0"], rec["x1"])
            hipparcos.append(rec)
    decoder = ZoneDecoder(3, 20)
    tycho = read_tycho_level(os.path.join(star_dir, "stars_3_1v0_4.cat"))
    for rec in tycho:
        rec["vector"] = decoder.vector(rec["zone"], rec["x0"], rec["x1"])
    duplicates = set(tycho_duplicates(hipparcos, tycho, hipparcos_v))
    tycho = [rec for k, rec in enumerate(tycho) if k not in duplicates]
    if summary is not None:
        summary["tycho_duplicates"] = len(duplicates)
    records = []
    for hip, rec in merge_faint_stars(hipparcos, tycho, present_hip, hipparcos_v=hipparcos_v):
        x, y, z = rec["vector"]
        ra, dec = math.atan2(y, x) % (2.0 * math.pi), math.atan2(z, math.hypot(x, y))
        ra, dec = to_2004(ra, dec, proper_motion.get(hip) if hip else None)
        mag_index = int(round((rec["vmag"] + FAINT_MAG_OFFSET) * FAINT_MAG_STEPS_PER_MAG))
        records.append((ra, dec, mag_index, rec["bv_index"], bv_colour_class(bv_of_index(rec["bv_index"])), hip))
    records.sort(key=lambda r: (_file_cell(r[0], r[1]), r[0], r[1], r[2], r[5]))
    return records


def encode_faint_catalogue(records):
    """The binary catalogue: "SKFS", u32 version, u32 count, then column after column, all
    little-endian: right ascension as u32 steps of 2 pi / 2^32 written as the difference to the
    star before (modulo 2^32; the first to 0), declination as i32 steps of pi / 2^32, the
    magnitude index u8 (V = index / 20 - 2), the B-V index u8 (B-V = index / 32 - 0.5), the
    colour class u8 (1..8) and the Hipparcos number u32 (0 for a Tycho star). Columns and
    differences make the stream deflate to about half."""
    count = len(records)
    ra_steps = [_ra_steps(r[0]) for r in records]
    dec_steps = [_dec_steps(r[1]) for r in records]
    deltas = [(ra_steps[k] - (ra_steps[k - 1] if k else 0)) % 2 ** 32 for k in range(count)]
    parts = [FAINT_MAGIC, struct.pack("<II", FAINT_VERSION, count),
             struct.pack(f"<{count}I", *deltas), struct.pack(f"<{count}i", *dec_steps),
             bytes(r[2] for r in records), bytes(r[3] for r in records), bytes(r[4] for r in records),
             struct.pack(f"<{count}I", *(r[5] for r in records))]
    return b"".join(parts)


def write_faint_catalogue(out_dir, records):
    path = os.path.join(out_dir, FAINT_CATALOGUE + ".bin")
    with open(path, "wb") as f:
        f.write(encode_faint_catalogue(records))
    return path
