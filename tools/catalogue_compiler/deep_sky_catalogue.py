"""The NGC and IC objects of OpenNGC (Mattia Verga, CC BY-SA 4.0), as Debian's kstars-data
package ships it (OpenNGC.kscat, an SQLite file), compiled into ngcic.txt, with Stellarium's
deep-sky catalogue (nebulae/default/catalog.dat and names.dat of the stellarium-data package)
for the V magnitudes, finer kinds and catalogue numbers that the SQLite file does not keep.

catalog.dat is a gzip file holding a Qt data stream (big-endian): two strings (the catalogue's
version and edition), then one record an object, read field by field here (see read_catalog).
Strings are a 32-bit byte count followed by UTF-16 text; a count of 0xffffffff is a null string.

ngcic.txt holds 10 lines a record:
    label, type code 1-4, magnitude, RA and Dec in degrees at 2004.0 (4 decimals),
    major and minor axis in arc minutes (1 decimal), position angle in degrees (north through
    east), the German kind, the other names separated by ";".
The magnitude is V; a blue magnitude (where no V is known) is followed by " B"; an empty line
means no magnitude is known.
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


# OpenNGC's kinds as the SQLite file codes them (the object type numbers of its format): the
# program's class (1 galaxy, 2 globular cluster, 3 nebula, 4 open cluster) and the German kind.
# Left out: 0 (a star), 13 (an asterism), 17 (a double or multiple star); 255 holds what the file
# does not type, OpenNGC's non-existent objects and duplicates together with its clusters with
# nebulosity, and is kept only where Stellarium's catalogue types the same object (below).
OPENNGC_TYPE = {
    3: (4, "Offener Sternhaufen"), 4: (2, "Kugelsternhaufen"), 5: (3, "Gasnebel"),
    6: (3, "Planetarischer Nebel"), 7: (3, "Supernova-Überrest"), 8: (1, "Galaxie"),
    14: (1, "Galaxiengruppe"), 15: (3, "Dunkelnebel"),
}
# Stellarium's finer kinds of a galaxy.
FINER_GALAXY = {1: (1, "Aktive Galaxie"), 2: (1, "Radiogalaxie"), 3: (1, "Wechselwirkende Galaxie"),
                4: (1, "Quasar")}
# Stellarium's finer kinds of a gaseous nebula, and of an object the file leaves untyped.
FINER_NEBULA = {12: (3, "Dunkelnebel"), 13: (3, "Reflexionsnebel"), 14: (3, "Gasnebel"),
                15: (3, "Emissionsnebel"), 17: (3, "Emissionsnebel"), 19: (3, "Gasnebel"), 20: (3, "Gasnebel"),
                16: (4, "Sternhaufen mit Nebel")}
UNTYPED_KINDS = {**FINER_NEBULA, 5: (4, "Sternhaufen"), 6: (4, "Offener Sternhaufen"),
                                      8: (4, "Sternassoziation"), 9: (4, "Sternwolke"), 7: (2, "Kugelsternhaufen"),
                                      10: (3, "Nebel"), 11: (3, "Planetarischer Nebel"),
                                      18: (3, "Supernova-Überrest")}
# Stellarium's record of the same NGC or IC number is taken as the same object when it lies
# within this many arc minutes of OpenNGC's place.
SAME_OBJECT_ARCMIN = 2.0
# Objects without any magnitude are kept when they are this large (arc minutes) and not galaxies.
UNMEASURED_MIN_MAJOR = 5.0
# The blue magnitude stands in for V less this much in the chart's deep-sky limit.
BLUE_TO_VISUAL = 0.8
# OpenNGC spells Greek letters as three-letter abbreviations ("tet Car Cluster").
GREEK_ABBREVIATION = {
    "alf": "α", "bet": "β", "gam": "γ", "del": "δ", "eps": "ε", "zet": "ζ", "eta": "η", "tet": "θ",
    "iot": "ι", "kap": "κ", "lam": "λ", "mu": "μ", "nu": "ν", "xi": "ξ", "omi": "ο", "pi": "π",
    "rho": "ρ", "sig": "σ", "tau": "τ", "ups": "υ", "phi": "φ", "chi": "χ", "psi": "ψ", "ome": "ω",
}
# Other catalogues' designations OpenNGC lists among the names.
DESIGNATION = re.compile(r"^(NGC|IC|M|PGC|UGC A|UGC|MCG|ESO|C|Cr|Mel|Sh2|LBN|LDN|vdB|Ced|Arp|HCG|PK|Abell) ?[-+0-9]")


def read_openngc(path, fail):
    """The rows of OpenNGC.kscat: dicts of kind (the file's type number), ra and dec (degrees,
    J2000), mag (None when unknown: B where OpenNGC gives B, else V), name, names (the list of its
    long name), ident ("NGC0224"), major, minor (arc minutes, None when unknown), pa (degrees or
    None); and the catalogue's version line."""
    import sqlite3
    if not os.path.exists(path):
        fail(f"input not found: {path} (see README.md)")
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    try:
        meta = db.execute("select name, version, license, source from catalogs").fetchall()
        rows = []
        for kind, ra, dec, mag, name, long_name, ident, major, minor, pa in db.execute(
                "select type, ra, dec, magnitude, name, long_name, catalog_identifier, major_axis, "
                "minor_axis, position_angle from cat order by catalog_identifier, name"):
            names = [n.strip() for n in (long_name or "").split(",") if n.strip()]
            rows.append({"kind": kind, "ra": ra, "dec": dec, "mag": mag, "name": name, "names": names,
                         "ident": ident, "major": major, "minor": minor, "pa": pa})
    finally:
        db.close()
    if len(meta) != 1 or meta[0][0] != "OpenNGC" or meta[0][2] != "CC-BY-SA-4.0":
        fail(f"OpenNGC.kscat: unexpected catalogue record {meta}")
    return f"{meta[0][0]} (format version {meta[0][1]}, {meta[0][3].split('tag/')[-1].split(chr(39))[0]})", rows


