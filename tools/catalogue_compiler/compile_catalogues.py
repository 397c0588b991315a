#!/usr/bin/env python3
"""Compile Sternkarte's embedded star catalogues from public data packages.

Reads d3-celestial's GeoJSON files, Stellarium's Hipparcos-based star data and
constellation boundaries, astropy's copy of the Roman (1987) constellation table
and the small table of nearby stars without a Hipparcos number, and writes the
eight text catalogues that the program embeds:

  zstar0.txt  star positions (RA rad, Dec rad, V, colour class; 4 lines a star)
  star3.txt   star name lines, one per star, in zstar0 order
  star6.txt   star details (9 lines a star), ordered for the prefix lookup
  star1.txt   constellation figure lines (RA rad, Dec rad; "0"/"0" ends a polyline)
  star2.txt   constellation boundaries ("0.00000000"/"0.00000000" ends a polyline)
  star4.txt   deep-sky objects (5 lines an object)
  star5.txt   constellations (5 lines a constellation, 89 records)
  milkyway.txt  the Milky Way's outline (a line "level count" a ring, then its points)
  ngcic.txt   the NGC and IC objects of OpenNGC with their axes (deep_sky_catalogue.py; 10 lines an object)
  starids.txt every star's Flamsteed, Hipparcos and HD numbers (one line a star)

All positions are referred to the mean equator and equinox of 2004.0. Every file
is Windows-1252 text with CR LF after every line. Standard library only; the
output depends on the inputs alone, so running it twice gives identical files.

Getting the inputs is described in README.md beside this script.
"""

import argparse
import csv
import json
import math
import os
import re
import struct
import sys

from deep_sky_catalogue import check_deep_sky_catalogue, deep_sky_catalogue_lines
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import faint_stars  # noqa: E402  (beside this script)
import minor_bodies  # noqa: E402  (beside this script)

# ---------------------------------------------------------------------------
# Fixed choices
# ---------------------------------------------------------------------------

EPOCH_YEARS = 4.0                 # J2000.0 -> 2004.0, Julian years
T_2004 = EPOCH_YEARS / 100.0      # Julian centuries from J2000.0
T_B1875 = (2405889.258550475 - 2451545.0) / 36525.0   # B1875.0 in Julian centuries from J2000.0

NAME_LINE_MAX = 40
DETAIL_FIELD_MAX = 8
PROPER_NAME_MAG_LIMIT = 3.5       # stars this bright show their proper name
NEARBY_PARALLAX_MAS = 196.0       # about 5.1 parsec

# Hipparcos parallaxes that are not real, although their stated errors are small.
# 15689, 82725, 85605: far stars whose Hipparcos parallaxes put them within 5 pc.
# 72511, 72509: a common-motion pair of M1.5 dwarfs (V 11.7 and 12.1) whose parallaxes
# (235 and 222 mas) disagree with each other far beyond their errors, and would make
# both stars about four magnitudes fainter (M near 13.6) than M1.5 dwarfs are.
SPURIOUS_PARALLAX_HIP = (15689, 82725, 85605, 72511, 72509)
EXTRA_FAINT_HIP = (10826,)        # Mira: in the chart although below V 6 at the catalogue epoch
MISSING = "-10000"

GREEK = {
    "α": "Alpha", "β": "Beta", "γ": "Gamma", "δ": "Delta", "ε": "Epsilon",
    "ζ": "Zeta", "η": "Eta", "θ": "Theta", "ϑ": "Theta", "ι": "Iota",
    "κ": "Kappa", "λ": "Lambda", "μ": "My", "ν": "Ny", "ξ": "Xi",
    "ο": "Omikron", "π": "Pi", "ρ": "Rho", "σ": "Sigma", "τ": "Tau",
    "υ": "Ypsilon", "φ": "Phi", "ϕ": "Phi", "χ": "Chi", "ψ": "Psi", "ω": "Omega",
}

# The words the chart's Greek-letter labels look for, each with a leading blank.
GREEK_LABEL_WORDS = (" Alpha", " Beta", " Chi", " Delta", " Epsilon", " Gamma", " Eta",
                     " Iota", " Phi", " Kappa", " Lambda", " My", " Ny", " Omikron", " Pi",
                     " Theta", " Rho", " Sigma", " Tau", " Ypsilon", " Omega", " Xi",
                     " Psi", " Zeta")

# Every proper name that is not d3-celestial's English name of the star, with the reason.
# The proper names are the IAU's (the IAU Working Group on Star Names' list, which
# d3-celestial's English names follow) or the customary German ones. The German names
# of d3-celestial and of Stellarium's German translation are taken only through this
# table: the compiler stops when a source offers a German name that is not here.
NAME_TABLE = {
    11767: ("Polarstern", "German custom; IAU Polaris"),
    27989: ("Beteigeuze", "German custom; IAU Betelgeuse"),
    37279: ("Prokyon", "German custom; IAU Procyon"),
    69673: ("Arktur", "German custom; IAU Arcturus"),
    91262: ("Wega", "German custom; IAU Vega (in neither source)"),
    97649: ("Atair", "German custom; IAU Altair (in neither source)"),
    24608: ("Kapella", "German custom; IAU Capella (in neither source)"),
    36850: ("Kastor", "German custom; IAU Castor (in neither source)"),
    65477: ("Alkor", "German custom; IAU Alcor (in neither source)"),
    17499: ("Elektra", "German custom; IAU Electra (in neither source)"),
    17702: ("Alkyone", "German custom; IAU Alcyone (in neither source)"),
    107259: ("Granatstern", "German custom (Herschel's Garnet Star); no IAU name"),
    87937: ("Barnards Pfeilstern", "German custom; IAU Barnard's Star"),
    24186: ("Kapteyns Stern", "German custom (Kapteyn's Star); no IAU name"),
    36208: ("Luytens Stern", "German custom (Luyten's Star); no IAU name"),
    3829: ("Van Maanens Stern", "German custom (van Maanen's Star); no IAU name"),
    3179: ("Schedar", "IAU spelling; d3-celestial has Shedar"),
    101958: ("Sualocin", "IAU name; d3-celestial's German entry misspells it Svalocin"),
    33856: ("Nganurganity", "IAU's present spelling; d3-celestial has the earlier Unurgunite"),
    70890: ("Proxima Centauri", "IAU name; d3-celestial has the short form Proxima"),
}

# Well-known stars fainter than PROPER_NAME_MAG_LIMIT that keep their proper name.
WELL_KNOWN_HIP = (
    17499, 17573, 17608, 17531, 17847, 17851, 17489, 17579,   # Pleiades
    65477, 10826, 68756, 92420, 107259, 83608, 86614,         # Alcor, Mira, Thuban, Sheliak, Garnet Star, Alrakis, Dziban
    9487, 8832, 95347, 101958, 101769, 16537, 19849, 61317,   # Alrescha, Mesarthim, Rukbat, Sualocin, Rotanev, Ran, Keid, Chara
    64241, 20205, 20455, 20889, 44066, 59199,                 # Diadem, Hyades, Acubens, Alchiba
    53740, 96757, 98036, 60129, 69701, 94114, 104987, 75695,  # Alkes, Sham, Alshain, Zaniah, Syrma, Meridiana, Kitalpha, Nusakan
    100064, 106985, 110395, 102618, 14879, 7097, 56211,       # Algedi, Nashira, Sadachbia, Albali, Dalim, Alpherg, Giausar
)

# Names that d3-celestial gives but the IAU's list of star names does not hold for
# that star (or holds for another one), and that are no German custom either: these
# stars go without a proper name.
NOT_IAU_NAME_HIP = (
    71860, 73273, 73334, 85792, 86670, 87073, 89642, 92041,   # Men, KeKouan, Ke Kwan, Choo, Mula, Girtab, Hamalwarid, Namalsadirah
    84970, 25281, 95501, 102422, 5364, 74666, 49583, 33977,   # Garafsa, Saif al Jabbar, Almizan, Kabalfird, Dheneb, Thiba, Al Jabhah, Al Zara
    81693, 18246, 81377, 10064, 68002,                        # Rutilicus, Atik, Saik, Mizan, Alnair (zeta Cen)
    39953, 4427,                                              # Regor (gamma2 Vel), Navi (gamma Cas): astronauts' nicknames
    61932, 47908, 59316, 14354, 88048, 93805,                 # Muhlifain, Algenubi, Minkar, Gorgonea Tertia, Sinistra, Al Thalimain Prior
    101772,                                                   # alpha Ind: "Persian" (German "Perser") describes, it does not name
)

# Component letters where the order of brightness would give the wrong one.
COMPONENT_LETTER = {26221: "C"}   # theta1 Ori C, the brightest star of the Trapezium

