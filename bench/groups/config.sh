#!/usr/bin/env bash
# needs: python3
# Loading and saving a large configuration file (1,000 user commands, 100 toolbar tools, every binding written
# out) and a large saved-windows file (200 windows x 9 workspaces x 16 tiles), against Python's json module on the
# same files. Sizes scale with BENCH_SCALE (default 1).
. "$BENCH_LIB"

scale=${BENCH_SCALE:-1}
windows=$(awk -v s="$scale" 'BEGIN { n = int(200 * s + 0.5); print (n < 1 ? 1 : n) }')
commands=$(awk -v s="$scale" 'BEGIN { n = int(1000 * s + 0.5); print (n < 1 ? 1 : n) }')
repeat=5
driver="$BENCH_BIN/bench_config"
folder="$BENCH_TMP"
files="$folder/Vennadel"

if ! bench_have python3; then
    bench_fail "config" "python3 is not installed"
    bench_finish
fi
if ! "$driver" generate "$folder" "$windows" "$commands"; then
    bench_fail "config" "the test files could not be generated"
    bench_finish
fi
config_kib=$(( $(stat -c %s "$files/config.json") / 1024 ))
windows_kib=$(( $(stat -c %s "$files/windows.json") / 1024 ))

# The reference: the best of $repeat runs of one operation of Python's json module, timed inside Python.
python_best() {
    python3 - "$@" <<'PY'
import json, os, sys, time
case, path, repeat = sys.argv[1], sys.argv[2], int(sys.argv[3])
with open(path) as f:
    data = json.load(f)
def load():
    with open(path) as f:
        json.load(f)
def save_config():
    # As the settings do: read the file, change one key, write it pretty-printed with sorted keys, atomically.
    with open(path) as f:
        d = json.load(f)
    d["theme"] = "dracula"
    with open(path + ".tmp", "w") as f:
        json.dump(d, f, indent=4, sort_keys=True, ensure_ascii=False)
    os.replace(path + ".tmp", path)
def save_windows():
    with open(path + ".tmp", "w") as f:
        json.dump(data, f, separators=(",", ":"), ensure_ascii=False)
    os.replace(path + ".tmp", path)
work = {"load-config": load, "load-windows": load, "save-config": save_config, "save-windows": save_windows}[case]
best = min((lambda t: (work(), time.perf_counter() - t)[1])(time.perf_counter()) for _ in range(repeat))
print("%.6f" % best)
PY
}

run_case() {
    local name=$1 case=$2 file=$3 note=$4 ours ref
    if ! ours=$("$driver" "$case" "$folder" "$repeat"); then
        bench_fail "$name" "bench_config $case failed"
        return
    fi
    if ! ref=$(python_best "$case" "$file" "$repeat"); then
        bench_fail "$name" "python3 failed"
        return
    fi
    bench_report "$name" "$ours" "$ref" "python3 json" "$note"
}

run_case "config load" load-config "$files/config.json" "$commands user commands, $config_kib KiB"
run_case "config save" save-config "$files/config.json" "one key changed, $config_kib KiB"
run_case "windows load" load-windows "$files/windows.json" "$windows windows x 9 x 16 tiles, $windows_kib KiB"
run_case "windows save" save-windows "$files/windows.json" "$windows windows x 9 x 16 tiles, $windows_kib KiB"
bench_finish
