#!/usr/bin/env python3
"""read_csv.py FILE DELIMITER: reads FILE with Python's csv module (UTF-8,
a byte order mark allowed) and writes every field of every row, fields
separated by US (0x1F) and rows ended by RS (0x1E), for a test to compare."""
import csv
import sys

with open(sys.argv[1], newline="", encoding="utf-8-sig") as f:
    rows = list(csv.reader(f, delimiter=sys.argv[2], strict=True))
sys.stdout.write("".join("\x1f".join(row) + "\x1e" for row in rows))
