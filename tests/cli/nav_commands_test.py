#!/usr/bin/env python3
"""End-to-end checks of the navigator's subcommands of orvanta-calc (wind,
airspeed, altitude, fuel, convert) against published worked examples: the
E6B and CRP-1 flight computer manuals, the НЛ-10М textbook leg, the ICAO
standard atmosphere table and the exact unit definitions. Each answer is
read back through Python's JSON parser; CSV rows are counted against their
header; batches and refusals are checked for what they write where.

Usage: nav_commands_test.py ORVANTA_CALC
"""
import csv
import io
import json
import subprocess
import sys

PROGRAM = sys.argv[1]
failures = []


def run(args, stdin=None):
    result = subprocess.run([PROGRAM] + args, input=stdin, capture_output=True, env={"NO_COLOR": "1"})
    return result.returncode, result.stdout.decode("utf-8"), result.stderr.decode("utf-8")


def fail(name, text):
    failures.append(f"{name}: {text}")


# name, arguments, {JSON name: (published value, tolerance of its rounding)}
WORKED_EXAMPLES = [
    # E6B manual, wind side: TC 090°, wind 230° at 18 kt, TAS 125 kt -> GS 138 kt, TH 095°.
    ("E6B wind", "wind --course 90 --wind-from 230 --wind-speed 18 --tas 125 --speed-unit kt",
     {"ground_speed": (138, 0.5), "heading_deg": (95, 0.5), "drift_deg": (-5, 0.5)}),
    # E6B: course 000°, wind 270° at 10, TAS 90 -> GS 89.4, HDG 354°.
    ("E6B crosswind", "wind --course 0 --wind-from 270 --wind-speed 10 --tas 90 --speed-unit kt",
     {"ground_speed": (89.4, 0.05), "heading_deg": (354, 0.5)}),
    # НЛ-10М textbook leg: ЗМПУ 90°, ΔМ +10°, wind 310° 42 km/h, Vи 200 km/h, S 87 km
    # -> УВ 30°, УС +6°, МК 84°, W 235.3 km/h (the exact triangle), t ≈ 22 min.
    ("НЛ-10М leg", "wind --course 90 --course-ref mag --declination 10 --wind-from 310 --wind-speed 42 --tas 200"
     " --distance 87 --unit km",
     {"wind_angle_deg": (30, 0.5), "drift_deg": (6, 0.5), "heading_deg": (84, 0.5), "magnetic_heading_deg": (84, 0.5),
      "ground_speed": (235.3, 0.05), "time_min": (22, 0.5), "true_course_deg": (100, 1e-9)}),
    # The same leg given by the wind's navigational direction (where it blows to).
    ("НЛ-10М leg, wind to", "wind --course 90 --course-ref mag --declination 10 --wind-to 130 --wind-speed 42"
     " --tas 200", {"drift_deg": (6, 0.5), "heading_deg": (84, 0.5), "ground_speed": (235.3, 0.05)}),
    # The E6B example backwards: TC 090°, TH 095°, TAS 125, GS 138 -> wind about 230°/18 kt.
    ("E6B wind found", "wind --course 90 --heading 95 --tas 125 --ground-speed 138 --speed-unit kt",
     {"wind_from_deg": (230, 2), "wind_speed": (18, 0.7)}),
    # CRP-1: CAS 110 kt at 7000 ft and +16 °C -> TAS 126 kt on the ruler, 125.3 by the compressible formula.
    ("CRP-1 TAS", "airspeed --cas 110 --pressure-altitude 7000 --alt-unit ft --temperature 16 --speed-unit kt",
     {"tas": (125.3, 0.05)}),
    ("CRP-1 TAS, ruler", "airspeed --cas 110 --pressure-altitude 7000 --alt-unit ft --temperature 16 --speed-unit kt",
     {"tas": (126, 1)}),
    # Density altitude at 8000 ft and +18 °C ≈ 10 150 ft.
    ("density altitude", "airspeed --cas 100 --pressure-altitude 8000 --alt-unit ft --temperature 18 --speed-unit kt",
     {"density_altitude": (10150, 50)}),
    ("density altitude", "altitude --pressure-altitude 8000 --temperature 18 --alt-unit ft",
     {"density_altitude": (10150, 50)}),
    # ICAO standard atmosphere (Doc 7488): 5000 m has -17.5 °C, so its density altitude is 5000 m;
    # sea level at +15 °C: the calibrated airspeed is the true one, Mach 100 m/s / 340.294 m/s.
    ("ISA 5000 m", "altitude --pressure-altitude 5000 --temperature -17.5 --alt-unit m",
     {"density_altitude": (5000, 1)}),
    ("ISA sea level", "airspeed --cas 100 --pressure-altitude 0 --alt-unit m --temperature 15 --speed-unit ms",
     {"tas": (100, 1e-6), "eas": (100, 1e-6), "mach": (0.29386, 0.00001), "density_altitude": (0, 0.5)}),
    # The standard isobaric surfaces of the ICAO atmosphere: 850 hPa at 1457 m, 700 hPa at 3012 m,
    # 500 hPa at 5574 m; an altimeter set to that pressure reads 0 where the pressure altitude is that height.
    ("850 hPa", "altitude --reading 0 --setting 850 --alt-unit m", {"pressure_altitude": (1457, 1)}),
    ("700 hPa", "altitude --reading 0 --setting 700 --alt-unit m", {"pressure_altitude": (3012, 1)}),
    ("500 hPa", "altitude --reading 0 --setting 500 --alt-unit m", {"pressure_altitude": (5574, 1)}),
    ("700 hPa above 1000 m", "altitude --reading 1000 --setting 700 --alt-unit m", {"pressure_altitude": (4012, 1)}),
    # Standard setting 29.92 inHg: the reading is the pressure altitude.
    ("standard setting", "altitude --reading 3000 --setting 29.92 --setting-unit inhg --alt-unit ft",
     {"pressure_altitude": (3000, 15)}),
    # The rule of the Russian flight regulations: 1 % of the height for each 3 °C below +15 °C;
    # at -15 °C a safe height of 600 m is flown at 660 m by the altimeter.
    ("safe height rule", "altitude --true-height 600 --aerodrome-temperature -15 --method rule --alt-unit m",
     {"altimeter_height": (660, 1e-6), "true_height": (600, 1e-6), "temperature_correction": (-60, 1e-6)}),
    # In standard air the altimeter is right, whichever way.
    ("standard air, ICAO", "altitude --altimeter-height 1500 --aerodrome-temperature 15 --alt-unit ft",
     {"true_height": (1500, 0.01), "icao_correction": (0, 0.01)}),
    ("standard air, mean", "altitude --altimeter-height 1000 --aerodrome-temperature 15 --level-temperature 8.5"
     " --method mean --alt-unit m", {"true_height": (1000, 0.5)}),
    # E6B fuel: 9.5 gal an hour for 2 h 30 min -> 23.75 gal; 38 gal at 9.5 gal/h last 4 h,
    # at 120 kt that is 480 NM.
    ("E6B fuel", "fuel --time 150 --burn-per-hour 9.5 --fuel-unit usgal",
     {"trip_fuel": (23.75, 1e-6), "total_fuel": (23.75, 1e-6)}),
    ("E6B endurance", "fuel --on-board 38 --burn-per-hour 9.5 --ground-speed 120 --speed-unit kt --fuel-unit usgal",
     {"endurance_min": (240, 1e-6), "range": (480, 1e-6)}),
    ("fuel reserve", "fuel --time 120 --burn-per-hour 600 --reserve-percent 10 --reserve-time 30 --reserve-fixed 100",
     {"trip_fuel": (1200, 1e-6), "reserve_fuel": (520, 1e-6), "total_fuel": (1720, 1e-6)}),
    ("fuel by distance", "fuel --distance 270 --unit nm --burn-per-km 2 --ground-speed 135 --speed-unit kt",
     {"trip_fuel": (1000.08, 1e-6), "trip_time_min": (120, 1e-6)}),
    # Exact definitions: the international nautical mile, foot, US gallon, inch of mercury.
    ("knots", "convert --value 100 --from kt --to kmh", {"value": (185.2, 1e-9)}),
    ("nautical mile in feet", "convert --value 1 --from nm --to ft", {"value": (6076.115, 0.001)}),
    ("US gallon", "convert --value 1 --from usgal --to l", {"value": (3.785411784, 1e-6)}),
    ("inches of mercury", "convert --value 29.92 --from inhg --to hpa", {"value": (1013.2, 0.05)}),
    ("-40 degrees", "convert --value -40 --from c --to f", {"value": (-40, 1e-9)}),
    ("fuel mass", "convert --value 1000 --from l --to kg --density 0.8", {"value": (800, 1e-9)}),
    ("fuel volume", "convert --value 800 --from kg --to l --density 0.8", {"value": (1000, 1e-9)}),
]


