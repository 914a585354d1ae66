# Search window: a name search over a tree of 1,000,000 files (scaled by BENCH_SCALE) run from the window until the
# last hit is shown in its table, beside `find -name` over the same tree; the longest main-thread stall while the
# hits stream in (goal: 16 ms); and sorting 100,000 hits by a column (goal: 100 ms).
# needs: findutils
. "$BENCH_LIB"
files=$(awk -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(1000000 * s); if (n < 10000) n = 10000; print n }')
python3 "$(dirname "$BENCH_LIB")/groups/tree.py" "$BENCH_TMP/tree" "$files" "$((files / 100))" 0
export HOME="$BENCH_TMP/home" XDG_CONFIG_HOME="$BENCH_TMP/home/.config" XDG_DATA_HOME="$BENCH_TMP/home/.local/share"
mkdir -p "$XDG_CONFIG_HOME"
out=$(QT_QPA_PLATFORM=offscreen "$BENCH_BIN/bench_searchwindow" "$BENCH_TMP/tree" 2>/dev/null) \
    || { bench_fail "searchwindow" "bench_searchwindow failed"; bench_finish; }
value() { awk -v k="$1" '$1 == k { print $2 }' <<< "$out"; }
ours=$(awk -v m="$(value name-search)" 'BEGIN { printf "%.3f", m / 1000 }')
ref=$(bench_seconds find "$BENCH_TMP/tree" -name 'f*1*.dat')
expected=$(find "$BENCH_TMP/tree" -name 'f*1*.dat' | wc -l)
[ "$(value hits)" = "$expected" ] || bench_fail "searchwindow: name search" "$(value hits) hits shown, find gives $expected"
bench_report "searchwindow: name search over $files files, until the last hit is shown" "$ours" "$ref" "find"
stall=$(value longest-stall)
echo "searchwindow: longest main-thread stall while hits arrive: $stall ms (goal 16 ms), ratio $(awk -v m="$stall" 'BEGIN { printf "%.2f", m / 16 }')"
sort=$(value sort-100000)
echo "searchwindow: sorting 100,000 hits by name: $sort ms (goal 100 ms), ratio $(awk -v m="$sort" 'BEGIN { printf "%.2f", m / 100 }')"
bench_finish
