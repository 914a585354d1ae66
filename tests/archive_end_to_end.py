#!/usr/bin/python3
"""The real binary in an X server of its own: a text file inside a zip is opened for editing with F4, the configured
editor (a script that appends to the file) saves it, and the zip then holds the edited text, read with bsdtar.
Closing the window removes its private extraction folder.

Usage: archive_end_to_end.py VENNADEL_BINARY. Exits 77 (skipped) when Xvfb, xdotool or bsdtar is missing."""
import json, os, shutil, signal, subprocess, sys, tempfile, time

SKIP = 77
binary = sys.argv[1]
for tool in ('Xvfb', 'xdotool', 'bsdtar'):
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
    fail('timed out waiting for ' + what)


with tempfile.TemporaryDirectory() as home:
    read_end, write_end = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write_end), '-screen', '0', '1600x1000x24', '-nolisten', 'tcp'],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as displays:
        display = ':' + displays.readline().strip()
    temporary = os.path.join(home, 'tmp')
    os.makedirs(temporary)
    env = {k: v for k, v in os.environ.items() if not k.startswith(('XDG_', 'DBUS_', 'QT_'))}
    env.update(HOME=home, XDG_CONFIG_HOME=home + '/.config', XDG_CACHE_HOME=home + '/.cache',
               XDG_DATA_HOME=home + '/.local/share', XDG_RUNTIME_DIR=home, DISPLAY=display, LANG='C.UTF-8',
               LC_ALL='C.UTF-8', QT_QPA_PLATFORM='xcb', TMPDIR=temporary,
               DBUS_SESSION_BUS_ADDRESS='unix:path=' + home + '/no-bus')
    work = os.path.join(home, 'work')
    source = os.path.join(home, 'source')
    os.makedirs(work)
    os.makedirs(source)
    with open(os.path.join(source, 'note.txt'), 'w') as file:
        file.write('hello')
    archive = os.path.join(work, 'b.zip')
    subprocess.run(['bsdtar', '-a', '-cf', archive, '-C', source, 'note.txt'], check=True)
    editor = os.path.join(home, 'edit.sh')
    with open(editor, 'w') as file:
        file.write('#!/bin/sh\nprintf " edited" >> "$1"\n')
    os.chmod(editor, 0o755)
    os.makedirs(os.path.join(home, '.config', 'Vennadel'))
    with open(os.path.join(home, '.config', 'Vennadel', 'config.json'), 'w') as file:
        json.dump({'textEditor': editor}, file)
    program = None

    def keys(*strokes):
        for stroke in strokes:
            subprocess.run(['xdotool', 'key', '--clearmodifiers', stroke], env=env, check=True, timeout=10)
            time.sleep(0.4)

    def inside():
        return subprocess.run(['bsdtar', '-xOf', archive, 'note.txt'], capture_output=True).stdout

    try:
        program = subprocess.Popen([binary, work], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        found = subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(program.pid)], env=env,
                               capture_output=True, text=True, timeout=30)
        window = found.stdout.split()[0]
        subprocess.run(['xdotool', 'windowfocus', '--sync', window], env=env, check=True, timeout=10)
        time.sleep(1.0)
        # The cursor starts on "..": down to b.zip, into it, down to note.txt, edit.
        keys('Down', 'Return')
        time.sleep(0.5)
        keys('Down', 'F4')
        wait_for(lambda: inside() == b'hello edited', 15, 'the edit in the zip')
        print('the edit reached the zip')
        folders = [name for name in os.listdir(temporary) if name.startswith('Vennadel-')]
        if len(folders) != 1 or os.stat(os.path.join(temporary, folders[0])).st_mode & 0o777 != 0o700:
            fail('no private extraction folder: %r' % folders)
        program.send_signal(signal.SIGTERM)
        if program.wait(30) != 0:
            fail('vennadel exited with %d' % program.returncode)
        program = None
        left = [name for name in os.listdir(temporary) if name.startswith('Vennadel-')]
        if left:
            fail('the extraction folder stayed: %r' % left)
        print('closing removed the extraction folder')
    finally:
        if program and program.poll() is None:
            program.kill()
        server.terminate()
        server.wait(10)
