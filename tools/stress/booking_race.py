#!/usr/bin/env python3
"""Runs the real programs on the scripted backend against each other on the
same account files, many rounds, and checks every booking afterwards.

  tools/stress/booking_race.py [--rounds N] [--build DIR] [MODE ...]

MODE "save" (default with "twice"): TALOBUCH loads account 100, marks a
booking and saves it while TALOZYK books the due card MIETE (100 to 200).
MODE "twice": two TALOZYK book the same due card at once.
MODE "kill": TALOZYK's booking run is killed (SIGKILL) at a random moment,
then TALOZYK runs it again. The debit is in account 100 once; the credit in
account 200 once, or not at all when the kill came after the debit was
complete and before the credit reached the file (as when its question is
declined; such rounds are counted). No TALOZYK.RUN is left; a temporary
file a killed replacement left is counted, not a fault (the next
replacement of that file removes it).

TALOBUCH walks through the bookings for a while between its load and its
save (a few thousand cursor keys), and TALOZYK starts at a random moment of
that, so that its booking falls before TALOBUCH's load, between load and
save (the save takes it in), or after the save. TALOBUCH marks the current
booking before and after the save and saves again, which tells the rounds
apart: a booking taken in by the first save becomes the current one and is
marked too. After every round: each account file holds its
bookings and exactly one MIETE booking (none lost, none doubled), KONTO.LST
holds each account's count and balance, the card carries today's date, and
no temporary file is left. Exit code 0 when every round passed.
"""
import argparse
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time

TODAY = "15.03.1995"
BOOKING_SIZE, ENTRY_SIZE, CARD_SIZE = 52, 21, 293


def real48(value):
    if value == 0:
        return bytes(6)
    fraction, exponent = math.frexp(abs(value))  # abs(value) = fraction * 2**exponent, 0.5 <= fraction < 1
    mantissa = round((fraction * 2 - 1) * 2**39)
    if mantissa == 2**39:
        mantissa, exponent = 0, exponent + 1
    top = (mantissa >> 32) & 0x7F | (0x80 if value < 0 else 0)
    return bytes([exponent - 1 + 129]) + struct.pack("<I", mantissa & 0xFFFFFFFF) + bytes([top])


def from_real48(b):
    if b[0] == 0:
        return 0.0
    mantissa = struct.unpack("<I", b[1:5])[0] | (b[5] & 0x7F) << 32
    value = (1 + mantissa / 2**39) * 2.0 ** (b[0] - 129)
    return -value if b[5] & 0x80 else value


def text(s, capacity):
    raw = s.encode("ascii")
    return bytes([len(raw)]) + raw + bytes(capacity - len(raw))


def field(b, at, capacity):
    return b[at + 1 : at + 1 + b[at]].decode("latin-1")


def booking(date, what, amount, sign, kind):
    return text(date, 10) + text(what, 30) + real48(amount) + text(sign, 1) + text(kind, 1)


def entry(number, count, balance):
    return text(number, 10) + struct.pack("<h", count) + real48(abs(balance)) + text("-" if balance < 0 else "+", 1)


def card(what, payer, payee, amount, last):
    record = text(what, 30) + text("", 25) + text("EMPFAENGER", 25) + text("", 25) + text("", 8) + text("", 25)
    record += text("", 25) + text("", 8) + text(payee, 10) + text("ZAHLER", 25) + text("", 25) + text("", 8)
    record += text(payer, 10) + text("01.01.1995", 10) + text(last, 10) + real48(amount) + text("12", 2)
    assert len(record) == CARD_SIZE
    return record


def account_name(number):
    padded = number.rjust(10, "0")
    return "Y" + padded[:7] + "." + padded[7:]


def bookings_of(path):
    data = open(path, "rb").read()
    if len(data) % BOOKING_SIZE:
        return None
    out = []
    for at in range(0, len(data), BOOKING_SIZE):
        r = data[at : at + BOOKING_SIZE]
        out.append((field(r, 0, 10), field(r, 11, 30), from_real48(r[42:48]), field(r, 48, 1), field(r, 50, 1)))
    return out


def balance_of(bookings):
    total = 0.0
    for b in bookings:
        total += -b[2] if b[3] == "-" else b[2]
    return round(total, 2)


INITIAL = {
    "100": [booking("01.03.1995", "LOHN", 60, "+", "1"), booking("02.03.1995", "ZINS", 1, "+", "1")],
    "200": [booking("02.03.1995", "MIETE", 100, "-", "1")],
}


def prepare(data):
    for name in os.listdir(data):
        if name != "TALOBUCH.ICN":
            os.remove(os.path.join(data, name))
    listing = b""
    for number, records in INITIAL.items():
        with open(os.path.join(data, account_name(number)), "wb") as f:
            f.write(b"".join(records))
        listing += entry(number, len(records), balance_of(bookings_of(os.path.join(data, account_name(number)))))
    with open(os.path.join(data, "KONTO.LST"), "wb") as f:
        f.write(listing)
    with open(os.path.join(data, "TALOZYK.DAT"), "wb") as f:
        f.write(card("MIETE", "100", "200", 100, "00.00.0000"))


