# Sourced by the scripts: JOBS=N caps the build's and the tests' parallel jobs on a shared machine
# (default: every core).
JOBS="${JOBS:-$(nproc)}"
case "$JOBS" in
  ''|*[!0-9]*|0) echo "$(basename "$0"): JOBS must be a number of jobs above 0, not \"$JOBS\"" >&2; exit 2 ;;
esac
