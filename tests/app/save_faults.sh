#!/usr/bin/env bash
# save_faults.sh BIN_FOLDER [KILLS]: the saved game survives the process being killed at any moment of play, a
# read-only data folder, a full disk, a damaged store on a full disk and a second copy of the game on the same folder.
# Each is told to the player, and the old record stays as it was. It runs the same for root and for any other user,
# from a clone anywhere: the folder that cannot be written is a read-only mount in a mount namespace of the test's own.
set -euo pipefail
bin=$(cd "$1" && pwd)
kills=${2:-20}
here=$(cd "$(dirname "$0")" && pwd)
plays=$here/../playthroughs
work=$(mktemp -d)
second=
cleanup() {
    [[ -z $second ]] || kill -KILL "$second" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export ALSOFT_DRIVERS=null

fail() {
    echo "$1" >&2
    [[ ! -f $work/out ]] || tail -20 "$work/out" >&2
    exit 1
}

# Runs the rest of the line in a mount namespace where this user may mount; its mounts vanish with it. Root needs only
# the namespace; another user also becomes root inside one of its own, which gives no rights over anybody's files.
own_mounts=(unshare --mount --propagation private)
((EUID == 0)) || own_mounts=(unshare --user --map-root-user --mount --propagation private)
"${own_mounts[@]}" true 2>"$work/out" ||
    fail "a read-only folder and a full disk need a mount namespace of their own, which this machine refuses"

# The title finds the account, says nothing of a damaged save, and lets the player in.
cat >"$work/loads.play" <<'EOF'
until tappable TouchToStart within 20
expect hidden NoticeOk
expect account.Lv >= 1
tap TouchToStart
wait 3
EOF

# told WORDS [SCENE]: the title tells the player what is wrong, and play goes on, into the town by default.
told() {
    cat <<EOF
until tappable NoticeOk within 20
expect text Notice/Desc contains "$1"
tap NoticeOk
until tappable TouchToStart
tap TouchToStart
until scene ${2:-Town} within 10
wait 2
EOF
}

sha() { sha256sum "$1" | cut -d' ' -f1; }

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

# A folder with a saved game in it, for those that follow.
saved=$work/saved
"$bin/playtest" --data-dir "$saved" "$plays/opening.play" >"$work/out" 2>&1 || fail "the first chapter did not play"
record=$(sha "$saved/store.db")

# 2. A read-only folder: a read-only mount of it, which holds for root too.
readonly_data=$work/readonly
cp -r "$saved" "$readonly_data"
told "cannot be saved: the save folder is read-only" >"$work/readonly.play"
"${own_mounts[@]}" bash -c 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && shift && exec "$@"' _ \
    "$readonly_data" "$bin/playtest" --data-dir "$readonly_data" "$work/readonly.play" >"$work/out" 2>&1 ||
    fail "a read-only folder was not told"
[[ $(sha "$readonly_data/store.db") == "$record" ]] || fail "the read-only record changed"
echo "a read-only folder is told, and keeps its record"

# 3. A full disk: a small file system, filled to its last block. Then a damaged store on it, which cannot be set aside
# until there is room for a new one, and is told each time until then.
told "cannot be saved: the disk is full" >"$work/full.play"
told "cannot be kept aside: the disk is full" Opening1 >"$work/stuck.play"
told "It has been kept aside as" Opening1 >"$work/aside.play"
cat >"$work/full.sh" <<'EOF'
set -euo pipefail
bin=$1 saved=$2 work=$3
full=$work/full
fill() { dd if=/dev/zero of="$full/filler" bs=4k status=none 2>/dev/null || true; }
mkdir "$full"
mount -t tmpfs -o size=4m tmpfs "$full"
cp "$saved/store.db" "$full/"
fill
"$bin/playtest" --data-dir "$full" "$work/full.play" >"$work/out" 2>&1 || { echo "a full disk was not told"; exit 1; }
sha256sum "$full/store.db" | cut -d' ' -f1 >"$work/full.sha"

rm -f "$full"/*
echo "not a store" >"$full/store.db"
fill
for start in 1 2; do
    "$bin/playtest" --data-dir "$full" "$work/stuck.play" >"$work/out" 2>&1 ||
        { echo "a damaged store on a full disk was not told at start $start"; exit 1; }
done
[[ $(cat "$full/store.db") == "not a store" ]] || { echo "the damaged store was not kept"; exit 1; }
rm "$full/filler"
"$bin/playtest" --data-dir "$full" "$work/aside.play" >"$work/out" 2>&1 ||
    { echo "a damaged store was not told once there was room"; exit 1; }
[[ $(cat "$full/store.db.damaged-1") == "not a store" ]] || { echo "the damaged store was lost"; exit 1; }
EOF
"${own_mounts[@]}" bash "$work/full.sh" "$bin" "$saved" "$work" || fail "$(tail -1 "$work/out")"
[[ $(cat "$work/full.sha") == "$record" ]] || fail "the record on the full disk changed"
echo "a full disk is told, and keeps its record; a damaged store on it is kept until it can be set aside"

# 4. Two copies on one folder: the second is told at the title, and again when it fails to save in the town.
two=$work/two
cp -r "$saved" "$two"
"$bin/playtest" --data-dir "$two" "$work/loads.play" >/dev/null 2>&1 || fail "the saved game did not load"
cat >"$work/first.play" <<'EOF'
until tappable TouchToStart within 20
tap TouchToStart
until scene Town within 10
wait 100000
EOF
{
    told "the game is already running in another window"
    echo "set account.Gold 12345"
    echo "save-account"
    echo 'expect text Bar/Message contains "could not be saved: the game is already running in another window"'
    echo "shot second_copy.png"
} >"$work/second.play"
"$bin/playtest" --data-dir "$two" "$work/first.play" >/dev/null 2>&1 &
second=$!
# The first copy holds the folder from its start.
for ((tries = 0; tries < 300; ++tries)); do
    flock --nonblock "$two/store.db.lock" true 2>/dev/null || break
    sleep 0.1
done
"$bin/playtest" --data-dir "$two" --shots "$work/shots" "$work/second.play" >"$work/out" 2>&1 ||
    fail "a second copy on the same folder was not told"
kill -KILL "$second" 2>/dev/null || true
wait "$second" 2>/dev/null || true
second=
echo "a second copy on the same folder is told, and saves nothing"
