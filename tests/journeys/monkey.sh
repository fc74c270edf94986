#!/bin/bash
# monkey.sh PLAYTEST SESSIONS SECONDS [FIRST_SEED [JOBS [OPTION...]]]: the long form of the monkey journey, for a build with the
# sanitizers or without. Each of SESSIONS launches has a seed of its own and one of four starts: a fresh save, the
# middle of the campaign, the town, a raid. It lets the monkey loose for SECONDS of game time (time in the background
# not counted), then autoplays a stage. A crash, a failed command, an error line or a sanitizer's report fails the
# session, whose input and output are kept. At the end it prints the game hours played and the sessions that failed.
set -euo pipefail

if [[ ${1:-} == --session ]]; then
  playtest=$2 seconds=$3 seed=$4 kept=$5
  shift 5
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir "$scratch/data"
  case $((seed % 4)) in
    0) start=fresh prologue=() ;;
    1) start=campaign prologue=("autoplay stages=6") ;;
    2) start=town prologue=("autoplay until=IDLE_ENTER") ;;
    3)
      start=raid
      echo '{"bs_ticket": 2}' >"$scratch/data/prefs.json"
      prologue=("autoplay stages=5" "wait 2" "tap CLS_BossRaid" "wait 1" "tap BTN_Challenge" "until phase=BS_INTRODUCE")
      ;;
  esac
  {
    ((${#prologue[@]} == 0)) || printf '%s\n' "${prologue[@]}"
    printf 'monkey %s\nautoplay\nstate\n' "$seconds"
  } >"$scratch/in"
  status=0
  timeout 3600 "$playtest" --data-dir "$scratch/data" --seed "$seed" "$@" <"$scratch/in" >"$scratch/out" 2>"$scratch/log" ||
    status=$?
  fault=
  if ((status != 0)); then
    fault="exit status $status"
  elif grep --quiet '"ok":false' "$scratch/out"; then
    fault=$(grep --max-count 1 '"ok":false' "$scratch/out")
  elif [[ $(wc -l <"$scratch/out") -ne $(wc -l <"$scratch/in") ]]; then
    fault="not every command was answered"
  elif ! tail -1 "$scratch/out" | grep --quiet '"errors":0,'; then
    fault="error lines: $(grep -m 3 '^error' "$scratch/log" | tr '\n' ' ')"
  elif grep --quiet -E 'ERROR: |runtime error:|LeakSanitizer' "$scratch/log"; then
    fault=$(grep -m 1 -E 'ERROR: |runtime error:|LeakSanitizer' "$scratch/log")
  fi
  if [[ -n $fault ]]; then
    mkdir -p "$kept/$seed"
    cp "$scratch/in" "$scratch/out" "$scratch/log" "$kept/$seed/"
    echo "seed $seed ($start): $fault"
  else
    echo "seed $seed ($start): ok"
  fi
  exit 0
fi

(($# >= 3)) || {
  echo "usage: $0 PLAYTEST SESSIONS SECONDS [FIRST_SEED [JOBS [OPTION...]]]" >&2
  exit 2
}
playtest=$(realpath "$1") sessions=$2 seconds=$3 first=${4:-1} jobs=${5:-4}
shift $(($# < 5 ? $# : 5))
kept=$(mktemp -d -t monkey.XXXX)
seq "$first" $((first + sessions - 1)) |
  xargs -P "$jobs" -I{} "$0" --session "$playtest" "$seconds" {} "$kept" "$@" | tee "$kept/summary"
failed=$(grep -vc ': ok$' "$kept/summary" || true)
awk -v s="$sessions" -v t="$seconds" -v f="$failed" -v k="$kept" 'END {
  printf "%d sessions, %.2f game hours of monkey, %d failed (kept in %s)\n", s, s * t / 3600, f, k }' /dev/null
((failed == 0))