def check_worked_examples():
    for name, args, expected in WORKED_EXAMPLES:
        code, out, err = run(args.split() + ["--output", "json"])
        if code != 0:
            fail(name, f"exit {code}: {err}")
            continue
        try:
            answer = json.loads(out)
        except json.JSONDecodeError as error:
            fail(name, f"not JSON ({error}): {out!r}")
            continue
        if answer.get("status") != "ok" or answer.get("command") != args.split()[0]:
            fail(name, f"status or command: {answer}")
        for field, (value, tolerance) in expected.items():
            got = answer.get(field)
            if not isinstance(got, (int, float)) or abs(got - value) > tolerance:
                fail(name, f"{field} {got}, published {value} ± {tolerance}")


def check_csv_and_log():
    """One case in CSV: the header's columns and the row's agree; the log names the results."""
    for command in ["wind --course 0 --wind-from 270 --wind-speed 10 --tas 90",
                    "airspeed --mach 0.8 --pressure-altitude 11000 --alt-unit m --temperature -56.5",
                    "altitude --reading 1000 --setting 1000 --alt-unit m",
                    "fuel --time 60 --burn-per-hour 100",
                    "convert --value 10 --from ms --to kt"]:
        code, out, err = run(command.split() + ["--output", "csv"])
        rows = list(csv.reader(io.StringIO(out)))
        if code != 0 or len(rows) != 2 or len(rows[0]) != len(rows[1]) or rows[1][:2] != ["0", "ok"]:
            fail(command, f"CSV exit {code}, rows {rows}, stderr {err}")
        code, out, err = run(command.split())
        if code != 0 or "* Результаты :" not in out or err:
            fail(command, f"log exit {code}: {out!r} {err!r}")