# Nearby Hipparcos stars: designation (catalogue name, may be empty) and whether
# the star's proper name follows the comma. Stars missing here but nearby by
# parallax are named by their Bayer or Flamsteed designation, else "HIP n".
NEARBY_HIP = {
    70890: ("", True),                 # Proxima
    87937: ("", True),                 # Barnard's star
    54035: ("Lalande 21185", False),
    92403: ("Ross 154", False),
    114046: ("Lacaille 9352", False),
    57548: ("Ross 128", False),
    91768: ("Struve 2398A", False),
    91772: ("Struve 2398B", False),
    1475: ("Groombridge 34A", False),
    5643: ("GJ 54.1", False),          # YZ Cet
    36208: ("GJ 273", True),           # Luyten's star
    24186: ("", True),                 # Kapteyn's star
    105090: ("Lacaille 8760", False),
    110893: ("Krüger 60A", False),
    30920: ("Ross 614A", False),
    80824: ("Wolf 1061", False),
    3829: ("", True),                  # van Maanen's star
    439: ("GJ 1", False),
    86162: ("GJ 687", False),
    85523: ("GJ 674", False),
    57367: ("GJ 440", False),
    113020: ("GJ 876", False),
    112460: ("GJ 873", False),         # EV Lac
    86214: ("GJ 682", False),
    1242: ("GJ 1005", False),
    106440: ("GJ 832", False),
    54211: ("GJ 412A", False),
    49908: ("Groombridge 1618", False),
}
REQUIRED_NEARBY_HIP = (70890, 87937, 54035, 92403, 114046, 57548, 104214, 104217, 91768, 91772,
                       1475, 108870, 5643, 36208, 24186, 105090, 110893, 30920, 80824, 3829,
                       439, 86162, 85523, 57367, 113020, 112460)

# Rows of the nearby-star table: designation and proper name, or None.
NEARBY_TABLE = {
    "Wolf 359": ("Wolf 359", None),
    "Luyten 726-8 A": ("Luyten 726-8A", None),
    "Luyten 726-8 B": ("Luyten 726-8B", None),
    "Ross 248": ("Ross 248", None),
    "Luyten 789-6 A": ("Luyten 789-6A", None),
    "Luyten 789-6 B": ("Luyten 789-6B", None),
    "Groombridge 34 B": ("Groombridge 34B", None),
    "DX Cancri": ("GJ 1111", None),
    "GJ 1061": ("GJ 1061", None),
    "SCR 1845-6357": ("SCR 1845-6357", None),
    "Teegarden": ("", "Teegardens Stern"),   # German custom (Teegarden's Star); no IAU name
    "DENIS 1048-3956": ("DENIS 1048-3956", None),
    "Krueger 60 B": ("Krüger 60B", None),
    "Ross 614 B": ("Ross 614B", None),
    "Wolf 424 A": ("Wolf 424A", None),
    "Wolf 424 B": ("Wolf 424B", None),
    "TZ Arietis": ("GJ 83.1", None),
    "LHS 292": ("LHS 292", None),
    "GJ 1002": ("GJ 1002", None),
    "LHS 288": ("LHS 288", None),
    "Sirius B": ("Alpha B", None),
    "Procyon B": ("Alpha B", None),
    "40 Eridani B": ("Omikron2 B", None),
    "40 Eridani C": ("Omikron2 C", None),
}

CONSTELLATION_LATIN_FIX = {"Corona Austrina": "Corona Australis"}
CONSTELLATION_GERMAN_FIX = {"Hyi": "Kleine Wasserschlange", "Phe": "Phönix"}

# Messier magnitudes: d3-celestial's messier.json, one list for all 110 objects, with
# these overrides:
MESSIER_MAG_FIX = {
    45: 1.6,   # Pleiades: SEDS Messier Database, M45 (1.6); messier.json has 1.2
    # Off by a magnitude or more in messier.json; SEDS Messier Database, the value that
    # Stellarium's deep-sky catalogue (0.22.2) has too, within 0.1:
    17: 6.0,   # Omega nebula: SEDS 6.0, Stellarium V 6.0; messier.json has 7.0
    73: 9.0,   # asterism in Aquarius: SEDS 9.0, Stellarium V 8.9; messier.json has 10.0
    76: 10.1,  # Little Dumbbell: SEDS 10.1, Stellarium V 10.1; messier.json has 11.5
    97: 9.9,   # Owl nebula: SEDS 9.9, Stellarium V 9.9; messier.json has 11.2
}

# Deep-sky objects beyond the Messier list: label, source id in dsos.14.json for the
# position (and type and magnitude), magnitude override, type override.
DEEP_SKY_EXTRA = (
    ("Me 25", "C 41", None, None),          # Hyades (Melotte 25)
    ("104", "NGC 104", None, None),         # 47 Tucanae
    ("55", "NGC 55", None, None),
    ("KMW", "NGC 292", None, None),         # Small Magellanic Cloud
    ("GMW", "PGC 17223", None, None),       # Large Magellanic Cloud
    ("869", "NGC 869", None, None),         # double cluster
    ("884", "NGC 884", None, None),
    ("3372", "NGC 3372", None, None),       # eta Carinae nebula
    # omega Centauri: integrated V 3.68 of Harris, Catalog of Parameters for Milky Way
    # Globular Clusters (1996, 2010 edition), the list that 47 Tuc's 4.09 comes from;
    # the source's 5.33 is far too faint.
    ("5139", "NGC 5139", 3.68, None),
    ("6960", "NGC 6960", None, None),       # Veil nebula
    ("1499", "NGC 1499", 5.0, None),        # California nebula: no magnitude in the source; 5.0 is the usual value
    # Rosette nebula: the ring around the cluster NGC 2244, placed at the cluster's centre
    # (the source has no NGC 2237; NGC 2238 is a part of the ring west of it), with the
    # magnitude 9 of that catalogued part and the nebula symbol.
    ("2237", "NGC 2244", 9.0, "en"),
)
DEEP_SKY_TYPE = {
    "s": 1, "e": 1, "i": 1, "s0": 1, "sd": 1, "g": 1,
    "gc": 2,
    "pn": 3, "snr": 3, "en": 3, "rn": 3, "bn": 3, "dn": 3, "sfr": 3,
    "oc": 4,
}
STAR_CLOUDS_AND_ASTERISMS = ("M24", "M40", "M73")

SPECTRAL_COLOUR = {"O": 1, "B": 2, "A": 3, "F": 4, "G": 5, "K": 6, "M": 7,
                   "S": 8, "C": 8, "N": 8, "R": 8, "W": 1, "D": 3}

# Stellarium's spectral types that the star's B-V contradicts by more than one colour
# class. Each such star is either corrected here, with the type of the Bright Star
# Catalogue (Hoffleit & Warren 1991, 5th revised edition), or listed below as checked.
SPECTRAL_TYPE_FIX = {
    72105: "K0II-III",   # Izar (eps Boo A), HR 5506; Stellarium: A0 (its companion is an A2 dwarf); B-V 0.97
    106786: "A7V",       # xi Aqr, HR 8264; Stellarium: K0III; B-V 0.17
    108102: "K2III",     # HD 208111, HR 8360; Stellarium: A2IV; B-V 1.18
    88136: "F7",         # 41 Dra, HR 6810; Stellarium: K2Vv; B-V 0.50
    65420: "F3-4V",      # 66 Vir, HR 5050; Stellarium: K2V; B-V 0.42
    91989: "K3II+B7",    # HD 172991, HR 7031; Stellarium: B9/A1V; B-V 0.87
}
# Checked and kept: O and B stars and supergiants in or behind the dust of the Milky
# Way (Sco-Oph, Cygnus, Cepheus, Carina ...), whose B-V is reddened while their types
# hold, and the Cepheid S Sge (10 Sge, F7Ib, B-V 0.90).
REDDENED_HIP = (
    81377, 80112, 18614, 16228, 22783, 80079, 82671, 100044, 102724, 81122, 109556,
    109017, 26221, 82493, 89439, 63117, 80782, 117447, 81305, 110817, 97765, 108772,
    81702, 98863, 104642, 9990, 103312, 86011, 62732, 98085, 106886, 108165, 90804,
    82775, 15192, 45675, 100069, 116380, 88469, 107374, 103371, 24575,
)
# Checked and kept: composite spectra of a cool giant and a hot companion; the
# colour is the mixture of the two.
COMPOSITE_SPECTRUM_HIP = (94643, 24203, 27747, 21986, 64033, 41861, 55849)


# ---------------------------------------------------------------------------
# Small helpers
# ---------------------------------------------------------------------------

def fail(message):
    raise SystemExit("compile_catalogues: " + message)


def check(condition, message):
    if not condition:
        fail("check failed: " + message)


def plain_text(text):
    """Collapse the typographic spaces of the sources to plain blanks."""
    return re.sub(r"\s+", " ", text).strip()


def fmt_fixed(value, decimals):
    text = f"{value:.{decimals}f}"
    if text.startswith("-") and float(text) == 0.0:
        text = text[1:]
    return text


