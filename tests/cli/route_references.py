#!/usr/bin/env python3
"""orvanta-calc route against independent references.

The legs of a four-leg route across the 180th meridian and of one across
the equator, both kinds of line, against GeographicLib's GeodSolve and
RhumbSolve; the running totals; the declination at the leg's start or middle
against task 1 of orvanta-calc at that point; the velocity triangle's
fields; the exported GPX and FPL against their published XSDs (xmllint),
GPX read by GDAL's ogrinfo; round trips through every written format
within 1e-6 degrees; CSV on standard input; damaged files (exit 2, the file
and the line named) and usage errors.

Usage: route_references.py ORVANTA_CALC CLI_DATA ROUTE_DATA
"""
import csv
import io
import json
import math
import os
import subprocess
import sys
import tempfile

PROGRAM, CLI_DATA, ROUTE_DATA = (os.path.abspath(a) for a in sys.argv[1:4])
MODEL = ["--model", "igrf14", "--date", "2026-07-01"]
ROUTES = [os.path.join(CLI_DATA, "across_180.csv"), os.path.join(ROUTE_DATA, "equator.gpx")]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(args, stdin=None):
    result = subprocess.run([PROGRAM] + args, input=stdin, capture_output=True)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def plan(path, *options):
    code, out, err = run(["route", path, "--output", "json"] + MODEL + list(options))
    check(code == 0, f"route {path} {options}: exit {code}, {err}")
    return json.loads(out)


def waypoints(path):
    """The route's waypoints as orvanta-calc writes them to CSV (8 decimals)."""
    with tempfile.TemporaryDirectory() as folder:
        out = os.path.join(folder, "route.csv")
        code, _, err = run(["route", path, "--export", "csv", "--out", out])
        check(code == 0, f"export csv of {path}: {err}")
        with open(out, encoding="utf-8") as f:
            return [(row[0], float(row[1]), float(row[2])) for row in list(csv.reader(f))[1:]]


def solve(tool, lines, inverse=True):
    """GeodSolve or RhumbSolve on the lines, 9 decimals: the numbers of each answer."""
    out = subprocess.run([tool, "-p", "9"] + (["-i"] if inverse else []), input="\n".join(lines),
                         capture_output=True, text=True, check=True).stdout
    return [[float(x) for x in line.split()] for line in out.strip().split("\n")]


def course_apart(a, b):
    d = abs(a - b) % 360.0
    return min(d, 360.0 - d)


def dms(value, positive, negative):
    """A coordinate as the fields of format 2 take it: "N64 45 00.00", "E177 45 00.00"."""
    letter = positive if value >= 0 else negative
    hundredths = round(abs(value) * 360000)
    degrees, rest = divmod(hundredths, 360000)
    minutes, rest = divmod(rest, 6000)
    width = 2 if positive == "N" else 3
    return f"{letter}{degrees:0{width}d} {minutes:02d} {rest // 100:02d}.{rest % 100:02d}"


def task1_declinations(points):
    """Task 1's declination at each (lat, lon), in one batch."""
    lines = "".join(f'"{dms(lat, "N", "S")}" "{dms(lon, "E", "W")}"\n' for lat, lon in points)
    code, out, err = run(["1", "--ellipsoid", "wgs84", "--format", "2", "--batch", "-", "--output", "csv"] + MODEL,
                         lines.encode())
    check(code == 0, f"task 1 batch: {err}")
    rows = list(csv.DictReader(io.StringIO(out)))
    return [float(row["decl1_deg"]) for row in rows]


