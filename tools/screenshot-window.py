#!/usr/bin/python3
"""Renders a workspace window into a PNG: four tiles of two kinds (three file panels and a terminal tile) in the
shown workspace, a second named workspace, and the tab bar. Run it inside an X server of its own:

    xvfb-run -a -s "-screen 0 1600x1000x24" tools/screenshot-window.py build/bin/vennadel /tmp/window.png

The program starts with a private HOME and XDG folders, restores the prepared windows.json and is photographed
with ImageMagick's import once its window is shown."""
import json, os, subprocess, sys, tempfile, time, uuid

binary, output = sys.argv[1], sys.argv[2]


def split(axis, ratio, first, second):
    return {'split': {'axis': axis, 'ratio': ratio, 'first': first, 'second': second}}


def tile(ident):
    return {'tile': ident}


with tempfile.TemporaryDirectory() as home:
    projects = os.path.join(home, 'Projects')
    for folder in ('Projects/vennadel/src', 'Projects/vennadel/tests', 'Projects/notes', 'Pictures/2024',
                   'Documents/letters', 'Music'):
        os.makedirs(os.path.join(home, folder), exist_ok=True)
    for name, size in (('Projects/vennadel/README.md', 2400), ('Projects/vennadel/CMakeLists.txt', 900),
                       ('Projects/vennadel/src/main.cpp', 5100), ('Projects/notes/todo.txt', 120),
                       ('Documents/letters/offer.pdf', 48000), ('Documents/budget.ods', 15000),
                       ('Pictures/2024/beach.jpg', 310000), ('Music/theme.ogg', 2100000)):
        with open(os.path.join(home, name), 'wb') as file:
            file.write(b'x' * size)

    a, b, c, d, e = (str(uuid.uuid4()) for _ in range(5))
    session = {
        'layout': {'root': split('horizontal', 0.5, tile(a),
                                 split('vertical', 0.55, split('horizontal', 0.5, tile(b), tile(c)), tile(d))),
                   'focused': a, 'isFullscreen': False},
        'tiles': {a: {'filePanel': {'path': os.path.join(projects, 'vennadel')}},
                  b: {'filePanel': {'path': os.path.join(home, 'Documents')}},
                  c: {'filePanel': {'path': os.path.join(home, 'Pictures')}},
                  d: {'terminal': {'directory': projects}}},
        'workspace': 1,
        'otherWorkspaces': {'2': {'name': 'Notes', 'layout': {'root': tile(e), 'focused': e},
                                  'tiles': {e: {'filePanel': {'path': os.path.join(projects, 'notes')}}}}},
    }
    support = os.path.join(home, '.config', 'Vennadel')
    os.makedirs(support)
    with open(os.path.join(support, 'windows.json'), 'w') as file:
        json.dump([{'session': session, 'frame': '{{0, 0}, {1400, 880}}', 'isMain': True}], file)

    env = {k: v for k, v in os.environ.items() if not k.startswith(('XDG_', 'DBUS_'))}
    env.update(HOME=home, XDG_CONFIG_HOME=home + '/.config', XDG_CACHE_HOME=home + '/.cache',
               XDG_DATA_HOME=home + '/.local/share', XDG_RUNTIME_DIR=home, LANG='C.UTF-8', LC_ALL='C.UTF-8',
               DBUS_SESSION_BUS_ADDRESS='unix:path=' + home + '/no-bus')
    program = subprocess.Popen([binary], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        subprocess.run(['xdotool', 'search', '--sync', '--onlyvisible', '--pid', str(program.pid)], env=env,
                       stdout=subprocess.DEVNULL, timeout=30, check=True)
        time.sleep(1.5)
        subprocess.run(['import', '-window', 'root', output], env=env, check=True)
    finally:
        program.terminate()
        program.wait(10)
