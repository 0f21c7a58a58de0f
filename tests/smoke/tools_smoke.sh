#!/usr/bin/env bash
# The player's and the developer's tools in a real window (Xvfb, or SDL's
# offscreen driver), screenshots kept in OUT_DIR with coarse pixel checks:
#   tools-bus-window.png         the bus selection window, opened by a tap on
#                                the bus HUD's bus button (the model in use)
#   tools-bus-window-locked.png  two pages on: a locked model, a black silhouette
#   tools-debug.png              the developer page with --cheats: the cheat
#                                row and the frame-rate label
#   tools-camera.png             the P key's picture: the camera alone
#   tools-bus-hud-settings.png   the bus HUD with its settings folded out
#
#   tools_smoke.sh GAME SMOKE_CHECK OUT_DIR
#
# Taps come from input scripts at fixed times well after the level is up (the
# start-up scene and the loading page take some 7 s); a "move" after the last
# tap writes the log line its screenshot waits for. Regions are in canvas
# reference pixels (1080 x 1920, origin top left); screen taps in window
# pixels of the 540 x 960 window, origin bottom left.
set -euo pipefail
game=$1
check=$2
out=$3
# shellcheck source=smoke_lib.sh
source "$(dirname "$0")/smoke_lib.sh"

shots=(tools-bus-window tools-bus-window-locked tools-debug tools-camera tools-bus-hud-settings)
mkdir -p "$out"
for s in "${shots[@]}"; do rm -f "$out/$s.png"; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# run NAME ARGS...: a window run on a fresh data folder ($work/NAME); fails the
# smoke test with the run's log when the game fails.
run() {
  local name=$1
  shift
  mkdir -p "$work/$name"
  local status=0
  run_window "$out/$name.log" --data-dir "$work/$name" "$@" || status=$?
  if [ "$status" -ne 0 ] || ! grep -q "window run ended" "$out/$name.log"; then
    echo "tools smoke: the $name run failed (exit $status); its log:"
    tail -n 40 "$out/$name.log"
    exit 1
  fi
}

# The bus button (bottom centre), repeated in case the level is slow to come:
# once the window is open a tap there lands on its dimmed backdrop. Then the
# window's next arrow twice: model 1 (get it), model 2 (locked).
cat >"$work/bus-window.txt" <<'SCRIPT'
tap 12 at 270 195
tap 13 at 270 195
tap 14 at 270 195
tap 15 at 270 195
tap 19 at 447 510
tap 20 at 447 510
move 21 270 100
SCRIPT
run bus-window --input-script "$work/bus-window.txt" --quit-at 23 \
  --screenshot-on "bus selection window opened" "$out/tools-bus-window.png" \
  --screenshot-on "input: move" "$out/tools-bus-window-locked.png"

# Cheats on; P twice in a row: two pictures, neither overwriting the other.
cat >"$work/debug.txt" <<'SCRIPT'
key 12 P
key 12.1 P
SCRIPT
run debug --cheats --input-script "$work/debug.txt" --quit-at 14 \
  --screenshot-on "loading page hidden" "$out/tools-debug.png"
captured=("$work"/debug/Screenshots/Screenshot_*.png)
if [ "${#captured[@]}" -ne 2 ] || [ ! -s "${captured[0]}" ] || [ ! -s "${captured[1]}" ]; then
  echo "tools smoke: the P key should have saved two pictures; found: ${captured[*]}"
  grep -E "screenshot|Screenshot" "$out/debug.log" || true
  exit 1
fi
cp "${captured[0]}" "$out/tools-camera.png"

# The settings gear (under the visitor label), then a move a moment later.
cat >"$work/settings.txt" <<'SCRIPT'
tap 12 at 455 697
move 13.5 270 100
SCRIPT
run settings --input-script "$work/settings.txt" --quit-at 15 \
  --screenshot-on "input: move" "$out/tools-bus-hud-settings.png"

for s in "${shots[@]}"; do
  if [ ! -s "$out/$s.png" ]; then
    echo "tools smoke: no $s.png"
    exit 1
  fi
done

failed=0
# The plate, the model in use (the red city bus) between the two arrows, its mark.
"$check" "$out/tools-bus-window.png" varied 4 \
  colour plate F4F4F4 100 1380 980 1450 0.8 \
  colour bus-picture E84A4A 340 700 740 760 0.9 \
  colour arrow FFB52E 120 835 250 965 0.5 \
  colour in-use-mark 3DBE5A 220 1250 860 1360 0.5 || failed=1
"$check" "$out/tools-bus-window-locked.png" \
  colour silhouette 000000 340 700 740 760 0.9 \
  colour locked-mark 6B7280 220 1250 860 1360 0.4 \
  no-colour in-use-mark 3DBE5A 220 1250 860 1360 0.02 || failed=1
# The cheat row under the labels; the red frame-rate label at the bottom right.
"$check" "$out/tools-debug.png" varied 4 \
  colour cash-cheat 3DBE5A 60 175 255 221 0.5 \
  colour level-cheat FFB52E 315 175 510 221 0.5 \
  colour restart-cheat F25A5A 825 175 1020 221 0.5 \
  colour fps-label FF0000 700 1770 1000 1830 0.02 || failed=1
# The camera's picture: the road, and none of the panels that were over it.
"$check" "$out/tools-camera.png" varied 4 \
  colour road 555B66 200 1300 880 1740 0.3 \
  no-colour money-plate FFFFFF 80 44 330 54 0.1 \
  no-colour cash-cheat 3DBE5A 60 175 255 221 0.05 || failed=1
# The fold-out under the gear, with the sound switch and its "on" mark.
"$check" "$out/tools-bus-hud-settings.png" varied 4 \
  colour gear 6B7280 870 480 950 570 0.3 \
  colour fold-out FFFFFF 815 790 965 880 0.6 \
  colour sound-switch 6B7280 840 900 940 1010 0.4 \
  colour sound-on-mark 3DBE5A 910 900 945 935 0.3 || failed=1

if [ "$failed" -ne 0 ]; then
  echo "tools smoke: a picture is not what it should be; see $out"
  exit 1
fi
echo "tools smoke: passed; screenshots in $out"
