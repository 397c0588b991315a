"""The NGC and IC objects' rules (tools/catalogue_compiler/deep_sky_catalogue.py): OpenNGC's rows
read from a made-up SQLite file of the kstars-data layout, their shapes, and the checks that stop
the compiler on a faulty catalogue."""

import os
import sqlite3
import tempfile
import unittest

import deep_sky_catalogue as dsc

from compiler_stops import Stop, check, fail


def record(label, kind="1", mag="10.1", ra="35.7023", dec="42.3672", major="13.0", minor="3.0", angle="22",
           names=""):
    return [label, kind, mag, ra, dec, major, minor, angle, "Galaxie" if names else "", names]


class OpenNgcFileTest(unittest.TestCase):
    def test_rows_and_catalogue_record_are_read(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "OpenNGC.kscat")
            db = sqlite3.connect(path)
            db.execute("create table catalogs (id integer primary key, name text, precedence real, author text, "
                       "source text, description text, mut integer, version integer, enabled integer, color text, "
                       "license text, maintainer text, timestamp text)")
            db.execute("insert into catalogs values (1, 'OpenNGC', 1.0, 'Mattia Verga', "
                       "\"<a href='https://github.com/mattiaverga/OpenNGC/releases/tag/v20210306'>x</a>\", '', 0, 7, "
                       "1, '', 'CC-BY-SA-4.0', '', '')")
            db.execute("create table cat (hash, oid, type int, ra real, dec real, magnitude real, name text, "
                       "long_name text, catalog_identifier text, major_axis real, minor_axis real, "
                       "position_angle real, flux real, trixel int, res_1, res_2, res_3, res_4, catalog int)")
            # OpenNGC's M 31 (NGC 224) and a component of NGC 3690.
            db.execute("insert into cat (type, ra, dec, magnitude, name, long_name, catalog_identifier, major_axis, "
                       "minor_axis, position_angle) values (8, 10.684791666666664, 41.26905555555555, 4.36, 'M 31', "
                       "'Andromeda Galaxy, PGC 2557, UGC 454, NGC 224', 'NGC0224', 177.83, 69.66, 35.0)")
            db.execute("insert into cat (type, ra, dec, magnitude, name, long_name, catalog_identifier, major_axis) "
                       "values (8, 172.1855, 58.5392, 11.8, 'NGC 3690A', 'PGC 35326', 'NGC3690A', 0.21)")
            db.commit()
            db.close()
            version, rows = dsc.read_openngc(path, fail)
        self.assertEqual(version, "OpenNGC (format version 7, v20210306)")
        by = {r["ident"]: r for r in rows}
        self.assertEqual(by["NGC0224"]["names"], ["Andromeda Galaxy", "PGC 2557", "UGC 454", "NGC 224"])
        self.assertEqual(dsc.openngc_shape(by["NGC0224"]), ("177.8", "69.7", "35"))
        # Only a major axis: a circle; no angle: 0.
        self.assertEqual(dsc.openngc_shape(by["NGC3690A"]), ("0.2", "0.2", "0"))

    def test_numbers_and_components(self):
        cases = [("NGC0224", ("NGC", 224), None), ("IC0434", ("IC", 434), None),
                 ("NGC3690A", None, "3690A"), ("IC0080 NED01", None, "IC 80 NED01"), ("M 40", None, None)]
        for ident, number, component in cases:
            with self.subTest(ident):
                self.assertEqual(dsc.number_of(ident), number)
                self.assertEqual(dsc.component_label(ident), component)

    def test_shapes_swap_a_larger_second_axis_and_keep_angles_in_range(self):
        row = {"major": 3.0, "minor": 5.0, "pa": 170.0}
        self.assertEqual(dsc.openngc_shape(row), ("5.0", "3.0", "80"))
        self.assertEqual(dsc.openngc_shape({"major": None, "minor": None, "pa": None}), ("0.0", "0.0", "0"))

    def test_the_limit_takes_v_or_b_less_eight_tenths(self):
        self.assertEqual(dsc.limiting_magnitude(10.1, "V"), 10.1)
        self.assertAlmostEqual(dsc.limiting_magnitude(11.69, "B"), 10.89)
        self.assertIsNone(dsc.limiting_magnitude(None, None))


class OutputCheckTest(unittest.TestCase):
    """check_deep_sky_catalogue stops the compiler on each kind of fault."""

    def good(self):
        star4 = record("M 31", mag="3.4")[:5]
        rows = [star4 + ["177.8", "69.7", "35", "", ""],
                record("891", names="NGC 891;C 23"),
                record("7293", kind="3", names="NGC 7293;Helix Nebula"),
                record("M 42", kind="3", mag="4")[:5] + ["90.0", "60.0", "0", "", ""],
                record("2079", kind="3", mag="11.69 B", ra="84.8978", dec="-69.7552", major="1.1", minor="0.9",
                       angle="160", names="NGC 2079"),
                record("7000", kind="3", mag="4 B", major="120.0", minor="30.0", angle="0", names="NGC 7000"),
                record("IC 434", kind="3", mag="11 B", major="90.0", minor="30.0", angle="0", names="IC 434"),
                record("IC 1396", kind="4", mag="", major="14.0", minor="4.0", angle="0", names="IC 1396")]
        return star4, rows

    def run_check(self, star4, rows):
        dsc.check_deep_sky_catalogue([line for r in rows for line in r], star4, check)

    def test_a_good_catalogue_passes(self):
        star4, rows = self.good()
        self.run_check(star4, rows)

    def test_each_fault_stops_the_compiler(self):
        faults = [
            ("outside the sky", 1, 4, "-91.0"),
            ("right ascension of 360", 1, 3, "360.0000"),
            ("a negative axis", 1, 6, "-1.0"),
            ("an angle of 180", 1, 7, "180"),
            ("a magnitude of another form", 1, 2, "10.1 V"),
            ("a designation twice", 2, 9, "NGC 891;Helix Nebula"),
            ("a label twice", 2, 0, "891"),
            ("NGC 2079 away from the Large Magellanic Cloud", 4, 4, "-53.7"),
            ("M 31's published axes", 0, 5, "189.1"),
        ]
        for what, row, line, value in faults:
            with self.subTest(what):
                star4, rows = self.good()
                rows[row][line] = value
                with self.assertRaises(Stop):
                    self.run_check(star4, rows)


if __name__ == "__main__":
    unittest.main()
