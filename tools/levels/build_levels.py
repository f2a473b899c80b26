#!/usr/bin/env python3
"""Writes the levels, content/Levels/level_01.txt .. level_59.txt, from their designs.

    python3 tools/levels/build_levels.py          # rewrite the level files
    python3 tools/levels/build_levels.py --check  # exit 1 when a committed level file is stale

Each level has its design in tools/levels/designs/level_NN.py (a DESIGN dict, see kit.py); the
kinds and goals are named by their game names and the values come from the game's own
vocabularies (game/data/generated/Vocabularies.h), so a file never holds a stray number. Why
each level is laid out as it is: tools/levels/README.md.
"""

import argparse
import importlib.util
import pathlib
import sys

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))

import kit  # noqa: E402

DESIGN_DIR = HERE / "designs"


def load_designs():
    designs = {}
    for path in sorted(DESIGN_DIR.glob("level_*.py")):
        number = int(path.stem.split("_")[1])
        spec = importlib.util.spec_from_file_location("design_%02d" % number, path)
        module = importlib.util.module_from_spec(spec)
        spec.loader.exec_module(module)
        designs[number] = module.DESIGN
    return designs


def main(argv):
    # An argument it does not know must not end in rewritten level files.
    parser = argparse.ArgumentParser(
        prog="build_levels.py", description=__doc__.split("\n\n")[0],
        formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--check", action="store_true",
                        help="write nothing; exit 1 when a file in %s differs from its design"
                        % kit.LEVELS.relative_to(kit.ROOT))
    parser.add_argument("levels", nargs="*", type=int, help="only these levels (default: all)")
    args = parser.parse_args(argv)
    designs = load_designs()
    stale = []
    for number, design in sorted(designs.items()):
        if args.levels and number not in args.levels:
            continue
        path = kit.LEVELS / ("level_%02d.txt" % number)
        text = kit.render(kit.level_record(design))
        if args.check:
            if not path.exists() or path.read_text() != text:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        if not path.exists() or path.read_text() != text:
            path.write_text(text)
            print("wrote %s" % path.relative_to(kit.ROOT))
    for path in stale:
        print("build_levels: %s is stale; run tools/levels/build_levels.py" % path,
              file=sys.stderr)
    if args.check and not stale:
        print("%s: the %d level files are up to date" % (kit.LEVELS.relative_to(kit.ROOT),
                                                          len(designs)))
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
