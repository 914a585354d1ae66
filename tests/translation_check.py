"""Checks that every text the program shows is translated in every table, and keeps the tables up to date.

    translation_check.py --lupdate LUPDATE --source ROOT           check (the TranslationsAreComplete test)
    translation_check.py --lupdate LUPDATE --source ROOT --update  bring the code's texts into translations/*.ts

The check runs lupdate over the code into copies of the tables, so a text added to the code but not yet to the
tables fails it, and then requires of every message in vennadel_{de,ru,zh_CN}.ts, in the plural forms of
vennadel_en.ts and in Qt's texts of vennadel_qt_*.ts: a finished translation (not unfinished, vanished or
obsolete), every plural form filled in, the same placeholders as the source (%1..%9, %L1, %n, %@, %1$@, %lld, %d,
%s: the same ones, as often), one mnemonic "&" where the source has one, and a trailing ellipsis kept.
"""
import argparse
import collections
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

CODE_FOLDERS = ["VennadelCore", "Vennadel"]
LANGUAGES = {"en": 2, "de": 2, "ru": 3, "zh_CN": 1}  # table suffix -> plural forms
APPLICATION_TABLES = [f"vennadel_{suffix}.ts" for suffix in LANGUAGES]
QT_TABLES = [f"vennadel_qt_{suffix}.ts" for suffix in LANGUAGES if suffix != "en"]

PLACEHOLDER = re.compile(r"%(?:\d+\$)?(?:@|lld|ld|llu|lu|d|s|u|\.\d+f|f)|%L?[1-9n]")


def placeholders(text):
    """The placeholders of a text, as a multiset. A translation may number printf-style ones to reorder them
    ("%2$@ ... %1$@"); numbered ones count as their plain form when they number 1..n, each once."""
    found = PLACEHOLDER.findall(text.replace("%%", ""))
    numbered = [p for p in found if "$" in p]
    if numbered:
        if len(numbered) != len([p for p in found if not re.fullmatch(r"%L?[1-9n]", p)]):
            return collections.Counter(found + ["(numbered and plain printf placeholders mixed)"])
        positions = sorted(int(p[1:p.index("$")]) for p in numbered)
        if positions != list(range(1, len(positions) + 1)):
            return collections.Counter(found + ["(numbered placeholders are not 1..n)"])
        found = [re.sub(r"^%\d+\$", "%", p) for p in found]
    return collections.Counter(found)


def mnemonics(text):
    return len(re.findall(r"&(?!&)(?=\S)", text.replace("&&", "")))


def lupdate(tool, root, tables):
    """Runs lupdate over the code into the given .ts files (created when missing)."""
    folders = [os.path.join(root, folder) for folder in CODE_FOLDERS]
    common = [tool, "-silent", "-locations", "none", "-no-obsolete", "-no-ui-lines", "-recursive", *folders]
    english = [t for t in tables if os.path.basename(t) == "vennadel_en.ts"]
    others = [t for t in tables if t not in english]
    for files, extra in ((others, []), (english, ["-pluralonly"])):
        if not files:
            continue
        result = subprocess.run([*common, *extra, "-ts", *files], capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit(f"lupdate failed: {result.stdout}{result.stderr}")


def messages(path):
    """(context, source, comment) -> (message element, file language) of one table."""
    root = ET.parse(path).getroot()
    found = {}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = message
    return root.get("language", ""), found


def describe(table, key):
    context, source, comment = key
    shown = source if len(source) <= 90 else source[:87] + "..."
    return f"{table}: [{context}] “{shown}”" + (f" ({comment})" if comment else "")


def check_message(table, key, message, plural_forms, failures):
    translation = message.find("translation")
    kind = translation.get("type") if translation is not None else "unfinished"
    where = describe(table, key)
    if kind in ("vanished", "obsolete"):
        failures.append(f"{where}: is no longer in the code ({kind}); run the update_translations target")
        return
    if kind == "unfinished":
        failures.append(f"{where}: is not translated yet (unfinished)")
        return
    source = key[1]
    if message.get("numerus") == "yes":
        forms = [form.text or "" for form in translation.iter("numerusform")]
        if len(forms) != plural_forms:
            failures.append(f"{where}: has {len(forms)} plural forms, the language has {plural_forms}")
    else:
        forms = [translation.text or ""]
    for form in forms:
        if not form.strip():
            failures.append(f"{where}: a translation is empty")
            continue
        if placeholders(form) != placeholders(source):
            failures.append(f"{where}: placeholders {sorted(placeholders(form).elements())} differ from the "
                            f"source's {sorted(placeholders(source).elements())} in “{form}”")
        if mnemonics(source) and mnemonics(form) != mnemonics(source):
            failures.append(f"{where}: “{form}” needs exactly one mnemonic “&” as the source has")
        for ending in ("…", "..."):
            if source.endswith(ending) and not form.endswith(ending):
                failures.append(f"{where}: “{form}” drops the trailing “{ending}” of the source")


def check(tool, root):
    failures = []
    folder = os.path.join(root, "translations")
    with tempfile.TemporaryDirectory() as scratch:
        copies = []
        for table in APPLICATION_TABLES:
            path = os.path.join(folder, table)
            if not os.path.exists(path):
                failures.append(f"{table}: is missing")
                continue
            copy = os.path.join(scratch, table)
            shutil.copyfile(path, copy)
            copies.append(copy)
        lupdate(tool, root, copies)
        for copy in copies:
            table = os.path.basename(copy)
            suffix = table[len("vennadel_"):-len(".ts")]
            _, stored = messages(os.path.join(folder, table))
            _, updated = messages(copy)
            for key in updated.keys() - stored.keys():
                failures.append(f"{describe(table, key)}: is in the code but not in the table yet; "
                                f"run the update_translations target and translate it")
            for key in stored.keys() - updated.keys():
                failures.append(f"{describe(table, key)}: is no longer in the code; run the update_translations target")
            for key, message in stored.items():
                check_message(table, key, message, LANGUAGES[suffix], failures)
        counts = {os.path.basename(c): len(messages(c)[1]) for c in copies}
    for table in QT_TABLES:
        path = os.path.join(folder, table)
        if not os.path.exists(path):
            failures.append(f"{table}: is missing")
            continue
        suffix = table[len("vennadel_qt_"):-len(".ts")]
        _, stored = messages(path)
        for key, message in stored.items():
            check_message(table, key, message, LANGUAGES[suffix], failures)
        counts[table] = len(stored)
    for failure in failures:
        print("FAILED:", failure)
    print("texts per table:", ", ".join(f"{table} {count}" for table, count in counts.items()))
    return 1 if failures else 0


def update(tool, root):
    folder = os.path.join(root, "translations")
    lupdate(tool, root, [os.path.join(folder, table) for table in APPLICATION_TABLES])
    for table in APPLICATION_TABLES:
        _, found = messages(os.path.join(folder, table))
        open_ones = [k for k, m in found.items()
                     if (m.find("translation") is None or m.find("translation").get("type") == "unfinished")]
        print(f"{table}: {len(found)} texts, {len(open_ones)} to translate")
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--update", action="store_true")
    arguments = parser.parse_args()
    run = update if arguments.update else check
    sys.exit(run(arguments.lupdate, os.path.abspath(arguments.source)))


if __name__ == "__main__":
    main()
