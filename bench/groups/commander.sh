#!/usr/bin/env bash
# Commander: the cases of the copy and delete groups started from a workspace window by keys (F5; the
# permanent-deletion key with "Delete" chosen), the transfers indicator in its toolbar, under Xvfb; beside `cp -a`
# and `rm -rf` on the same data and beside the engine alone (bench_copy, bench_delete). The goal of each case is
# the engine's own time plus 5%, so the ratio is ours over that goal. Then the key-to-paint time of a cursor move
# in the window while a copy runs (goal 16 ms at the median, ratio median / 16).
# needs: coreutils python3 xvfb
# shellcheck source=../lib.sh
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
here=$(cd "$(dirname "$0")" && pwd)
big_mib=$(awk -v s="$scale" 'BEGIN { n = int(1024 * s); print (n < 1 ? 1 : n) }')
small_files=$(awk -v s="$scale" 'BEGIN { n = int(20000 * s); print (n < 10 ? 10 : n) }')
small_folders=$(awk -v s="$scale" 'BEGIN { n = int(2000 * s); print (n < 2 ? 2 : n) }')
delete_files=$(awk -v s="$scale" 'BEGIN { n = int(200000 * s); print (n < 10 ? 10 : n) }')
delete_folders=$(awk -v s="$scale" 'BEGIN { n = int(20000 * s); print (n < 2 ? 2 : n) }')
rounds=$(awk -v s="$scale" 'BEGIN { n = int(200 * s); if (n < 20) n = 20; print n }')
runs=${BENCH_RUNS:-3}

# An X server of the group's own, and a home of its own (the window reads its settings there).
display=""
for d in $(seq 70 99); do [ -e "/tmp/.X11-unix/X$d" ] || { display=$d; break; }; done
[ -n "$display" ] || { bench_fail "commander" "no free display"; bench_finish; }
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset DBUS_SESSION_BUS_ADDRESS
export HOME="$BENCH_TMP/home" XDG_CONFIG_HOME="$BENCH_TMP/home/.config" XDG_CACHE_HOME="$BENCH_TMP/home/.cache"
export XDG_DATA_HOME="$BENCH_TMP/home/.local/share" XDG_RUNTIME_DIR="$BENCH_TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

src=$BENCH_TMP/src
mkdir -p "$src" "$BENCH_TMP/out"
head -c "$((big_mib * 1024 * 1024))" /dev/urandom > "$src/big.bin" || bench_fail "commander setup" "no data"
python3 "$here/tree.py" "$src/small" "$small_files" "$small_folders" 4096 || bench_fail "commander setup" "no tree"

second=$BENCH_TMP/tmpfs
mkdir -p "$second"
mounted=0
if mount -t tmpfs -o size=$((big_mib * 3 + 2048))m tmpfs "$second" 2>/dev/null; then
    mounted=1
else
    echo "commander: no tmpfs could be mounted here; the second file system is /dev/shm"
    second=/dev/shm/vennadel-bench-commander-$$
    mkdir -p "$second"
fi
cleanup() {
    kill "$xvfb" 2>/dev/null
    if [ $mounted -eq 1 ]; then umount -l "$second" 2>/dev/null; else rm -rf "$second"; fi
}
trap cleanup EXIT

min() { awk -v a="$1" -v b="$2" 'BEGIN { print (b == "" || a < b) ? a : b }'; }