def legs_against_geographiclib():
    for path in ROUTES:
        points = waypoints(path)
        pairs = [f"{a[1]} {a[2]} {b[1]} {b[2]}" for a, b in zip(points, points[1:])]
        geodesics = solve("GeodSolve", pairs)
        rhumbs = solve("RhumbSolve", pairs)
        for kind, references in (("great-circle", geodesics), ("rhumb", rhumbs)):
            legs = plan(path, "--leg-course", kind)["legs"]
            check(len(legs) == len(pairs), f"{path} {kind}: {len(legs)} legs")
            for i, (leg, ref) in enumerate(zip(legs, references)):
                where = f"{os.path.basename(path)} {kind} leg {i + 1}"
                if kind == "great-circle":
                    azi1, azi2, s12 = ref[:3]
                    check(abs(leg["distance_m"] - s12) <= 0.002, f"{where}: {leg['distance_m']} vs {s12} m")
                    check(course_apart(leg["course_true_initial_deg"], azi1) <= 0.01 / 3600,
                          f"{where}: initial {leg['course_true_initial_deg']} vs {azi1}")
                    check(course_apart(leg["course_true_final_deg"], azi2) <= 0.01 / 3600,
                          f"{where}: final {leg['course_true_final_deg']} vs {azi2}")
                else:
                    azi12, s12 = ref[:2]
                    check(abs(leg["distance_m"] - s12) <= 1e-6 * max(1.0, s12 / 1e6) + 1e-4,
                          f"{where}: {leg['distance_m']} vs {s12} m")
                    check(course_apart(leg["course_true_initial_deg"], azi12) <= 1e-8, f"{where}: course vs {azi12}")
                    check(leg["course_true_final_deg"] == leg["course_true_initial_deg"], f"{where}: final course")


def totals_are_running_sums():
    for path in ROUTES:
        result = plan(path, "--tas", "450", "--wind-from", "300", "--wind-speed", "70", "--fuel-flow", "800")
        legs = result["legs"]
        check(result["total_distance_m"] == legs[-1]["total_distance_m"], f"{path}: total is the last running total")
        running = 0.0
        for leg in legs:
            running += leg["distance_m"]
            # Each printed value is rounded to 0.1 mm: the sums agree to that.
            check(abs(leg["total_distance_m"] - running) <= 0.5e-4 * (len(legs) + 1), f"{path}: running total")
        check(abs(result["total_time_min"] - sum(leg["time_min"] for leg in legs)) <= 1e-5, f"{path}: total time")
        check(abs(result["total_fuel"] - sum(leg["fuel"] for leg in legs)) <= 1e-5, f"{path}: total fuel")
        for leg in legs:
            # Time is distance over ground speed (km/h), fuel the flow over that time.
            check(abs(leg["time_min"] - leg["distance_m"] / 1000 / leg["ground_speed"] * 60) <= 1e-5,
                  f"{path}: leg time")
            check(abs(leg["fuel"] - 800 * leg["time_min"] / 60) <= 1e-5, f"{path}: leg fuel")
            heading_true = leg["heading_true_deg"]
            check(course_apart(heading_true, leg["course_true_initial_deg"] - leg["drift_deg"]) <= 1e-6,
                  f"{path}: heading = course - drift")
            check(course_apart(leg["heading_mag_deg"], heading_true - leg["declination_deg"]) <= 1e-6,
                  f"{path}: magnetic heading")


def declination_as_task1():
    for path in ROUTES:
        for place in ("start", "middle"):
            legs = plan(path, "--declination-at", place)["legs"]
            points = [(leg["declination_lat_deg"], leg["declination_lon_deg"]) for leg in legs]
            if place == "start":
                ends = waypoints(path)
                check(all(abs(p[0] - w[1]) < 1e-9 and abs(p[1] - w[2]) < 1e-9 for p, w in zip(points, ends)),
                      f"{path}: start points are the waypoints")
            else:
                # The middle of each great-circle leg, by GeographicLib.
                ends = waypoints(path)
                for leg, a, b, p in zip(legs, ends, ends[1:], points):
                    azi1, _, s12 = solve("GeodSolve", [f"{a[1]} {a[2]} {b[1]} {b[2]}"])[0][:3]
                    mid = solve("GeodSolve", [f"{a[1]} {a[2]} {azi1} {s12 / 2}"], inverse=False)[0]
                    check(abs(mid[0] - p[0]) < 1e-6 and course_apart(mid[1], p[1]) < 1e-6,
                          f"{path}: middle of {leg['from']} - {leg['to']} at {p}, GeodSolve {mid[:2]}")
            references = task1_declinations(points)
            for leg, reference in zip(legs, references):
                # The same model at the same point: equal to the printed digits
                # (a middle point is typed into task 1 to 0.01").
                tolerance = 1e-9 if place == "start" else 1e-5
                check(abs(leg["declination_deg"] - reference) <= tolerance,
                      f"{path} {place}: {leg['declination_deg']} vs task 1 {reference}")
                check(course_apart(leg["course_mag_deg"], leg["course_true_initial_deg"] - reference) <= 1e-6,
                      f"{path} {place}: magnetic course")


