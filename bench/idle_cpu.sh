#!/bin/sh
# The processor time the planetarium takes while its window waits for a key,
# on the animated title screen and then on the sky map, under a virtual X
# server, each as a share of one core.
# Usage: bench/idle_cpu.sh [BUILD_DIR [SECONDS]]   (needs xvfb-run and xdotool)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
seconds=${2:-10}
for tool in xvfb-run xdotool; do
  command -v "$tool" >/dev/null || { echo "idle_cpu: $tool is not installed" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/share/*.dat "$work"/
cat >"$work/measure.sh" <<'INNER'
program=$1 seconds=$2
"$program" --scale 1 >/dev/null 2>&1 &
pid=$!
window=$(timeout 20 xdotool search --sync --name '^KOSMIRAN$' | head -n 1)
[ -n "$window" ] || { kill $pid; exit 1; }
xdotool windowfocus --sync "$window"; sleep 1
# Fields 14 and 15 of /proc/PID/stat: user and system time in clock ticks.
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
share() {
  start=$(ticks)
  sleep "$seconds"
  end=$(ticks)
  echo "$start $end $(getconf CLK_TCK) $seconds $1" |
    awk '{ printf "window waiting on the %s: %.1f%% of a core over %d s\n", $5, 100 * ($2 - $1) / $3 / $4, $4 }'
}
share title
xdotool key space; sleep 1
xdotool key F2; sleep 2
share map
xdotool key Escape; sleep 0.5; xdotool key q
wait $pid || true
INNER
cd "$work"
xvfb-run -a -s '-screen 0 1024x768x24' sh measure.sh "$build/kosmiran" "$seconds"
