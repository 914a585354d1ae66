#!/usr/bin/env bash
# Archive listing beside bsdtar.
# needs: libarchive-tools time
# shellcheck source=/dev/null
source "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
A="$BENCH_BIN/bench_archive"
n=$(awk -v s="$scale" 'BEGIN { n = int(100000 * s); if (n < 100) n = 100; print n }')
if ! bench_have bsdtar; then
    bench_fail "archive listing" "bsdtar is missing (package libarchive-tools)"
    bench_finish
fi
export LC_ALL=C.UTF-8
for kind in zip tar.gz; do
    file="$BENCH_TMP/entries.$kind"
    if ! "$A" make "$file" "$n"; then
        bench_fail "listing a $kind of $n entries" "the archive could not be generated"
        continue
    fi
    "$A" list "$file" >/dev/null && bsdtar -tvf "$file" >/dev/null
    ours=$(bench_best 3 "$A" list "$file") || { bench_fail "listing a $kind of $n entries" "the listing failed"; continue; }
    ref=$(bench_best 3 bsdtar -tvf "$file") || { bench_fail "listing a $kind of $n entries" "bsdtar failed"; continue; }
    bench_report "listing a $kind of $n entries" "$ours" "$ref" "bsdtar -tvf" "goal ratio 1.2"
done
bench_finish
