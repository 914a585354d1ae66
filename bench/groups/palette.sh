# Palette: the command palette with 500 remembered folders and 150 menu commands: opening painted (goal 30 ms) and
# every keystroke of a query painted (goal 16 ms), and the rows shown identical to the core's ranking. There is no
# reference program here: the ratio is our time over the goal.
# needs: none
. "$BENCH_LIB"
rounds=$(awk -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(20 * s); if (n < 5) n = 5; print n }')
out=$(QT_QPA_PLATFORM=offscreen "$BENCH_BIN/bench_palette" "$rounds" 2>/dev/null) \
    || { bench_fail "palette" "bench_palette failed"; bench_finish; }
value() { awk -v k="$1" '$1 == k { print $2 }' <<< "$out"; }
open=$(value open)
key=$(value keystroke)
echo "palette: opening with 500 folders and 150 commands, painted: $open ms (goal 30 ms), ratio $(awk -v m="$open" 'BEGIN { printf "%.2f", m / 30 }')"
echo "palette: slowest keystroke of a query, painted: $key ms (goal 16 ms), ratio $(awk -v m="$key" 'BEGIN { printf "%.2f", m / 16 }')"
[ "$(value same-ranking)" = 1 ] || bench_fail "palette: ranking" "the rows shown differ from the core's ranking"
bench_finish
