# Startup: the time from exec to the window mapped and to CPU-idle, and the peak memory, first start with an empty
# home and a warm start, under Xvfb through the shared UI harness, beside Dolphin, Double Commander and PCManFM-Qt
# (this run's figures when they are installed, else the stored run of the same harness); and the time a second
# start takes to hand its folder to the first and exit. Goals: mapped and idle at most 0.5x the fastest peer,
# memory at most 0.75x the smallest, hand-over under 100 ms.
# needs: python3-xlib
. "$BENCH_LIB"
. "$(dirname "$BENCH_LIB")/ui/harness.sh"
ui_setup >"$BENCH_TMP/setup.txt" || { bench_fail "startup" "$(cat "$BENCH_TMP/setup.txt")"; bench_finish; }
runs=${BENCH_RUNS:-5}
mkdir -p "$UIBASE/templates/vennadel"
for _ in $(seq "$runs"); do
    for app in "$vennadel_bin" $(ui_peers); do
        ui_run --app "$app" --tag start-fresh --timeout 60
    done
done
# A warm home: the support folder and windows.json of one first start.
ui_run --app "$vennadel_bin" --tag tmpl --keep-home --timeout 30
cp -a "$UIBASE"/homes/tmpl-*/home/. "$UIBASE/templates/vennadel/" 2>/dev/null
for _ in $(seq "$runs"); do
    ui_run --app "$vennadel_bin" --tag start-warm --home-template "$UIBASE/templates/vennadel" --timeout 60
done
for _ in $(seq "$runs"); do
    /usr/bin/python3 "$(dirname "$BENCH_LIB")/ui/handover.py" "$vennadel_bin" >> "$UIBASE/results.jsonl" ||
        bench_fail "startup: hand-over" "handover.py failed"
done
ui_summary startup || bench_failed=1
bench_finish
