"""Installs the build to a temporary prefix and checks that the desktop finds the application there."""
import configparser
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

build = sys.argv[1]
cmake = sys.argv[2]
failures = []


def check(condition, text):
    if not condition:
        failures.append(text)


def entry(path, group):
    parser = configparser.ConfigParser(interpolation=None, strict=True)
    parser.optionxform = str
    with open(path, encoding="utf-8") as f:
        parser.read_file(f)
    return parser[group]


with tempfile.TemporaryDirectory() as root:
    prefix = os.path.join(root, "my apps")
    subprocess.run([cmake, "--install", build, "--prefix", prefix], check=True, stdout=subprocess.DEVNULL)
    binary = os.path.join(prefix, "bin", "vennadel")
    check(os.access(binary, os.X_OK), "the binary is installed and runs")

    desktop_path = os.path.join(prefix, "share", "applications", "org.vennadel.Vennadel.desktop")
    desktop = entry(desktop_path, "Desktop Entry")
    check(desktop.get("Exec") == f'"{binary}" %U', f"Exec names the installed binary, quoted: {desktop.get('Exec')}")
    check(desktop.get("TryExec") == binary, "TryExec names the installed binary")
    check("inode/directory" in desktop.get("MimeType", "").split(";"), "the entry opens folders")
    check(desktop.get("DBusActivatable") == "true", "the desktop starts it through D-Bus")
    check(desktop.get("Icon") == "org.vennadel.Vennadel", "the icon is named by the application's id")

    service = entry(os.path.join(prefix, "share", "dbus-1", "services", "org.vennadel.Vennadel.service"),
                    "D-BUS Service")
    check(service.get("Name") == "org.vennadel.Vennadel", "the activation file names the bus name of the entry")
    check(service.get("Exec") == f'"{binary}"', f"the activation file starts the installed binary: {service.get('Exec')}")

    icon = os.path.join(prefix, "share", "icons", "hicolor", "scalable", "apps", "org.vennadel.Vennadel.svg")
    check(ET.parse(icon).getroot().tag.endswith("svg"), "the icon is an SVG image")

    services = os.listdir(os.path.join(prefix, "share", "dbus-1", "services"))
    check("org.freedesktop.FileManager1.service" not in services,
          "no FileManager1 activation file is installed: it is the user's choice, written only then")

    built = os.path.join(build, "translations")
    if os.path.isdir(built):
        for name in os.listdir(built):
            if name.endswith(".qm"):
                check(os.path.isfile(os.path.join(prefix, "share", "vennadel", "translations", name)),
                      f"the translation {name} is installed")

    validate = shutil.which("desktop-file-validate")
    if validate:
        result = subprocess.run([validate, desktop_path], capture_output=True, text=True)
        check(result.returncode == 0 and not result.stdout.strip(), f"desktop-file-validate: {result.stdout}")

    refused = subprocess.run([cmake, "--install", build, "--prefix", os.path.join(root, "a$b")],
                             capture_output=True, text=True)
    check(refused.returncode != 0 and not os.path.exists(os.path.join(root, "a$b", "bin", "vennadel")),
          "a prefix whose path would change what Exec runs is refused before anything is installed")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