def check_point1():
    """The declination taken at --point1 is the one task 1 finds there, with the same model and ellipsoid."""
    for settings in [[], ["--model", "igrf14", "--date", "2026-07-01", "--ellipsoid", "wgs84"],
                     ["--model", "wmm2025", "--date", "2027-03-15"]]:
        point = ["--point1", "5545.50N", "03737E"]
        code, out, err = run(["1"] + point + settings + ["--output", "json"])
        task_decl = json.loads(out)["decl1_deg"]
        code, out, err = run(["wind", "--course", "90", "--course-ref", "mag"] + point + settings +
                             ["--wind-from", "310", "--wind-speed", "42", "--tas", "200", "--output", "json"])
        answer = json.loads(out) if code == 0 else {}
        decl = answer.get("declination_deg")
        if decl is None or abs(decl - task_decl) > 1e-6 or abs(answer["true_course_deg"] - 90 - decl) > 1e-6:
            fail(f"--point1 {settings}", f"exit {code}, declination {decl}, task 1 {task_decl}, {err}")


def check_batch():
    """Several lines: each answered in its order, a bad one named on stderr, exit 1."""
    lines = ("# leg, wind, TAS\n"
             "--course 90 --wind-from 230 --wind-speed 18 --tas 125\n"
             "\n"
             "--course 0 --wind-from 270 --wind-speed 10 --tas 90\n"
             "--course 0 --wind-from 270 --wind-speed 100 --tas 90\n"
             "--course 90 --heading 95 --tas 125 --ground-speed 138\n"
             "--course 400 --wind-from 0 --wind-speed 0 --tas 90\n")
    code, out, err = run(["wind", "--speed-unit", "kt", "--batch", "-", "--output", "csv"], lines.encode())
    rows = list(csv.reader(io.StringIO(out)))
    if code != 1 or len(rows) != 6 or any(len(row) != len(rows[0]) for row in rows):
        fail("batch CSV", f"exit {code}, rows {rows}")
    else:
        status = [(row[0], row[1]) for row in rows[1:]]
        if status != [("2", "ok"), ("4", "ok"), ("5", "failed"), ("6", "ok"), ("7", "failed")]:
            fail("batch CSV", f"lines and status {status}")
        ground_speed = rows[0].index("ground_speed")
        if abs(float(rows[1][ground_speed]) - 138) > 0.5 or abs(float(rows[2][ground_speed]) - 89.4) > 0.05:
            fail("batch CSV", f"ground speeds {rows[1][ground_speed]}, {rows[2][ground_speed]}")
    if "строка 5:" not in err or "line 5:" not in err or "строка 7:" not in err:
        fail("batch CSV", f"stderr {err!r}")

    code, out, err = run(["wind", "--speed-unit", "kt", "--batch", "-", "--output", "json"], lines.encode())
    try:
        answers = [json.loads(line) for line in out.splitlines()]
    except json.JSONDecodeError as error:
        fail("batch JSON", f"not JSON lines ({error}): {out!r}")
        return
    if code != 1 or [a["line"] for a in answers] != [2, 4, 5, 6, 7] or answers[2]["status"] != "failed" \
            or "message" not in answers[2] or abs(answers[3]["wind_speed"] - 18) > 0.7:
        fail("batch JSON", f"exit {code}: {answers}")

    # The same option on the command line and on a line is refused for that line only.
    code, out, err = run(["convert", "--from", "kt", "--to", "kmh", "--batch", "-", "--output", "json"],
                         b"--value 1\n--value 2 --to ms\n--value 10\n")
    answers = [json.loads(line) for line in out.splitlines()]
    if code != 1 or [a["status"] for a in answers] != ["ok", "failed", "ok"] or answers[2]["value"] != 18.52:
        fail("batch with a repeated option", f"exit {code}: {answers}")


