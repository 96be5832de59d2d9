#!/usr/bin/env bash
# real_window.sh BIN_FOLDER: the programs as a player meets them, in a real window with a real mouse.
set -euo pipefail
bin=$1
[[ ${2-} == --inside ]] || exec xvfb-run --auto-servernum --server-args='-screen 0 1280x1024x24' "$0" "$bin" --inside

work=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null
unset WAYLAND_DISPLAY SDL_VIDEODRIVER

fail() {
    echo "$1" >&2
    cat "$work/out" >&2
    exit 1
}

refuses() {
    local message=$1
    shift
    if "$@" >"$work/out" 2>&1; then fail "'$*' succeeded"; fi
    grep -q "$message" "$work/out" || fail "'$*' did not say '$message'"
}

await() {
    for _ in {1..600}; do
        grep -q "$1" "$work/out" && return
        sleep 0.1
    done
    fail "the game never printed '$1'"
}

refuses 'no display' env -u DISPLAY XDG_RUNTIME_DIR="$work" "$bin/gravelight" --data-dir "$work"
refuses 'content' "$bin/gravelight" --data-dir "$work" --content-dir "$work/nothing"
refuses 'Usage' "$bin/gravelight" --no-such-flag

# Saves that cannot be used, and settings that cannot be read, open the window all the same: the title tells of them.
mkdir "$work/troubled"
mkfifo "$work/troubled/store.db"
echo 'networkTimeout: soon' >"$work/troubled/settings.yaml"
"$bin/gravelight" --data-dir "$work/troubled" >"$work/out" 2>&1 &
game=$!
await 'settings are not used'
xdotool search --sync --name '^Gravelight$' >/dev/null || fail 'no window opened'
kill -0 "$game" || fail 'the game ended'
kill "$game"
wait "$game" 2>/dev/null || true
game=
[[ -p $work/troubled/store.db.damaged-1 ]] || fail 'the pipe was not set aside'

"$bin/playtest" --window "$(dirname "$0")/mouse.play" >"$work/out" 2>&1 &
game=$!
await 'slider:Volume'
window=$(xdotool search --name '^Gravelight$')
# Too wide for the picture, which is then half size with a bar of 230 pixels on either side.
xdotool windowmove "$window" 0 0 windowsize --sync "$window" 1000 960
# The share of the window's pixels that are lit, in the columns from LEFT to RIGHT (of the window's pixels).
lit() {
    xwd -silent -id "$window" | python3 -c '
import struct, sys
left, right = int(sys.argv[1]), int(sys.argv[2])
data = sys.stdin.buffer.read()
header = struct.unpack(">25I", data[:100])
size, height, order, line, colours, masks = header[0], header[5], header[7], header[12], header[19], header[14:17]
pixels = data[size + 12 * colours:]
lit = total = 0
for y in range(0, height, 8):
    for x in range(left, right, 8):
        value = int.from_bytes(pixels[y * line + 4 * x:y * line + 4 * x + 4], "big" if order else "little")
        total += 1
        lit += any((value & mask) * 255 // mask > 24 for mask in masks)
print(lit * 100 // total)' "$1" "$2"
}
# Shown afresh at the new size, with black bars where the picture was before.
for _ in {1..100}; do
    (($(lit 250 750) > 50 && $(lit 0 220) + $(lit 780 1000) == 0)) && break
    sleep 0.1
done
(($(lit 250 750) > 50)) || fail "the window shows little of the picture: $(lit 250 750) % lit"
(($(lit 0 220) + $(lit 780 1000) == 0)) || fail "the bars beside the picture are not black"
point() { xdotool mousemove --window "$window" $((230 + $1 / 2)) $((960 - $2 / 2)); }

point 200 1580 && xdotool click 1
await 'Title = Items'
point 990 1376 && xdotool click 1
await 'count:Popup'
point 660 1310 && xdotool mousedown 1 && point 100 1310 && xdotool mouseup 1
await 'y:First'
point 540 500 && xdotool click --repeat 3 5
await 'apro.state'
xdotool mousemove --window "$window" 100 700 mousedown 1
for y in 680 650 600 550 500; do xdotool mousemove --window "$window" 100 "$y" && sleep 0.05; done
sleep 1.5
xdotool mouseup 1
wait "$game" || fail 'the playthrough failed'
game=

# Through a scene change and the town's first lines while the presenter's threads draw earlier frames.
"$bin/playtest" --window "$(dirname "$0")/road_to_town.play" >"$work/out" 2>&1 || fail 'the road to the town failed'
