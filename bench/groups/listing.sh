#!/usr/bin/env bash
# Folder listing, sorting and filtering beside find and ls.
# needs: findutils coreutils time
# shellcheck source=/dev/null
source "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
L="$BENCH_BIN/bench_listing"
scaled() { awk -v b="$1" -v s="$scale" 'BEGIN { n = int(b * s); if (n < 100) n = 100; print n }'; }
ms_report() { # CASE OURS_MS GOAL_MS
    awk -v c="$1" -v a="$2" -v g="$3" 'BEGIN { printf "%s: ours %.1f ms, ratio %.2f of the goal, goal under %d ms\n", c, a, a / g, g }'
}

empty="$BENCH_TMP/empty"
mkdir -p "$empty"
base_kib=$(bench_peak_kib "$L" list "$empty")

for size in 10000 100000 1000000; do
    n=$(scaled "$size")
    dir="$BENCH_TMP/d$size"
    if ! "$L" make "$dir" "$n"; then
        bench_fail "listing $n" "the folder could not be generated"
        continue
    fi
    # One untimed run of each warms the caches.
    "$L" list "$dir" >/dev/null && find "$dir" -maxdepth 1 -printf '%y %s %T@ %f\n' >/dev/null && ls -U -l "$dir" >/dev/null
    ours=$(bench_best 3 "$L" list "$dir") || { bench_fail "listing $n" "the listing failed"; continue; }
    find_s=$(bench_best 3 find "$dir" -maxdepth 1 -printf '%y %s %T@ %f\n') || { bench_fail "listing $n" "find failed"; continue; }
    ls_s=$(bench_best 3 ls -U -l "$dir") || { bench_fail "listing $n" "ls failed"; continue; }
    faster=$(awk -v a="$find_s" -v b="$ls_s" 'BEGIN { print (a < b) ? a : b }')
    bench_report "complete listing of $n entries" "$ours" "$faster" "faster of find ($find_s s) and ls -U -l ($ls_s s)" \
        "" 0.5

    out=$("$L" list "$dir")
    first=$(echo "$out" | awk '/^first/ { print $2 }')
    names=$(echo "$out" | awk '/^namebytes/ { print $2 }')
    bench_report "first batch of $n entries" "$first" 0.2 "goal" "the first batch waits 0.15 s by design" 1.0

    peak=$(bench_peak_kib "$L" list "$dir")
    awk -v c="peak memory listing $n entries" -v p="$peak" -v b="$base_kib" -v n="$n" -v nb="$names" 'BEGIN {
        per = ((p - b) * 1024 - nb) / n
        printf "%s: %.1f MiB, %.0f bytes per entry beyond its name, ratio %.2f of the goal, goal at most 300 bytes\n", c, p / 1024, per, per / 300
    }'
done

n=$(scaled 1000000)
sort_ms=$("$L" sort "$n" | awk '/^ms/ { print $2 }') || bench_fail "sorting $n" "the driver failed"
ms_report "sorting $n items by name in natural order" "$sort_ms" 1000
filter_ms=$("$L" filter "$n" rep | awk '/^ms/ { print $2 }') || bench_fail "filtering $n" "the driver failed"
ms_report "one filter keystroke over $n items" "$filter_ms" 50
bench_finish