def fmt_short(value, decimals=2):
    """A number with at most `decimals` decimals and no trailing zeros ("6", "0.4", "-1.44")."""
    text = fmt_fixed(value, decimals)
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return "0" if text in ("", "-0") else text


def fmt_ra_rad(ra, decimals):
    """Right ascension in radians, written so that 0 <= value < 2 pi holds for the text too."""
    two_pi = 2.0 * math.pi
    ra %= two_pi
    text = fmt_fixed(ra, decimals)
    if float(text) >= two_pi:
        text = fmt_fixed(0.0, decimals)
    return text


def unit_vector(ra, dec):
    cd = math.cos(dec)
    return (cd * math.cos(ra), cd * math.sin(ra), math.sin(dec))


def to_spherical(v):
    x, y, z = v
    return math.atan2(y, x) % (2.0 * math.pi), math.atan2(z, math.hypot(x, y))


def precession_angles(t):
    """IAU 1976 equatorial precession angles (radians) from J2000.0 over t Julian centuries."""
    arcsec = math.pi / (180.0 * 3600.0)
    zeta = (2306.2181 * t + 0.30188 * t * t + 0.017998 * t ** 3) * arcsec
    z = (2306.2181 * t + 1.09468 * t * t + 0.018203 * t ** 3) * arcsec
    theta = (2004.3109 * t - 0.42665 * t * t - 0.041833 * t ** 3) * arcsec
    return zeta, z, theta


def precess(ra, dec, t):
    """Carry a J2000.0 position (radians) to the mean equator and equinox t centuries later."""
    zeta, z, theta = precession_angles(t)
    a = math.cos(dec) * math.sin(ra + zeta)
    b = math.cos(theta) * math.cos(dec) * math.cos(ra + zeta) - math.sin(theta) * math.sin(dec)
    c = math.sin(theta) * math.cos(dec) * math.cos(ra + zeta) + math.cos(theta) * math.sin(dec)
    return (math.atan2(a, b) + z) % (2.0 * math.pi), math.atan2(c, math.hypot(a, b))


def apply_proper_motion(ra, dec, pm_ra_cosdec_mas, pm_dec_mas, years):
    """Move a position along the tangent plane by its proper motion (mas/yr) and renormalise."""
    mas = math.pi / (180.0 * 3600.0 * 1000.0)
    p = unit_vector(ra, dec)
    e_ra = (-math.sin(ra), math.cos(ra), 0.0)
    e_dec = (-math.sin(dec) * math.cos(ra), -math.sin(dec) * math.sin(ra), math.cos(dec))
    da = pm_ra_cosdec_mas * mas * years
    dd = pm_dec_mas * mas * years
    q = tuple(p[i] + da * e_ra[i] + dd * e_dec[i] for i in range(3))
    norm = math.sqrt(sum(c * c for c in q))
    return to_spherical(tuple(c / norm for c in q))


def j2000_to_2004(ra, dec):
    return precess(ra, dec, T_2004)


def lonlat_radians(coordinates):
    lon, lat = coordinates
    return math.radians(lon % 360.0), math.radians(lat)