def exports_validate_and_round_trip():
    source = os.path.join(CLI_DATA, "across_180.csv")
    original = waypoints(source)
    with tempfile.TemporaryDirectory() as folder:
        for format_name in ("gpx", "fpl", "fms", "csv"):
            out = os.path.join(folder, "route." + format_name)
            code, _, err = run(["route", source, "--output", "csv", "--export", format_name, "--out", out])
            check(code == 0, f"export {format_name}: {err}")
            if format_name in ("gpx", "fpl"):
                schema = os.path.join(ROUTE_DATA, "gpx.xsd" if format_name == "gpx" else "FlightPlanv1.xsd")
                valid = subprocess.run(["xmllint", "--noout", "--nonet", "--schema", schema, out], capture_output=True)
                check(valid.returncode == 0, f"{format_name} against its XSD: {valid.stderr.decode()}")
            if format_name == "gpx":
                info = subprocess.run(["ogrinfo", "-ro", "-al", out, "route_points"], capture_output=True, text=True)
                check(info.returncode == 0 and info.stdout.count("POINT (") == len(original),
                      f"ogrinfo reads the GPX route points: {info.stderr}")
            back = waypoints(out)
            check(len(back) == len(original), f"{format_name}: {len(back)} points back")
            for a, b in zip(original, back):
                check(abs(a[1] - b[1]) <= 1e-6 and course_apart(a[2], b[2]) <= 1e-6,
                      f"{format_name} round trip: {a} -> {b}")


def standard_input_and_errors():
    source = os.path.join(CLI_DATA, "across_180.csv")
    with open(source, "rb") as f:
        code, out, _ = run(["route", "-", "--output", "json"] + MODEL, f.read())
    check(code == 0 and json.loads(out)["legs"] == plan(source)["legs"], "CSV on standard input plans alike")
    damaged = os.path.join(CLI_DATA, "damaged_latitude.csv")
    code, out, err = run(["route", damaged])
    check(code == 2 and out == "", f"damaged file: exit {code}")
    check(f"«{damaged}», строка 3" in err and f"'{damaged}', line 3" in err, f"damaged file named with its line: {err}")
    code, _, err = run(["route", "-"], b"name,lat,lon\nA,10,10\nB,\"ten\n")
    check(code == 2 and "«-», строка 3" in err, f"damaged standard input: {err}")
    with tempfile.TemporaryDirectory() as folder:
        broken = os.path.join(folder, "broken.gpx")
        with open(broken, "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?>\n<gpx version="1.1" xmlns="http://www.topografix.com/GPX/1/1">\n'
                    '<rte><rtept lat="1" lon="2">\n</rte>\n')
        code, _, err = run(["route", broken])
        check(code == 2 and "broken.gpx" in err and ", line " in err, f"broken GPX: {err}")
        out = os.path.join(folder, "kept.gpx")
        with open(out, "w") as f:
            f.write("old")
        code, _, _ = run(["route", broken, "--export", "gpx", "--out", out])
        check(open(out).read() == "old", "a damaged route writes nothing")
    for args, words in (
        (["route"], "no route file"),
        (["route", source, "--leg-course", "loxodrome"], "invalid value 'loxodrome' for --leg-course"),
        (["route", source, "--declination-at", "end"], "invalid value 'end' for --declination-at"),
        (["route", source, "--wind-from", "270"], "a wind takes both"),
        (["route", source, "--wind-from", "270", "--wind-speed", "20"], "go with --tas only"),
        (["route", source, "--tas", "-5"], "invalid value '-5' for --tas"),
        (["route", source, "--tas", "nan"], "invalid value 'nan' for --tas"),
        (["route", source, "--export", "lnmpln", "--out", "x"], "invalid value 'lnmpln' for --export"),
        (["route", source, "--export", "gpx"], "--export needs --out FILE"),
        (["route", source, "--date", "2026-07-01"], "--date needs"),
        (["route", source, "extra"], "unexpected argument 'extra'"),
    ):
        code, out, err = run(args)
        check(code == 2 and out == "" and words in err and "orvanta-calc route: " in err, f"{args}: {code} {err}")


legs_against_geographiclib()
totals_are_running_sums()
declination_as_task1()
exports_validate_and_round_trip()
standard_input_and_errors()
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
