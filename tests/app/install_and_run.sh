#!/bin/sh
# Installs the build into a fresh prefix and starts the installed game from an unrelated folder
# under a virtual display: it must find its data under the prefix on its own, with every picture
# it draws there, and the prefix must hold the menu entry and its icon.
#   install_and_run.sh CMAKE BUILD_DIR XVFB_RUN
cmake="$1"; build="$2"; xvfb="$3"
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
fail() { echo "$*"; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >"$work/install.txt" 2>&1 ||
  { cat "$work/install.txt"; fail "cmake --install failed"; }

game="$prefix/bin/hamlet-builders"
data="$prefix/share/games/hamlet-builders"
[ -x "$game" ] || fail "no executable at $game"
for f in settings.txt Config/config.tsv Levels/level_01.txt Localization_en/string_table.csv \
         GUI/window_clips.json Sprites/objects.txt Sprites/gui.txt Audio/music_main_menu.wav; do
  [ -s "$data/$f" ] || fail "the installed data lacks $f"
done
entry="$prefix/share/applications/hamlet-builders.desktop"
[ -f "$entry" ] || fail "no menu entry at $entry"
for line in "[Desktop Entry]" "Type=Application" "Exec=hamlet-builders" "Icon=hamlet-builders"; do
  grep -qxF "$line" "$entry" || fail "the menu entry lacks the line $line"
done
grep -q "^Name=." "$entry" || fail "the menu entry has no name"
if command -v desktop-file-validate >/dev/null 2>&1; then
  desktop-file-validate "$entry" || fail "the menu entry does not validate"
fi
icon="$prefix/share/icons/hicolor/256x256/apps/hamlet-builders.png"
[ "$(head -c 8 "$icon" 2>/dev/null | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] ||
  fail "no PNG icon at $icon"

# Started by its path from a folder with nothing of the game in it, with the build's generated
# art out of reach.
mkdir "$work/elsewhere" "$work/saves"
cd "$work/elsewhere" || exit 1
env -u GAME_DATA_DIR -u SDL_VIDEODRIVER GAME_GENERATED_DATA_DIR="$work/no-such-folder" \
  GAME_SAVE_DIR="$work/saves" ASAN_OPTIONS=detect_leaks=0 \
  "$xvfb" -a "$game" --frames 60 --verbose >"$work/out.txt" 2>"$work/err.txt"
status=$?
[ "$status" -eq 0 ] || { cat "$work/err.txt"; fail "the installed game exited with $status"; }
grep -qF "Splash from $data," "$work/err.txt" "$work/out.txt" ||
  { cat "$work/err.txt"; fail "the installed game did not read its data from $data"; }
if grep -E "^error:|No interface art|placeholder box|cannot be read" "$work/err.txt"; then
  fail "the installed game missed some of its data"
fi
echo "ok: installed under a prefix and started from $work/elsewhere"
