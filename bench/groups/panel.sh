# Panel: the window with a large folder as its argument, under Xvfb through the shared UI harness, beside Dolphin,
# Double Commander and PCManFM-Qt (this run's figures when installed, else the stored run of the same harness):
# 10k, 100k and 1M entries until complete (CPU-idle), the longest event-loop stall, peak memory, 200 Down keys,
# a filter typed (typing filters the panel), and a folder of 2,000 photos shown as thumbnails, cold and from the
# cache. Goals: 1M complete in at most 0.05x the fastest peer, 100k in 0.1x, first rows of 1M within 0.3 s, no
# stall over 50 ms, memory at most 0.4x the smallest, keys in the fastest's time, thumbnails in 0.5x; 10k stands
# beside the fastest (no goal is set for it). BENCH_SCALE below 1 skips the 1M case.
# needs: python3-xlib imagemagick
. "$BENCH_LIB"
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