def load_json(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def write_catalogue(out_dir, name, lines, record_size):
    check(len(lines) % record_size == 0, f"{name}: {len(lines)} lines are no whole number of records")
    for line in lines:
        try:
            line.encode("cp1252")
        except UnicodeEncodeError:
            fail(f"{name}: {line!r} does not encode in Windows-1252")
    data = "".join(line + "\r\n" for line in lines).encode("cp1252")
    path = os.path.join(out_dir, name + ".txt")
    with open(path, "wb") as f:
        f.write(data)
    return path


def read_back(path):
    """The lines of a written catalogue, checked for CR LF line ends and Windows-1252 text."""
    with open(path, "rb") as f:
        data = f.read()
    check(data.endswith(b"\r\n"), f"{path}: the last line has no CR LF")
    text = data.decode("cp1252")   # raises on bytes that Windows-1252 does not define
    parts = text.split("\r\n")[:-1]
    for line in parts:
        check("\r" not in line and "\n" not in line, f"{path}: stray line break in {line!r}")
        check(all(ord(ch) >= 0x20 for ch in line), f"{path}: control character in {line!r}")
    return parts


# ---------------------------------------------------------------------------
# Readers of the sources
# ---------------------------------------------------------------------------

def read_stellarium_stars(star_dir):
    """Spectral type and parallax by HIP from the Stellarium star files of levels 0 to 2."""
    with open(os.path.join(star_dir, "stars_hip_sp_0v0_4.cat"), "rb") as f:
        spectral_lines = f.read().decode("latin-1").split("\n")
    check(spectral_lines[0] == "", "stars_hip_sp_0v0_4.cat: line 0 is not empty")
    by_hip = {}
    for level in range(3):
        path = os.path.join(star_dir, f"stars_{level}_0v0_8.cat")
        with open(path, "rb") as f:
            data = f.read()
        magic, kind, major, minor, lev, mag_min, mag_range, mag_steps = struct.unpack_from("<IIIIIiII", data, 0)
        check(magic == 0x835F040A and kind == 0 and major == 0 and minor == 8 and lev == level,
              f"{path}: unexpected header")
        zones = 20 * 4 ** level
        count = sum(struct.unpack_from(f"<{zones}I", data, 32))
        offset = 32 + 4 * zones
        check(offset + 28 * count == len(data), f"{path}: size does not match its zone counts")
        for i in range(count):
            rec = data[offset + 28 * i: offset + 28 * (i + 1)]
            hip = rec[0] | rec[1] << 8 | rec[2] << 16
            if hip == 0:
                continue
            component = rec[3]
            _x0, _x1, bv_index, mag_index, sp_index, _dx0, _dx1, plx = struct.unpack("<iiBBHiii", rec[4:])
            vmag = (mag_min + mag_index * mag_range / mag_steps) / 1000.0
            entry = (vmag, level, component, spectral_lines[sp_index].strip(), plx / 100.0, bv_index)
            if hip not in by_hip or entry < by_hip[hip]:
                by_hip[hip] = entry   # the brightest record of a HIP number is its primary
    # The colour index is stored in steps of 1/32 magnitude from B-V = -0.5.
    return {hip: {"sp": e[3], "plx": e[4], "vmag": e[0], "bv": e[5] / 32.0 - 0.5} for hip, e in by_hip.items()}


def read_tab_table(path, columns):
    rows = {}
    with open(path, encoding="latin-1") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            parts = line.rstrip("\r\n").split("\t")
            rows[int(parts[0])] = parts[1:columns]
    return rows


def read_qm_translations(path):
    """Source text -> translation from a compiled Qt translation file (.qm)."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:16] == bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd"), f"{path}: no Qt translation file")
    pos, messages = 16, b""
    while pos < len(data):
        tag = data[pos]
        length = struct.unpack_from(">I", data, pos + 1)[0]
        if tag == 0x69:
            messages = data[pos + 5: pos + 5 + length]
        pos += 5 + length
    result, current, p = {}, {}, 0
    while p < len(messages):
        tag = messages[p]
        p += 1
        if tag == 1:                                  # end of one message
            src, tr = current.get("src"), current.get("tr")
            if src and tr:
                result.setdefault(src, tr)
            current = {}
            continue
        check(tag in (2, 3, 4, 6, 7, 8), f"{path}: unknown message field {tag}")
        length = struct.unpack_from(">I", messages, p)[0]
        p += 4
        if length == 0xFFFFFFFF:
            continue
        payload = messages[p: p + length]
        p += length
        if tag == 3:
            current.setdefault("tr", payload.decode("utf-16-be"))
        elif tag == 6:
            current["src"] = payload.decode("utf-8")
    return result


def read_roman87(path):
    rows = []
    with open(path, encoding="ascii") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            ra_low, ra_high, dec_low, abbr = line.split()
            rows.append((float(ra_low), float(ra_high), float(dec_low), abbr))
    check(len(rows) == 357, f"{path}: {len(rows)} rows instead of 357")
    return rows


def constellation_of(roman_rows, ra_j2000, dec_j2000):
    """The constellation of a J2000.0 position (radians), by its position in B1875.0."""
    ra, dec = precess(ra_j2000, dec_j2000, T_B1875)
    ra_h = math.degrees(ra) / 15.0
    dec_d = math.degrees(dec)
    for ra_low, ra_high, dec_low, abbr in roman_rows:
        if dec_d >= dec_low and ra_low <= ra_h < ra_high:
            return abbr
    fail(f"no constellation for RA {ra_h:.4f} h, Dec {dec_d:.4f}")


def parse_sexagesimal(text, scale):
    parts = text.strip().split()
    sign = -1.0 if parts[0].startswith("-") else 1.0
    value = abs(float(parts[0])) + float(parts[1]) / 60.0 + float(parts[2]) / 3600.0
    return sign * value * scale


# ---------------------------------------------------------------------------
# Stars
# ---------------------------------------------------------------------------

def spectral_text(sp):
    """The spectral class as shown to the user: "G2", "M5.5", "O9.7", "DA2", "K".

    The subclass is one digit with at most one decimal; a digit after it is the
    luminosity class 0 of a hypergiant ("G20" for G2 0) and is not part of the class,
    and a decimal ".0" is dropped ("M4.0 V" is "M4").
    """
    sp = sp.replace("(", "").replace(")", "")
    m = re.search(r"[OBAFGKMSCNRWD]", sp)
    if not m:
        return ""
    rest = sp[m.start():]
    if rest[0] == "D":
        m2 = re.match(r"D[ABOQZCX]*", rest)
    elif rest[0] == "W":
        m2 = re.match(r"W[NCRO]?", rest)
    elif rest[0] == "C":
        m2 = re.match(r"C(-[NRJH]+)?", rest)
    else:
        m2 = re.match(r"[A-Z]", rest)
    text = m2.group(0)
    sub = re.match(r"\d(\.\d)?", rest[len(text):])
    if sub:
        text += sub.group(0)[:1] if sub.group(0).endswith(".0") else sub.group(0)
    return text[:DETAIL_FIELD_MAX]


def spectral_colour_class(sp):
    m = re.search(r"[OBAFGKMSCNRWD]", sp or "")
    return SPECTRAL_COLOUR[m.group(0)] if m else None


def bv_colour_class(bv):
    for limit, cls in ((-0.25, 1), (-0.02, 2), (0.30, 3), (0.58, 4), (0.81, 5), (1.40, 6)):
        if bv < limit:
            return cls
    return 7


def colour_class(sp, bv):
    cls = spectral_colour_class(sp)
    if cls is not None or bv is None:
        return cls
    return bv_colour_class(bv)


def contradicts_colour(sp, bv):
    """True when an O to M type lies more than one colour class away from the class of B-V."""
    m = re.search(r"[OBAFGKMSCNRWD]", sp or "")
    if not m or m.group(0) not in "OBAFGKM" or bv is None:
        return False
    return abs(SPECTRAL_COLOUR[m.group(0)] - bv_colour_class(bv)) > 1


def german_designation(bayer):
    m = re.fullmatch(r"([α-ωϑϕ])(\d*)", bayer or "")
    if not m:
        return ""
    return GREEK[m.group(1)] + m.group(2)


def read_name_fab(path):
    """Greek-letter designations by HIP from Stellarium's name.fab: (letter, digits, abbreviation)."""
    result = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            hip, _bar, name = line.strip().partition("|")
            m = re.fullmatch(r"([α-ω])(\d*)_([A-Za-z]{3})(?:_[A-Z])?", name)
            if m:
                result.setdefault(int(hip), []).append((m.group(1), m.group(2), m.group(3)))
    check(len(result) > 1000, f"{path}: too few Greek-letter designations")
    return result


def bayer_designation(fab_entries, abbr, d3c_bayer):
    """The Greek letter with its digits, from name.fab where it names the star in its constellation.

    name.fab may give a bare letter beside the same letter with a digit ("π" and "π2" for
    HIP 109410): the digit form is the star's own. Where one Hipparcos entry holds both
    stars of a pair ("α1" and "α2" for Acrux), d3-celestial's choice among them stands.
    Without an entry in name.fab, d3-celestial's letter stands.
    """
    own = [(letter, digits) for letter, digits, a in fab_entries if a == abbr]
    with_digit = {letter for letter, digits in own if digits}
    own = [(letter, digits) for letter, digits in own if digits or letter not in with_digit]
    if not own:
        return german_designation(d3c_bayer)
    m = re.fullmatch(r"([α-ω])(\d*)", d3c_bayer or "")
    if m and (m.group(1), m.group(2)) in own:
        return GREEK[m.group(1)] + m.group(2)
    return GREEK[own[0][0]] + own[0][1]


def parse_bv(text):
    try:
        return float(text)
    except (TypeError, ValueError):
        return None


def angular_distance(a, b):
    va, vb = unit_vector(*a), unit_vector(*b)
    dot = max(-1.0, min(1.0, sum(x * y for x, y in zip(va, vb))))
    return math.acos(dot)


class Star:
    __slots__ = ("hip", "key", "vmag", "ra", "dec", "ra_j2000", "dec_j2000", "abbr",
                 "designation", "proper", "catalogue_numbers", "sp", "bv", "plx", "plx_err",
                 "name_line", "identifiers")

    def __init__(self):
        self.hip = None
        self.proper = None
        self.designation = ""
        self.catalogue_numbers = []
        self.name_line = None
        self.identifiers = []


def build_stars(args, notes):
    d3c = args.d3c_data
    stars6 = load_json(os.path.join(d3c, "stars.6.json"))["features"]
    stars14 = {f["id"]: f for f in load_json(os.path.join(d3c, "stars.14.json"))["features"]}
    names = load_json(os.path.join(d3c, "starnames.json"))
    star_dir = os.path.join(args.stellarium, "stars", "default")
    stel = read_stellarium_stars(star_dir)
    pm = {hip: (float(v[0]), float(v[1])) for hip, v in read_tab_table(os.path.join(star_dir, "hip_pm.dat"), 3).items()}
    plx_err = {hip: float(v[0]) for hip, v in read_tab_table(os.path.join(star_dir, "hip_plx_err.dat"), 2).items()}
    cross = read_tab_table(os.path.join(star_dir, "cross-id.dat"), 5)
    german_tr = read_qm_translations(args.de_qm)
    greek_letters = read_name_fab(os.path.join(star_dir, "name.fab"))
    roman = read_roman87(args.roman87)
    constellations = load_json(os.path.join(d3c, "constellations.json"))["features"]
    abbreviations = {f["id"] for f in constellations}
    check(len(abbreviations) == 88, "constellations.json does not hold 88 abbreviations")

    # Which Hipparcos stars go in: V <= 6, Mira, and the nearby stars.
    chosen = {f["id"]: f for f in stars6}
    nearby = sorted(hip for hip, s in stel.items()
                    if s["plx"] >= NEARBY_PARALLAX_MAS and hip not in SPURIOUS_PARALLAX_HIP
                    and plx_err.get(hip, 0.0) <= 0.3 * s["plx"])
    for hip in sorted(set(nearby) | set(EXTRA_FAINT_HIP)):
        if hip not in chosen:
            check(hip in stars14, f"HIP {hip} is not in stars.14.json")
            chosen[hip] = stars14[hip]
    for hip in REQUIRED_NEARBY_HIP:
        check(hip in nearby, f"the nearby star HIP {hip} was not selected")
    for hip in NEARBY_HIP:
        check(hip in nearby, f"HIP {hip} has a nearby-star name but is not selected as nearby")
    nearby_set = set(nearby)

    def english_name(hip):
        return plain_text((names.get(str(hip)) or {}).get("name") or "")

    def proper_name(hip, english):
        entry = names.get(str(hip)) or {}
        german = plain_text(entry.get("de") or german_tr.get(english) or "")
        if hip in NAME_TABLE:
            return NAME_TABLE[hip][0]
        check(not german or german == english,
              f"HIP {hip}: the sources' German name {german!r} for {english!r} is not in NAME_TABLE")
        return english

    stars, no_motion = [], []
    compared = disagreed = 0
    type_checked = set(SPECTRAL_TYPE_FIX) | set(REDDENED_HIP) | set(COMPOSITE_SPECTRUM_HIP)
    check(len(type_checked) == len(SPECTRAL_TYPE_FIX) + len(REDDENED_HIP) + len(COMPOSITE_SPECTRUM_HIP),
          "a star is listed twice among the checked spectral types")
    for hip in sorted(chosen):
        feature = chosen[hip]
        entry = names.get(str(hip)) or {}
        s = Star()
        s.hip = hip
        s.vmag = float(feature["properties"]["mag"])
        s.bv = parse_bv(feature["properties"].get("bv"))
        if s.bv is None and hip in stel:
            s.bv = stel[hip]["bv"]
        s.ra_j2000, s.dec_j2000 = lonlat_radians(feature["geometry"]["coordinates"])
        if hip not in pm:
            no_motion.append(hip)   # kept at its J2000.0 place: a few arc seconds at most
        pm_ra, pm_dec = pm.get(hip, (0.0, 0.0))
        ra, dec = apply_proper_motion(s.ra_j2000, s.dec_j2000, pm_ra, pm_dec, EPOCH_YEARS)
        s.ra, s.dec = j2000_to_2004(ra, dec)
        s.abbr = entry.get("c")
        by_boundary = constellation_of(roman, s.ra_j2000, s.dec_j2000)
        if s.abbr in abbreviations:
            compared += 1
            disagreed += s.abbr != by_boundary    # a Flamsteed star may keep its historic constellation
        else:                                     # missing, or a stray number in the source
            s.abbr = by_boundary
        check(s.abbr in abbreviations, f"HIP {hip}: unknown constellation {s.abbr!r}")
        info = stel.get(hip)
        check(info is not None, f"HIP {hip} is not in the Stellarium star files")
        s.sp = info["sp"]
        # A type that B-V contradicts is either corrected or listed as checked, and only such a type.
        contradicted = contradicts_colour(s.sp, s.bv)
        check(contradicted == (hip in type_checked),
              f"HIP {hip}: spectral type {s.sp!r} and B-V {s.bv:.2f} " +
              ("disagree: correct the type in SPECTRAL_TYPE_FIX or list the star as checked" if contradicted
               else "agree, but the star is listed among the checked types"))
        if hip in SPECTRAL_TYPE_FIX:
            s.sp = SPECTRAL_TYPE_FIX[hip]
            check(not contradicts_colour(s.sp, s.bv), f"HIP {hip}: the corrected type {s.sp!r} contradicts B-V")
        s.plx = info["plx"]
        s.plx_err = plx_err.get(hip)
        # Designation: Greek letter, else Flamsteed number, else a catalogue name for nearby stars.
        if hip in NEARBY_HIP:
            s.designation, with_name = NEARBY_HIP[hip]
            if with_name:
                s.proper = proper_name(hip, english_name(hip))
        else:
            s.designation = bayer_designation(greek_letters.get(hip, []), s.abbr, entry.get("bayer"))
            if not s.designation and (entry.get("flam") or "").isdigit():
                s.designation = entry["flam"]
            if not s.designation and hip in nearby_set:
                s.designation = f"HIP {hip}"
            english = english_name(hip)
            if english and hip not in NOT_IAU_NAME_HIP and (s.vmag <= PROPER_NAME_MAG_LIMIT or hip in WELL_KNOWN_HIP):
                s.proper = proper_name(hip, english)
        row = cross.get(hip)
        sao = row[1].strip() if row and len(row) > 1 else ""
        hd = row[2].strip() if row and len(row) > 2 else ""
        s.catalogue_numbers = ([f"s{sao}"] if sao else []) + ([f"(HD {hd})"] if hd else []) + [f"(HIP {hip})"]
        # Every number the star is found by: Flamsteed (in d3-celestial's constellation of the
        # number), Hipparcos and HD.
        flamsteed = (entry.get("flam") or "").strip()
        flamsteed_in = (entry.get("c") or s.abbr).strip()
        s.identifiers = ([f"{flamsteed} {flamsteed_in}"] if flamsteed.isdigit() and flamsteed_in in abbreviations else []) \
            + [f"HIP {hip}"] + ([f"HD {hd}"] if hd.isdigit() else [])
        s.key = (s.vmag, 0, hip, "")
        stars.append(s)

    with open(args.nearby, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f))
    check(len(rows) > 0, "the nearby-star table is empty")
    for row in rows:
        check(row["name"] in NEARBY_TABLE, f"no designation for the nearby star {row['name']!r}")
        designation, proper = NEARBY_TABLE[row["name"]]
        s = Star()
        ra0 = math.radians(parse_sexagesimal(row["ra_j2000"], 15.0))
        dec0 = math.radians(parse_sexagesimal(row["dec_j2000"], 1.0))
        s.ra_j2000, s.dec_j2000 = ra0, dec0
        pm_ra_cosdec = float(row["pm_ra_s_per_yr"]) * 15000.0 * math.cos(dec0)
        pm_dec = float(row["pm_dec_arcsec_per_yr"]) * 1000.0
        ra, dec = apply_proper_motion(ra0, dec0, pm_ra_cosdec, pm_dec, EPOCH_YEARS)
        s.ra, s.dec = j2000_to_2004(ra, dec)
        s.vmag = float(row["v_mag"])
        s.bv = None
        s.sp = row["spectral_type"].strip()
        s.plx = 1000.0 / float(row["distance_pc"])
        s.plx_err = None
        s.abbr = constellation_of(roman, ra0, dec0)
        s.designation = designation
        s.proper = proper
        s.catalogue_numbers = []
        s.key = (s.vmag, 1, 0, row["name"])
        stars.append(s)

    missing = sorted(type_checked - {st.hip for st in stars})
    check(not missing, f"checked spectral types of stars that are not in the catalogue: HIP {missing}")
    # The boundary lookup (B1875 precession and table) must agree with the source's own constellations.
    check(compared > 3000 and disagreed <= 0.02 * compared,
          f"constellation lookup disagrees with the source for {disagreed} of {compared} stars")
    if no_motion:
        notes.append("no proper motion in the source for HIP " + ", ".join(map(str, no_motion)))
    stars.sort(key=lambda st: st.key)
    assign_name_lines(stars, notes)
    # Every name of the table is in use, on its own star.
    named = {st.hip: st.name_line for st in stars if st.hip in NAME_TABLE}
    for hip, (name, _reason) in NAME_TABLE.items():
        check(named.get(hip, "").endswith("," + name), f"NAME_TABLE: {name!r} does not name HIP {hip}")
    return stars


