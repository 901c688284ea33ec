#!/usr/bin/env python3
"""orvanta-calc isogons against the model and against GDAL.

Charts made by the program: one across the 180th meridian, one around the
north magnetic pole, and the chart of Russia (40-80°N, 20°E-170°W) for
today with IGRF-14. Every vertex of every isogon in the GeoJSON layer,
recomputed by task 1 of orvanta-calc with the same model, lies within 0.05°
of its level; the zones are polygons with the property `zone`; GDAL's
ogrinfo reads the GeoJSON and KML layers with the same features and fields;
the SVG picture is well-formed XML, and where the build draws PNG (with the
window's painter) GDAL reads the PNG at the width asked for. Bad areas and
intervals get a message in both languages and exit 2, writing nothing.

Usage: isogons_references.py ORVANTA_CALC png|no-png
"""
import csv
import io
import json
import os
import subprocess
import sys
import tempfile

PROGRAM = os.path.abspath(sys.argv[1])
DRAWS_PNG = sys.argv[2] == "png"
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)
        print("FAIL:", what)


def run(args, stdin=None):
    result = subprocess.run([PROGRAM] + args, input=stdin, capture_output=True)
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def dms(value, positive, negative):
    """A coordinate as the fields of format 2 take it: "N64 45 00.00", "E177 45 00.00"."""
    letter = positive if value >= 0 else negative
    hundredths = round(abs(value) * 360000)
    degrees, rest = divmod(hundredths, 360000)
    minutes, rest = divmod(rest, 6000)
    width = 2 if positive == "N" else 3
    return f"{letter}{degrees:0{width}d} {minutes:02d} {rest // 100:02d}.{rest % 100:02d}"


def task1_declinations(points, model):
    """Task 1's declination at each (lon, lat), in one batch."""
    lines = "".join(f'"{dms(lat, "N", "S")}" "{dms(lon, "E", "W")}"\n' for lon, lat in points)
    code, out, err = run(["1", "--ellipsoid", "wgs84", "--format", "2", "--batch", "-", "--output", "csv"] + model,
                         lines.encode())
    check(code == 0, f"task 1 batch: {err[:500]}")
    return [float(row["decl1_deg"]) for row in csv.DictReader(io.StringIO(out))]


def ogr_features(path):
    """Feature count and field names of every layer, as ogrinfo reads them."""
    info = subprocess.run(["ogrinfo", "-ro", "-so", "-al", path], capture_output=True, text=True)
    check(info.returncode == 0, f"ogrinfo {path}: {info.stderr}")
    count = sum(int(line.split(":")[1]) for line in info.stdout.split("\n") if line.startswith("Feature Count:"))
    return count, info.stdout


def chart(name, area, interval, model, folder, expect_zones):
    base = os.path.join(folder, name)
    layers = {}
    for export in ("geojson", "kml", "svg") + (("png",) if DRAWS_PNG else ()):
        out = f"{base}.{export}"
        code, stdout, err = run(["isogons", "--area"] + area + ["--interval", interval, "--export", export, "--out", out]
                                + model)
        check(code == 0 and "Записано в" in stdout, f"{name} {export}: exit {code}, {err}")
        layers[export] = out
    with open(layers["geojson"], encoding="utf-8") as f:
        collection = json.load(f)
    lines = [feature for feature in collection["features"] if feature["geometry"]["type"] == "LineString"]
    zones = [feature for feature in collection["features"] if feature["geometry"]["type"] == "Polygon"]
    check(len(lines) > 0, f"{name}: isogons drawn")
    points, levels = [], []
    for feature in lines:
        properties = feature["properties"]
        check(isinstance(properties["yearly_change_min"], float), f"{name}: yearly change of {properties}")
        for lon, lat in feature["geometry"]["coordinates"]:
            points.append((lon, lat))
            levels.append(properties["declination_deg"])
    worst = 0.0
    for (lon, lat), level, declination in zip(points, levels, task1_declinations(points, model)):
        apart = abs((declination - level + 180.0) % 360.0 - 180.0)
        worst = max(worst, apart)
        check(apart <= 0.05, f"{name}: vertex {lat} {lon} has {declination}, its isogon {level}")
    check(len(points) == len(levels), f"{name}: every vertex recomputed")
    print(f"{name}: {len(lines)} isogons, {len(points)} vertices, worst {worst:.6f}° from the level, "
          f"{len(zones)} zones")
    kinds = sorted({zone["properties"]["zone"] for zone in zones})
    check(kinds == expect_zones, f"{name}: zones {kinds}, expected {expect_zones}")
    for export in ("geojson", "kml"):
        count, info = ogr_features(layers[export])
        check(count == len(collection["features"]), f"{name} {export}: ogrinfo counts {count} features")
        for field in ("declination_deg", "yearly_change_min") + (("zone",) if zones else ()):
            check(field + ":" in info, f"{name} {export}: ogrinfo lacks the field {field}")
    wellformed = subprocess.run(["xmllint", "--noout", "--nonet", layers["svg"]], capture_output=True)
    check(wellformed.returncode == 0, f"{name}: SVG is not well-formed: {wellformed.stderr}")
    if DRAWS_PNG:
        info = subprocess.run(["gdalinfo", layers["png"]], capture_output=True, text=True)
        check(info.returncode == 0 and "Driver: PNG/" in info.stdout and "Size is 1200, " in info.stdout,
              f"{name}: gdalinfo on the PNG: {info.stdout[:300]} {info.stderr}")
    return collection


