# Window: key-to-paint time of split, focus-move and resize on a window of 16 file panels, and the time to switch
# between two workspaces of 16 tiles each, under Xvfb. There is no reference program: the goal is one frame at
# 60 Hz (16 ms) at the median and 50 ms at the 99th percentile, so the ratio is our time over that goal.
# needs: xvfb
. "$BENCH_LIB"
rounds=$(awk -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(200 * s); if (n < 20) n = 20; print n }')
folder="$BENCH_TMP/folder"
mkdir -p "$folder"
for i in $(seq 200); do : > "$folder/file-$i.txt"; done
export HOME="$BENCH_TMP/home" XDG_CONFIG_HOME="$BENCH_TMP/home/.config" XDG_CACHE_HOME="$BENCH_TMP/home/.cache"
export XDG_DATA_HOME="$BENCH_TMP/home/.local/share" XDG_RUNTIME_DIR="$BENCH_TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
out=$(xvfb-run -a -s "-screen 0 1920x1080x24" env -u DBUS_SESSION_BUS_ADDRESS QT_QPA_PLATFORM=xcb \
    "$BENCH_BIN/bench_window" "$rounds" "$folder" 2>/dev/null) || { bench_fail "window" "bench_window failed"; bench_finish; }
while read -r name median p99; do
    [ -n "$name" ] || continue
    if [ "$median" = "-" ]; then
        bench_fail "window: $name" "the action has no key or did not run"
        continue
    fi
    ratio=$(awk -v m="$median" -v p="$p99" 'BEGIN { a = m / 16; b = p / 50; printf "%.2f", (a > b ? a : b) }')
    echo "window: $name on 16 tiles, key to paint: median $median ms (goal 16 ms), p99 $p99 ms (goal 50 ms), ratio $ratio"
done <<< "$out"
bench_finish
