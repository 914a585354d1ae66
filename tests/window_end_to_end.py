#!/usr/bin/python3
"""The real binary in an X server of its own, driven by keys as a person drives it: it splits, moves, resizes
and closes tiles and switches workspaces; windows.json follows about two seconds later; after a quit and a
restart the window comes back with every workspace, tile, folder, view, sort and ratio, and saves the same again.

Usage: window_end_to_end.py VENNADEL_BINARY. Exits 77 (skipped) when Xvfb or xdotool is missing."""
import json, os, shutil, signal, subprocess, sys, tempfile, time

SKIP = 77
binary = sys.argv[1]
for tool in ('Xvfb', 'xdotool'):
    if not shutil.which(tool):
        print(tool + ' is not installed')
        sys.exit(SKIP)


def fail(message):
    print('FAILED: ' + message)
    sys.exit(1)


def wait_for(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.1)
    fail('timed out waiting for ' + what + ': ' + json.dumps(saved()))


with tempfile.TemporaryDirectory() as home:
    read_end, write_end = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as displays:
        display = ':' + displays.readline().strip()
    env = {k: v for k, v in os.environ.items() if not k.startswith(('XDG_', 'DBUS_', 'QT_'))}
    env.update(HOME=home, XDG_CONFIG_HOME=home + '/.config', XDG_CACHE_HOME=home + '/.cache',
               XDG_DATA_HOME=home + '/.local/share', XDG_RUNTIME_DIR=home, DISPLAY=display, LANG='C.UTF-8',
               LC_ALL='C.UTF-8', QT_QPA_PLATFORM='xcb', DBUS_SESSION_BUS_ADDRESS='unix:path=' + home + '/no-bus')
    windows_json = os.path.join(home, '.config', 'Vennadel', 'windows.json')
    os.makedirs(os.path.join(home, 'work', 'inner'))
    program = None

    def start(*arguments):
        process = subprocess.Popen([binary, *arguments], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(process.pid)], env=env,
                               capture_output=True, text=True, timeout=30)
        window = found.stdout.split()[0]
        subprocess.run(['xdotool', 'windowfocus', '--sync', window], env=env, check=True, timeout=10)
        time.sleep(0.5)
        return process

    def keys(*strokes):
        for stroke in strokes:
            subprocess.run(['xdotool', 'key', '--clearmodifiers', stroke], env=env, check=True, timeout=10)
            time.sleep(0.25)

    def quit(process):
        process.send_signal(signal.SIGTERM)
        if process.wait(30) != 0:
            fail('vennadel exited with %d' % process.returncode)

    def saved():
        try:
            with open(windows_json) as file:
                return json.load(file)
        except (OSError, ValueError):
            return None

    def shown(windows):
        session = windows[0]['session']
        return session, len(session['tiles'])

    try:
        program = start()
        # One panel on the home folder; two more split it; the newest is closed, the focused one moved to the
        # left and its divider moved right.
        keys('alt+Return', 'alt+Return', 'alt+w', 'alt+shift+Left', 'alt+super+Right')
        # Workspace 2 gets a panel of its own; back to workspace 1.
        keys('alt+2', 'alt+1')

        def changed():
            windows = saved()
            if not windows or shown(windows)[1] != 2 or not windows[0]['session'].get('otherWorkspaces'):
                return None
            return windows

        windows = wait_for(changed, 10, 'windows.json with the changes')
        session, _ = shown(windows)
        if session.get('workspace') != 1:
            fail('the shown workspace is %r' % session.get('workspace'))
        if list(session['otherWorkspaces'].keys()) != ['2'] or len(session['otherWorkspaces']['2']['tiles']) != 1:
            fail('workspace 2 was not saved: %r' % session['otherWorkspaces'])
        split = session['layout']['root'].get('split')
        if not split or split['axis'] != 'horizontal' or abs(split['ratio'] - 0.55) > 1e-9:
            fail('the resized split was not saved: %r' % session['layout'])
        if split['first'] != {'tile': session['layout']['focused']}:
            fail('the moved tile is not on the left with the focus: %r' % session['layout'])
        print('the changes reached windows.json')

        quit(program)
        before = saved()
        program = start()
        quit(program)
        after = saved()
        if after[0]['session'] != before[0]['session']:
            fail('the restarted window saved another session:\n%s\n%s' % (json.dumps(before), json.dumps(after)))
        program = None
        print('a restart restores the same session')
    finally:
        if program and program.poll() is None:
            program.kill()
        server.terminate()
        server.wait(10)