# Best of N for the window, the engine and cp -a, in turns; each run copies into a fresh, empty folder.
copy_case() {
    local name=$1 item=$2 where=$3 ours="" engine="" ref="" t
    for _ in $(seq $runs); do
        rm -rf "$where/ours" && mkdir -p "$where/ours" && sync
        t=$("$BENCH_BIN/bench_commander" copy "$item" "$where/ours" 2>/dev/null) || { bench_fail "commander: $name" "bench_commander failed"; return; }
        [ -e "$where/ours/$(basename "$item")" ] || { bench_fail "commander: $name" "nothing was copied"; return; }
        ours=$(min "$t" "$ours")
        rm -rf "$where/ours" && mkdir -p "$where/engine" && sync
        t=$(bench_seconds sh -c '"$@" && sync' sh "$BENCH_BIN/bench_copy" "$item" "$where/engine") || { bench_fail "commander: $name" "bench_copy failed"; return; }
        engine=$(min "$t" "$engine")
        rm -rf "$where/engine" && mkdir -p "$where/cp" && sync
        t=$(bench_seconds sh -c '"$@" && sync' sh cp -a "$item" "$where/cp") || { bench_fail "commander: $name" "cp failed"; return; }
        ref=$(min "$t" "$ref")
        rm -rf "$where/cp"
    done
    report "$name" "$ours" "$ref" "cp -a" "$engine"
}

report() {
    local name=$1 ours=$2 ref=$3 refname=$4 engine=$5
    awk -v n="$name" -v o="$ours" -v r="$ref" -v rn="$refname" -v e="$engine" 'BEGIN {
        g = e * 1.05
        printf "commander: %s: ours %.4f s, %s %.4f s, goal %.4f s (the engine alone %.4f s, ratio %.2f to %s, plus 5%%), ratio %.2f\n",
            n, o, rn, r, g, e, (r > 0 ? e / r : 0), rn, (g > 0 ? o / g : 0) }'
}

copy_case "copy ${big_mib} MiB file, same file system" "$src/big.bin" "$BENCH_TMP/out"
copy_case "copy ${big_mib} MiB file, into tmpfs" "$src/big.bin" "$second"
copy_case "copy $small_files small files, same file system" "$src/small" "$BENCH_TMP/out"
copy_case "copy $small_files small files, into tmpfs" "$src/small" "$second"

# The cursor while a copy of the small files runs (copied again each time it ends).
mkdir -p "$BENCH_TMP/out/cursor"
out=$("$BENCH_BIN/bench_commander" cursor "$rounds" "$src/small" "$BENCH_TMP/out/cursor" 2>/dev/null)
read -r median p99 copies <<< "$out"
if [ -z "$median" ] || [ "$median" = "-" ]; then
    bench_fail "commander: cursor move while copying" "no key was painted during a copy"
else
    echo "commander: cursor move while copying $small_files small files ($copies copies), key to paint: median $median ms (goal 16 ms), p99 $p99 ms, ratio $(awk -v m="$median" 'BEGIN { printf "%.2f", m / 16 }')"
fi
rm -rf "$BENCH_TMP/out" "$src/big.bin"

# Deletion: a fresh copy of the tree for each run of each side (made outside the timing).
python3 "$here/tree.py" "$BENCH_TMP/master" "$delete_files" "$delete_folders" 0 || { bench_fail "commander delete setup" "no tree"; bench_finish; }
ours="" engine="" ref=""
for _ in $(seq $runs); do
    for tool in ours engine rm; do
        rm -rf "$BENCH_TMP/victim"
        cp -a "$BENCH_TMP/master" "$BENCH_TMP/victim" && sync
        case $tool in
        ours)
            t=$("$BENCH_BIN/bench_commander" delete "$BENCH_TMP/victim" 2>/dev/null) || { bench_fail "commander: delete" "bench_commander failed"; bench_finish; }
            ours=$(min "$t" "$ours") ;;
        engine)
            t=$(bench_seconds "$BENCH_BIN/bench_delete" "$BENCH_TMP/victim") || { bench_fail "commander: delete" "bench_delete failed"; bench_finish; }
            engine=$(min "$t" "$engine") ;;
        rm)
            t=$(bench_seconds rm -rf "$BENCH_TMP/victim") || { bench_fail "commander: delete" "rm failed"; bench_finish; }
            ref=$(min "$t" "$ref") ;;
        esac
        [ -e "$BENCH_TMP/victim" ] && { bench_fail "commander: delete" "$tool left the tree behind"; bench_finish; }
    done
done
report "delete $delete_files files in $delete_folders folders" "$ours" "$ref" "rm -rf" "$engine"
bench_finish