def assign_name_lines(stars, notes):
    """Compose the name lines: abbreviation, blank, designation, optional comma and name."""
    # Proper names: each name once, for its brightest holder.
    used_names = set()
    for s in stars:
        if s.proper:
            check(re.match(r"[A-Z]", s.proper) is not None, f"proper name {s.proper!r} does not begin with A-Z")
            check(re.fullmatch(r"(V\d+|[A-Z]{1,2}) [A-Z][A-Za-z]{2}", s.proper) is None,
                  f"{s.proper!r} reads like a variable-star name")
            if s.proper in used_names:
                s.proper = None
            else:
                used_names.add(s.proper)

    # Stars that share "abbreviation designation": component letters for close pairs,
    # a catalogue number for the others.
    groups = {}
    for s in stars:
        if s.designation and s.hip is not None:
            groups.setdefault((s.abbr, s.designation), []).append(s)
    needs_number = set()
    for members in groups.values():
        if len(members) < 2:
            continue
        spread = max(angular_distance((a.ra, a.dec), (b.ra, b.dec)) for a in members for b in members)
        if spread < math.radians(1.0 / 60.0):
            for index, s in enumerate(members):          # members are in order of brightness
                s.designation += " " + COMPONENT_LETTER.get(s.hip, chr(ord("A") + index))
        else:
            for s in members:
                if not s.proper:
                    needs_number.add(id(s))

    used_lines = set()
    dropped = []
    for s in stars:
        base = f"{s.abbr} {s.designation}"
        line = None
        if s.proper:
            line = f"{base},{s.proper}"
            if len(line) > NAME_LINE_MAX:
                dropped.append(line)
                line = None
        if line is None and (not s.designation or id(s) in needs_number):
            for number in s.catalogue_numbers:
                candidate = f"{base},{number}"
                if candidate not in used_lines:
                    line = candidate
                    break
        if line is None:
            line = base
        check(line not in used_lines, f"name line {line!r} occurs twice")
        used_lines.add(line)
        s.name_line = line
    if dropped:
        notes.append("proper names left out for length: " + "; ".join(dropped))


def star_details(s):
    """The nine lines of a star's details record."""
    ra_h = math.degrees(s.ra) / 15.0
    ra_text = fmt_fixed(ra_h, 4)
    if float(ra_text) >= 24.0:
        ra_text = fmt_fixed(0.0, 4)
    reliable = s.plx is not None and s.plx > 0 and (s.plx_err is None or s.plx_err <= 0.3 * s.plx)
    if reliable:
        absolute = fmt_fixed(s.vmag + 5.0 * math.log10(s.plx) - 10.0, 2)
        ly = 3261.56 / s.plx
        distance = fmt_fixed(ly, 2 if ly < 10.0 else 1 if ly < 100.0 else 0)
    else:
        absolute = distance = MISSING
    sp = spectral_text(s.sp) or "?"
    return [s.name_line, ra_text, fmt_fixed(math.degrees(s.dec), 4), MISSING, MISSING,
            absolute, fmt_short(s.vmag), distance, sp]


# ---------------------------------------------------------------------------
# Figures, boundaries, constellations, deep sky
# ---------------------------------------------------------------------------

def figure_lines(d3c):
    features = load_json(os.path.join(d3c, "constellations.lines.json"))["features"]
    lines, polylines, points = [], 0, 0
    for feature in features:
        check(feature["geometry"]["type"] == "MultiLineString", f"{feature['id']}: no MultiLineString")
        for polyline in feature["geometry"]["coordinates"]:
            check(len(polyline) >= 2, f"{feature['id']}: polyline with fewer than two points")
            for coordinates in polyline:
                ra, dec = j2000_to_2004(*lonlat_radians(coordinates))
                pair = (fmt_ra_rad(ra, 10), fmt_fixed(dec, 10))
                check(not (float(pair[0]) == 0.0 and float(pair[1]) == 0.0), "a figure point reads as a break")
                lines.extend(pair)
                points += 1
            lines.extend(("0", "0"))
            polylines += 1
    return lines, len(features), polylines, points


