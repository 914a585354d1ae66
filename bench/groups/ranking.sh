# needs: fzf
# Ranking: 200k generated folder paths (scaled by BENCH_SCALE), queries of 1 to 8 letters typed one key at a
# time. Our time per keystroke (the slower of FuzzyMatch over all paths and FolderJump over all paths as visits,
# in process, on the list already in memory as in the application) beside `fzf --filter QUERY` on the same list
# (a whole run: start, read, match, sort, print); the ratio is over that run. fzf's matching alone is estimated
# as its run less its run for a query that matches nothing, and shown beside it (it is noisy when few match).
# Goal: at most 0.5x fzf and under 20 ms per keystroke.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
count=$(awk -v s="$scale" 'BEGIN { n = int(200000 * s); if (n < 100) n = 100; print n }')
paths="$BENCH_TMP/paths.txt"

python3 - "$count" "$paths" <<'PY'
import random, sys
n, out = int(sys.argv[1]), sys.argv[2]
random.seed(4)
words = ("src lib include docs test tests build config configure configuration assets images photos music video "
         "projects work home archive backup notes drafts reports invoices 2024 2025 2026 client server web app "
         "core layout tiles panel files operations tools search history places connections vendor third_party "
         "node_modules python rust go java kotlin swift scripts data raw processed models cache tmp logs release "
         "debug alpha beta gamma delta Documents Downloads Pictures Desktop Videos Templates Public shared team "
         "design sketches fonts icons themes locale translations de ru zh en_US windows linux android ios").split()
with open(out, "w") as f:
    seen = set()
    while len(seen) < n:
        depth = random.randint(2, 8)
        p = "/home/user/" + "/".join(random.choice(words) for _ in range(depth))
        if random.random() < 0.3:
            p += "-" + str(random.randint(1, 999))
        if p not in seen:
            seen.add(p)
            f.write(p + "\n")
PY

if ! bench_have fzf; then
    bench_fail "ranking" "fzf is not installed"
    bench_finish
fi

word=configur
queries=()
for i in 1 2 3 4 5 6 7 8; do queries+=("${word:0:$i}"); done
queries+=("pjs" "dcmts" "srclyt" "tstcfgr")

ours=$("$BENCH_BIN/bench_ranking" "$paths" "${queries[@]}") || { bench_fail "ranking" "bench_ranking failed"; bench_finish; }
baseline=$(bench_best 5 sh -c "fzf --filter qqqqqqqqqzzz < '$paths' > /dev/null; true") || baseline=0

for q in "${queries[@]}"; do
    line=$(printf '%s\n' "$ours" | awk -v q="$q" '$1 == q')
    fuzzy=$(printf '%s\n' "$line" | awk '{ printf "%.4f", $3 / 1000 }')
    jump=$(printf '%s\n' "$line" | awk '{ printf "%.4f", $5 / 1000 }')
    whole=$(bench_best 5 sh -c "fzf --filter '$q' < '$paths' > /dev/null; true") || { bench_fail "query $q" "fzf failed"; continue; }
    matching=$(awk -v a="$whole" -v b="$baseline" 'BEGIN { d = a - b; if (d < 0.0005) d = 0.0005; printf "%.4f", d }')
    worst=$(awk -v a="$fuzzy" -v b="$jump" 'BEGIN { print (a > b) ? a : b }')
    bench_report "ranking '$q' ($count paths)" "$worst" "$whole" "fzf --filter" \
        "FuzzyMatch $fuzzy s, FolderJump $jump s, fzf matching about $matching s"
done
bench_finish