def bad_requests(folder):
    out = os.path.join(folder, "never.geojson")
    base = ["isogons", "--export", "geojson", "--out", out]
    for args, english in (
        (["--area", "60", "0", "50", "10", "--interval", "2"], "south"),
        (["--area", "0", "200", "10", "10", "--interval", "2"], "longitudes"),
        (["--area", "-95", "0", "10", "10", "--interval", "2"], "latitudes"),
        (["--area", "0", "0", "10", "x", "--interval", "2"], "'x' is not a number of degrees"),
        (["--area", "0", "0", "10", "--interval", "2"], "'--interval' is not a number of degrees"),
        (["--area", "0", "0", "10", "10", "--interval", "0"], "between 0.1 and 90 degrees"),
        (["--area", "0", "0", "10", "10", "--interval", "91"], "between 0.1 and 90 degrees"),
        (["--area", "0", "0", "10", "10", "--interval", "nan"], "between 0.1 and 90 degrees"),
        (["--area", "0", "0", "10", "10", "--interval", "2", "--step", "20"], "--area/--step"),
        (["--area", "0", "0", "10", "10"], "--interval is not given"),
        (["--area", "0", "0", "10", "10", "--interval", "2", "--date", "2026-01-01"], "--date needs"),
    ):
        code, stdout, err = run(base + args)
        check(code == 2 and stdout == "" and english in err and "orvanta-calc isogons: " in err,
              f"{args}: exit {code}, {err}")
        russian = err.split("\n")[0]
        check(any("а" <= c <= "я" for c in russian), f"{args}: the first line is Russian: {russian}")
    check(not os.path.exists(out), "a refused chart writes nothing")
    code, _, err = run(["isogons", "--area", "0", "0", "10", "10", "--interval", "2", "--export", "geojson"])
    check(code == 2 and "--out is not given" in err, f"no --out: {err}")
    png = os.path.join(folder, "small.png")
    code, _, err = run(["isogons", "--export", "png", "--out", png, "--area", "0", "0", "10", "10", "--interval", "2"])
    if DRAWS_PNG:
        check(code == 0 and err == "" and os.path.exists(png), f"a PNG, Qt quiet: {err}")
    else:
        check(code == 2 and "this build has no window and draws no PNG" in err, f"no PNG in this build: {err}")


with tempfile.TemporaryDirectory() as work:
    dated = ["--model", "igrf14", "--date", "2026-07-01"]
    chart("across_180", ["50", "150", "75", "-150"], "2", dated, work, [])
    chart("north_magnetic_pole", ["70", "-180", "90", "180"], "10", dated, work, ["blackout", "caution"])
    russia = chart("russia_today", ["40", "20", "80", "-170"], "5", ["--model", "igrf14"], work,
                   ["blackout", "caution"])
    check(russia["model"] == "IGRF-14", "the chart of Russia names its model")
    bad_requests(work)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
