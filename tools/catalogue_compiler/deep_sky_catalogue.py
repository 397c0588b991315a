"""The NGC and IC objects of Stellarium's deep-sky catalogue (nebulae/default/catalog.dat and
names.dat of the stellarium-data package), compiled into ngcic.txt.

catalog.dat is a gzip file holding a Qt data stream (big-endian): two strings (the catalogue's
version and edition), then one record an object, read field by field here (see read_catalog).
Strings are a 32-bit byte count followed by UTF-16 text; a count of 0xffffffff is a null string.

ngcic.txt holds 10 lines a record:
    label, type code 1-4, magnitude, RA and Dec in degrees at 2004.0 (4 decimals),
    major and minor axis in arc minutes (1 decimal), position angle in degrees (north through
    east), the German kind, the other names separated by ";".
The first records repeat the objects of star4.txt, in its order, with the same first five lines
(the program draws them from this list when the NGC/IC layer is on) and their axes where the
catalogue knows the object; their kind and names lines stay empty (the program has them).
"""

import gzip
import math
import os
import re
import struct

# Objects compiled: NGC or IC number, a magnitude (V, else B) not fainter than this.
MAG_LIMIT = 14.0
NO_MAGNITUDE = 99.0

# Stellarium's object type codes, as read from the data (galaxies carry morphological types,
# clusters Trumpler classes, M 40 is a double star ...): the program's class (1 galaxy,
# 2 globular cluster, 3 nebula, 4 open cluster) and the German kind shown in the information box.
# Codes not listed (stars, unknown, non-existing objects) are left out.
STELLARIUM_TYPE = {
    0: (1, "Galaxie"), 1: (1, "Aktive Galaxie"), 2: (1, "Radiogalaxie"),
    3: (1, "Wechselwirkende Galaxie"), 4: (1, "Quasar"), 21: (1, "Galaxie"), 22: (1, "Galaxie"),
    25: (1, "Galaxie"),
    5: (4, "Sternhaufen"), 6: (4, "Offener Sternhaufen"), 8: (4, "Sternassoziation"),
    9: (4, "Sternwolke"), 16: (4, "Sternhaufen mit Nebel"),
    7: (2, "Kugelsternhaufen"),
    10: (3, "Nebel"), 11: (3, "Planetarischer Nebel"), 12: (3, "Dunkelnebel"),
    13: (3, "Reflexionsnebel"), 14: (3, "Gasnebel"), 15: (3, "Emissionsnebel"),
    17: (3, "Emissionsnebel"), 18: (3, "Supernova-Überrest"), 19: (3, "Gasnebel"),
    20: (3, "Gasnebel"),
}

# The catalogue numbers that follow the Messier number in a record, in order; True where the
# field is a string rather than a 32-bit number.
OTHER_NUMBERS = (
    ("C", False), ("B", False), ("Sh2", False), ("vdB", False), ("RCW", False), ("LDN", False),
    ("LBN", False), ("Cr", False), ("Mel", False), ("PGC", False), ("UGC", False), ("Ced", True),
    ("Arp", False), ("VV", False), ("PK", True), ("PN G", True), ("SNR G", True), ("Abell", True),
    ("HCG", True), ("ESO", True), ("vdBH", True), ("DWB", False), ("Tr", False), ("St", False),
    ("Ru", False), ("vdB-Ha", False),
)
# The numbers the search finds an object by, besides NGC, IC and M.
SEARCHED_NUMBERS = ("C", "Cr", "Mel", "Sh2", "UGC", "PGC", "Arp", "Tr", "St", "Ru")

# names.dat's prefixes that name an NGC or IC object.
NAME_PREFIX = {"NGC": "ngc", "IC": "ic"}

# How today's deep-sky objects (star4.txt) are found in the catalogue: the Messier objects by
# their number, the others by NGC number or as listed. The Rosette nebula (NGC 2237) has neither
# magnitude nor size in the catalogue and keeps its symbol.
STAR4_MATCH = {"Me 25": ("Mel", 25), "KMW": ("ngc", 292), "GMW": ("PGC", 17223)}