def number_of(ident):
    """("NGC", 224) for "NGC0224", ("IC", 434) for "IC0434"; None otherwise (M 40, M 45, and the
    components of an object, "NGC3690A", "IC0080 NED01")."""
    m = re.fullmatch(r"(NGC|IC)(\d{4})", ident)
    return (m.group(1), int(m.group(2))) if m else None


def component_label(ident):
    """The label of a component: "3690A", "IC 80 NED01"; None for a whole object."""
    m = re.fullmatch(r"(NGC|IC)(\d{4}) ?([A-Z]{1,2}|NED\d\d)", ident)
    if not m:
        return None
    number = str(int(m.group(2))) if m.group(1) == "NGC" else f"IC {int(m.group(2))}"
    return number + (" " if m.group(3).startswith("NED") else "") + m.group(3)


def separation_arcmin(ra1, dec1, ra2, dec2):
    a1, d1, a2, d2 = map(math.radians, (ra1, dec1, ra2, dec2))
    c = math.sin(d1) * math.sin(d2) + math.cos(d1) * math.cos(d2) * math.cos(a1 - a2)
    return math.degrees(math.acos(max(-1.0, min(1.0, c)))) * 60.0


def openngc_shape(row):
    """Major and minor axis in arc minutes and the angle of the major axis, as lines; an unknown
    minor axis is taken equal to the major one, an unknown angle as 0; no size: zeros."""
    major, minor, pa = row["major"], row["minor"], row["pa"]
    if not major or major <= 0:
        return ("0.0", "0.0", "0")
    if not minor or minor <= 0:
        minor = major
    pa = int(round(pa)) if pa is not None else 0
    if minor > major:
        major, minor, pa = minor, major, pa + 90
    return fmt1(major), fmt1(minor), str(pa % 180)


def stellarium_shape(r):
    """The same for a record of Stellarium's catalogue (axes in degrees)."""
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


def limiting_magnitude(mag, band):
    """The magnitude the chart's deep-sky limit compares: V, or B less BLUE_TO_VISUAL."""
    if mag is None:
        return None
    return mag - BLUE_TO_VISUAL if band == "B" else mag


