#!/bin/sh
# Without any display the game says so in one line on standard error and exits non-zero.
game="$1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ASAN_OPTIONS=detect_leaks=0 "$game" --frames 1 2>&1 >/dev/null)
status=$?
lines=$(printf '%s\n' "$err" | wc -l)
if [ "$status" -eq 0 ]; then
  echo "expected a non-zero exit, got 0"; exit 1
fi
case "$err" in
  "game: no display available"*) ;;
  *) echo "unexpected message: $err"; exit 1 ;;
esac
if [ "$lines" -ne 1 ]; then
  echo "expected one line, got $lines:"; printf '%s\n' "$err"; exit 1
fi
echo "ok: $err"
