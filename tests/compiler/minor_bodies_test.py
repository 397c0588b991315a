"""The comets' and asteroids' rules (tools/catalogue_compiler/minor_bodies.py) on made-up JSON
exports of the JPL Small-Body Database layout: which bodies are kept, how their names split, the
values copied unrounded, and the stops on a faulty export."""

import json
import os
import tempfile
import unittest

import minor_bodies as mb

from compiler_stops import Stop, check, fail


ASTEROID_FIELDS = ["full_name", "neo", "H", "G", "diameter", "extent", "albedo", "rot_per", "orbit_id", "epoch_mjd",
                   "e", "a", "q", "i", "om", "w", "ma", "per_y", "moid", "class"]
COMET_FIELDS = ["full_name", "epoch.mjd", "q", "e", "i", "w", "om", "tp", "orbit_id", "neo", "M1", "M2", "diameter",
                "extent", "albedo", "rot_per", "per.y", "moid", "H", "G", "class"]


def asteroid(name, h, q, a="2.7666", e=".0786", g="0.12"):
    values = {"full_name": name, "H": h, "G": g, "epoch_mjd": "59800", "e": e, "a": a, "q": q, "i": "10.5",
              "om": "80.2", "w": "73.5", "ma": "334.3"}
    return [values.get(f) for f in ASTEROID_FIELDS]


def comet(name, m1="5.", tp="2460421.6", q=".78", e=".954"):
    values = {"full_name": name, "epoch.mjd": 60000, "q": q, "e": e, "i": "74.2", "w": "199.0", "om": "255.9",
              "tp": tp, "M1": m1}
    return [values.get(f) for f in COMET_FIELDS]


class MinorBodiesTest(unittest.TestCase):
    def write(self, fields, rows):
        handle, path = tempfile.mkstemp(suffix=".dat")
        with os.fdopen(handle, "w") as f:
            json.dump({"signature": {}, "fields": fields, "data": rows}, f)
        self.addCleanup(os.remove, path)
        return path

    def test_keeps_the_numbered_asteroids_bright_at_opposition_in_order(self):
        path = self.write(ASTEROID_FIELDS, [
            asteroid("     4 Vesta (A807 FA)", "3.20", "2.153", g=None),
            asteroid("     1 Ceres (A801 AA)", "3.33", "2.549063861972717"),
            asteroid("  3708 (1974 FV1)", "10.5", "1.9"),      # 10.5 + 5 log(1.9 * 0.9) = 11.7: kept
            asteroid(" 99999 Faint (2000 AA)", "14.0", "2.5"),  # 14 + 5 log(3.75) = 16.9: left out
            asteroid("       (2022 OU15)", "8.0", "2.0"),       # unnumbered: left out
            asteroid("  4000 Crosser (1990 XX)", "17.0", "0.8"),  # an Earth-crosser: Delta 0.05 AU
        ])
        lines = mb.asteroid_lines(path, check, fail)
        self.assertEqual([line.split("|")[1] for line in lines], ["1", "4", "3708", "4000"])
        self.assertEqual(lines[0], "A|1|Ceres|A801 AA|3.33|0.12|59800|2.7666|.0786|10.5|80.2|73.5|334.3")
        self.assertEqual(lines[1].split("|")[5], "0.15")  # no G: the mean value
        self.assertEqual(lines[2].split("|")[2:4], ["", "1974 FV1"])

    def test_splits_comet_designations_and_keeps_those_with_a_magnitude(self):
        path = self.write(COMET_FIELDS, [
            comet("   12P/Pons-Brooks"),
            comet("C/2020 F3 (NEOWISE)"),
            comet("  73P-B/Schwassmann-Wachmann 3-B"),
            comet("C/2000 S5"),
            comet("C/1999 X1 (Nomag)", m1=None),      # no M1: left out
            comet("    3D/Biela", tp="2390514.1"),     # perihelion before 1900: left out
        ])
        lines = mb.comet_lines(path, check, fail)
        self.assertEqual([tuple(line.split("|")[1:3]) for line in lines],
                         [("12P", "Pons-Brooks"), ("C/2020 F3", "NEOWISE"), ("73P-B", "Schwassmann-Wachmann 3-B"),
                          ("C/2000 S5", "")])
        self.assertEqual(lines[0].split("|")[3:], ["60000", ".78", ".954", "74.2", "255.9", "199.0", "2460421.6",
                                                   "5.", "10"])

    def test_stops_on_a_faulty_export(self):
        for rows in ([asteroid("     1 Ceres (A801 AA)", "3.33", "nan")],
                     [asteroid("     1 Ceres (A801 AA)", "3.33", "2.5", e="1.2")],
                     [asteroid("     1 Ce|res (A801 AA)", "3.33", "2.5")]):
            with self.assertRaises(Stop):
                mb.asteroid_lines(self.write(ASTEROID_FIELDS, rows), check, fail)
        with self.assertRaises(Stop):
            mb.comet_lines(self.write(COMET_FIELDS, [comet("C/2020 F3 (NEOWISE)", q="-1")]), check, fail)
        with self.assertRaises(Stop):
            mb.comet_lines(self.write(["name"], [["x"]]), check, fail)


if __name__ == "__main__":
    unittest.main()
