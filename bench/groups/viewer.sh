# needs: xvfb less coreutils grep
# Viewer and quick view under Xvfb. The viewer beside less and the command-line tools on generated logs of 1 and
# 8 GiB (BENCH_SCALE scales them; a size that does not fit the free space is cut to what fits, and the line says
# so): the first full screen painted (ours from the tile's creation in a running process, less from its start
# on a 150 x 50 terminal until that screen is written), the whole index beside wc -l, the resident memory the
# index costs per line, and a rare line at 90 % found from the start beside grep -F -b -m1. Then follow mode on
# a log written at 20 MB/s (write to paint, goal 100 ms), and the quick view moved through 2,000 mixed files at
# key-repeat speed (40 a second) with the longest main-thread stall beside the 16 ms goal.
. "$BENCH_LIB"
scale=${BENCH_SCALE:-1}
tool=$BENCH_BIN/bench_viewer
gen=$BENCH_BIN/bench_textfile
cd "$BENCH_TMP" || exit 1
export HOME="$BENCH_TMP/home" XDG_CONFIG_HOME="$BENCH_TMP/home/.config" XDG_CACHE_HOME="$BENCH_TMP/home/.cache"
export XDG_DATA_HOME="$BENCH_TMP/home/.local/share" XDG_RUNTIME_DIR="$BENCH_TMP/run"
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
xrun() { xvfb-run -a -s "-screen 0 1920x1080x24" env -u DBUS_SESSION_BUS_ADDRESS "$@"; }

# The time until less has written the first screen (the line of row 30) on a 150 x 50 terminal, in ms.
less_first_screen() { # FILE MARKER
    /usr/bin/python3 - "$1" "$2" <<'EOF'
import fcntl, os, pty, select, signal, struct, sys, termios, time
path, marker = sys.argv[1], sys.argv[2].encode()
start = time.perf_counter()
pid, fd = pty.fork()
if pid == 0:
    fcntl.ioctl(0, termios.TIOCSWINSZ, struct.pack('HHHH', 50, 150, 0, 0))
    os.environ.update(TERM='xterm', LESS='', LESSOPEN='')
    os.execvp('less', ['less', path])
seen = b''
while marker not in seen:
    ready, _, _ = select.select([fd], [], [], 30)
    if not ready:
        break
    try:
        seen += os.read(fd, 65536)
    except OSError:
        break
elapsed = (time.perf_counter() - start) * 1000
os.kill(pid, signal.SIGKILL)
os.waitpid(pid, 0)
print('%.1f' % elapsed if marker in seen else 'fail')
EOF
}

free_bytes() { df --output=avail -B1 "$BENCH_TMP" | tail -n 1; }

for gib in 1 8; do
    bytes=$(awk -v g="$gib" -v s="$scale" 'BEGIN { v = int(g * 1073741824 * s); printf "%.0f\n", (v < 1048576 ? 1048576 : v) }')
    note=""
    room=$(( $(free_bytes) - 2147483648 ))
    if [ "$bytes" -gt "$room" ]; then
        [ "$room" -gt 1073741824 ] || { bench_fail "viewer $gib GiB" "not enough free space"; continue; }
        bytes=$room
        note=" (cut to $((bytes / 1048576)) MiB, the free space)"
    fi
    label="$(awk -v b="$bytes" 'BEGIN { if (b < 1073741824) printf "%d MiB", b / 1048576; else printf "%.1f GiB", b / 1073741824 }') log$note"
    rm -f big.log
    "$gen" generate big.log "$bytes" || { bench_fail "viewer $label" "cannot write $bytes bytes"; continue; }
    needle="RARE-$(date +%s)-NEEDLE"
    # The rare line replaces the line that starts after 90 % (same length, so offsets stay).
    /usr/bin/python3 - big.log "$needle" <<'EOF'