class _Stream:
    def __init__(self, data):
        self.data, self.pos = data, 0

    def u32(self):
        value = struct.unpack_from(">I", self.data, self.pos)[0]
        self.pos += 4
        return value

    def f64(self):
        value = struct.unpack_from(">d", self.data, self.pos)[0]
        self.pos += 8
        return value

    def text(self):
        n = self.u32()
        if n == 0xFFFFFFFF:
            return ""
        value = self.data[self.pos:self.pos + n].decode("utf-16-be")
        self.pos += n
        return value


def read_catalog(path, fail):
    """Every record of catalog.dat as a dict: id, ra and dec (radians, J2000), b and v (99 when
    unknown), type, morph, major and minor (degrees), pa (degrees), ngc, ic, m and the other
    numbers by the names of OTHER_NUMBERS."""
    with gzip.open(path, "rb") as f:
        s = _Stream(f.read())
    version, edition = s.text(), s.text()
    records = []
    while s.pos < len(s.data):
        r = {"id": s.u32(), "ra": s.f64(), "dec": s.f64(), "b": s.f64(), "v": s.f64(), "type": s.u32(),
             "morph": s.text(), "major": s.f64(), "minor": s.f64(), "pa": s.u32()}
        # redshift and its error, parallax and its error, distance and its error
        for _ in range(6):
            s.f64()
        r["ngc"], r["ic"], r["m"] = s.u32(), s.u32(), s.u32()
        for name, is_text in OTHER_NUMBERS:
            r[name] = s.text() if is_text else s.u32()
        if r["id"] != len(records) + 1:
            fail(f"catalog.dat: record {len(records) + 1} reads as id {r['id']}")
        records.append(r)
    if s.pos != len(s.data):
        fail("catalog.dat: bytes left after the last record")
    return version, edition, records


def read_names(path):
    """names.dat: {(prefix, number text): [names]} in file order."""
    names = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or len(line) < 21:
                continue
            prefix, number = line[0:5].strip(), line[5:20].strip()
            m = re.search(r'_\("([^"]*)"\)', line[20:])
            if m and prefix in NAME_PREFIX:
                names.setdefault((prefix, number), []).append(m.group(1))
    return names


def magnitude(r):
    return r["v"] if r["v"] < 90 else r["b"]


def shape_lines(r):
    """Major and minor axis in arc minutes, position angle of the major axis in degrees; an
    unknown minor axis (0) is taken equal to the major one. Where the catalogue's second axis is
    the larger, the axes are swapped and the angle turned by 90 degrees."""
    major, minor, pa = r["major"] * 60.0, r["minor"] * 60.0, r["pa"]
    if minor <= 0:
        minor = major
    if minor > major:
        major, minor, pa = minor, major, pa + 90
    return fmt1(major), fmt1(minor), str(pa % 180)


def _encodes(text):
    try:
        text.encode("cp1252")
        return True
    except UnicodeEncodeError:
        return False


def fmt1(value):
    return f"{value:.1f}"