def boundary_lines(path):
    with open(path, encoding="ascii") as f:
        tokens = f.read().split()
    lines, pieces, points, i = [], 0, 0, 0
    while i < len(tokens):
        n = int(tokens[i])
        i += 1
        check(n >= 2, f"{path}: boundary piece with {n} points")
        for _ in range(n):
            ra = math.radians(float(tokens[i]) * 15.0)
            dec = math.radians(float(tokens[i + 1]))
            i += 2
            ra, dec = j2000_to_2004(ra, dec)
            pair = (fmt_ra_rad(ra, 8), fmt_fixed(dec, 8))
            check(not (float(pair[0]) == 0.0 and float(pair[1]) == 0.0), "a boundary point reads as a break")
            lines.extend(pair)
            points += 1
        check(tokens[i] == "2", f"{path}: piece {pieces + 1} does not name two constellations")
        i += 3
        lines.extend(("0.00000000", "0.00000000"))
        pieces += 1
    return lines, pieces, points


def constellation_lines(d3c):
    features = load_json(os.path.join(d3c, "constellations.json"))["features"]
    check(len(features) == 89, f"constellations.json holds {len(features)} features, not 89")
    lines = []
    for f in features:
        latin = plain_text(f["properties"]["name"])
        latin = CONSTELLATION_LATIN_FIX.get(latin, latin)
        german = CONSTELLATION_GERMAN_FIX.get(f["id"], plain_text(f["properties"]["de"]))
        ra, dec = j2000_to_2004(*lonlat_radians(f["geometry"]["coordinates"]))
        check(len(f["id"]) == 3, f"abbreviation {f['id']!r} is not three characters")
        lines.extend((latin, german, f["id"], fmt_ra_rad(ra, 10), fmt_fixed(dec, 10)))
    return lines


def deep_sky_lines(d3c):
    messier = load_json(os.path.join(d3c, "messier.json"))["features"]
    dsos = {f["id"]: f for f in load_json(os.path.join(d3c, "dsos.14.json"))["features"]}
    records = []

    def record(label, kind, mag, coordinates):
        check(kind in DEEP_SKY_TYPE, f"{label}: unknown object type {kind!r}")
        ra, dec = j2000_to_2004(*lonlat_radians(coordinates))
        return (label, str(DEEP_SKY_TYPE[kind]), fmt_short(mag, 2),
                fmt_fixed(math.degrees(ra) % 360.0, 4), fmt_fixed(math.degrees(dec), 4))

    by_number = {}
    for f in messier:
        m = re.fullmatch(r"M(\d+)", f["id"])
        check(m is not None, f"unexpected Messier id {f['id']!r}")
        by_number[int(m.group(1))] = f
    check(sorted(by_number) == list(range(1, 111)), "messier.json does not hold M 1 to M 110")
    for number in range(1, 111):
        f = by_number[number]
        kind = "oc" if f["id"] in STAR_CLOUDS_AND_ASTERISMS else f["properties"]["type"]
        mag = MESSIER_MAG_FIX.get(number, float(f["properties"]["mag"]))
        records.append(record(f"M {number}", kind, mag, f["geometry"]["coordinates"]))
    for label, source_id, mag, kind in DEEP_SKY_EXTRA:
        check(source_id in dsos, f"{source_id} is not in dsos.14.json")
        f = dsos[source_id]
        value = mag if mag is not None else float(f["properties"]["mag"])
        check(value < 90, f"{label}: no magnitude")
        records.append(record(label, kind or f["properties"]["type"], value, f["geometry"]["coordinates"]))
    return [field for rec in records for field in rec], len(records)


def milky_way_lines(d3c):
    """The outline of the Milky Way: every ring of every brightness level of mw.json.

    A ring is a line "level count" (level 1 the faintest, 5 the brightest) followed by its
    points, one a line, "RA Dec" in degrees (3 decimals, 0 <= RA < 360), at 2004.0; the closing
    point that repeats the first is left out. The rings of a level are meant to be filled together
    by the even-odd rule: a ring inside another is a hole in it."""
    features = load_json(os.path.join(d3c, "mw.json"))["features"]
    check([f["id"] for f in features] == [f"ol{k}" for k in range(1, 6)], "mw.json does not hold the levels ol1 to ol5")
    lines, rings, points = [], 0, 0
    for level, feature in enumerate(features, start=1):
        check(feature["geometry"]["type"] == "MultiPolygon", f"{feature['id']}: no MultiPolygon")
        for polygon in feature["geometry"]["coordinates"]:
            for ring in polygon:
                check(len(ring) >= 4 and ring[0] == ring[-1], f"{feature['id']}: a ring that does not close")
                ring = ring[:-1]
                lines.append(f"{level} {len(ring)}")
                for coordinates in ring:
                    ra, dec = j2000_to_2004(*lonlat_radians(coordinates))
                    ra_text = fmt_fixed(math.degrees(ra) % 360.0, 3)
                    if float(ra_text) >= 360.0:
                        ra_text = fmt_fixed(0.0, 3)
                    lines.append(f"{ra_text} {fmt_fixed(math.degrees(dec), 3)}")
                rings += 1
                points += len(ring)
    return lines, rings, points


# A star's Hipparcos number (d3-celestial's number of the star) is confirmed when Stellarium's
# Hipparcos record of that number lies this close to the star's J2000.0 place (and ten years of
# its proper motion more: d3-celestial gives some fast stars at another epoch) and its V, or the
# combined light of the number's records (a double star filed as its components), this close
# to the star's V.
HIP_CONFIRM_ARCSEC = 5.0
HIP_CONFIRM_YEARS = 10.0
HIP_CONFIRM_MAG = 0.5


def check_hipparcos_numbers(args, stars):
    """Cross-checks every star's Hipparcos number against the Hipparcos places held in
    Stellarium's star files (levels 0 to 2, decoded as for the faint stars): the nearest record
    of the number within HIP_CONFIRM_ARCSEC and HIP_CONFIRM_MAG. Gives the misses as texts."""
    star_dir = os.path.join(args.stellarium, "stars", "default")
    wanted = {s.hip for s in stars if s.hip}
    records = {}
    for level in range(3):
        decoder = faint_stars.ZoneDecoder(level, 32)
        for rec in faint_stars.read_hipparcos_level(os.path.join(star_dir, f"stars_{level}_0v0_8.cat"), level):
            if rec["hip"] in wanted:
                records.setdefault(rec["hip"], []).append((decoder.vector(rec["zone"], rec["x0"], rec["x1"]), rec["vmag"]))
    pm = {hip: math.hypot(float(v[0]), float(v[1])) / 1000.0
          for hip, v in read_tab_table(os.path.join(star_dir, "hip_pm.dat"), 3).items()}
    misses = []
    for s in stars:
        if not s.hip:
            continue
        held = records.get(s.hip, [])
        if not held:
            misses.append(f"HIP {s.hip} (not in the star files)")
            continue
        v = (math.cos(s.dec_j2000) * math.cos(s.ra_j2000), math.cos(s.dec_j2000) * math.sin(s.ra_j2000),
             math.sin(s.dec_j2000))
        apart = min(math.degrees(2.0 * math.asin(min(1.0, math.dist(v, w) / 2.0))) * 3600.0 for w, _m in held)
        combined = -2.5 * math.log10(sum(10.0 ** (-0.4 * m) for _w, m in held))
        off = min([abs(m - s.vmag) for _w, m in held] + [abs(combined - s.vmag)])
        if not (apart <= HIP_CONFIRM_ARCSEC + HIP_CONFIRM_YEARS * pm.get(s.hip, 0.0) and off <= HIP_CONFIRM_MAG):
            misses.append(f"HIP {s.hip} ({apart:.1f}\", {off:.2f} mag)")
    return misses


