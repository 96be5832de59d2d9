#!/usr/bin/env bash
# save_faults.sh BIN_FOLDER [KILLS]: the saved game survives the process being killed at any moment of play, a
# read-only data folder and a full disk. The last two are told to the player, and the old record stays as it was.
set -euo pipefail
bin=$1
kills=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
plays=$here/../playthroughs
work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null; umount "$work/full" 2>/dev/null || true; rm -rf "$work"' EXIT
export ALSOFT_DRIVERS=null

fail() {
    echo "$1" >&2
    [[ ! -f $work/out ]] || tail -20 "$work/out" >&2
    exit 1
}

# The title finds the account, says nothing of a damaged save, and lets the player in.
cat >"$work/loads.play" <<'EOF'
until tappable TouchToStart within 20
expect hidden NoticeOk
expect account.Lv >= 1
tap TouchToStart
wait 3
EOF

# The title tells the player that nothing will be saved, and play goes on.
cat >"$work/told.play" <<'EOF'
until tappable NoticeOk within 20
expect text Notice/Desc contains "cannot be saved"
tap NoticeOk
until tappable TouchToStart
tap TouchToStart
until scene Town within 10
wait 2
EOF

# 1. Killed at random moments of a new player's first chapter, which saves at every step.
data=$work/killed
for ((round = 1; round <= kills; ++round)); do
    "$bin/playtest" --seed "$round" --data-dir "$data" "$plays/opening.play" >"$work/out" 2>&1 &
    player=$!
    sleep "$(awk -v seed="$round" 'BEGIN { srand(seed); printf "%.2f", 0.2 + rand() * 6 }')"
    kill -KILL "$player" 2>/dev/null || true
    wait "$player" 2>/dev/null || true
    "$bin/playtest" --data-dir "$data" "$work/loads.play" >"$work/out" 2>&1 || fail "after kill $round the account did not load"
done
echo "$kills kills: the account loaded every time"

# A folder with a saved game in it, for the two that follow.
saved=$work/saved
"$bin/playtest" --data-dir "$saved" "$plays/opening.play" >"$work/out" 2>&1 || fail "the first chapter did not play"
record=$(sha256sum "$saved/store.db")

# 2. A read-only folder. Permissions do not hold for root, who plays as nobody.
readonly_data=$work/readonly
cp -r "$saved" "$readonly_data"
chmod -R a+rX,a-w "$readonly_data"
as_player=()
((EUID != 0)) || as_player=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$work")
chmod a+rx "$work"
"${as_player[@]}" "$bin/playtest" --data-dir "$readonly_data" "$work/told.play" >"$work/out" 2>&1 ||
    fail "a read-only folder was not told"
[[ $(cd "$readonly_data" && sha256sum store.db | cut -d' ' -f1) == "${record%% *}" ]] || fail "the read-only record changed"
echo "a read-only folder is told, and keeps its record"

# 3. A full disk: a small file system, filled to its last block.
full=$work/full
mkdir "$full"
if ((EUID == 0)); then
    mount -t tmpfs -o size=4m tmpfs "$full"
    cp "$saved/store.db" "$full/"
    dd if=/dev/zero of="$full/filler" bs=4k status=none 2>/dev/null || true
    "$bin/playtest" --data-dir "$full" "$work/told.play" >"$work/out" 2>&1 || fail "a full disk was not told"
    [[ $(sha256sum "$full/store.db" | cut -d' ' -f1) == "${record%% *}" ]] || fail "the record on the full disk changed"
    echo "a full disk is told, and keeps its record"
else
    echo "a full disk needs root to mount a small file system: not tried"
fi
