# needs: xvfb xterm
# Terminal under Xvfb beside xterm, both on a 150 x 50 terminal and timed as whole processes (start, output,
# end; CPU of the process and what it ran): cat of a 200 MB text file and seq 5000000 (goal: at most xterm's
# time), and the CPU an idle terminal with a blinking cursor takes (goal: under 1 %; xterm's is shown beside it,
# with its cursor blinking too).
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
tool=$BENCH_BIN/bench_terminal
cd "$BENCH_TMP" || exit 1
bench_have xterm || { bench_fail "terminal" "xterm is not installed"; bench_finish; }
export HOME="$BENCH_TMP/home" XDG_CONFIG_HOME="$BENCH_TMP/home/.config" XDG_CACHE_HOME="$BENCH_TMP/home/.cache"
export XDG_DATA_HOME="$BENCH_TMP/home/.local/share" XDG_RUNTIME_DIR="$BENCH_TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
export QT_QPA_PLATFORM=xcb

# One X server for every case.
for display in $(seq 120 160); do [ -e "/tmp/.X11-unix/X$display" ] || break; done
Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
export DISPLAY=":$display"

bytes=$(awk -v s="$scale" 'BEGIN { v = int(200000000 * s); printf "%.0f\n", (v < 1000000 ? 1000000 : v) }')
"$BENCH_BIN/bench_textfile" generate text.txt "$bytes" || { bench_fail "terminal setup" "cannot write the text"; bench_finish; }
cat text.txt > /dev/null
numbers=$(awk -v s="$scale" 'BEGIN { v = int(5000000 * s); print (v < 10000 ? 10000 : v) }')

# "wall cpu" of a command (the best wall time of two runs, with that run's CPU).
timed() {
    local best="" line
    for _ in 1 2; do
        line=$(/usr/bin/time -f '%e %U %S' "$@" 2>&1 >/dev/null | tail -n 1) || return 1
        line=$(echo "$line" | awk 'NF == 3 { printf "%.2f %.2f\n", $1, $2 + $3 }')
        [ -n "$line" ] || return 1
        if [ -z "$best" ] || awk -v a="${line% *}" -v b="${best% *}" 'BEGIN { exit !(a < b) }'; then best=$line; fi
    done
    echo "$best"
}

run_case() { # NAME COMMAND
    local ours ref
    ours=$(timed "$tool" run "$2") || { bench_fail "terminal: $1" "bench_terminal failed"; return; }
    ref=$(timed xterm -geometry 150x50 -e sh -c "$2") || { bench_fail "terminal: $1" "xterm failed"; return; }
    echo "terminal: $1: ours ${ours% *} s (CPU ${ours#* } s), xterm ${ref% *} s (CPU ${ref#* } s)," \
         "goal at most xterm's time, ratio $(awk -v a="${ours% *}" -v b="${ref% *}" 'BEGIN { printf "%.2f", a / b }')"
}
run_case "cat of a $((bytes / 1000000)) MB text file" "cat text.txt"
run_case "seq $numbers" "seq $numbers"

out=$("$tool" idle 10 2>/dev/null) || bench_fail "terminal idle" "bench_terminal failed"
ours=$(echo "$out" | awk '$1 == "cpu_percent" { print $2 }')
blinking=$(echo "$out" | awk '$1 == "blinking" { print $2 }')
xterm -geometry 150x50 -bc -e sleep 30 &
xt=$!
sleep 1
ticks() { awk '{ print $14 + $15 }' "/proc/$xt/stat"; }
t0=$(ticks); sleep 10; t1=$(ticks)
kill $xt 2>/dev/null; wait $xt 2>/dev/null
ref=$(awk -v a="$t0" -v b="$t1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", (b - a) / hz / 10 * 100 }')
[ "$blinking" = 1 ] || bench_fail "terminal idle" "the cursor did not blink throughout"
echo "terminal: idle with a blinking cursor, 10 s: ours $ours % CPU, xterm -bc $ref % CPU, goal under 1 %," \
     "ratio $(awk -v a="$ours" 'BEGIN { printf "%.2f", a / 1 }')"
bench_finish
