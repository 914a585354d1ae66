# Panel: the window with a large folder as its argument, under Xvfb through the shared UI harness, beside Dolphin,
# Double Commander and PCManFM-Qt (this run's figures when installed, else the stored run of the same harness):
# 10k, 100k and 1M entries until complete (CPU-idle), the longest event-loop stall, peak memory, 200 Down keys,
# a filter typed (typing filters the panel), and a folder of 2,000 photos shown as thumbnails, cold and from the
# cache. Goals: 1M complete in at most 0.05x the fastest peer, 100k in 0.1x, first rows of 1M within 0.3 s, no
# stall over 16 ms, memory at most 0.4x the smallest, keys in the fastest's time, thumbnails in 0.5x; 10k stands
# beside the fastest (no goal is set for it). BENCH_SCALE below 1 skips the 1M case.
#
# Then the window's own stalls (bench_panel, under Xvfb, before the peers): the longest time the main thread is held
# while a panel with every detail column on (Permissions included) opens a folder of 100k and of 1M files, sorts
# it, filters it, goes to its end and reads it again after 1,000 of its files changed; goal no stall over 16 ms
# (BENCH_SCALE scales the two folders). Each line gives the best and the worst of the runs and how long of its
# longest stall the main thread was on a core ("busy"): on a loaded machine the rest is waiting for one.
# needs: python3-xlib imagemagick xvfb
. "$BENCH_LIB"

stall_folder() { # DIR COUNT: COUNT empty files
    [ -d "$1" ] || /usr/bin/python3 -c '
import os, sys
d, n = sys.argv[1], int(sys.argv[2])
os.makedirs(d, exist_ok=True)
for i in range(n):
    os.close(os.open(os.path.join(d, "file-%07d.txt" % i), os.O_CREAT | os.O_WRONLY, 0o644))
' "$1" "$2"
}
stall_runs=${BENCH_RUNS:-3}
stall_home=$BENCH_TMP/stall-home
mkdir -p "$stall_home/run" && chmod 700 "$stall_home/run"
for base in 100000 1000000; do
    count=$(awk -v b="$base" -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(b * s); print (n < 2000 ? 2000 : n) }')
    folder=$BENCH_TMP/stall-$count
    stall_folder "$folder" "$count" || { bench_fail "panel stalls $count" "no folder"; continue; }
    out=""
    for _ in $(seq "$stall_runs"); do
        run=$(HOME="$stall_home" XDG_CONFIG_HOME="$stall_home/.config" XDG_CACHE_HOME="$stall_home/.cache" \
            XDG_DATA_HOME="$stall_home/.local/share" XDG_RUNTIME_DIR="$stall_home/run" QT_QPA_PLATFORM=xcb \
            xvfb-run -a -s "-screen 0 1920x1080x24" env -u DBUS_SESSION_BUS_ADDRESS \
            "$BENCH_BIN/bench_panel" stalls "$folder" 2>/dev/null) \
            || { bench_fail "panel stalls $count" "bench_panel failed"; continue 2; }
        out="$out$run"$'\n'
    done
    for phase in open sort filter end refresh; do
        echo "$out" | awk -v p="$phase" -v n="$count" '$1 == p {
            if (best == "" || $2 + 0 < best + 0) { best = $2; bestbusy = $6 }
            if (worst == "" || $2 + 0 > worst + 0) { worst = $2; worstbusy = $6 }
            runs++
        } END {
            if (runs == 0) exit 1
            printf "panel: main-thread stall, %d files, every detail column, %s: longest %.1f ms in the best of %d runs (busy %.1f ms), %.1f ms in the worst (busy %.1f ms), goal 16 ms, ratio %.2f\n", n, p, best, runs, bestbusy, worst, worstbusy, best / 16 }' \
            || bench_fail "panel stalls $count $phase" "no figures"
    done
    rm -rf "$folder"
done

. "$(dirname "$BENCH_LIB")/ui/harness.sh"
ui_setup >"$BENCH_TMP/setup.txt" || { bench_fail "panel" "$(cat "$BENCH_TMP/setup.txt")"; bench_finish; }
runs=${BENCH_RUNS:-3}
ui_fixture d10k 10000
ui_fixture d100k 100000
for _ in $(seq "$runs"); do
    for app in "$vennadel_bin" $(ui_peers); do
        ui_run --app "$app" --tag f10k --dir "$UIBASE/fx/d10k" --timeout 60
        ui_run --app "$app" --tag f100k --dir "$UIBASE/fx/d100k" --timeout 120 --keys 200 --type 0087654 --shots 1,2
    done
done
if awk -v s="${BENCH_SCALE:-1}" 'BEGIN { exit !(s >= 1) }'; then
    ui_fixture d1m 1000000
    for _ in $(seq "$runs"); do
        ui_run --app "$vennadel_bin" --tag f1m --dir "$UIBASE/fx/d1m" --timeout 300 --shots 1,2,5
    done
fi
if [ ! -d "$UIBASE/fx/imgs" ]; then
    mkdir -p "$UIBASE/fx/imgs"
    seq 1 2000 | xargs -P "$(nproc)" -I{} sh -c 'n={}; ext=jpg; [ $((n % 4)) -eq 0 ] && ext=png;
        convert -size 640x480 -seed "$n" plasma: "$0/img-$(printf %04d "$n").$ext"' "$UIBASE/fx/imgs"
    chmod -R o+rX "$UIBASE/fx/imgs"
fi
# Thumbnails: the panel opens in the thumbnails view (Ctrl+1 picks it); the second run finds the cache of the first.
for _ in $(seq "$runs"); do
    ui_run --app "$vennadel_bin" --tag thumbs --dir "$UIBASE/fx/imgs" --timeout 120 --pre ctrl+1 --keep-home
    home=$(ls -d "$UIBASE"/homes/thumbs-*/home | tail -n 1)
    ui_run --app "$vennadel_bin" --tag thumbs-cached --home-template "$home" --dir "$UIBASE/fx/imgs" --timeout 120 \
        --pre ctrl+1
done
ui_summary panel || bench_failed=1
bench_finish
