# Places: main-thread time of loading the places list with 50 bookmarks, 30 saved connections and 10 volumes
# (goal: under 20 ms), and of opening the folder-history popover with 500 visits of which one lies on a dead FUSE
# mount (goal: under 50 ms once that mount's one probe of 0.25 s is paid; no further probe within 30 s). There is
# no reference program: the ratio is our time over the goal. Then a copy of 1 GiB (scaled by BENCH_SCALE) into an
# sshfs mount of an OpenSSH server on this machine, mounted with the application's options, by the transfer job
# beside `cp` to the same mount (skipped without sshd, sshfs or FUSE).
# needs: openssh-server openssh-client sshfs fuse3
. "$BENCH_LIB"
rounds=$(awk -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(30 * s); if (n < 5) n = 5; print n }')
out=$(QT_QPA_PLATFORM=offscreen "$BENCH_BIN/bench_places" "$rounds" "$BENCH_TMP" 2>/dev/null) \
    || { bench_fail "places" "bench_places failed"; bench_finish; }
value() { awk -v k="$1" '$1 == k { print $2 }' <<< "$out"; }
for load in cold warm; do
    ms=$(value "load-$load")
    echo "places: loading the places ($load files), 50 bookmarks, 30 connections, 10 volumes: $ms ms (goal 20 ms), ratio $(awk -v m="$ms" 'BEGIN { printf "%.2f", m / 20 }')"
done
first=$(value history-first)
again=$(value history-again)
probes=$(value history-probes)
echo "places: folder-history popover, 500 visits and a dead mount, first opening: $first ms (one probe of 250 ms allowed, goal 300 ms), ratio $(awk -v m="$first" 'BEGIN { printf "%.2f", m / 300 }')"
echo "places: folder-history popover opened again within 30 s: $again ms (goal 50 ms), ratio $(awk -v m="$again" 'BEGIN { printf "%.2f", m / 50 }')"
if [ "$probes" != "1" ]; then
    bench_fail "places: dead mount" "probed $probes times (at most once allowed)"
fi

sshfs_copy() {
    local dir="$BENCH_TMP/ssh" port user mnt size_mib
    [ -x /usr/sbin/sshd ] && bench_have sshfs && [ -w /dev/fuse ] || { echo "places: sshfs copy: skipped (no sshd, sshfs or FUSE)"; return; }
    mkdir -p "$dir" "$BENCH_TMP/remote" "$BENCH_TMP/mnt"
    [ "$(id -u)" -eq 0 ] && mkdir -p /run/sshd
    ssh-keygen -q -t ed25519 -N "" -f "$dir/host" && ssh-keygen -q -t ed25519 -N "" -f "$dir/user" || return
    cp "$dir/user.pub" "$dir/authorized_keys"
    port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    user=$(id -un)
    printf 'Port %s\nListenAddress 127.0.0.1\nHostKey %s\nAuthorizedKeysFile %s\nPidFile %s\nStrictModes no\nUsePAM no\nPasswordAuthentication no\nPermitRootLogin prohibit-password\nSubsystem sftp internal-sftp\n' \
        "$port" "$dir/host" "$dir/authorized_keys" "$dir/sshd.pid" > "$dir/sshd_config"
    printf '[127.0.0.1]:%s %s\n' "$port" "$(cat "$dir/host.pub")" > "$dir/known_hosts"
    printf 'Host *\n  IdentityFile %s\n  IdentitiesOnly yes\n  UserKnownHostsFile %s\n' "$dir/user" "$dir/known_hosts" > "$dir/ssh_config"
    /usr/sbin/sshd -D -f "$dir/sshd_config" & local sshd=$!
    sleep 1
    mnt="$BENCH_TMP/mnt"
    if ! sshfs -o BatchMode=yes -o ConnectTimeout=15 -o reconnect,ServerAliveInterval=15,ServerAliveCountMax=3 \
        -p "$port" -F "$dir/ssh_config" -- "$user@127.0.0.1:$BENCH_TMP/remote" "$mnt"; then
        kill "$sshd"; bench_fail "places: sshfs copy" "sshfs could not mount"; return
    fi
    size_mib=$(awk -v s="${BENCH_SCALE:-1}" 'BEGIN { n = int(1024 * s); if (n < 64) n = 64; print n }')
    head -c "$((size_mib * 1024 * 1024))" /dev/urandom > "$BENCH_TMP/big.bin"
    mkdir -p "$mnt/ours" "$mnt/cp"
    local ours ref
    ours=$(bench_seconds "$BENCH_BIN/bench_copy" "$BENCH_TMP/big.bin" "$mnt/ours") || bench_fail "places: sshfs copy" "bench_copy failed"
    ref=$(bench_seconds cp "$BENCH_TMP/big.bin" "$mnt/cp/") || bench_fail "places: sshfs copy" "cp failed"
    cmp -s "$BENCH_TMP/big.bin" "$BENCH_TMP/remote/ours/big.bin" || bench_fail "places: sshfs copy" "the copy differs"
    [ -n "$ours" ] && [ -n "$ref" ] && bench_report "places: copy of $size_mib MiB into an sshfs mount" "$ours" "$ref" "cp"
    fusermount3 -u "$mnt"
    kill "$sshd"
}
sshfs_copy
bench_finish
