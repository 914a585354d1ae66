# Sourced by the benchmark groups. Gives:
#   bench_seconds CMD...        runs CMD (output discarded), prints the wall time in seconds; fails with CMD
#   bench_best N CMD...         the best of N runs
#   bench_peak_kib CMD...       runs CMD, prints its peak resident memory in KiB
#   bench_report CASE OURS REF REFNAME [NOTE] [GOAL]
#                               prints "CASE: ours X s, REFNAME Y s[, NOTE], ratio R[, goal at most GOAL]"; the
#                               ratio is ours over the reference's, and the goal is a bound on that ratio
#   bench_fail CASE WHY         prints the failure and marks the group as failed
#   bench_have TOOL             true when TOOL is installed
# The group's exit status is non-zero when any case failed (call bench_finish last).
bench_failed=0

bench_seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || return 1
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.4f\n", e - s }'
}

bench_best() {
    local n=$1 best="" t
    shift
    for _ in $(seq "$n"); do
        t=$(bench_seconds "$@") || return 1
        if [ -z "$best" ] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
    done
    echo "$best"
}

bench_peak_kib() {
    /usr/bin/time -f '%M' "$@" 2>&1 >/dev/null | tail -n 1
}

bench_report() {
    local name=$1 ours=$2 ref=$3 refname=$4 note=${5:-} goal=${6:-}
    local ratio line
    ratio=$(awk -v a="$ours" -v b="$ref" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "inf" }')
    line="$name: ours $ours s, $refname $ref s"
    [ -n "$note" ] && line="$line, $note"
    line="$line, ratio $ratio"
    [ -n "$goal" ] && line="$line, goal at most $goal"
    echo "$line"
}

bench_fail() {
    echo "$1: could not run: $2"
    bench_failed=1
}

bench_have() {
    command -v "$1" >/dev/null 2>&1
}

bench_finish() {
    exit $bench_failed
}
