#!/bin/sh
# The tools' command lines: --help describes every option and succeeds; a bad argument is
# refused with status 2 and a line that names it; the generators refuse an unknown argument
# before writing anything, and --check says when the files are up to date.
#   command_lines.sh AUTOPLAY LEVELCHECK SOURCE_DIR
autoplay="$1"
levelcheck="$2"
src="$3"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# expect STATUS PATTERN-OF-OUTPUT COMMAND... : the status, and the output (both streams) holds
# the pattern.
expect() {
  want="$1"; pattern="$2"; shift 2
  out=$(ASAN_OPTIONS=detect_leaks=0 "$@" 2>&1)
  got=$?
  [ "$got" -eq "$want" ] || fail "$* exited $got, not $want: $out"
  printf '%s\n' "$out" | grep -q -e "$pattern" || fail "$* does not say \"$pattern\": $out"
}

# A refusal is one line.
refuse() {
  pattern="$1"; shift
  expect 2 "$pattern" "$@"
  lines=$(ASAN_OPTIONS=detect_leaks=0 "$@" 2>&1 | wc -l)
  [ "$lines" -eq 1 ] || fail "$* says $lines lines, not one"
}

for option in "--level N" "--all" "--data DIR" "--seed N" "--require-stars S" "--trace" "--help"; do
  expect 0 "  $option " "$autoplay" --help
done
for option in "--level N" "--all" "FILE" "--data DIR" "--help"; do
  expect 0 "  $option " "$levelcheck" --help
done
for tool in "$autoplay" "$levelcheck"; do
  name=$(basename "$tool")
  refuse "$name: unknown option \"--levle\"" "$tool" --levle 1
  refuse "$name: --level takes a level number from 1 to 59, not \"2x\"" "$tool" --level 2x
  refuse "$name: --level takes a level number from 1 to 59, not \"60\"" "$tool" --level 60
  refuse "$name: --level needs a level number from 1 to 59" "$tool" --level
  refuse "$name: --data needs a folder" "$tool" --data
  refuse "$name: name a level" "$tool"
done
refuse "autoplay: --seed takes a number 0 or above, not \"x\"" "$autoplay" --seed x --level 1
refuse "autoplay: --require-stars takes 1, 2 or 3, not \"4\"" "$autoplay" --require-stars 4 --level 1
refuse "autoplay: the data folder \"/nonexistent\" does not exist" "$autoplay" --data /nonexistent --all

# The generators run on a copy of the files they read and write, so the tree is never touched.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/tools/balance" "$work/tools/levels" "$work/game/data/generated" "$work/content"
cp "$src/tools/gen_action_table.py" "$src/tools/gen_game_data.py" "$work/tools/"
cp "$src/tools/balance/actions.txt" "$work/tools/balance/"
cp -r "$src/tools/levels/build_levels.py" "$src/tools/levels/kit.py" "$src/tools/levels/designs" "$work/tools/levels/"
cp "$src/game/data/generated/ActTypeRaw.cpp" "$src/game/data/generated/Vocabularies.h" \
   "$work/game/data/generated/"
cp -r "$src/content/Config" "$src/content/Levels" "$work/content/"
stamp() { find "$work/content" "$work/game" -type f -exec stat -c '%n %s %.9Y' {} + | sort; }
before=$(stamp)

expect 0 "content/Config/config.tsv is up to date" python3 "$work/tools/gen_action_table.py" --check
expect 0 "level files are up to date" python3 "$work/tools/levels/build_levels.py" --check
for script in tools/gen_action_table.py tools/levels/build_levels.py tools/gen_game_data.py; do
  expect 2 "unrecognized arguments: --chek\|takes no arguments" python3 "$work/$script" --chek
  expect 0 "usage\|Writes" python3 "$work/$script" --help
done
expect 2 "unrecognized arguments: extra" python3 "$work/tools/gen_action_table.py" --check extra
[ "$(stamp)" = "$before" ] || fail "a refused or checking run changed files: $(stamp)"

# A stale file is reported, and a plain run mends it.
printf 'x' >>"$work/content/Config/config.tsv"
printf 'x' >>"$work/content/Levels/level_02.txt"
expect 1 "config.tsv is stale" python3 "$work/tools/gen_action_table.py" --check
expect 1 "level_02.txt is stale" python3 "$work/tools/levels/build_levels.py" --check
expect 0 "wrote content/Config/config.tsv" python3 "$work/tools/gen_action_table.py"
expect 0 "wrote content/Levels/level_02.txt" python3 "$work/tools/levels/build_levels.py"
cmp -s "$work/content/Config/config.tsv" "$src/content/Config/config.tsv" || fail "table not mended"
cmp -s "$work/content/Levels/level_02.txt" "$src/content/Levels/level_02.txt" || fail "level not mended"

# A level won with fewer stars than --require-stars asks counts as not won: level 1 with a
# three-star limit too short for anyone.
mkdir -p "$work/stars"
cp -r "$src/content/." "$work/stars/"
sed -i 's/"end_condition_amount03": [0-9]*/"end_condition_amount03": 30/' "$work/stars/Levels/level_01.txt"
expect 1 "level 1: won in .* [12] stars (fewer than the 3 required)" \
  "$autoplay" --data "$work/stars" --difficulty 2 --require-stars 3 --level 1

[ "$failures" -eq 0 ] || { echo "$failures failures"; exit 1; }
echo "ok"
