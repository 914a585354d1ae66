# Places: main-thread time of loading the places list with 50 bookmarks, 30 saved connections and 10 volumes
# (goal: under 20 ms), and of opening the folder-history popover with 500 visits of which one lies on a dead FUSE
# mount (goal: under 50 ms once that mount's one probe of 0.25 s is paid; no further probe within 30 s). There is
# no reference program: the ratio is our time over the goal.
# needs: none
. "$BENCH_LIB"
rounds=$(awk -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(30 * s); if (n < 5) n = 5; print n }')
out=$(QT_QPA_PLATFORM=offscreen "$BENCH_BIN/bench_places" "$rounds" "$BENCH_TMP" 2>/dev/null) \
    || { bench_fail "places" "bench_places failed"; bench_finish; }
value() { awk -v k="$1" '$1 == k { print $2 }' <<< "$out"; }
for load in cold warm; do
    ms=$(value "load-$load")
    echo "places: loading the places ($load files), 50 bookmarks, 30 connections, 10 volumes: $ms ms (goal 20 ms), ratio $(awk -v m="$ms" 'BEGIN { printf "%.2f", m / 20 }')"
done
first=$(value history-first)
again=$(value history-again)
probes=$(value history-probes)
echo "places: folder-history popover, 500 visits and a dead mount, first opening: $first ms (one probe of 250 ms allowed, goal 300 ms), ratio $(awk -v m="$first" 'BEGIN { printf "%.2f", m / 300 }')"
echo "places: folder-history popover opened again within 30 s: $again ms (goal 50 ms), ratio $(awk -v m="$again" 'BEGIN { printf "%.2f", m / 50 }')"
if [ "$probes" != "1" ]; then
    bench_fail "places: dead mount" "probed $probes times (at most once allowed)"
fi
bench_finish
