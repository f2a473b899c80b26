#!/usr/bin/env python3
"""Writes the action table content/Config/config.tsv from tools/balance/actions.txt.

    python3 tools/gen_action_table.py          # rewrite the table
    python3 tools/gen_action_table.py --check  # exit 1 when the committed table is stale

The balance file is the one place where the numbers live; see its head for the format. The
script refuses a balance file that misses an action name, names one twice, or names one the
game does not know, so the table always has exactly one row per action, in the game's order.
"""

import argparse
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
BALANCE = ROOT / "tools" / "balance" / "actions.txt"
TABLE = ROOT / "content" / "Config" / "config.tsv"
NAMES = ROOT / "game" / "data" / "generated" / "ActTypeRaw.cpp"

CELLS = 182
COLLECTION = ["anchor", "crystal_ball", "figurinegnome", "fortification_book", "harpy_helmet",
              "kraken_tentacle", "magic_coral", "magic_wand", "shark_jaws", "standardvictory",
              "troll_club", "troll_crown", "troll_shield", "wizards_hat"]
FIRST_ITEMS = {1: "inv_it1_castiron_ingot", 2: "inv_it2_metal_ingot", 3: "inv_it3_steel_ingot",
               4: "inv_it4_matches"}
ITEMS = {k: FIRST_ITEMS.get(k, "inv_it%d" % k) for k in range(1, 76)}

# Cell of each thing on each side of a row (the file layout the game reads).
UNIT_CELLS = {"humorist": 1, "worker": 2, "wizard": 3, "fireman": 4, "healer": 9}
BASE = ["food", "wood", "stone", "gem"]
PAY_CELLS = {name: 5 + i for i, name in enumerate(BASE)}
GIVE_CELLS = {name: 11 + i for i, name in enumerate(BASE)}
TIME_CELL = 10
for k, name in ITEMS.items():
    GIVE_CELLS[name] = 30 + 2 * k
    PAY_CELLS[name] = 31 + 2 * k
for i, name in enumerate(COLLECTION, start=1):
    GIVE_CELLS["coll_" + name] = 16 + i
SECTIONS = {"needs:": UNIT_CELLS, "pays:": PAY_CELLS, "gives:": GIVE_CELLS}


class BalanceError(Exception):
    pass


def action_names():
    text = NAMES.read_text()
    names = re.findall(r'\{Act_Type_Raw::\w+,\s*"(\w+)"\}', text)
    if len(names) != 692:
        raise BalanceError("expected 692 action names in %s, found %d" % (NAMES, len(names)))
    return names


def header():
    cells = [""] * CELLS
    cells[0] = "action"
    for name, cell in UNIT_CELLS.items():
        cells[cell] = name
    for name, cell in PAY_CELLS.items():
        cells[cell] = "pays " + name
    for name, cell in GIVE_CELLS.items():
        cells[cell] = "gives " + name
    cells[TIME_CELL] = "time"
    for cell in (15, 16, 31):
        cells[cell] = "-"
    return cells


def item_name(token):
    """inv_itN stands for the full name of item N (inv_it1 is inv_it1_castiron_ingot)."""
    match = re.fullmatch(r"inv_it(\d+)", token)
    if match and int(match.group(1)) in ITEMS:
        return ITEMS[int(match.group(1))]
    return token


def expand_group(body, lists, where):
    if body.startswith("@"):
        if body[1:] not in lists:
            raise BalanceError("%s: unknown list %s" % (where, body))
        return lists[body[1:]]
    match = re.fullmatch(r"(\d+)\.\.(\d+)", body)
    if match:
        first, last = int(match.group(1)), int(match.group(2))
        if last < first:
            raise BalanceError("%s: empty range {%s}" % (where, body))
        return [str(v) for v in range(first, last + 1)]
    return body.split(",")


def expand(line, lists, where):
    """One line with {..} groups becomes one line per entry; the groups advance together."""
    groups = [expand_group(m.group(1), lists, where) for m in re.finditer(r"\{([^{}]*)\}", line)]
    if not groups:
        return [line]
    count = max(len(g) for g in groups)
    for g in groups:
        if len(g) not in (1, count):
            raise BalanceError("%s: lists of %d and %d entries on one line" % (where, len(g), count))
    lines = []
    for i in range(count):
        values = iter(g[i] if len(g) > 1 else g[0] for g in groups)
        lines.append(re.sub(r"\{[^{}]*\}", lambda _: next(values), line))
    return lines


def parse_row(line, where):
    tokens = line.split()
    name, cells = tokens[0], {}
    section, i = None, 1
    while i < len(tokens):
        token = tokens[i]
        if token in SECTIONS or token == "time:":
            section = token
            i += 1
            continue
        if section == "time:":
            cells[TIME_CELL] = int(token)
            section = None
            i += 1
            continue
        if section is None or i + 1 >= len(tokens):
            raise BalanceError("%s: %s: cannot read '%s'" % (where, name, token))
        what, amount = item_name(token), tokens[i + 1]
        table = SECTIONS[section]
        if what not in table:
            raise BalanceError("%s: %s: '%s' cannot be under %s" % (where, name, token, section))
        if not re.fullmatch(r"-?\d+", amount):
            raise BalanceError("%s: %s: '%s' is no whole number" % (where, name, amount))
        if table[what] in cells:
            raise BalanceError("%s: %s: %s given twice" % (where, name, token))
        cells[table[what]] = int(amount)
        i += 2
    return name, cells


def read_balance(text):
    lists, rows = {}, {}
    for number, raw in enumerate(text.splitlines(), start=1):
        where = "%s:%d" % (BALANCE.name, number)
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        match = re.fullmatch(r"list\s+(\w+)\s*=\s*(.*)", line)
        if match:
            lists[match.group(1)] = match.group(2).split()
            continue
        for expanded in expand(line, lists, where):
            name, cells = parse_row(expanded, where)
            if name in rows:
                raise BalanceError("%s: %s is already given on %s" % (where, name, rows[name][0]))
            rows[name] = (where, cells)
    return rows


def render(rows, names):
    unknown = sorted(set(rows) - set(names))
    if unknown:
        raise BalanceError("not actions of the game: " + ", ".join(unknown))
    missing = [n for n in names if n not in rows]
    if missing:
        raise BalanceError("no row for: " + ", ".join(missing))
    lines = ["\t".join(header())]
    for name in names:
        cells = [""] * CELLS
        cells[0] = name
        for cell, value in rows[name][1].items():
            if value:
                cells[cell] = str(value)
        lines.append("\t".join(cells))
    return "\n".join(lines) + "\n"


def main(argv):
    # An argument it does not know must not end in a rewritten table.
    parser = argparse.ArgumentParser(
        prog="gen_action_table.py", description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when %s differs from what the balance file "
                        "gives" % TABLE.relative_to(ROOT))
    args = parser.parse_args(argv)
    try:
        table = render(read_balance(BALANCE.read_text()), action_names())
    except BalanceError as error:
        print("gen_action_table: " + str(error), file=sys.stderr)
        return 2
    if args.check:
        if not TABLE.exists() or TABLE.read_text() != table:
            print("gen_action_table: %s is stale; run tools/gen_action_table.py" % TABLE,
                  file=sys.stderr)
            return 1
        print("%s is up to date" % TABLE.relative_to(ROOT))
        return 0
    TABLE.parent.mkdir(parents=True, exist_ok=True)
    TABLE.write_text(table)
    print("wrote %s (%d rows)" % (TABLE.relative_to(ROOT), table.count("\n") - 1))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
