# needs: fd-find ripgrep
# File search: names on a generated tree of 200k files in 20k folders (mixed case, some NFD accents, ~1% of the
# names hold "report" in some spelling), beside `fdfind -H -I -i -F report` and `find -iname '*report*'`; and content
# on 2 GiB of text and binary files (the needle in 0.1% of them, some across a 1 MiB read boundary, some in binary
# files), beside `rg -l -F -i -uuu` and `LC_ALL=C grep -rlF -i`. The hit sets must be equal; warm cache, best of 3.
# Goals: at most 1.0x fd (names) and 1.0x rg (content).
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
gen="$BENCH_BIN/bench_toolsgen"
search="$BENCH_BIN/bench_search"
for tool in fdfind rg grep find; do bench_have "$tool" || bench_fail "search" "$tool is not installed"; done
[ $bench_failed -eq 0 ] || bench_finish

folders=$(awk -v s="$scale" 'BEGIN { n = int(20000 * s); if (n < 10) n = 10; print n }')
names="$BENCH_TMP/names"
if "$gen" names "$names" "$folders" 10 && sync; then
    "$search" names "$names" report | sort >"$BENCH_TMP/ours.txt"
    fdfind -H -I -i -F report "$names" | sed 's|/$||' | sort >"$BENCH_TMP/fd.txt"
    find "$names" -iname '*report*' | sort >"$BENCH_TMP/find.txt"
    hits=$(wc -l <"$BENCH_TMP/ours.txt")
    if cmp -s "$BENCH_TMP/ours.txt" "$BENCH_TMP/fd.txt" && cmp -s "$BENCH_TMP/ours.txt" "$BENCH_TMP/find.txt"; then
        ours=$(bench_best 3 "$search" names "$names" report)
        fd=$(bench_best 3 fdfind -H -I -i -F report "$names")
        findt=$(bench_best 3 find "$names" -iname '*report*')
        bench_report "search names ($((folders * 10)) files)" "$ours" "$fd" "fdfind" "find $findt s, same $hits hits" 1.0
    else
        bench_fail "search names" "hit sets differ (ours $hits, fd $(wc -l <"$BENCH_TMP/fd.txt"), find $(wc -l <"$BENCH_TMP/find.txt"))"
    fi
else
    bench_fail "search names" "could not generate the tree"
fi
rm -rf "$names"

bytes=$(awk -v s="$scale" 'BEGIN { n = int(2147483648 * s); if (n < 1048576) n = 1048576; printf "%.0f\n", n }')
files=$(awk -v s="$scale" 'BEGIN { n = int(1500 * s); if (n < 30) n = 30; print n }')
content="$BENCH_TMP/content"
needle=needleinhay
if "$gen" content "$content" "$bytes" "$files" "$needle" && sync; then
    "$search" content "$content" "$needle" | sort >"$BENCH_TMP/c-ours.txt"
    rg -l -F -i -uuu "$needle" "$content" | sort >"$BENCH_TMP/c-rg.txt"
    LC_ALL=C grep -rlF -i "$needle" "$content" | sort >"$BENCH_TMP/c-grep.txt"
    hits=$(wc -l <"$BENCH_TMP/c-ours.txt")
    if [ "$hits" -gt 0 ] && cmp -s "$BENCH_TMP/c-ours.txt" "$BENCH_TMP/c-rg.txt" \
        && cmp -s "$BENCH_TMP/c-ours.txt" "$BENCH_TMP/c-grep.txt"; then
        cat "$content"/*/* >/dev/null # warm the cache
        ours=$(bench_best 3 "$search" content "$content" "$needle")
        rgt=$(bench_best 3 rg -l -F -i -uuu "$needle" "$content")
        grept=$(LC_ALL=C bench_best 3 grep -rlF -i "$needle" "$content")
        bench_report "search content ($((bytes / 1048576)) MiB in $files files)" "$ours" "$rgt" "rg" \
            "grep $grept s, same $hits hits" 1.0
    else
        bench_fail "search content" "hit sets differ (ours $hits, rg $(wc -l <"$BENCH_TMP/c-rg.txt"), grep $(wc -l <"$BENCH_TMP/c-grep.txt"))"
    fi
else
    bench_fail "search content" "could not generate the files"
fi
bench_finish
