# needs: python3-pygments
# Syntax colouring of a 100k-line C file and a 100 MB log: lines per second and the worst single line, beside
# pygmentize with its null formatter (lexing only). Sizes scale with BENCH_SCALE.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
ours=$BENCH_BIN/bench_highlight
cd "$BENCH_TMP" || exit 1
lines=$(awk -v s="$scale" 'BEGIN { v = int(100000 * s); printf "%.0f\n", (v < 100 ? 100 : v) }')
awk -v n="$lines" 'BEGIN { for (i = 0; i < n; i++) { m = i % 8
    if (m == 0) printf "/* block %d */\n", i
    else if (m == 1) printf "#include <header_%d.h>\n", i
    else if (m == 2) printf "static int value_%d = 0x%x; // counter\n", i, i
    else if (m == 3) printf "    if (x > %d && y != %d.5e3) { return \"text %d\"; }\n", i, i, i
    else if (m == 4) printf "    for (unsigned long k = 0; k < %d; ++k) call_%d(k, '\\n');\n", i, i
    else if (m == 5) printf "struct S%d { double a; char *b; };\n", i
    else if (m == 6) printf "    while (true) { break; } /* trailing %d */\n", i
    else printf "\n" } }' > code.c
log_bytes=$(awk -v s="$scale" 'BEGIN { v = int(100000000 * s); printf "%.0f\n", (v < 100000 ? 100000 : v) }')
"$BENCH_BIN/bench_textfile" generate app.log "$log_bytes" || { bench_fail "highlight setup" "generator failed"; bench_finish; }
pyg=/usr/bin/pygmentize
[ -x "$pyg" ] || { bench_fail "highlight" "pygmentize missing"; bench_finish; }
for f in code.c app.log; do
    lexer=c; [ "$f" = app.log ] && lexer=text
    out=$("$ours" "$f") || { bench_fail "highlight $f" "driver failed"; continue; }
    n=$(echo "$out" | awk '{print $2}'); secs=$(echo "$out" | awk '{print $4}'); worst=$(echo "$out" | awk '{print $6}')
    t_ours=$(bench_best 1 "$ours" "$f")
    t_ref=$(bench_best 1 "$pyg" -f null -l "$lexer" -o /dev/null "$f")
    rate=$(awk -v n="$n" -v s="$secs" 'BEGIN { printf "%.0f", (s > 0 ? n / s : 0) }')
    bench_report "highlight $f ($n lines)" "$t_ours" "$t_ref" "pygmentize -l $lexer" \
        "$rate lines/s, worst line ${worst} ms"
done
# A hostile YAML line of 100,000 blanks and a minified 1 MB JSON line: bounded by the rules and the caps.
awk 'BEGIN { s = ""; for (i = 0; i < 100000; i++) s = s " "; print s ":" }' > blanks.yaml
awk 'BEGIN { printf "["; for (i = 0; i < 60000; i++) printf "{\"k%d\": %d},", i, i; print "0]" }' > min.json
for f in blanks.yaml min.json; do
    out=$("$ours" "$f") || { bench_fail "highlight $f" "driver failed"; continue; }
    t_ours=$(bench_best 1 "$ours" "$f")
    lexer=yaml; [ "$f" = min.json ] && lexer=json
    t_ref=$(bench_best 1 "$pyg" -f null -l "$lexer" -o /dev/null "$f")
    bench_report "highlight one long line $f" "$t_ours" "$t_ref" "pygmentize -l $lexer" \
        "worst line $(echo "$out" | awk '{print $6}') ms"
done
bench_finish