def faint_catalogue(args, stars, notes):
    """The faint stars (faint_stars.py): Stellarium's Hipparcos and Tycho stars to 10.5 mag that
    today's catalogue does not hold, carried to 2004.0 like today's stars (four years of proper
    motion where Stellarium's hip_pm.dat has one, then the precession)."""
    star_dir = os.path.join(args.stellarium, "stars", "default")
    pm = {hip: (float(v[0]), float(v[1])) for hip, v in read_tab_table(os.path.join(star_dir, "hip_pm.dat"), 3).items()}

    def to_2004(ra, dec, motion):
        if motion is not None:
            ra, dec = apply_proper_motion(ra, dec, motion[0], motion[1], EPOCH_YEARS)
        return j2000_to_2004(ra, dec)

    present = {s.hip for s in stars if s.hip}
    # The Hipparcos V of every entry (d3-celestial's stars.14.json, numbered by HIP).
    hipparcos_v = {f["id"]: float(f["properties"]["mag"])
                   for f in load_json(os.path.join(args.d3c_data, "stars.14.json"))["features"]}
    summary = {}
    records = faint_stars.faint_star_records(star_dir, present, pm, to_2004, bv_colour_class, hipparcos_v, summary)
    written = {r[5] for r in records if r[5]}
    missing = sorted(h for h, v in hipparcos_v.items() if v <= faint_stars.FAINT_MAG_LIMIT
                     and h not in present and h not in written)
    notes.append(f"faint stars: {summary['tycho_duplicates']} Tycho stars left out as duplicates of a Hipparcos "
                 f"star; Hipparcos stars to {faint_stars.FAINT_MAG_LIMIT} in neither catalogue: {len(missing)}"
                 + (f" (HIP {', '.join(map(str, missing[:10]))})" if missing else ""))
    check(len(records) > 500000, f"only {len(records)} faint stars")
    check(all(1 <= r[4] <= 8 for r in records), "a faint star without colour class")
    check(not any(r[5] in present for r in records), "a faint star repeats a star of the catalogue")
    return records


# ---------------------------------------------------------------------------
# Checks of the written catalogues
# ---------------------------------------------------------------------------

def check_output(out, stars, expected):
    z = read_back(out["zstar0"])
    names = read_back(out["star3"])
    details = read_back(out["star6"])
    fig = read_back(out["star1"])
    bounds = read_back(out["star2"])
    dso = read_back(out["star4"])
    con = read_back(out["star5"])

    n = len(names)
    check(n == len(stars) and len(z) == 4 * n, "zstar0 and star3 do not hold the same stars")
    check(len(details) == 9 * n, "star6 does not hold one record per star")
    check(len(set(names)) == n, "star3 lines are not unique")

    two_pi = 2.0 * math.pi
    mags = []
    for k in range(n):
        ra, dec, mag, cls = z[4 * k: 4 * k + 4]
        check(0.0 <= float(ra) < two_pi and abs(float(dec)) <= math.pi / 2, f"star {k + 1}: bad position")
        check(re.fullmatch(r"-?\d+\.\d{10}", ra) and re.fullmatch(r"-?\d+\.\d{10}", dec), f"star {k + 1}: not 10 decimals")
        check(cls in "12345678" and len(cls) == 1, f"star {k + 1}: colour class {cls!r}")
        mags.append(float(mag))
    check(mags == sorted(mags), "zstar0 is not ordered by magnitude")

    abbreviations = {con[5 * j + 2] for j in range(89)}
    for line in names:
        check(len(line) <= NAME_LINE_MAX, f"name line {line!r} is longer than {NAME_LINE_MAX}")
        check(line[:3] in abbreviations and line[3] == " ", f"name line {line!r} has no abbreviation")
        head, comma, tail = line.partition(",")
        if comma:
            check(re.match(r"[A-Z+\-(s]", tail) is not None, f"name line {line!r}: text after the comma")
        # A Greek-letter label may only come from the designation, never from a name after the comma.
        found_all = [w for w in GREEK_LABEL_WORDS if w in line]
        found_head = [w for w in GREEK_LABEL_WORDS if w in head]
        check(found_all == found_head, f"name line {line!r}: a Greek word after the comma")

    # The details lookup takes the first key that begins with the name line.
    keys = details[0::9]
    first_with_prefix = {}
    for index, key in enumerate(keys):
        for length in range(1, len(key) + 1):
            first_with_prefix.setdefault(key[:length], index)
    for line in names:
        index = first_with_prefix.get(line)
        check(index is not None and keys[index] == line, f"{line!r} does not find its own details record")
    for r in range(n):
        record = details[9 * r: 9 * r + 9]
        check(record[3] == MISSING and record[4] == MISSING, f"{record[0]}: lines 4 and 5 are not {MISSING}")
        for field in record[1:]:
            check(0 < len(field) <= DETAIL_FIELD_MAX, f"{record[0]}: field {field!r} is empty or too long")
        for field in (record[1], record[2], record[5], record[6], record[7]):
            float(field)
        check(re.search(r"\d\d", record[8]) is None, f"{record[0]}: spectral class {record[8]!r} has two digits")

    def star(name_line):
        check(name_line in names, f"star {name_line!r} is missing")
        k = names.index(name_line)
        return float(z[4 * k + 2]), int(z[4 * k + 3]), details[9 * keys.index(name_line): 9 * keys.index(name_line) + 9]

    mag, cls, rec = star("CMa Alpha,Sirius")
    check(abs(mag + 1.46) <= 0.03 and cls == 3, "Sirius is not V -1.46, class 3")
    check(abs(float(rec[7]) - 8.6) < 0.1 and rec[8] == "A1", f"Sirius details {rec}")
    mag, cls, _ = star("Ori Alpha,Beteigeuze")
    check(cls == 7, "Betelgeuse is not class 7")
    star("UMi Alpha,Polarstern")
    star("Lyr Alpha,Wega")
    _, _, rec = star("Cen ,Proxima Centauri")
    check(abs(float(rec[7]) - 4.24) < 0.05, f"Proxima details {rec}")
    _, _, rec = star("Oph ,Barnards Pfeilstern")
    check(rec[8] == "M4" and abs(float(rec[6]) - 9.54) < 0.05, f"Barnard's star details {rec}")
    _, cls, rec = star("Boo Epsilon,Izar")
    check(cls == 6 and rec[8] == "K0", f"Izar is not a K0 star of class 6: {rec}")
    _, _, rec = star("Cas Rho")
    check(rec[8] == "G2", f"rho Cas details {rec}")
    for line in expected["required_lines"]:
        star(line)

    # Figures and boundaries: pairs, breaks, closing break at the end.
    for label, lines, brk in (("star1", fig, "0"), ("star2", bounds, "0.00000000")):
        check(len(lines) % 2 == 0 and lines[-2:] == [brk, brk], f"{label}: does not end with a break")
        for i in range(0, len(lines), 2):
            ra, dec = float(lines[i]), float(lines[i + 1])
            if ra == 0.0 and dec == 0.0:
                check(lines[i] == brk and lines[i + 1] == brk, f"{label}: break written as {lines[i]!r}")
            else:
                check(0.0 <= ra < two_pi and abs(dec) <= math.pi / 2, f"{label}: bad point at line {i + 1}")
    check(fig.count("0") == 2 * expected["figure_polylines"], "star1: break count")
    check(bounds.count("0.00000000") == 2 * expected["boundary_pieces"], "star2: break count")

    # Constellations and deep sky.
    check(len(con) == 5 * 89 and len(abbreviations) == 88, "star5 does not hold 89 records of 88 abbreviations")
    check("Corona Australis" in con and "Kleine Wasserschlange" in con, "star5 misses its fixed names")
    labels = dso[0::5]
    for number in range(1, 111):
        check(f"M {number}" in labels, f"M {number} is missing from star4")
    for label, _source, _mag, _kind in DEEP_SKY_EXTRA:
        check(label in labels, f"{label} is missing from star4")
    check(len(set(labels)) == len(labels), "star4 labels are not unique")
    for label, mag in (("M 45", 1.6), ("5139", 3.68)):
        check(float(dso[5 * labels.index(label) + 2]) == mag, f"{label} is not of magnitude {mag}")
    for j in range(len(labels)):
        _, kind, mag, ra, dec = dso[5 * j: 5 * j + 5]
        check(kind in ("1", "2", "3", "4"), f"{labels[j]}: type {kind}")
        check(0.0 <= float(ra) < 360.0 and abs(float(dec)) <= 90.0, f"{labels[j]}: position")
        float(mag)
    return {"names_with_comma": sum(1 for line in names if "," in line),
            "proper_names": sum(1 for line in names if re.search(r",[A-Z]", line))}


# ---------------------------------------------------------------------------
# Main
# ---------------------------------------------------------------------------

