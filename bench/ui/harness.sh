# Sourced by the window benchmark groups (startup, panel): prepares the shared UI harness in $BENCH_TMP/uibase
# (an X server of its own, the harness user, fixtures) and gives
#   ui_run ARGS...    one harness run (bench.py ARGS), its JSON line appended to $UIBASE/results.jsonl
#   ui_peers          the peer file managers installed here (dolphin doublecmd pcmanfm-qt)
#   ui_summary CASE   prints the group's lines from results.jsonl (bench/ui/summary.py)
# The harness starts each program as the unprivileged user "uibase", so it needs root.
harness_src=${UIBASELINE:-$(cd "$(dirname "$BENCH_LIB")/../.." && pwd)/shared/tools/uibaseline}
[ -d "$harness_src" ] || harness_src=$(cd "$(dirname "$BENCH_LIB")/../../../shared/tools/uibaseline" 2>/dev/null && pwd)
export UIBASE="$BENCH_TMP/uibase"
ui_dir=$(cd "$(dirname "$BENCH_LIB")/ui" && pwd)
vennadel_bin=${VENNADEL_BIN:-$(dirname "$BENCH_BIN")/bin/vennadel}

ui_setup() {
    [ "$(id -u)" -eq 0 ] || { echo "needs root (the harness runs each program as the user uibase)"; return 1; }
    [ -f "$harness_src/bench.py" ] || { echo "the UI harness is missing ($harness_src)"; return 1; }
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || { echo "python3-xlib is missing"; return 1; }
    [ -x "$vennadel_bin" ] || { echo "no vennadel binary at $vennadel_bin"; return 1; }
    id uibase >/dev/null 2>&1 || useradd -M -d "$UIBASE/curhome" -s /usr/sbin/nologin -u 4242 uibase || return 1
    mkdir -p "$UIBASE/fx" "$UIBASE/templates"
    cp "$harness_src"/*.py "$UIBASE/"
    chmod 755 "$BENCH_TMP" "$UIBASE"
    # the harness's user must reach the binary and the fixtures
    chmod o+rx "$(dirname "$vennadel_bin")" 2>/dev/null
    local display
    for display in $(seq 57 90); do [ -e "/tmp/.X11-unix/X$display" ] || break; done
    Xvfb ":$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
    ui_xvfb=$!
    export UIBASE_DISPLAY=":$display"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$display" ] && break; sleep 0.1; done
    trap 'kill $ui_xvfb 2>/dev/null' EXIT
}

ui_fixture() { # NAME COUNT
    [ -d "$UIBASE/fx/$1" ] || (cd "$UIBASE/fx" && /usr/bin/python3 "$UIBASE/mkfx.py" "$1" "$2" >/dev/null)
    chmod -R o+rX "$UIBASE/fx/$1"
}

ui_run() {
    /usr/bin/python3 "$UIBASE/bench.py" --out "$UIBASE/results.jsonl" "$@" >/dev/null 2>&1
}

ui_peers() {
    local p
    for p in dolphin doublecmd pcmanfm-qt; do command -v "$p" >/dev/null 2>&1 && echo "$p"; done
}

ui_summary() {
    /usr/bin/python3 "$ui_dir/summary.py" "$UIBASE/results.jsonl" "$ui_dir/peers-stored.json" "$@"
}