def check(data, killed=False):
    """The faults of the round's files, as texts, and whether the payee's
    side of the card was cut off by a kill."""
    faults, cut_off = [], False
    listing = open(os.path.join(data, "KONTO.LST"), "rb").read()
    entries = {}
    for at in range(0, len(listing) - ENTRY_SIZE + 1, ENTRY_SIZE):
        r = listing[at : at + ENTRY_SIZE]
        magnitude = from_real48(r[13:19])
        entries.setdefault(field(r, 0, 10), []).append(
            (struct.unpack("<h", r[11:13])[0], round(-magnitude if field(r, 19, 1) == "-" else magnitude, 2))
        )
    for number, records in INITIAL.items():
        bookings = bookings_of(os.path.join(data, account_name(number)))
        if bookings is None:
            faults.append(number + ": not a whole number of bookings")
            continue
        orders = [b for b in bookings if b[1] == "MIETE" and b[4] in ("6", "F")]
        if killed and number == "200" and not orders:
            cut_off = True
        elif len(orders) != 1:
            faults.append("%s: %d bookings of the card" % (number, len(orders)))
        others = sorted((b[0], b[1], b[2], b[3]) for b in bookings if b not in orders)
        initial = [bookings_of_bytes(r) for r in records]
        if others != sorted((b[0], b[1], b[2], b[3]) for b in initial):
            faults.append(number + ": the account's own bookings changed")
        expected = [(len(bookings), balance_of(bookings))]
        if entries.get(number) != expected:
            faults.append("%s: KONTO.LST %s, the file %s" % (number, entries.get(number), expected))
    cards = open(os.path.join(data, "TALOZYK.DAT"), "rb").read()
    if len(cards) != CARD_SIZE or field(cards, 273, 10) != TODAY:
        faults.append("TALOZYK.DAT: the card's date is not " + TODAY)
    left = [n for n in os.listdir(data) if n.endswith(".TMP")]
    if left and not killed:
        faults.append("temporary files left: " + " ".join(left))
    if os.path.exists(os.path.join(data, "TALOZYK.RUN")):
        faults.append("TALOZYK.RUN left")
    return faults, cut_off


def bookings_of_bytes(r):
    return (field(r, 0, 10), field(r, 11, 30), from_real48(r[42:48]), field(r, 48, 1), field(r, 50, 1))


def script(work, name, lines):
    path = os.path.join(work, name)
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    return path


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--build", default="build")
    parser.add_argument("modes", nargs="*", default=["save", "twice"])
    args = parser.parse_args()
    talorun = os.path.realpath(os.path.join(args.build, "tools/talorun/talorun"))
    icons = os.path.realpath(os.path.join(args.build, "dist/TALOBUCH.ICN"))
    work = tempfile.mkdtemp()
    data = os.path.join(work, "data")
    os.mkdir(data)
    shutil.copy(icons, data)
    # The pointer move before each answer: the run's look for a pressed key
    # before a card finds none. A second "J" after the payer's answer goes to
    # the payee's question, or to the card screen, which ignores it.
    booking_run = script(
        work,
        "talozyk.txt",
        ["key Ctrl-B", "move 320 230", "key J", "move 320 230", "key J", "move 320 230", "key Alt-X", "key J", "key J"],
    )
    walk = ["key Up", "key Down"] * 3000
    saving = ["click 595 70", "key Enter"]
    save = script(
        work,
        "talobuch.txt",
        ["click 560 70", "key Enter", "key Enter"] + walk + saving + ["key Enter"] + saving + ["key Alt-X"],
    )
    all_passed = True
    try:
        for mode in args.modes:
            if mode == "kill":
                # The kill falls anywhere in a run: how long a whole one takes.
                prepare(data)
                whole_run = time.monotonic()
                subprocess.run([talorun, "--program", "TALOZYK", data, booking_run, TODAY], capture_output=True)
                whole_run = time.monotonic() - whole_run
            failures, taken_in, started = 0, 0, time.monotonic()
            cut_off, temporary, recorded = 0, 0, 0
            for r in range(args.rounds):
                prepare(data)

                def run(script_path, program):
                    return subprocess.Popen(
                        [talorun, "--program", program, data, script_path, TODAY],
                        stdout=subprocess.PIPE,
                        stderr=subprocess.STDOUT,
                        text=True,
                    )

                if mode == "save":
                    first = run(save, "TALOBUCH")
                    time.sleep(random.uniform(0, 0.12))
                    second = run(booking_run, "TALOZYK")
                elif mode == "kill":
                    victim = run(booking_run, "TALOZYK")
                    time.sleep(random.uniform(0, whole_run))
                    victim.kill()
                    victim.communicate(timeout=60)
                    temporary += any(n.endswith(".TMP") for n in os.listdir(data))
                    recorded += os.path.exists(os.path.join(data, "TALOZYK.RUN"))
                    first = second = run(booking_run, "TALOZYK")
                else:
                    first = run(booking_run, "TALOZYK")
                    time.sleep(random.uniform(0, 0.01))
                    second = run(booking_run, "TALOZYK")
                outputs = [p.communicate(timeout=60)[0] for p in dict.fromkeys((first, second))]
                faults, cut = check(data, mode == "kill")
                cut_off += cut
                if mode == "save":
                    marked = [b[1] for b in bookings_of(os.path.join(data, account_name("100"))) or [] if b[4] > "9"]
                    taken_in += sorted(marked) == ["MIETE", "ZINS"]
                faults += ["a program did not end by itself: " + o.strip() for o in outputs if "program ended" not in o]
                if faults:
                    failures += 1
                    print("round %d (%s): %s" % (r + 1, mode, "; ".join(faults)))
            seconds = time.monotonic() - started
            print("%s: %d rounds, %d failed, %.1f s" % (mode, args.rounds, failures, seconds))
            if mode == "save":
                print("  the first save took TALOZYK's booking in: %d rounds" % taken_in)
            if mode == "kill":
                print("  killed after the debit, before the credit: %d rounds" % cut_off)
                print("  a booking record left by the kill: %d rounds" % recorded)
                print("  a temporary file left by the kill: %d rounds" % temporary)
            all_passed = all_passed and failures == 0
    finally:
        shutil.rmtree(work)
    return 0 if all_passed else 1


if __name__ == "__main__":
    sys.exit(main())
