"""The comets and the brighter numbered asteroids, from the JPL Small-Body Database exports that
Debian's kstars-data ships (usr/share/kstars/asteroids.dat and comets.dat: JSON, a "fields"
list naming the columns of each "data" row).

Writes minorbodies.txt, ASCII, one body a line, fields separated by "|", CR LF line ends, the
elements copied as the source gives them (no rounding by this tool):

  A|number|name|designation|H|G|epoch_mjd|a|e|i|om|w|ma
  C|designation|name|epoch_mjd|q|e|i|om|w|tp|M1|K1

Angles in degrees on the mean ecliptic and equinox of J2000.0, a and q in AU, tp a Julian Date
(TDB), epoch_mjd a Modified Julian Date. G is written as the source gives it, or 0.15 (the
system's mean value) where the source has none; K1 is 10 for every comet (the export has no K1:
the "inverse fourth power" law m = M1 + 5 log Delta + 10 log r).

Kept: the numbered asteroids that reach magnitude 12 or brighter at a perihelic opposition
(r = q, Delta = q - 1, phase 0; the Earth-crossers at Delta = 0.05 AU), ordered by number; the
comets with a total-magnitude parameter M1 and a perihelion after 1900, in the source's order.
"""

import json
import math
import re

ASTEROID_LIMIT = 12.0
DEFAULT_G = "0.15"
COMET_K1 = "10"
FIRST_PERIHELION_JD = 2415020.5  # 1900 January 0.5


def _number_text(value, what, fail):
    text = str(value).strip()
    try:
        number = float(text)
    except ValueError:
        fail(f"minor bodies: {what} is not a number: {value!r}")
    if not math.isfinite(number):
        fail(f"minor bodies: {what} is not finite: {value!r}")
    if not re.fullmatch(r"-?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?", text):
        fail(f"minor bodies: {what} has an unexpected form: {value!r}")
    return text


def brightest_opposition(h, q):
    delta = q - 1.0 if q > 1.05 else 0.05
    r = q if q > 1.05 else 1.0
    return h + 5.0 * math.log10(r * delta)


def _rows(path, required, fail):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    fields = data.get("fields")
    if not isinstance(fields, list):
        fail(f"minor bodies: {path} has no field list")
    missing = [name for name in required if name not in fields]
    if missing:
        fail(f"minor bodies: {path} lacks the fields {', '.join(missing)}")
    return {name: k for k, name in enumerate(fields)}, data.get("data", [])


def _clean_name(text, fail):
    text = text.strip()
    if "|" in text or not text.isascii():
        fail(f"minor bodies: name {text!r} cannot be written")
    return text


def asteroid_lines(path, check, fail):
    field, rows = _rows(path, ("full_name", "H", "G", "q", "epoch_mjd", "a", "e", "i", "om", "w", "ma"), fail)
    out = []
    for row in rows:
        full = row[field["full_name"]].strip()
        m = re.fullmatch(r"(\d+)(?: ([^()]+?))?(?: \(([^()]+)\))?", full)
        if not m:
            continue  # unnumbered: a provisional designation only
        number, name, designation = m.group(1), m.group(2) or "", m.group(3) or ""
        if row[field["H"]] is None:
            continue
        h = _number_text(row[field["H"]], f"{full}: H", fail)
        q = float(_number_text(row[field["q"]], f"{full}: q", fail))
        if brightest_opposition(float(h), q) > ASTEROID_LIMIT:
            continue
        g = DEFAULT_G if row[field["G"]] is None else _number_text(row[field["G"]], f"{full}: G", fail)
        values = [_number_text(row[field[k]], f"{full}: {k}", fail)
                  for k in ("epoch_mjd", "a", "e", "i", "om", "w", "ma")]
        check(0.0 <= float(values[2]) < 1.0 and float(values[1]) > 0.0, f"{full}: not an ellipse")
        out.append((int(number), "|".join(["A", number, _clean_name(name, fail), _clean_name(designation, fail), h, g]
                                           + values)))
    out.sort(key=lambda item: item[0])
    return [line for _n, line in out]


def comet_lines(path, check, fail):
    field, rows = _rows(path, ("full_name", "M1", "tp", "epoch.mjd", "q", "e", "i", "om", "w"), fail)
    out = []
    for row in rows:
        full = row[field["full_name"]].strip()
        if row[field["M1"]] is None:
            continue
        numbered = re.fullmatch(r"(\d+[PDI](?:-[A-Z]+)?)/(.+)", full)
        provisional = re.fullmatch(r"([PCDXAI]/\d{4} [A-Z]+\d*(?:-[A-Z]+)?)(?: \((.+)\))?", full)
        if numbered:
            designation, name = numbered.group(1), numbered.group(2)
        elif provisional:
            designation, name = provisional.group(1), provisional.group(2) or ""
        else:
            designation, name = full, ""
        tp = _number_text(row[field["tp"]], f"{full}: tp", fail)
        if float(tp) < FIRST_PERIHELION_JD:
            continue
        values = [_number_text(row[field[k]], f"{full}: {k}", fail)
                  for k in ("epoch.mjd", "q", "e", "i", "om", "w")]
        check(float(values[1]) > 0.0 and float(values[2]) >= 0.0, f"{full}: elements out of range")
        m1 = _number_text(row[field["M1"]], f"{full}: M1", fail)
        out.append("|".join(["C", _clean_name(designation, fail), _clean_name(name, fail)] + values + [tp, m1, COMET_K1]))
    return out


def write_minor_bodies(out_dir, asteroids_path, comets_path, check, fail):
    import os
    asteroids = asteroid_lines(asteroids_path, check, fail)
    comets = comet_lines(comets_path, check, fail)
    check(any(line.startswith("A|1|Ceres|") for line in asteroids), "minor bodies: Ceres is missing")
    check(any(line.startswith("A|4|Vesta|") for line in asteroids), "minor bodies: Vesta is missing")
    check(any(line.startswith("C|12P|Pons-Brooks|") for line in comets), "minor bodies: 12P is missing")
    path = os.path.join(out_dir, "minorbodies.txt")
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in asteroids + comets).encode("ascii"))
    return path, len(asteroids), len(comets)
