#!/usr/bin/env bash
# The kill test: the game (tests/soak/store_kill_probe: the fight scene plus a writer that
# changes a batch of store entries every frame) is killed with SIGKILL at random moments, then
# restarted on the same store to check it: it must open, hold no torn change set, and have lost
# at most the frame that was in progress.
#   scripts/kill_test.sh [KILLS] [BUILD_DIR]      defaults: 50 kills, build/release
set -euo pipefail
cd "$(dirname "$0")/.."
kills=${1:-50}
build=${2:-build/release}
probe="$build/tests/soak/store_kill_probe"
if [ ! -x "$probe" ]; then
  cmake --build "$build" -j 5 --target store_kill_probe
fi
dir=$(mktemp -d /tmp/dojo-kill-XXXXXX)
trap 'rm -rf "$dir"' EXIT
torn=0 lost=0 unopened=0 good=0 prev=0
for ((n = 1; n <= kills; n++)); do
  out="$dir/out.txt"
  "$probe" --data-dir "$dir/data" >"$out" 2>/dev/null &
  pid=$!
  # Long enough to load the fight and write for a while; random so the kill lands anywhere in
  # a frame, commits included.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.4 + (r % 1600) / 1000 }')"
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  last=$(tail -n 1 "$out" 2>/dev/null || true)
  [[ "$last" =~ ^[0-9]+$ ]] || last=$(tail -n 2 "$out" | head -n 1)
  # Killed before its first frame: the store still holds the previous run's last frame.
  [[ "$last" =~ ^[0-9]+$ ]] || last=$prev
  set +e
  verdict=$("$probe" --data-dir "$dir/data" --check "$last")
  code=$?
  set -e
  case $code in
    0) good=$((good + 1)) ;;
    3) torn=$((torn + 1)); echo "kill $n: $verdict" ;;
    4) lost=$((lost + 1)); echo "kill $n: $verdict" ;;
    *) unopened=$((unopened + 1)); echo "kill $n: the store did not reopen ($verdict)" ;;
  esac
  prev=$last
done
echo "kill test: $kills kills, $good stores intact, $torn torn writes, $lost with more than the last frame lost, $unopened that did not reopen; $prev frames written in all"
[ "$torn" -eq 0 ] && [ "$lost" -eq 0 ] && [ "$unopened" -eq 0 ]
