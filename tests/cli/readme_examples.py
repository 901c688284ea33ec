#!/usr/bin/env python3
"""Runs the orvanta-calc examples of the README and compares their output
with the README's text, byte for byte (trailing blanks included).

A block is a fenced code block whose first line starts with "$ ". Each "$ "
line is a command run by bash in a fresh folder, orvanta-calc on PATH; the
lines after it, up to the next command, are its standard output followed
by its standard error. "$ cat FILE" before any command has written FILE
gives the file's content to the folder instead (an input of the example).

Usage: readme_examples.py README ORVANTA_CALC
"""
import difflib
import os
import re
import subprocess
import sys
import tempfile


def commands(block):
    """The (command, expected output) pairs of a block."""
    pairs = []
    for line in block.split("\n"):
        if line.startswith("$ "):
            pairs.append([line[2:], []])
        elif pairs:
            pairs[-1][1].append(line)
    return [(command, "\n".join(lines)) for command, lines in pairs]


def main():
    readme, program = sys.argv[1], os.path.abspath(sys.argv[2])
    with open(readme, encoding="utf-8") as f:
        text = f.read()
    env = dict(os.environ, PATH=os.path.dirname(program) + os.pathsep + os.environ["PATH"], NO_COLOR="1")
    failures = 0
    checked = 0
    for block in re.findall(r"```\n(\$ .*?)```", text, re.S):
        with tempfile.TemporaryDirectory() as folder:
            ran = False
            for command, expected in commands(block):
                if not command.startswith("orvanta-calc") and not command.startswith("cat "):
                    continue
                if command.startswith("cat ") and not ran:
                    with open(os.path.join(folder, command[4:]), "w", encoding="utf-8") as f:
                        f.write(expected)
                    continue
                result = subprocess.run(["bash", "-c", command], cwd=folder, env=env, capture_output=True)
                ran = True
                got = (result.stdout + result.stderr).decode("utf-8")
                checked += 1
                if got != expected:
                    failures += 1
                    print(f"FAIL: $ {command}")
                    for line in difflib.unified_diff(expected.split("\n"), got.split("\n"), "README", "program",
                                                     lineterm=""):
                        print(repr(line))
    print(f"{checked} examples checked, {failures} differ")
    sys.exit(1 if failures or not checked else 0)


if __name__ == "__main__":
    main()