def deep_sky_catalogue_lines(openngc_path, nebulae_dir, star4_lines, j2000_to_2004, fmt_short, fmt_fixed, greek,
                             check, fail):
    """The lines of ngcic.txt and a summary dict; the places of star4's objects that OpenNGC holds
    are set to OpenNGC's in `star4_lines` itself, so that both files agree. `greek` spells a Greek letter of a name out
    ("θ Car Cluster" becomes "Theta Car Cluster"), as the star names do."""
    openngc_version, rows = read_openngc(openngc_path, fail)
    version, edition, records = read_catalog(os.path.join(nebulae_dir, "catalog.dat"), fail)
    names = read_names(os.path.join(nebulae_dir, "names.dat"))
    stellarium = {}
    by = {key: {} for key in ("m", "ngc", "Mel", "PGC")}
    for r in records:
        for key in by:
            if r[key]:
                by[key].setdefault(r[key], r)
        for prefix, key in (("NGC", "ngc"), ("IC", "ic")):
            if r[key]:
                stellarium.setdefault((prefix, r[key]), []).append(r)

    def same_in_stellarium(row):
        """Stellarium's nearest record of the row's number, if it lies within SAME_OBJECT_ARCMIN."""
        number = number_of(row["ident"])
        best, best_sep = None, SAME_OBJECT_ARCMIN
        for r in stellarium.get(number, []) if number else []:
            sep = separation_arcmin(row["ra"], row["dec"], math.degrees(r["ra"]), math.degrees(r["dec"]))
            if sep <= best_sep:
                best, best_sep = r, sep
        return best

    # The Messier objects of the file: "M 31" rows, and M 102 named among NGC 5866's names.
    messier = {}
    for row in rows:
        for n in [row["name"]] + row["names"]:
            m = re.fullmatch(r"M (\d+)", n)
            if m:
                check(int(m.group(1)) not in messier, f"OpenNGC: M {m.group(1)} twice")
                messier[int(m.group(1))] = row
    check(sorted(messier) == list(range(1, 111)), "OpenNGC: not every Messier object is there")
    for number, row in messier.items():
        if number not in (40, 45):
            check(number_of(row["ident"]) is not None, f"OpenNGC: M {number} without an NGC or IC number")
    by_number = {number_of(row["ident"]): row for row in rows if number_of(row["ident"])}
    check(len(by_number) == sum(1 for row in rows if number_of(row["ident"])), "OpenNGC: a number twice")

    lines = []
    # Today's objects first, their lines as star4 has them, the axes from OpenNGC (Stellarium's
    # catalogue for the Hyades and the Large Magellanic Cloud, which OpenNGC does not hold).
    def place_2004(row):
        """The row's J2000 place carried to 2004.0, as the lines "RA" and "Dec" in degrees."""
        ra, dec = j2000_to_2004(math.radians(row["ra"]), math.radians(row["dec"]))
        ra_text = fmt_fixed(math.degrees(ra) % 360.0, 4)
        if float(ra_text) >= 360.0:
            ra_text = fmt_fixed(0.0, 4)
        return ra_text, fmt_fixed(math.degrees(dec), 4)

    matched = 0
    moved, largest_move = 0, 0.0
    today = set()
    today_numbers = set()
    for j in range(0, len(star4_lines), 5):
        label = star4_lines[j]
        today.add(label)
        row = None
        if label.startswith("M "):
            row = messier.get(int(label[2:]))
        elif label == "KMW":
            row = by_number.get(("NGC", 292))
        elif label.isdigit():
            row = by_number.get(("NGC", int(label)))
        shape = ("0.0", "0.0", "0")
        if row is not None:
            shape = openngc_shape(row)
            if number_of(row["ident"]):
                today_numbers.add(number_of(row["ident"]))
            # The place too is OpenNGC's: d3-celestial's Messier list is up to 18' off (M 44, M 41).
            # The Rosette keeps the place it is drawn at on purpose (the ring's centre, not the
            # western part that OpenNGC places under NGC 2237).
            ra_text, dec_text = place_2004(row) if label != "2237" else tuple(star4_lines[j + 3:j + 5])
            if (ra_text, dec_text) != tuple(star4_lines[j + 3:j + 5]):
                moved += 1
                largest_move = max(largest_move, separation_arcmin(
                    float(star4_lines[j + 3]), float(star4_lines[j + 4]), float(ra_text), float(dec_text)))
            star4_lines[j + 3:j + 5] = [ra_text, dec_text]
        elif label in STAR4_MATCH:
            key, number = STAR4_MATCH[label]
            r = by[key].get(number)
            if r is not None and r["major"] > 0:
                shape = stellarium_shape(r)
        if shape[0] != "0.0":
            matched += 1
        lines.extend(star4_lines[j:j + 5])
        lines.extend(shape)
        lines.extend(("", ""))

    chosen = []
    counts = {1: 0, 2: 0, 3: 0, 4: 0}
    tally = {"left_out_kind": 0, "untyped_kept": 0, "v_from_stellarium": 0, "blue": 0, "no_magnitude": 0,
             "too_faint": 0, "finer_kind": 0}
    for row in rows:
        number = number_of(row["ident"])
        if row in messier.values() or number in today_numbers:
            continue
        if number is None:
            component = component_label(row["ident"])
            if component is None:
                continue
            number = (row["ident"][:3].rstrip("0123456789"), component)
        twin = same_in_stellarium(row)
        if row["kind"] in OPENNGC_TYPE:
            code, kind = OPENNGC_TYPE[row["kind"]]
            if row["kind"] == 5 and twin is not None and twin["type"] in FINER_NEBULA:
                code, kind = FINER_NEBULA[twin["type"]]
                tally["finer_kind"] += 1
            elif row["kind"] == 8 and twin is not None and twin["type"] in FINER_GALAXY:
                code, kind = FINER_GALAXY[twin["type"]]
                tally["finer_kind"] += 1
        elif row["kind"] == 255 and twin is not None and twin["type"] in UNTYPED_KINDS:
            code, kind = UNTYPED_KINDS[twin["type"]]
            tally["untyped_kept"] += 1
        else:
            tally["left_out_kind"] += 1
            continue
        # The file's one magnitude is OpenNGC's B where it has one, else its V (it equals
        # Stellarium's B for 9,200 objects and its V for 150, whose B is unknown). V comes from
        # Stellarium's record of the same object where that record's B is the file's magnitude.
        mag, band = row["mag"], None
        if mag is not None:
            band = "B"
            if twin is not None and twin["v"] < 90 and (abs(twin["b"] - mag) < 0.006 or twin["b"] >= 90):
                if abs(twin["v"] - mag) >= 0.006:
                    tally["v_from_stellarium"] += 1
                mag, band = twin["v"], "V"
        elif twin is not None and magnitude(twin) < 90:
            mag, band = magnitude(twin), "V" if twin["v"] < 90 else "B"
            tally["v_from_stellarium"] += band == "V"
        limit = limiting_magnitude(mag, band)
        if limit is None:
            if code == 1 or not row["major"] or row["major"] < UNMEASURED_MIN_MAJOR:
                tally["too_faint"] += 1
                continue
            tally["no_magnitude"] += 1
        elif limit > MAG_LIMIT:
            tally["too_faint"] += 1
            continue
        tally["blue"] += band == "B"
        chosen.append((row, number, code, kind, mag, band, limit, twin))

    def order(item):
        row, number, code, kind, mag, band, limit, twin = item
        whole = int(re.match(r"\D*(\d+)", str(number[1])).group(1))
        return (limit is None, limit if limit is not None else 0.0, number[0] != "NGC", whole, str(number[1]))

    for row, number, code, kind, mag, band, limit, twin in sorted(chosen, key=order):
        counts[code] += 1
        if isinstance(number[1], str):
            label = number[1]
        else:
            label = str(number[1]) if number[0] == "NGC" else f"IC {number[1]}"
        ra_text, dec_text = place_2004(row)
        # The object's own number, the catalogue numbers Stellarium's record adds (Caldwell,
        # Collinder, Melotte ...), OpenNGC's other designations, then the common names.
        other = [f"NGC {label}" if label[0].isdigit() else label]
        if twin is not None:
            for key in SEARCHED_NUMBERS:
                if twin[key] and f"{key} {twin[key]}" not in other:
                    other.append(f"{key} {twin[key]}")
        common = []
        for n in row["names"]:
            n = re.sub(r"\b(" + "|".join(GREEK_ABBREVIATION) + r")\b", lambda m: GREEK_ABBREVIATION[m.group(1)], n)
            n = "".join(greek.get(c, c) for c in n)
            if n.startswith("the "):
                n = n[4:]
            if n not in other and n not in common:
                (other if DESIGNATION.match(n) else common).append(n)
        for name in names.get((number[0], str(number[1])), []) if twin is not None else []:
            name = "".join(greek.get(c, c) for c in name)
            if name not in common:
                common.append(name)
        text = ";".join(n for n in other + common if ";" not in n)
        check(_encodes(text), f"{label}: a name outside Windows-1252")
        mag_text = "" if mag is None else fmt_short(mag, 2) + (" B" if band == "B" else "")
        lines.extend((label, str(code), mag_text, ra_text, dec_text))
        lines.extend(openngc_shape(row))
        lines.extend((kind, text))
    summary = {"version": f"{openngc_version}; Stellarium {version} {edition}", "today": len(star4_lines) // 5,
               "shaped": matched, "moved": moved, "largest_move": largest_move, "new": len(chosen), "counts": counts,
               "tally": tally}
    return lines, summary


