#!/bin/bash
# window.sh BUILD_FOLDER: installs the game and plays it in a real window, on the X display that it is given.
set -euo pipefail

scratch=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill -KILL $game 2>/dev/null; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/installed" >/dev/null
cd "$scratch"
quorbit=(installed/bin/quorbit --data-dir data --dev)
touch log

fail() {
  cat log >&2
  echo "window.sh: $1" >&2
  exit 1
}

# expect_refusal TEXT COMMAND...
expect_refusal() {
  local said
  if said=$(timeout 20 "${@:2}" 2>&1); then fail "'${*:2}' should have failed"; fi
  [[ $said == *"$1"* ]] || fail "'${*:2}' should have said '$1', not '$said'"
}

expect_refusal "not expected" "${quorbit[@]}" --no-such-option
expect_refusal "no display" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR "${quorbit[@]}"

SDL_VIDEODRIVER=x11 "${quorbit[@]}" 2>log &
game=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Quorbit$') || fail "no window opened"
expect_refusal "in use" "${quorbit[@]}"
xdotool windowsize --sync "$window" 450 800

has_begun() { grep --quiet '=> RUNNING' log; }
for ((tries = 0; tries < 60; ++tries)); do
  has_begun && break
  xdotool mousemove --window "$window" 225 440 mousedown 1 sleep 0.1 mousemove --window "$window" 260 440 \
    sleep 0.1 mouseup 1 sleep 0.8
done
has_begun || fail "the run did not begin"

kill -TERM $game
wait $game || fail "the game did not quit cleanly"
game=
! grep --quiet '^error:' log || fail "errors were logged"
[[ -s data/prefs.json ]] || fail "the preferences were not saved"
echo "The run began."