# Refusals: exit 2, nothing on standard output, the reason in Russian and English on standard error.
REFUSALS = [
    ("wind --course 0 --wind-from 270 --wind-speed 100 --tas 90", "crosswind"),
    ("wind --course 0 --wind-from 0 --wind-speed 100 --tas 90", "headwind"),
    ("wind --course abc --wind-from 270 --wind-speed 10 --tas 90", "«abc»"),
    ("wind --course 90 --wind-from 270 --wind-speed 10", "--tas"),
    ("wind --course 90 --course-ref mag --wind-from 270 --wind-speed 10 --tas 90", "--declination"),
    ("wind --course 90 --declination 5 --point1 5545N 03737E --wind-from 1 --wind-speed 1 --tas 90", "--point1"),
    ("wind --course 90 --wind-from 270 --wind-to 90 --wind-speed 10 --tas 90", "--wind-to"),
    ("wind --course 90 --heading 95 --tas 125 --ground-speed 138 --wind-speed 3", "--heading"),
    ("wind --course 90 --wind-from 270 --wind-speed 10 --tas 90 --distance 87", "--unit"),
    ("wind --course 90 --wind-from 270 --wind-speed 10 --tas nan", "«nan»"),
    ("wind --course 90 --wind-from 270 --wind-speed 10 --tas 1e3", "«1e3»"),
    ("wind --course 90 --wind-from 270 --wind-speed 10 --tas 90 --output xml", "--output"),
    ("wind --course", "--course"),
    ("wind --course 1 --course 2", "--course"),
    ("wind --frobnicate", "--frobnicate"),
    ("airspeed --cas 110 --pressure-altitude 7000 --temperature 16", "--alt-unit"),
    ("airspeed --cas 110 --pressure-altitude 7000 --alt-unit km --temperature 16", "«km»"),
    ("airspeed --cas 110 --tas 120 --pressure-altitude 0 --alt-unit m --temperature 15", "--tas"),
    ("airspeed --mach 1 --pressure-altitude 0 --alt-unit m --temperature 15", "M"),
    ("airspeed --cas 110 --pressure-altitude 40000 --alt-unit m --temperature 15", "32000"),
    ("altitude --reading 100 --setting 200 --alt-unit m", "500"),
    ("altitude --reading 100 --setting 1000 --alt-unit m --method rule", "--method"),
    ("altitude --true-height 600 --aerodrome-temperature -15 --method guess --alt-unit m", "«guess»"),
    ("altitude --true-height 600 --aerodrome-temperature -15 --method mean --alt-unit m", "--level-temperature"),
    ("fuel --time 60 --burn-per-hour 0", "0"),
    ("fuel --time 60 --burn-per-hour 100 --burn-per-km 3", "--burn-per-km"),
    ("fuel --distance 100 --burn-per-km 3", "--unit"),
    ("convert --value 1 --from kt --to m", "«kt»"),
    ("convert --value 1 --from l --to kg", "--density"),
    ("convert --value 1 --from kt --to kmh --density 0.8", "--density"),
    ("convert --value -1 --from kt --to kmh", "скорости"),
    ("convert --value -300 --from c --to k", "температуры"),
    ("convert --value 1 --from kt --to kmh --batch /nonexistent/cases.txt", "/nonexistent/cases.txt"),
]


def check_refusals():
    for command, fragment in REFUSALS:
        code, out, err = run(command.split())
        lines = err.splitlines()
        russian = any(any("а" <= c <= "я" for c in line) for line in lines)
        if code != 2 or out or fragment not in err or not russian or len(lines) < 2:
            fail(command, f"exit {code}, stdout {out!r}, stderr {err!r}")


def check_help():
    for command in ["wind", "airspeed", "altitude", "fuel", "convert"]:
        code, out, err = run([command, "--help"])
        if code != 0 or "Параметры / options:" not in out or "--output log|csv|json" not in out or err:
            fail(f"{command} --help", f"exit {code}: {out!r}")


check_worked_examples()
check_csv_and_log()
check_point1()
check_batch()
check_refusals()
check_help()
for failure in failures:
    print("FAIL:", failure)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