def check_deep_sky_catalogue(lines, star4_lines, check):
    """The written ngcic.txt: whole records, today's objects first and unchanged, every object in
    the sky with a shape in range, no designation twice, and a few objects against the published
    OpenNGC values."""
    check(len(lines) % 10 == 0, "ngcic: not whole records")
    records = [lines[k:k + 10] for k in range(0, len(lines), 10)]
    today = len(star4_lines) // 5
    for j in range(today):
        check(records[j][:5] == star4_lines[5 * j:5 * j + 5], f"ngcic: record {j} is not star4's")
    labels = [r[0] for r in records]
    check(len(set(labels)) == len(labels), "ngcic: labels are not unique")
    designations = {}
    for r in records:
        check(r[1] in ("1", "2", "3", "4"), f"ngcic {r[0]}: type {r[1]}")
        check(0.0 <= float(r[3]) < 360.0 and abs(float(r[4])) <= 90.0, f"ngcic {r[0]}: position")
        check(float(r[5]) >= float(r[6]) >= 0.0 and 0 <= int(r[7]) < 180, f"ngcic {r[0]}: shape")
        check(re.fullmatch(r"(-?\d+(\.\d+)?( B)?)?", r[2]) is not None, f"ngcic {r[0]}: magnitude {r[2]!r}")
        own = {r[0] if not r[0].isdigit() else f"NGC {r[0]}"}
        own |= {n for n in r[9].split(";") if re.match(r"^(NGC|IC|M) \d+$", n)}
        for d in own:
            check(d not in designations, f"ngcic: {d} names both {designations.get(d)} and {r[0]}")
            designations[d] = r[0]
    by_label = {r[0]: r for r in records}
    # Published OpenNGC values (OpenNGC, Verga, release of 2021-03-06): axes and angle.
    for label, axes in (("M 31", ["177.8", "69.7", "35"]), ("M 42", ["90.0", "60.0", "0"]),
                        ("2079", ["1.1", "0.9", "160"]), ("7000", ["120.0", "30.0", "0"]),
                        ("IC 434", ["90.0", "30.0", "0"]), ("IC 1396", ["14.0", "4.0", "0"])):
        check(by_label[label][5:8] == axes, f"ngcic: {label}'s axes {by_label[label][5:8]}")
    # NGC 2079 is the cluster in the Large Magellanic Cloud at 5h 39.6m -69 45'.
    check(abs(float(by_label["2079"][3]) - 84.9) < 0.2 and abs(float(by_label["2079"][4]) + 69.76) < 0.02,
          "ngcic: NGC 2079's place")
    check(by_label["7293"][1] == "3" and "Helix Nebula" in by_label["7293"][9].split(";"), "ngcic: NGC 7293")