import os, sys
path, needle = sys.argv[1], sys.argv[2].encode()
size = os.path.getsize(path)
with open(path, 'r+b') as f:
    f.seek(size * 9 // 10)
    chunk = f.read(8192)
    start = chunk.index(b'\n') + 1
    end = chunk.index(b'\n', start)
    f.seek(size * 9 // 10 + start)
    f.write((b'INFO ' + needle + b' ' * 300)[:end - start])
EOF
    cat big.log > /dev/null # warm the page cache for every side
    lines=$(wc -l < big.log)

    out=$(xrun "$tool" open big.log "$needle" 2>/dev/null) || { bench_fail "viewer open $label" "bench_viewer failed"; continue; }
    value() { echo "$out" | awk -v k="$1" '$1 == k { print $2 }'; }
    ours_lines=$(value lines)
    [ "$ours_lines" = "$lines" ] || bench_fail "viewer index $label" "ours $ours_lines lines, wc -l $lines"
    grep_at=$(LC_ALL=C grep -F -b -o -m1 "$needle" big.log | cut -d: -f1)
    [ "$(value find_offset)" = "$grep_at" ] || bench_fail "viewer find $label" "ours $(value find_offset), grep $grep_at"

    marker=$(sed -n 30p big.log | cut -c1-40)
    t_less=""
    for _ in 1 2 3; do
        t=$(less_first_screen big.log "$marker")
        [ "$t" = fail ] && continue
        if [ -z "$t_less" ] || awk -v a="$t" -v b="$t_less" 'BEGIN { exit !(a < b) }'; then t_less=$t; fi
    done
    first=$(value first_paint_ms)
    if [ -n "$t_less" ]; then
        echo "viewer: first screen of a $label: ours $first ms, less $t_less ms, goal at most less's," \
             "ratio $(awk -v a="$first" -v b="$t_less" 'BEGIN { printf "%.2f", a / b }')"
    else
        bench_fail "viewer first screen $label" "less never showed its first screen"
    fi

    t_wc=$(bench_best 2 wc -l big.log)
    t_index=$(value index_s)
    echo "viewer: full index of a $label ($lines lines): ours $t_index s, wc -l $t_wc s," \
         "goal at least 0.9x its throughput (ratio at most 1.11), ratio $(awk -v a="$t_index" -v b="$t_wc" 'BEGIN { printf "%.2f", a / b }')"
    rss=$(value rss_kib)
    per_line=$(awk -v k="$rss" -v n="$lines" 'BEGIN { printf "%.2f", k * 1024 / n }')
    index_per_line=$(awk -v k="$(value index_bytes)" -v n="$lines" 'BEGIN { printf "%.2f", k / n }')
    echo "viewer: resident memory after indexing a $label: ours $per_line bytes a line ($((rss / 1024)) MiB," \
         "the index itself $index_per_line bytes a line), goal under 2 bytes a line plus the screen," \
         "ratio $(awk -v a="$per_line" 'BEGIN { printf "%.2f", a / 2 }')"
    t_grep=$(bench_best 2 sh -c "LC_ALL=C grep -F -b -m1 '$needle' big.log")
    t_find=$(value find_s)
    echo "viewer: rare line at 90 % of a $label: ours $t_find s, grep -F -b -m1 $t_grep s," \
         "ratio $(awk -v a="$t_find" -v b="$t_grep" 'BEGIN { printf "%.2f", a / b }')"
done
rm -f big.log

out=$(xrun "$tool" follow follow.log 10 20 2>/dev/null) || bench_fail "viewer follow" "bench_viewer failed"
if [ -n "$out" ]; then
    median=$(echo "$out" | awk '$1 == "latency_median_ms" { print $2 }')
    p99=$(echo "$out" | awk '$1 == "latency_p99_ms" { print $2 }')
    echo "viewer: follow of a 20 MB/s writer, write to paint: ours median $median ms, p99 $p99 ms, goal 100 ms," \
         "ratio $(awk -v a="$p99" 'BEGIN { printf "%.2f", a / 100 }')"
fi
rm -f follow.log

# 2,000 mixed files: text, source (small and over 2 MiB), logs, images, PDFs, sound, archives, folders, binaries.
count=$(awk -v s="$scale" 'BEGIN { n = int(2000 * s); if (n < 100) n = 100; print n }')
mkdir -p mixed
/usr/bin/python3 - mixed "$count" <<'EOF'
import os, struct, sys, tarfile, zlib, io, random
folder, count = sys.argv[1], int(sys.argv[2])
random.seed(7)
def png(w, h, seed):
    rows = b''.join(b'\0' + bytes((x * 7 + y * 3 + seed) % 256 for x in range(w * 3)) for y in range(h))
    chunk = lambda t, d: struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    return b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) + chunk(b'IDAT', zlib.compress(rows)) + chunk(b'IEND', b'')
def pdf(pages):
    objs = ['<< /Type /Catalog /Pages 2 0 R >>', '<< /Type /Pages /Kids [%s] /Count %d >>' % (' '.join('%d 0 R' % (3 + 2 * i) for i in range(pages)), pages)]
    for i in range(pages):
        objs.append('<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents %d 0 R /Resources << /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> >> >>' % (4 + 2 * i))
        text = 'BT /F1 24 Tf 72 700 Td (Page %d) Tj ET' % (i + 1)
        objs.append('<< /Length %d >>\nstream\n%s\nendstream' % (len(text), text))
    out, offsets = b'%PDF-1.4\n', []
    for n, o in enumerate(objs, 1):
        offsets.append(len(out)); out += b'%d 0 obj\n%s\nendobj\n' % (n, o.encode())
    xref = len(out)
    out += b'xref\n0 %d\n0000000000 65535 f \n' % (len(objs) + 1) + b''.join(b'%010d 00000 n \n' % o for o in offsets)
    return out + b'trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n' % (len(objs) + 1, xref)
def wav(seconds):
    rate, n = 8000, int(8000 * seconds)
    data = bytes(int(128 + 100 * ((i // 20) % 2)) for i in range(n))
    return b'RIFF' + struct.pack('<I', 36 + n) + b'WAVEfmt ' + struct.pack('<IHHIIHH', 16, 1, 1, rate, rate, 1, 8) + b'data' + struct.pack('<I', n) + data
source = ''.join('int function_%d(int a) { return a * %d; } // comment\n' % (i, i) for i in range(400))
big_source = source * 120  # about 2.4 MiB
pngs = [png(640, 480, seed) for seed in range(6)]
pdf_bytes, wav_bytes = pdf(3), wav(1)
kinds = ['txt', 'cpp', 'py', 'json', 'log', 'png', 'pdf', 'wav', 'tar.gz', 'dir', 'bin', 'bigcpp']
for i in range(count):
    kind = kinds[i % len(kinds)]
    name = os.path.join(folder, 'item-%05d.%s' % (i, kind))
    if kind == 'dir':
        os.makedirs(name, exist_ok=True)
        for j in range(20): open(os.path.join(name, 'f%d' % j), 'w').close()
        continue
    with open(name, 'wb') as f:
        if kind == 'txt': f.write(('plain text line %d\n' % i * 200).encode())
        elif kind in ('cpp', 'py'): f.write(source.encode())
        elif kind == 'json': f.write(('{"items": [%s]}' % ','.join('{"n": %d, "s": "v%d"}' % (j, j) for j in range(2000))).encode())
        elif kind == 'log': f.write(''.join('2024-05-01 12:00:%02d INFO worker %d done\n' % (j % 60, j) for j in range(5000)).encode())
        elif kind == 'png': f.write(pngs[i % len(pngs)])
        elif kind == 'pdf': f.write(pdf_bytes)
        elif kind == 'wav': f.write(wav_bytes)
        elif kind == 'bin': f.write(os.urandom(300000))
        elif kind == 'bigcpp': f.write(big_source.encode())
        elif kind == 'tar.gz':
            with tarfile.open(fileobj=f, mode='w:gz') as t:
                for j in range(50):
                    data = b'x' * 1000; info = tarfile.TarInfo('dir/file-%d.txt' % j); info.size = len(data); t.addfile(info, io.BytesIO(data))
EOF
out=$(xrun "$tool" quickview mixed 25 2>/dev/null) || bench_fail "viewer quick view" "bench_viewer failed"
if [ -n "$out" ]; then
    worst=$(echo "$out" | awk '$1 == "stall_max_ms" { print $2 }')
    p99=$(echo "$out" | awk '$1 == "stall_p99_ms" { print $2 }')
    over=$(echo "$out" | awk '$1 == "stalls_over_16ms" { print $2 }')
    items=$(echo "$out" | awk '$1 == "items" { print $2 }')
    echo "viewer: quick view through $items mixed files at 40 a second: ours longest main-thread stall $worst ms" \
         "(p99 $p99 ms, $over over 16 ms), goal 16 ms, ratio $(awk -v a="$worst" 'BEGIN { printf "%.2f", a / 16 }')"
fi
bench_finish