def deep_sky_catalogue_lines(nebulae_dir, star4_lines, j2000_to_2004, fmt_short, fmt_fixed, greek, check, fail):
    """The lines of ngcic.txt and a summary dict. `greek` spells a Greek letter of a name out
    ("θ Car Cluster" becomes "Theta Car Cluster"), as the star names do."""
    version, edition, records = read_catalog(os.path.join(nebulae_dir, "catalog.dat"), fail)
    names = read_names(os.path.join(nebulae_dir, "names.dat"))
    by = {key: {} for key in ("m", "ngc", "Mel", "PGC")}
    for r in records:
        for key in by:
            if r[key]:
                by[key].setdefault(r[key], r)

    lines = []
    # Today's objects first, their lines as star4 has them.
    matched = 0
    today = set()
    for j in range(0, len(star4_lines), 5):
        label = star4_lines[j]
        today.add(label)
        if label.startswith("M "):
            r = by["m"].get(int(label[2:]))
        elif label in STAR4_MATCH:
            key, number = STAR4_MATCH[label]
            r = by[key].get(number)
        else:
            r = by["ngc"].get(int(label))
        shape = ("0.0", "0.0", "0")
        if r is not None and r["major"] > 0:
            shape = shape_lines(r)
            matched += 1
        lines.extend(star4_lines[j:j + 5])
        lines.extend(shape)
        lines.extend(("", ""))
    today_ngc = {r["ngc"] for label in today for r in [by["ngc"].get(int(label)) if label.isdigit() else None] if r}
    today_ngc |= {r["ngc"] for r in by["m"].values() if r["ngc"]}
    today_ngc.add(292)
    today_ic = {r["ic"] for r in by["m"].values() if r["ic"]}

    chosen = {}
    for r in records:
        if not (r["ngc"] or r["ic"]) or r["type"] not in STELLARIUM_TYPE:
            continue
        mag = magnitude(r)
        if not mag <= MAG_LIMIT or r["m"]:
            continue
        if r["ngc"] in today_ngc or (not r["ngc"] and r["ic"] in today_ic):
            continue
        label = str(r["ngc"]) if r["ngc"] else f"IC {r['ic']}"
        if label in today:
            continue
        # Two records of one number (a pair of galaxies catalogued as one): the brighter stays.
        if label in chosen and magnitude(chosen[label]) <= mag:
            continue
        chosen[label] = r

    def order(item):
        label, r = item
        return (magnitude(r), 0 if r["ngc"] else 1, r["ngc"] or r["ic"])

    counts = {1: 0, 2: 0, 3: 0, 4: 0}
    for label, r in sorted(chosen.items(), key=order):
        code, kind = STELLARIUM_TYPE[r["type"]]
        mag = magnitude(r)
        counts[code] += 1
        ra, dec = j2000_to_2004(r["ra"], r["dec"])
        ra_text = fmt_fixed(math.degrees(ra) % 360.0, 4)
        if float(ra_text) >= 360.0:
            ra_text = fmt_fixed(0.0, 4)
        other = []
        if r["ngc"]:
            other.append(f"NGC {r['ngc']}")
        if r["ic"]:
            other.append(f"IC {r['ic']}")
        for key in SEARCHED_NUMBERS:
            if r[key]:
                other.append(f"{key} {r[key]}")
        for prefix, number in (("NGC", r["ngc"]), ("IC", r["ic"])):
            for name in names.get((prefix, str(number)), []) if number else []:
                name = "".join(greek.get(c, c) for c in name)
                if name not in other and ";" not in name:
                    other.append(name)
        text = ";".join(other)
        check(_encodes(text), f"{label}: a name outside Windows-1252")
        lines.extend((label, str(code), fmt_short(mag, 2), ra_text, fmt_fixed(math.degrees(dec), 4)))
        lines.extend(shape_lines(r) if r["major"] > 0 else ("0.0", "0.0", "0"))
        lines.extend((kind, text))
    summary = {"version": f"{version} {edition}", "today": len(star4_lines) // 5, "shaped": matched,
               "new": len(chosen), "counts": counts}
    return lines, summary


def check_deep_sky_catalogue(lines, star4_lines, check):
    """The written ngcic.txt: whole records, today's objects first and unchanged, unique labels,
    values in range, and a few objects against published values."""
    check(len(lines) % 10 == 0, "ngcic: not whole records")
    records = [lines[k:k + 10] for k in range(0, len(lines), 10)]
    today = len(star4_lines) // 5
    for j in range(today):
        check(records[j][:5] == star4_lines[5 * j:5 * j + 5], f"ngcic: record {j} is not star4's")
    labels = [r[0] for r in records]
    check(len(set(labels)) == len(labels), "ngcic: labels are not unique")
    for r in records:
        check(r[1] in ("1", "2", "3", "4"), f"ngcic {r[0]}: type {r[1]}")
        check(0.0 <= float(r[3]) < 360.0 and abs(float(r[4])) <= 90.0, f"ngcic {r[0]}: position")
        check(float(r[5]) >= float(r[6]) >= 0.0 and 0 <= int(r[7]) < 180, f"ngcic {r[0]}: shape")
    by_label = {r[0]: r for r in records}
    # NGC 891: RC3 (de Vaucouleurs et al. 1991) 13.5' x 2.5', PA 22; an edge-on spiral.
    check(by_label["891"][1] == "1" and by_label["891"][5] == "13.5", "ngcic: NGC 891")
    # M 31's axes as the catalogue has them: 189.1' x 61.7' (RC3 D25 190' x 62').
    check(by_label["M 31"][5:7] == ["189.1", "61.7"], "ngcic: M 31's axes")
    check(by_label["7293"][1] == "3" and "Helix Nebula" in by_label["7293"][9].split(";"), "ngcic: NGC 7293")
