#!/usr/bin/python3
"""One hand-over: starts vennadel under a private session bus and HOME on $UIBASE_DISPLAY, waits until its
window is shown, then times a second start with a folder (it hands the folder over and exits). Prints one JSON
line for summary.py: {"tag": "handover", "app": BINARY, "handover_s": seconds}."""
import json, os, subprocess, sys, tempfile, time

binary = sys.argv[1]
with tempfile.TemporaryDirectory() as home:
    env = {k: v for k, v in os.environ.items() if not k.startswith(('XDG_', 'DBUS_', 'QT_'))}
    env.update(HOME=home, XDG_CONFIG_HOME=home + '/.config', XDG_CACHE_HOME=home + '/.cache',
               XDG_DATA_HOME=home + '/.local/share', XDG_RUNTIME_DIR=home, DISPLAY=os.environ['UIBASE_DISPLAY'],
               LANG='C.UTF-8', LC_ALL='C.UTF-8')
    dbus = subprocess.Popen(['dbus-daemon', '--session', '--nofork', '--print-address=1'], env=env,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    env['DBUS_SESSION_BUS_ADDRESS'] = dbus.stdout.readline().decode().strip()
    first = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(first.pid)], env=env,
                       stdout=subprocess.DEVNULL, timeout=30, check=True)
        time.sleep(1.0)
        start = time.monotonic()
        second = subprocess.run([binary, home], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                timeout=30)
        elapsed = time.monotonic() - start
        if second.returncode != 0:
            sys.exit('the second start exited with %d' % second.returncode)
        print(json.dumps(dict(tag='handover', app=binary, handover_s=round(elapsed, 4))))
    finally:
        first.terminate(); first.wait(10)
        dbus.terminate(); dbus.wait(10)