def parse_args():
    here = os.path.dirname(os.path.abspath(__file__))
    repo = os.path.dirname(os.path.dirname(here))
    parser = argparse.ArgumentParser(description="Compile Sternkarte's embedded star catalogues.")
    parser.add_argument("--src", default="/tmp/catsrc",
                        help="folder with the unpacked inputs (default /tmp/catsrc)")
    parser.add_argument("--d3c", help="d3-celestial package folder (default SRC/package)")
    parser.add_argument("--stellarium", help="Stellarium data folder (default SRC/root/usr/share/stellarium)")
    parser.add_argument("--de-qm", help="Stellarium's German sky-culture translation (default: under --stellarium)")
    parser.add_argument("--roman87", help="astropy's constellation_data_roman87.dat (default: under SRC/root)")
    parser.add_argument("--openngc", help="OpenNGC.kscat of kstars-data (default SRC/root/usr/share/kstars/OpenNGC.kscat)")
    parser.add_argument("--asteroids", help="asteroids.dat of kstars-data (default SRC/root/usr/share/kstars/asteroids.dat)")
    parser.add_argument("--comets", help="comets.dat of kstars-data (default SRC/root/usr/share/kstars/comets.dat)")
    parser.add_argument("--nearby", default=os.path.join(here, "nearby-stars.csv"),
                        help="table of nearby stars without a Hipparcos number (default: beside this script)")
    parser.add_argument("--out", default=os.path.join(repo, "resources", "catalogues"), help="output folder")
    args = parser.parse_args()
    args.d3c = args.d3c or os.path.join(args.src, "package")
    args.d3c_data = os.path.join(args.d3c, "data")
    args.stellarium = args.stellarium or os.path.join(args.src, "root", "usr", "share", "stellarium")
    args.openngc = args.openngc or os.path.join(args.src, "root", "usr", "share", "kstars", "OpenNGC.kscat")
    args.asteroids = args.asteroids or os.path.join(args.src, "root", "usr", "share", "kstars", "asteroids.dat")
    args.comets = args.comets or os.path.join(args.src, "root", "usr", "share", "kstars", "comets.dat")
    args.de_qm = args.de_qm or os.path.join(args.stellarium, "translations", "stellarium-skycultures", "de.qm")
    if not args.roman87:
        args.roman87 = ""
        for base, _dirs, files in sorted(os.walk(os.path.join(args.src, "root"))):
            if "constellation_data_roman87.dat" in files:
                args.roman87 = os.path.join(base, "constellation_data_roman87.dat")
                break
    for path in (args.d3c_data, args.stellarium, args.de_qm, args.roman87, args.nearby, args.openngc,
                 args.asteroids, args.comets):
        if not path or not os.path.exists(path):
            fail(f"input not found: {path or 'constellation_data_roman87.dat'} (see README.md)")
    return args


def main():
    args = parse_args()
    os.makedirs(args.out, exist_ok=True)
    notes = []
    d3c_version = load_json(os.path.join(args.d3c, "package.json")).get("version", "?")

    stars = build_stars(args, notes)
    zstar0 = []
    for s in stars:
        cls = colour_class(s.sp, s.bv)
        check(cls is not None, f"{s.name_line}: neither spectral type nor B-V")
        zstar0.extend((fmt_ra_rad(s.ra, 10), fmt_fixed(s.dec, 10), fmt_short(s.vmag), str(cls)))
    star3 = [s.name_line for s in stars]
    starids = [";".join([s.name_line] + s.identifiers) for s in stars]
    hip_misses = check_hipparcos_numbers(args, stars)
    order = sorted(range(len(stars)), key=lambda k: (len(stars[k].name_line), k))
    star6 = [field for k in order for field in star_details(stars[k])]

    fig, fig_constellations, fig_polylines, fig_points = figure_lines(args.d3c_data)
    check(fig_constellations == 89, "constellations.lines.json does not hold 89 figures")
    bounds, boundary_pieces, boundary_points = boundary_lines(os.path.join(args.stellarium, "data", "constellation_boundaries.dat"))
    con = constellation_lines(args.d3c_data)
    dso, dso_count = deep_sky_lines(args.d3c_data)
    milky_way, milky_way_rings, milky_way_points = milky_way_lines(args.d3c_data)
    ngcic, ngcic_summary = deep_sky_catalogue_lines(args.openngc, os.path.join(args.stellarium, "nebulae", "default"), dso,
                                                    j2000_to_2004, fmt_short, fmt_fixed, GREEK, check, fail)
    faint = faint_catalogue(args, stars, notes)

    out = {
        "zstar0": write_catalogue(args.out, "zstar0", zstar0, 4),
        "star3": write_catalogue(args.out, "star3", star3, 1),
        "star6": write_catalogue(args.out, "star6", star6, 9),
        "star1": write_catalogue(args.out, "star1", fig, 2),
        "star2": write_catalogue(args.out, "star2", bounds, 2),
        "star4": write_catalogue(args.out, "star4", dso, 5),
        "star5": write_catalogue(args.out, "star5", con, 5),
        "milkyway": write_catalogue(args.out, "milkyway", milky_way, 1),
        "ngcic": write_catalogue(args.out, "ngcic", ngcic, 10),
        "starids": write_catalogue(args.out, "starids", starids, 1),
    }
    faint_path = faint_stars.write_faint_catalogue(args.out, faint)
    minor_path, minor_asteroids, minor_comets = minor_bodies.write_minor_bodies(args.out, args.asteroids, args.comets,
                                                                                check, fail)
    required = ["Cen Alpha1,Rigil Kentaurus", "Cen Alpha2,Toliman", "Aur Alpha,Kapella", "Gem Alpha,Kastor",
                "Aql Alpha,Atair", "CMi Alpha,Prokyon", "Boo Alpha,Arktur", "Cet Omikron,Mira",
                "Cyg 61 A", "Cyg 61 B", "Ind Epsilon", "And Ross 248", "Cep Krüger 60A",
                "CMa Alpha B", "Leo Wolf 359",
                "Sgr Epsilon,Kaus Australis", "Oph Epsilon,Yed Posterior", "UMa Lambda,Tania Borealis",
                "Cas Alpha,Schedar", "Del Alpha,Sualocin", "Tau 17,Elektra", "Tau Eta,Alkyone",
                "CMa Sigma,Nganurganity", "Sco Xi", "Sgr Gamma1", "Peg Pi2", "Tau Delta1,Secunda Hyadum",
                "Tau Delta2", "Tau Delta3", "Dra Psi1 A,Dziban", "Dra Psi1 B", "Dra Psi2", "Ori Psi1"]
    # The nearby stars that must be there: the listed Hipparcos stars and every row of the table.
    required += [s.name_line for s in stars if s.hip in REQUIRED_NEARBY_HIP or s.hip is None]
    check(sum(1 for s in stars if s.hip is None) == len(NEARBY_TABLE), "not every nearby-table row became a star")
    counts = check_output(out, stars, {"figure_polylines": fig_polylines, "boundary_pieces": boundary_pieces,
                                       "required_lines": required})

    print(f"d3-celestial {d3c_version}; output in {args.out}")
    print(f"stars {len(stars)} (name lines with comma {counts['names_with_comma']}, "
          f"proper names {counts['proper_names']})")
    print(f"figure lines: {fig_polylines} polylines, {fig_points} points; "
          f"boundaries: {boundary_pieces} polylines, {boundary_points} points")
    print(f"constellations {len(con) // 5}; deep-sky objects {dso_count}")
    print(f"Milky Way: {milky_way_rings} rings, {milky_way_points} points")
    check_deep_sky_catalogue(read_back(out["ngcic"]), read_back(out["star4"]), check)
    counts_text = ", ".join(f"type {k}: {v}" for k, v in sorted(ngcic_summary["counts"].items()))
    print(f"NGC and IC ({ngcic_summary['version']}): {ngcic_summary['today']} "
          f"objects of star4 ({ngcic_summary['shaped']} with axes, {ngcic_summary['moved']} moved to OpenNGC's place, "
          f"at most {ngcic_summary['largest_move']:.1f}'), {ngcic_summary['new']} more ({counts_text})")
    tally = ngcic_summary["tally"]
    print(f"  left out by kind {tally['left_out_kind']}, too faint or unmeasured {tally['too_faint']}; "
          f"untyped kept by Stellarium's type {tally['untyped_kept']}, finer nebula kind {tally['finer_kind']}; "
          f"V from Stellarium {tally['v_from_stellarium']}, B only {tally['blue']}, no magnitude {tally['no_magnitude']}")
    print(f"star numbers: {sum(1 for s in stars if s.hip)} stars with a Hipparcos number, "
          f"{sum(1 for s in stars if s.identifiers and s.identifiers[0][0].isdigit())} with a Flamsteed number, "
          f"{sum(1 for s in stars if any(i.startswith('HD ') for i in s.identifiers))} with an HD number; "
          f"Hipparcos number not confirmed by place and magnitude: {', '.join(hip_misses) or 'none'}")
    for name in ("zstar0", "star1", "star2", "star3", "star4", "star5", "star6", "milkyway", "ngcic", "starids"):
        with open(out[name], "rb") as f:
            line_count = f.read().count(b"\r\n")
        print(f"  {name}.txt: {line_count} lines")
    print(f"faint stars {len(faint)} ({sum(1 for r in faint if r[5])} with a Hipparcos number), "
          f"{os.path.getsize(faint_path)} bytes")
    print(f"minor bodies: {minor_asteroids} numbered asteroids to magnitude {minor_bodies.ASTEROID_LIMIT:g}, "
          f"{minor_comets} comets, {os.path.getsize(minor_path)} bytes")
    for note in notes:
        print("note: " + note)


if __name__ == "__main__":
    main()
