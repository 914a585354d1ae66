<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Vennadel</source>
        <translation>Über Vennadel</translation>
    </message>
    <message>
        <source>Copy the version</source>
        <translation>Version kopieren</translation>
    </message>
    <message>
        <source>A keyboard-driven file manager with tiling panels.</source>
        <translation>Ein Dateimanager für die Tastatur, mit gekachelten Panels.</translation>
    </message>
    <message>
        <source>The terminal uses libvterm by Paul Evans, under the MIT licence.</source>
        <translation>Das Terminal verwendet libvterm von Paul Evans unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>© 2026 the Vennadel authors</source>
        <translation>© 2026 die Vennadel-Autoren</translation>
    </message>
    <message>
        <source>Development build</source>
        <translation>Entwicklungsversion</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>The version is copied.</source>
        <translation>Die Version wurde kopiert.</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Recent Addresses</source>
        <translation>Letzte Adressen</translation>
    </message>
    <message>
        <source>Recent addresses: click here or press ↓.</source>
        <translation>Letzte Adressen: hier klicken oder ↓ drücken.</translation>
    </message>
    <message>
        <source>No addresses yet</source>
        <translation>Noch keine Adressen</translation>
    </message>
    <message>
        <source>Clear Recent Addresses</source>
        <translation>Letzte Adressen löschen</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Some settings in the configuration file were ignored.</source>
        <translation>Einige Einstellungen in der Konfigurationsdatei wurden ignoriert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Konfiguration öffnen</translation>
    </message>
    <message>
        <source>The language changes the next time Vennadel starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Vennadel.</translation>
    </message>
    <message>
        <source>Copies or moves are still in progress.</source>
        <translation>Es laufen noch Kopier- oder Verschiebevorgänge.</translation>
    </message>
    <message>
        <source>Quitting cancels them. Items already copied stay, the item being copied is removed.</source>
        <translation>Beim Beenden werden sie abgebrochen. Bereits kopierte Objekte bleiben erhalten, das gerade kopierte Objekt wird entfernt.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Folders open in Vennadel now, but the running file manager keeps the desktop&apos;s requests to show items until it ends.</source>
        <translation>Ordner öffnen sich jetzt in Vennadel, doch der laufende Dateimanager nimmt die Anfragen des Desktops zum Anzeigen von Objekten an, bis er beendet wird.</translation>
    </message>
    <message>
        <source>The settings couldn&apos;t be saved.</source>
        <translation>Die Einstellungen konnten nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Restart Vennadel in the new language?</source>
        <translation>Vennadel in der neuen Sprache neu starten?</translation>
    </message>
    <message>
        <source>The windows and tiles open again as they are now.</source>
        <translation>Die Fenster und Kacheln öffnen sich wieder so, wie sie jetzt sind.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Jetzt neu starten</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Some saved tiles couldn&apos;t be restored.</source>
        <translation>Einige gespeicherte Kacheln konnten nicht wiederhergestellt werden.</translation>
    </message>
    <message>
        <source>The saved windows were kept as %1.</source>
        <translation>Die gespeicherten Fenster wurden als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>The saved windows couldn&apos;t be read.</source>
        <translation>Die gespeicherten Fenster konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Die Datei wurde als %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>Not every folder was shown.</source>
        <translation>Nicht jeder Ordner wurde angezeigt.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved.</source>
        <translation>„%1“ konnte nicht gesichert werden.</translation>
    </message>
</context>
<context>
    <name>AppEntry</name>
    <message>
        <source>“%1” can&apos;t be started: %2.</source>
        <translation>„%1“ kann nicht gestartet werden: %2.</translation>
    </message>
    <message>
        <source>its desktop entry has no command</source>
        <translation>sein Desktop-Eintrag nennt keinen Befehl</translation>
    </message>
    <message>
        <source>its command is malformed (%1)</source>
        <translation>sein Befehl ist fehlerhaft (%1)</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
</context>
<context>
    <name>AppPickerRows</name>
    <message>
        <source>Recently Used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Apps for This File</source>
        <translation>Apps für diese Datei</translation>
    </message>
    <message>
        <source>Type to search for an app</source>
        <translation>Tippen, um eine App zu suchen</translation>
    </message>
    <message>
        <source>No app found</source>
        <translation>Keine App gefunden</translation>
    </message>
    <message>
        <source>Looking for Apps…</source>
        <translation>Apps werden gesucht …</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <translation>%1 wird entpackt…</translation>
    </message>
    <message>
        <source>Extracting %1… %2 of %3</source>
        <translation>%1 wird entpackt… %2 von %3</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t extracted: it would lead out of its folder.</source>
        <translation>„%1“ wurde nicht entpackt: Es würde aus seinem Ordner hinausführen.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>Saved “%@” in “%@”</source>
        <translation>„%@“ in „%@“ gesichert</translation>
    </message>
    <message>
        <source>The changes to “%@” couldn&apos;t be saved in “%@”.</source>
        <translation>Die Änderungen an „%@“ konnten nicht in „%@“ gesichert werden.</translation>
    </message>
    <message>
        <source>%@ The archive wasn&apos;t changed.</source>
        <translation>%@ Das Archiv wurde nicht verändert.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfers</name>
    <message>
        <source>“%1” can&apos;t be changed.</source>
        <translation>„%1“ kann nicht geändert werden.</translation>
    </message>
    <message>
        <source>Archives are read-only in Vennadel. Copy the items out with F5 to work with them.</source>
        <translation>Archive sind in Vennadel schreibgeschützt. Kopieren Sie die Objekte mit F5 heraus, um mit ihnen zu arbeiten.</translation>
    </message>
    <message>
        <source>Items can&apos;t be moved into an archive.</source>
        <translation>Objekte können nicht in ein Archiv bewegt werden.</translation>
    </message>
    <message>
        <source>Items can&apos;t be copied into an archive.</source>
        <translation>Objekte können nicht in ein Archiv kopiert werden.</translation>
    </message>
    <message>
        <source>Copy them in with F5 instead.</source>
        <translation>Kopieren Sie sie stattdessen mit F5 hinein.</translation>
    </message>
    <message>
        <source>Archives are read-only in Vennadel. Open a folder in the other panel.</source>
        <translation>Archive sind in Vennadel schreibgeschützt. Öffnen Sie einen Ordner im anderen Bereich.</translation>
    </message>
    <message>
        <source>Adding %1 to “%2”…</source>
        <translation>%1 wird zu „%2“ hinzugefügt…</translation>
    </message>
    <message>
        <source>Added to “%1”</source>
        <translation>Zu „%1“ hinzugefügt</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>„%1“: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… und %1 weitere</translation>
    </message>
    <message>
        <source>Not every item was copied out of the archive.</source>
        <translation>Nicht jedes Objekt wurde aus dem Archiv kopiert.</translation>
    </message>
    <message>
        <source>The other items were copied. These were left out:</source>
        <translation>Die anderen Objekte wurden kopiert. Diese wurden ausgelassen:</translation>
    </message>
</context>
<context>
    <name>ArchiveWriteBack</name>
    <message>
        <source>The edited copy stays in “%1”.</source>
        <translation>Die bearbeitete Kopie bleibt in „%1“.</translation>
    </message>
</context>
<context>
    <name>AttributesDialog</name>
    <message>
        <source>Append-only</source>
        <translation>Nur anhängen</translation>
    </message>
    <message>
        <source>Immutable</source>
        <translation>Unveränderlich</translation>
    </message>
    <message>
        <source>No dump</source>
        <translation>Nicht sichern (dump)</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Komprimiert</translation>
    </message>
    <message>
        <source>No access time</source>
        <translation>Keine Zugriffszeit</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>Synchronous folder</source>
        <translation>Synchroner Ordner</translation>
    </message>
    <message>
        <source>No copy on write</source>
        <translation>Kein Copy-on-Write</translation>
    </message>
    <message>
        <source>Process subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Change file attributes for “%1”</source>
        <translation>Dateiattribute von „%1“ ändern</translation>
    </message>
    <message>
        <source>Change file attributes for %1 items</source>
        <translation>Dateiattribute von %1 Objekten ändern</translation>
    </message>
    <message>
        <source>Changes what&apos;s inside the folders too, everything in all their subfolders.</source>
        <translation>Ändert auch den Inhalt der Ordner, alles in allen Unterordnern.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Schreiben</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Besitzer:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Gruppe:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Andere:</translation>
    </message>
    <message>
        <source>Additional access rights</source>
        <translation>Weitere Zugriffsrechte</translation>
    </message>
    <message>
        <source>Set UID on execution</source>
        <translation>Set-UID beim Ausführen</translation>
    </message>
    <message>
        <source>Set GID on execution</source>
        <translation>Set-GID beim Ausführen</translation>
    </message>
    <message>
        <source>Sticky bit</source>
        <translation>Sticky-Bit</translation>
    </message>
    <message>
        <source>Only an administrator can change the system flags.</source>
        <translation>Nur ein Administrator kann die Systemflags ändern.</translation>
    </message>
    <message>
        <source>User flags</source>
        <translation>Benutzerflags</translation>
    </message>
    <message>
        <source>System flags</source>
        <translation>Systemflags</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Gemischt</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Besitzer</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Set this time</source>
        <translation>Diese Zeit setzen</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Jetzt</translation>
    </message>
    <message>
        <source>Access time:</source>
        <translation>Zugriffszeit:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Änderungszeit:</translation>
    </message>
    <message>
        <source>Change time:</source>
        <translation>Statusänderung:</translation>
    </message>
    <message>
        <source>Create time:</source>
        <translation>Erstellungszeit:</translation>
    </message>
    <message>
        <source>The system keeps the change and creation times itself.</source>
        <translation>Statusänderungs- und Erstellungszeit führt das System selbst.</translation>
    </message>
    <message>
        <source>The times shown are those of the first item.</source>
        <translation>Die gezeigten Zeiten sind die des ersten Objekts.</translation>
    </message>
    <message>
        <source>Set UID and Set GID can only be set on your own items.</source>
        <translation>Set-UID und Set-GID lassen sich nur für eigene Objekte setzen.</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Erweiterung</translation>
    </message>
    <message>
        <source>Whole name</source>
        <translation>Ganzer Name</translation>
    </message>
    <message>
        <source>First three characters</source>
        <translation>Die ersten drei Zeichen</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Counter from 1 with 3 digits</source>
        <translation>Zähler ab 1 mit 3 Stellen</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder of the folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>UPPERCASE from here</source>
        <translation>GROSSBUCHSTABEN ab hier</translation>
    </message>
    <message>
        <source>lowercase from here</source>
        <translation>kleinbuchstaben ab hier</translation>
    </message>
    <message>
        <source>Capitals from here</source>
        <translation>Wortanfänge groß ab hier</translation>
    </message>
    <message>
        <source>Unchanged from here</source>
        <translation>Unverändert ab hier</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Zu suchender Text</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>First Only</source>
        <translation>Nur das erste</translation>
    </message>
    <message>
        <source>In the Extension Too</source>
        <translation>Auch in der Erweiterung</translation>
    </message>
    <message>
        <source>Extension Too</source>
        <translation>Auch die Erweiterung</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Schritt</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Mehrfach umbenennen</translation>
    </message>
    <message>
        <source>Rename %1 items</source>
        <translation>%1 Objekte umbenennen</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Inserts a placeholder at the cursor of the pattern.</source>
        <translation>Fügt einen Platzhalter an der Schreibmarke des Musters ein.</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>Capitalize Each Word</source>
        <translation>Jedes Wort Groß</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Schreibung</translation>
    </message>
    <message>
        <source>[N] name, [E] extension, [A] whole name, [N1-3] its first three characters, [C] counter, [P] folder, [Y][M][D] date, [U] [L] [F] case from there on.</source>
        <translation>[N] Name, [E] Erweiterung, [A] ganzer Name, [N1-3] seine ersten drei Zeichen, [C] Zähler, [P] Ordner, [Y][M][D] Datum, [U] [L] [F] Schreibung ab dort.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Muster:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Case:</source>
        <translation>Schreibung:</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Zähler:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 names clash, change the pattern</source>
        <translation>%1 Namen kollidieren, ändern Sie das Muster</translation>
    </message>
    <message>
        <source>%1 of %2 names change</source>
        <translation>%1 von %2 Namen ändern sich</translation>
    </message>
</context>
<context>
    <name>BatchRenamePreviewModel</name>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Neuer Name</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Checksums</source>
        <translation>Prüfsummen</translation>
    </message>
    <message>
        <source>Verify Checksums of “%1”</source>
        <translation>Prüfsummen aus „%1“ prüfen</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Vergleichen mit:</translation>
    </message>
    <message>
        <source>Paste a checksum to compare it with the files</source>
        <translation>Fügen Sie eine Prüfsumme ein, um sie mit den Dateien zu vergleichen</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Copies the checksums of the selected rows, or of all, as lines of a checksum file.</source>
        <translation>Kopiert die Prüfsummen der ausgewählten Zeilen oder aller als Zeilen einer Prüfsummendatei.</translation>
    </message>
    <message>
        <source>Save Checksum File…</source>
        <translation>Prüfsummendatei sichern…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Collecting files…</source>
        <translation>Dateien werden gesammelt…</translation>
    </message>
    <message>
        <source>Computing %1 of %2…</source>
        <translation>Berechne %1 von %2…</translation>
    </message>
    <message>
        <source>The checksum is of “%1”.</source>
        <translation>Die Prüfsumme gehört zu „%1“.</translation>
    </message>
    <message>
        <source>No file has this checksum.</source>
        <translation>Keine Datei hat diese Prüfsumme.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 Dateien</translation>
    </message>
    <message>
        <source>All %1 files match their checksums.</source>
        <translation>Alle %1 Dateien stimmen mit ihren Prüfsummen überein.</translation>
    </message>
    <message>
        <source>Matching: %1 of %2. Different or missing: %3.</source>
        <translation>Übereinstimmend: %1 von %2. Abweichend oder fehlend: %3.</translation>
    </message>
    <message>
        <source>Copied %1 checksums</source>
        <translation>%1 Prüfsummen kopiert</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved.</source>
        <translation>„%1“ konnte nicht gesichert werden.</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>„%1“ gesichert</translation>
    </message>
</context>
<context>
    <name>ChecksumTableModel</name>
    <message>
        <source>Computing… %1%</source>
        <translation>Berechne… %1 %</translation>
    </message>
    <message>
        <source>Can&apos;t be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Not a file in the folder</source>
        <translation>Keine Datei im Ordner</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Stimmt überein</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Abweichend</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Prüfsumme</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>The command line tool comes with an installed Vennadel, not with Vennadel run from its build folder.</source>
        <translation>Das Befehlszeilenwerkzeug gehört zu einem installierten Vennadel, nicht zu einem Vennadel, das aus seinem Build-Ordner gestartet wurde.</translation>
    </message>
    <message>
        <source>Install Vennadel with “cmake --install”, then choose this again.</source>
        <translation>Vennadel mit „cmake --install“ installieren und dies dann erneut wählen.</translation>
    </message>
    <message>
        <source>The command line tool couldn&apos;t be installed: %1</source>
        <translation>Das Befehlszeilenwerkzeug konnte nicht installiert werden: %1</translation>
    </message>
    <message>
        <source>“%1” is not a link to Vennadel, so it was left as it is.</source>
        <translation>„%1“ ist kein Link auf Vennadel und bleibt daher unverändert.</translation>
    </message>
    <message>
        <source>The folder “%1” couldn&apos;t be made.</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The command line tool is installed.</source>
        <translation>Das Befehlszeilenwerkzeug ist installiert.</translation>
    </message>
    <message>
        <source>In a terminal, “vennadel .” shows the folder in Vennadel, “vennadel ~/Downloads” another one.</source>
        <translation>In einem Terminal zeigt „vennadel .“ den aktuellen Ordner in Vennadel, „vennadel ~/Downloads“ einen anderen.</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Not available here</source>
        <translation>Hier nicht verfügbar</translation>
    </message>
    <message>
        <source>↑↓ choose   ↩ run   esc close</source>
        <translation>↑↓ auswählen   ↩ ausführen   esc schließen</translation>
    </message>
</context>
<context>
    <name>CompareFoldersDialog</name>
    <message>
        <source>Subfolders</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <source>Compare Contents</source>
        <translation>Inhalte vergleichen</translation>
    </message>
    <message>
        <source>Hidden Items</source>
        <translation>Versteckte Objekte</translation>
    </message>
    <message>
        <source>Show Identical</source>
        <translation>Gleiche zeigen</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Abgleichen</translation>
    </message>
    <message>
        <source>Compare Folders</source>
        <translation>Ordner vergleichen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Files of the same size and date are read and compared byte by byte, which takes longer.</source>
        <translation>Dateien gleicher Größe und gleichen Datums werden gelesen und Byte für Byte verglichen, was länger dauert.</translation>
    </message>
    <message>
        <source>Synchronize:</source>
        <translation>Abgleichen:</translation>
    </message>
    <message>
        <source>Left → Right</source>
        <translation>Links → Rechts</translation>
    </message>
    <message>
        <source>Both Ways</source>
        <translation>Beide Richtungen</translation>
    </message>
    <message>
        <source>Left ← Right</source>
        <translation>Links ← Rechts</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Vergleiche…</translation>
    </message>
    <message>
        <source>Both folders are empty.</source>
        <translation>Beide Ordner sind leer.</translation>
    </message>
    <message>
        <source>The folders are the same.</source>
        <translation>Die Ordner sind gleich.</translation>
    </message>
    <message>
        <source>%1 only left, %2 only right, %3 newer left, %4 newer right, %5 different</source>
        <translation>%1 nur links, %2 nur rechts, %3 links neuer, %4 rechts neuer, %5 abweichend</translation>
    </message>
    <message>
        <source>Synchronize %1</source>
        <translation>%1 abgleichen</translation>
    </message>
</context>
<context>
    <name>CompareFoldersModel</name>
    <message>
        <source>Only left</source>
        <translation>Nur links</translation>
    </message>
    <message>
        <source>Only right</source>
        <translation>Nur rechts</translation>
    </message>
    <message>
        <source>Newer left</source>
        <translation>Links neuer</translation>
    </message>
    <message>
        <source>Newer right</source>
        <translation>Rechts neuer</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Abweichend</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>Apply to all</source>
        <translation>Für alle übernehmen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Name Conflict</source>
        <translation>Namenskonflikt</translation>
    </message>
    <message>
        <source>“%@” already exists in “%@”.</source>
        <translation>„%@“ ist in „%@“ bereits vorhanden.</translation>
    </message>
    <message>
        <source>Replacing it moves the existing item to the Trash.</source>
        <translation>Beim Ersetzen wird das vorhandene Objekt in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Vorhanden</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
</context>
<context>
    <name>ConnectionMounter</name>
    <message>
        <source>%1 didn&apos;t answer within %2 seconds; the connection was given up.</source>
        <translation>%1 hat nicht innerhalb von %2 Sekunden geantwortet; die Verbindung wurde aufgegeben.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t an address of a server.</source>
        <translation>„%1“ ist keine Serveradresse.</translation>
    </message>
    <message>
        <source>The connection has no server.</source>
        <translation>Die Verbindung hat keinen Server.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>The folder “%1” couldn&apos;t be made: %2</source>
        <translation>Der Ordner „%1“ konnte nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>sshfs couldn&apos;t be started.</source>
        <translation>sshfs konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>sshfs couldn&apos;t connect to %1: %2</source>
        <translation>sshfs konnte keine Verbindung zu %1 herstellen: %2</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to %1.</source>
        <translation>Keine Verbindung zu %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to %1: %2</source>
        <translation>Keine Verbindung zu %1: %2</translation>
    </message>
    <message>
        <source>%1 asked a question that needs an answer of your own (connect once with gio mount in a terminal): %2</source>
        <translation>%1 hat eine Frage gestellt, die Sie selbst beantworten müssen (verbinden Sie sich einmal mit gio mount in einem Terminal): %2</translation>
    </message>
</context>
<context>
    <name>ConnectionsStore</name>
    <message>
        <source>“%1” can&apos;t be read as a list of servers. The list starts empty; the file is kept as “%1.damaged” when the list is first changed.</source>
        <translation>„%1“ lässt sich nicht als Liste von Servern lesen. Die Liste beginnt leer; die Datei wird bei der ersten Änderung als „%1.damaged“ aufbewahrt.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be read: %2. The list starts empty, and changes are not saved over it.</source>
        <translation>„%1“ kann nicht gelesen werden: %2. Die Liste beginnt leer, und Änderungen werden nicht darüber gespeichert.</translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>The saved servers (Ctrl+1)</source>
        <translation>Die gespeicherten Server (Strg+1)</translation>
    </message>
    <message>
        <source>New Connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>New Connection (Ctrl+N)</source>
        <translation>Neue Verbindung (Strg+N)</translation>
    </message>
    <message>
        <source>Remove the Connection</source>
        <translation>Verbindung entfernen</translation>
    </message>
    <message>
        <source>Remove the Connection (Delete in the list)</source>
        <translation>Verbindung entfernen (Entf in der Liste)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Lesezeichen importieren</translation>
    </message>
    <message>
        <source>Adds the servers of the desktop&apos;s bookmarks (GTK and KDE) (Ctrl+I).</source>
        <translation>Fügt die Server aus den Lesezeichen der Arbeitsumgebung hinzu (GTK und KDE) (Strg+I).</translation>
    </message>
    <message>
        <source>The whole address of the server (Ctrl+L)</source>
        <translation>Die ganze Adresse des Servers (Strg+L)</translation>
    </message>
    <message>
        <source>As the share or the server</source>
        <translation>Wie die Freigabe oder der Server</translation>
    </message>
    <message>
        <source>Asked when connecting</source>
        <translation>Wird beim Verbinden erfragt</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Adresse:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Benutzer:</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Disconnect (Ctrl+D)</source>
        <translation>Trennen (Strg+D)</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>No connections yet. Add one with + or import the servers of the desktop&apos;s bookmarks.</source>
        <translation>Noch keine Verbindungen. Fügen Sie eine mit + hinzu oder importieren Sie die Server aus den Lesezeichen der Arbeitsumgebung.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Nicht verbunden</translation>
    </message>
    <message>
        <source>The list couldn&apos;t be saved: %1</source>
        <translation>Die Liste konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>Im Bereich zeigen</translation>
    </message>
    <message>
        <source>Servers imported from the bookmarks: %1</source>
        <translation>Aus den Lesezeichen importierte Server: %1</translation>
    </message>
    <message>
        <source>The bookmarks have no other saved servers.</source>
        <translation>Die Lesezeichen enthalten keine weiteren Server.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbinde mit %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t disconnect: %1</source>
        <translation>Trennen nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>The operation was stopped.</source>
        <translation>Der Vorgang wurde abgebrochen.</translation>
    </message>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>“%@”: %@.</source>
        <translation>„%@“: %@.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Herunter</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>Bild aufwärts</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>Bild abwärts</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <source>The super key “%@” isn&apos;t made of cmd, option, ctrl and shift; option (%@) is used instead.</source>
        <translation>Die Super-Taste „%@“ besteht nicht aus cmd, option, ctrl und shift; stattdessen gilt option (%@).</translation>
    </message>
    <message>
        <source>“%@” in “bindings” is neither a window action nor a panel command.</source>
        <translation>„%@“ in „bindings“ ist weder eine Fensteraktion noch ein Panel-Befehl.</translation>
    </message>
    <message>
        <source>The key “%@” of “%@” was ignored: %@.</source>
        <translation>Die Taste „%@“ für „%@“ wurde ignoriert: %@.</translation>
    </message>
    <message>
        <source>%@ is bound to more than one action (%@); only “%@” gets it.</source>
        <translation>%@ ist mehreren Aktionen zugewiesen (%@); sie gilt nur für „%@“.</translation>
    </message>
    <message>
        <source>a modifier is missing between two “+”</source>
        <translation>zwischen zwei „+“ fehlt eine Sondertaste</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t a modifier</source>
        <translation>„%@“ ist keine Sondertaste</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t a key</source>
        <translation>„%@“ ist keine Taste</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>der Text ist leer</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <source>Zero bytes</source>
        <translation>Null Byte</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 Byte</translation>
    </message>
    <message>
        <source>%@ bytes</source>
        <translation>%@ Byte</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>GB</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>TB</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>PB</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>EB</translation>
    </message>
    <message>
        <source>The favorites file “%@” can&apos;t be read and was left as it is.</source>
        <translation>Die Favoritendatei „%@“ kann nicht gelesen werden und bleibt unverändert.</translation>
    </message>
    <message>
        <source>“%@” is not a regular file and was not read.</source>
        <translation>„%@“ ist keine normale Datei und wurde nicht gelesen.</translation>
    </message>
    <message>
        <source>a toolbar tool must be an object</source>
        <translation>ein Werkzeug der Symbolleiste muss ein Objekt sein</translation>
    </message>
    <message>
        <source>“name” must be a text that is not empty</source>
        <translation>„name“ muss ein nicht leerer Text sein</translation>
    </message>
    <message>
        <source>“app” must be a text that is not empty</source>
        <translation>„app“ muss ein nicht leerer Text sein</translation>
    </message>
    <message>
        <source>“symbol” must be a text</source>
        <translation>„symbol“ muss ein Text sein</translation>
    </message>
    <message>
        <source>“opens” must be “folder” or “selection”</source>
        <translation>„opens“ muss „folder“ oder „selection“ sein</translation>
    </message>
    <message>
        <source>a user command must be an object</source>
        <translation>ein eigener Befehl muss ein Objekt sein</translation>
    </message>
    <message>
        <source>“command” must be a text</source>
        <translation>„command“ muss ein Text sein</translation>
    </message>
    <message>
        <source>“key” must be a text</source>
        <translation>„key“ muss ein Text sein</translation>
    </message>
    <message>
        <source>“runsIn” must be “terminal” or “background”</source>
        <translation>„runsIn“ muss „terminal“ oder „background“ sein</translation>
    </message>
    <message>
        <source>“%@” was ignored: %@.</source>
        <translation>„%@“ wurde ignoriert: %@.</translation>
    </message>
    <message>
        <source>it must be true or false</source>
        <translation>der Wert muss true oder false sein</translation>
    </message>
    <message>
        <source>it must be a text in double quotes</source>
        <translation>der Wert muss ein Text in doppelten Anführungszeichen sein</translation>
    </message>
    <message>
        <source>it must be a number</source>
        <translation>der Wert muss eine Zahl sein</translation>
    </message>
    <message>
        <source>it must be a number, %@ or more</source>
        <translation>der Wert muss eine Zahl ab %@ sein</translation>
    </message>
    <message>
        <source>it must be a number from %@ to %@</source>
        <translation>der Wert muss eine Zahl von %@ bis %@ sein</translation>
    </message>
    <message>
        <source>it must be a colour such as “#89b4fa”</source>
        <translation>der Wert muss eine Farbe wie „#89b4fa“ sein</translation>
    </message>
    <message>
        <source>it must be one of %@</source>
        <translation>der Wert muss einer von %@ sein</translation>
    </message>
    <message>
        <source>it must be a number above 0 and below 1</source>
        <translation>der Wert muss eine Zahl größer als 0 und kleiner als 1 sein</translation>
    </message>
    <message>
        <source>it must be a whole number</source>
        <translation>der Wert muss eine ganze Zahl sein</translation>
    </message>
    <message>
        <source>it must be an object with the numbers “inner” and “outer”, 0 or more</source>
        <translation>der Wert muss ein Objekt mit den Zahlen „inner“ und „outer“ sein, jeweils 0 oder mehr</translation>
    </message>
    <message>
        <source>it must be a list of column names</source>
        <translation>der Wert muss eine Liste von Spaltennamen sein</translation>
    </message>
    <message>
        <source>The column %@ in “columns” was ignored: the columns are %@.</source>
        <translation>Die Spalte %@ in „columns“ wurde ignoriert: Die Spalten sind %@.</translation>
    </message>
    <message>
        <source>it must be an object of action and command names, each with a list of keys</source>
        <translation>der Wert muss ein Objekt aus Aktions- und Befehlsnamen sein, jeweils mit einer Liste von Tasten</translation>
    </message>
    <message>
        <source>The keys of “%@” in “bindings” were ignored: they must be a list of texts such as [&quot;super+return&quot;].</source>
        <translation>Die Tasten von „%@“ in „bindings“ wurden ignoriert: Sie müssen eine Liste von Texten wie [&quot;super+return&quot;] sein.</translation>
    </message>
    <message>
        <source>it must be a list of tools</source>
        <translation>der Wert muss eine Liste von Werkzeugen sein</translation>
    </message>
    <message>
        <source>Tool %lld in “toolbarTools” was ignored: %@.</source>
        <translation>Werkzeug %lld in „toolbarTools“ wurde ignoriert: %@.</translation>
    </message>
    <message>
        <source>it must be a list of commands</source>
        <translation>der Wert muss eine Liste von Befehlen sein</translation>
    </message>
    <message>
        <source>Command %lld in “userCommands” was ignored: %@.</source>
        <translation>Befehl %lld in „userCommands“ wurde ignoriert: %@.</translation>
    </message>
    <message>
        <source>The file isn&apos;t valid JSON (%@, line %lld).</source>
        <translation>Die Datei ist kein gültiges JSON (%@, Zeile %lld).</translation>
    </message>
    <message>
        <source>The file doesn&apos;t hold a JSON object.</source>
        <translation>Die Datei enthält kein JSON-Objekt.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be changed because it isn&apos;t in the correct format.</source>
        <translation>Die Datei konnte nicht geändert werden, da sie nicht das richtige Format hat.</translation>
    </message>
    <message>
        <source>The theme “%@” isn&apos;t known; the themes are none, %@.</source>
        <translation>Das Farbschema „%@“ ist unbekannt; verfügbar sind none, %@.</translation>
    </message>
    <message>
        <source>The key “%@” of the command “%@” was ignored: %@.</source>
        <translation>Die Taste „%@“ des Befehls „%@“ wurde ignoriert: %@.</translation>
    </message>
    <message>
        <source>The key %@ of the command “%@” was ignored: it belongs to “%@”.</source>
        <translation>Die Taste %@ des Befehls „%@“ wurde ignoriert: Sie gehört zu „%@“.</translation>
    </message>
    <message>
        <source>The key %@ of the command “%@” was ignored: the command “%@” has it.</source>
        <translation>Die Taste %@ des Befehls „%@“ wurde ignoriert: Der Befehl „%@“ hat sie bereits.</translation>
    </message>
    <message>
        <source>unknown format or damaged file</source>
        <translation>unbekanntes Format oder beschädigte Datei</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be read: %@</source>
        <translation>„%@“ kann nicht gelesen werden: %@</translation>
    </message>
    <message>
        <source>“%@” is protected by a password, which Vennadel doesn&apos;t support yet.</source>
        <translation>„%@“ ist durch ein Passwort geschützt, was Vennadel noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t in the archive any more.</source>
        <translation>„%@“ ist nicht mehr im Archiv.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: Vennadel can&apos;t write %@ archives, only zip, 7z, tar and cpio.</source>
        <translation>„%@“ kann nicht aktualisiert werden: Vennadel kann keine %@-Archive schreiben, nur zip, 7z, tar und cpio.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be written: %@</source>
        <translation>„%@“ kann nicht geschrieben werden: %@</translation>
    </message>
    <message>
        <source>“%@” doesn&apos;t exist.</source>
        <translation>„%@“ existiert nicht.</translation>
    </message>
    <message>
        <source>The server is missing.</source>
        <translation>Der Server fehlt.</translation>
    </message>
    <message>
        <source>The server can&apos;t contain spaces or slashes.</source>
        <translation>Der Server darf keine Leerzeichen oder Schrägstriche enthalten.</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535.</source>
        <translation>Der Port muss zwischen 1 und 65535 liegen.</translation>
    </message>
    <message>
        <source>The address isn&apos;t valid.</source>
        <translation>Die Adresse ist ungültig.</translation>
    </message>
    <message>
        <source>cannot keep the damaged file %@</source>
        <translation>die beschädigte Datei %@ kann nicht aufbewahrt werden</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Datenträger</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Verbindungen</translation>
    </message>
    <message>
        <source>“%@” wasn&apos;t deleted: it holds items that were added after the deletion began, or another volume is mounted in it.</source>
        <translation>„%@“ wurde nicht gelöscht: Darin befinden sich Objekte, die nach Beginn des Löschens hinzugekommen sind, oder darin ist ein anderer Datenträger eingehängt.</translation>
    </message>
    <message>
        <source>“%@” changed after the deletion began and was left alone.</source>
        <translation>„%@“ hat sich nach Beginn des Löschens geändert und wurde nicht angetastet.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be copied or moved into itself.</source>
        <translation>„%@“ kann nicht in sich selbst kopiert oder verschoben werden.</translation>
    </message>
    <message>
        <source>“%@” is not a valid name.</source>
        <translation>„%@“ ist kein gültiger Name.</translation>
    </message>
    <message>
        <source>An item named “%@” already exists.</source>
        <translation>Ein Objekt namens „%@“ existiert bereits.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be replaced: it is the item being placed there, or holds it.</source>
        <translation>„%@“ kann nicht ersetzt werden: Es ist das Objekt, das dort abgelegt wird, oder enthält es.</translation>
    </message>
    <message>
        <source>“%@” was left under the hidden name “%@”.</source>
        <translation>„%@“ blieb unter dem versteckten Namen „%@“ zurück.</translation>
    </message>
    <message>
        <source>“%@” was copied to “%@”, but the original couldn&apos;t be removed: %@</source>
        <translation>„%@“ wurde nach „%@“ kopiert, aber das Original konnte nicht entfernt werden: %@</translation>
    </message>
    <message>
        <source>“%@” couldn&apos;t be copied: %@.</source>
        <translation>„%@“ konnte nicht kopiert werden: %@.</translation>
    </message>
    <message>
        <source>The copy of “%@” isn&apos;t the same as the original. It was removed.</source>
        <translation>Die Kopie von „%@“ stimmt nicht mit dem Original überein. Sie wurde entfernt.</translation>
    </message>
    <message>
        <source>%@/s</source>
        <translation>%@/s</translation>
    </message>
    <message>
        <source>%@ · %@ left</source>
        <translation>%@ · noch %@</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>„%@“</translation>
    </message>
    <message>
        <source>%lld items</source>
        <translation>%lld Objekte</translation>
    </message>
    <message>
        <source>Copying %@ to %@</source>
        <translation>%@ wird nach %@ kopiert</translation>
    </message>
    <message>
        <source>Moving %@ to %@</source>
        <translation>%@ wird nach %@ verschoben</translation>
    </message>
    <message>
        <source>Extracting %@ to %@</source>
        <translation>%@ wird nach %@ entpackt</translation>
    </message>
    <message>
        <source>Deleting %@ from %@</source>
        <translation>%@ wird aus %@ gelöscht</translation>
    </message>
    <message>
        <source>Looking for items…</source>
        <translation>Objekte werden gesucht …</translation>
    </message>
    <message>
        <source>Looking for items… %@ found</source>
        <translation>Objekte werden gesucht … %@ gefunden</translation>
    </message>
    <message>
        <source>%@ of %@ items</source>
        <translation>%@ von %@ Objekten</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Wird vorbereitet …</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ von %@</translation>
    </message>
    <message>
        <source>Paused, waiting</source>
        <translation>Angehalten, wartet</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>The network went away, trying again (%lld)…</source>
        <translation>Die Netzwerkverbindung ist weg, neuer Versuch (%lld) …</translation>
    </message>
    <message>
        <source>Checking the copy of %@</source>
        <translation>Die Kopie von %@ wird geprüft</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>Angehalten · %@</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be moved to the Trash: its volume has none.</source>
        <translation>„%@“ kann nicht in den Papierkorb verschoben werden: Sein Datenträger hat keinen.</translation>
    </message>
    <message>
        <source>It isn&apos;t there any more.</source>
        <translation>Es ist nicht mehr da.</translation>
    </message>
    <message>
        <source>“%@” is another item now, so it was left where it is.</source>
        <translation>„%@“ ist jetzt ein anderes Objekt und bleibt daher, wo es ist.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Neues Objekt</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t empty any more, so it was left where it is.</source>
        <translation>„%@“ ist nicht mehr leer und bleibt daher, wo es ist.</translation>
    </message>
    <message>
        <source>Linux can&apos;t change the creation date of an item.</source>
        <translation>Linux kann das Erstellungsdatum eines Objekts nicht ändern.</translation>
    </message>
    <message>
        <source>This file flag doesn&apos;t exist on Linux.</source>
        <translation>Dieses Dateiattribut gibt es unter Linux nicht.</translation>
    </message>
    <message>
        <source>Unknown placeholder [%@]</source>
        <translation>Unbekannter Platzhalter [%@]</translation>
    </message>
    <message>
        <source>A “[” isn&apos;t closed. Write “[[” for the bracket itself.</source>
        <translation>Eine „[“ ist nicht geschlossen. Für die Klammer selbst „[[“ schreiben.</translation>
    </message>
    <message>
        <source>The search isn&apos;t a valid regular expression.</source>
        <translation>Die Suche ist kein gültiger regulärer Ausdruck.</translation>
    </message>
    <message>
        <source>“%@” changed while it was read.</source>
        <translation>„%@“ hat sich beim Lesen geändert.</translation>
    </message>
    <message>
        <source>“%@” is not a regular file.</source>
        <translation>„%@“ ist keine normale Datei.</translation>
    </message>
    <message>
        <source>No file index is available: plocate is not installed. Search without the index.</source>
        <translation>Kein Dateiindex verfügbar: plocate ist nicht installiert. Bitte ohne Index suchen.</translation>
    </message>
    <message>
        <source>No file index is available: the index could not be asked.</source>
        <translation>Kein Dateiindex verfügbar: Der Index konnte nicht abgefragt werden.</translation>
    </message>
    <message>
        <source>No file index is available: the index has not been built (run updatedb). Search without the index.</source>
        <translation>Kein Dateiindex verfügbar: Der Index wurde noch nicht erstellt (updatedb ausführen). Bitte ohne Index suchen.</translation>
    </message>
    <message>
        <source>The file “%@” couldn’t be opened because there is no such file.</source>
        <translation>Die Datei „%@“ konnte nicht geöffnet werden, da sie nicht existiert.</translation>
    </message>
    <message>
        <source>the value of the integer variable %1</source>
        <translation>der Wert der Ganzzahlvariablen %1</translation>
    </message>
    <message>
        <source>a variable&apos;s name given to %1</source>
        <translation>ein Variablenname für %1</translation>
    </message>
    <message>
        <source>A placeholder stands in %1, where the shell evaluates the text it is given: a file name there could run as a command.</source>
        <translation>Ein Platzhalter steht in %1, wo die Shell den Text auswertet: Ein Dateiname könnte dort als Befehl ausgeführt werden.</translation>
    </message>
    <message>
        <source>A function of the line gets the values as its arguments.</source>
        <translation>Eine Funktion der Zeile erhält die Werte als ihre Argumente.</translation>
    </message>
    <message>
        <source>The commands of %1 get the values as their arguments.</source>
        <translation>Die Befehle von %1 erhalten die Werte als ihre Argumente.</translation>
    </message>
    <message>
        <source>(an entry whose name can&apos;t be read)</source>
        <translation>(ein Eintrag, dessen Name nicht gelesen werden kann)</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: the name “%@” is not UTF-8 text, which a %@ archive can&apos;t hold. Nothing was changed.</source>
        <translation>„%@“ kann nicht aktualisiert werden: Der Name „%@“ ist kein UTF-8-Text, den ein %@-Archiv nicht aufnehmen kann. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: it holds an entry whose name can&apos;t be read, which rewriting it would lose. Nothing was changed.</source>
        <translation>„%@“ kann nicht aktualisiert werden: Es enthält einen Eintrag, dessen Name nicht gelesen werden kann und der beim Neuschreiben verloren ginge. Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source>its path leads out of the folder it is copied to</source>
        <translation>sein Pfad führt aus dem Ordner hinaus, in den es kopiert wird</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket</source>
        <translation>es ist ein Gerät, eine Pipe oder ein Socket</translation>
    </message>
    <message>
        <source>a link or a file of the archive stands where its folder would be</source>
        <translation>ein Link oder eine Datei des Archivs steht dort, wo sein Ordner wäre</translation>
    </message>
    <message>
        <source>a link or another kind of item stands at its place</source>
        <translation>an seiner Stelle steht ein Link oder ein Objekt anderer Art</translation>
    </message>
    <message>
        <source>it is a link that leads out of the folder it is copied to</source>
        <translation>es ist ein Link, der aus dem Ordner hinausführt, in den es kopiert wird</translation>
    </message>
    <message>
        <source>it is a hard link to an item that isn&apos;t copied with it</source>
        <translation>es ist ein harter Link auf ein Objekt, das nicht mitkopiert wird</translation>
    </message>
    <message>
        <source>a here-document that a shell reads as commands</source>
        <translation>ein Here-Dokument, das eine Shell als Befehle liest</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Share:</source>
        <translation>Freigabe:</translation>
    </message>
    <message>
        <source>The home folder</source>
        <translation>Der Benutzerordner</translation>
    </message>
    <message>
        <source>Offered when connecting</source>
        <translation>Wird beim Verbinden angeboten</translation>
    </message>
    <message>
        <source>New Connection</source>
        <translation>Neue Verbindung</translation>
    </message>
    <message>
        <source>Connected at %1</source>
        <translation>Verbunden unter %1</translation>
    </message>
    <message>
        <source>Not connected. SFTP signs in with the keys of ssh, as set up in ~/.ssh.</source>
        <translation>Nicht verbunden. SFTP meldet sich mit den Schlüsseln von ssh an, wie in ~/.ssh eingerichtet.</translation>
    </message>
    <message>
        <source>Not connected. A password the server needs is asked for when connecting and not kept.</source>
        <translation>Nicht verbunden. Ein Passwort, das der Server braucht, wird beim Verbinden erfragt und nicht aufbewahrt.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Der Name ist leer.</translation>
    </message>
    <message>
        <source>The name can&apos;t have “/” in it, be “.” or “..”, or be longer than 255 bytes.</source>
        <translation>Der Name darf kein „/“ enthalten, nicht „.“ oder „..“ sein und nicht länger als 255 Bytes.</translation>
    </message>
    <message>
        <source>Another item gets the same name.</source>
        <translation>Ein anderes Objekt bekommt denselben Namen.</translation>
    </message>
    <message>
        <source>An item of the folder has this name.</source>
        <translation>Ein Objekt des Ordners hat diesen Namen.</translation>
    </message>
    <message>
        <source>%lld lines the same</source>
        <translation>%lld gleiche Zeilen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Panel</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Programm</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n kleineres Objekt</numerusform>
            <numerusform>%n kleinere Objekte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DefaultFileViewer</name>
    <message>
        <source>Only an installed Vennadel can open folders instead of the file manager of the desktop, not Vennadel run from its build folder.</source>
        <translation>Nur ein installiertes Vennadel kann Ordner anstelle des Dateimanagers des Desktops öffnen, nicht ein Vennadel aus seinem Build-Ordner.</translation>
    </message>
    <message>
        <source>The folder of “%1” couldn&apos;t be made.</source>
        <translation>Der Ordner für „%1“ konnte nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>line %1 is not a valid group header</source>
        <translation>Zeile %1 ist kein gültiger Gruppenkopf</translation>
    </message>
    <message>
        <source>it doesn&apos;t begin with the group [%1]</source>
        <translation>er beginnt nicht mit der Gruppe [%1]</translation>
    </message>
    <message>
        <source>line %1 is neither a group, a key nor a comment</source>
        <translation>Zeile %1 ist weder eine Gruppe noch ein Schlüssel noch ein Kommentar</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a valid desktop entry: %2.</source>
        <translation>„%1“ ist kein gültiger Desktop-Eintrag: %2.</translation>
    </message>
    <message>
        <source>it isn&apos;t a file</source>
        <translation>er ist keine Datei</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>er ist größer als 1 MiB</translation>
    </message>
</context>
<context>
    <name>ExecLine</name>
    <message>
        <source>the field code “%1” stands inside quotes</source>
        <translation>der Platzhalter „%1“ steht in Anführungszeichen</translation>
    </message>
    <message>
        <source>the field code “%1” is unknown</source>
        <translation>der Platzhalter „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>the quote at character %1 is never closed</source>
        <translation>das Anführungszeichen an Stelle %1 wird nie geschlossen</translation>
    </message>
    <message>
        <source>it names no program</source>
        <translation>er nennt kein Programm</translation>
    </message>
    <message>
        <source>it begins with a field code instead of a program</source>
        <translation>er beginnt mit einem Platzhalter statt mit einem Programm</translation>
    </message>
    <message>
        <source>the program name “%1” holds “=”</source>
        <translation>der Programmname „%1“ enthält „=“</translation>
    </message>
    <message>
        <source>“%1” must stand alone as an argument</source>
        <translation>„%1“ muss allein als Argument stehen</translation>
    </message>
</context>
<context>
    <name>FileDiffDialog</name>
    <message>
        <source>Ignore Whitespace</source>
        <translation>Leerraum ignorieren</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Groß-/Kleinschreibung ignorieren</translation>
    </message>
    <message>
        <source>Only Changes</source>
        <translation>Nur Änderungen</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Vorherige Änderung</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Nächste Änderung</translation>
    </message>
    <message>
        <source>Compare Files</source>
        <translation>Dateien vergleichen</translation>
    </message>
    <message>
        <source>Shows the changes with three lines around them, the lines in between folded.</source>
        <translation>Zeigt die Änderungen mit drei Zeilen Umgebung, die Zeilen dazwischen eingeklappt.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Zusammenfassung</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Vergleiche…</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
    <message>
        <source>Both have %1.</source>
        <translation>Beide haben %1.</translation>
    </message>
    <message>
        <source>The left one has %1, the right one %2.</source>
        <translation>Die linke hat %1, die rechte %2.</translation>
    </message>
    <message>
        <source>The files differ from byte %1 on.</source>
        <translation>Die Dateien unterscheiden sich ab Byte %1.</translation>
    </message>
    <message>
        <source>The files are the same, apart from what&apos;s ignored.</source>
        <translation>Die Dateien sind gleich, abgesehen vom Ignorierten.</translation>
    </message>
    <message>
        <source>The files are identical.</source>
        <translation>Die Dateien sind identisch.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be read.</source>
        <translation>„%1“ kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Change %1 of %2</source>
        <translation>Änderung %1 von %2</translation>
    </message>
</context>
<context>
    <name>FileGridView</name>
    <message>
        <source>Items</source>
        <translation>Objekte</translation>
    </message>
</context>
<context>
    <name>FilePanelTile</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Zugriffsrechte</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Tags</translation>
    </message>
    <message>
        <source>Git status: M changed, A added, ? new, D deleted, R renamed, U conflict</source>
        <translation>Git-Status: M geändert, A hinzugefügt, ? neu, D gelöscht, R umbenannt, U Konflikt</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Ordner wird gelesen …</translation>
    </message>
    <message>
        <source>Reading the folder… %1 items</source>
        <translation>Ordner wird gelesen … %1 Objekte</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Filter: %1</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>„%1“ ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>The folder can&apos;t be read: %1</source>
        <translation>Der Ordner kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>detached HEAD</source>
        <translation>losgelöster HEAD</translation>
    </message>
    <message>
        <source>%1 items selected by the mask</source>
        <translation>%1 Objekte per Maske ausgewählt</translation>
    </message>
    <message>
        <source>%1 items deselected by the mask</source>
        <translation>Auswahl von %1 Objekten per Maske aufgehoben</translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>Wird sortiert …</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>%1 ausgewählt</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Wird berechnet …</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <translation>(%1 von %2)</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>%1 verfügbar</translation>
    </message>
    <message>
        <source>As Thumbnails</source>
        <translation>Als Miniaturen</translation>
    </message>
    <message>
        <source>As Details</source>
        <translation>Als Details</translation>
    </message>
    <message>
        <source>As Brief List</source>
        <translation>Als Kurzliste</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Added “%1” to Favorites</source>
        <translation>„%1“ zu den Favoriten hinzugefügt</translation>
    </message>
    <message>
        <source>Opening “%1”…</source>
        <translation>„%1“ wird geöffnet…</translation>
    </message>
    <message>
        <source>Checking the items found…</source>
        <translation>Gefundene Objekte werden geprüft…</translation>
    </message>
    <message>
        <source>%1 items inside archives aren&apos;t shown in the panel.</source>
        <translation>%1 Objekte in Archiven werden im Panel nicht angezeigt.</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Items</source>
        <translation>Objekte</translation>
    </message>
</context>
<context>
    <name>FolderHistoryPopover</name>
    <message>
        <source>Folder History</source>
        <translation>Ordnerverlauf</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Filter folders</source>
        <translation>Ordner filtern</translation>
    </message>
    <message>
        <source>Visited folders</source>
        <translation>Besuchte Ordner</translation>
    </message>
    <message>
        <source>No folders visited yet</source>
        <translation>Noch keine Ordner besucht</translation>
    </message>
    <message>
        <source>No folder found</source>
        <translation>Kein Ordner gefunden</translation>
    </message>
    <message>
        <source>Show Fewer</source>
        <translation>Weniger zeigen</translation>
    </message>
    <message numerus="yes">
        <source>Show All (%n more)</source>
        <translation>
            <numerusform>Alle zeigen (%n weiterer)</numerusform>
            <numerusform>Alle zeigen (%n weitere)</numerusform>
        </translation>
    </message>
    <message>
        <source>Most Used</source>
        <translation>Am häufigsten</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Verlauf</translation>
    </message>
</context>
<context>
    <name>GoToPopover</name>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Filter places</source>
        <translation>Orte filtern</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Add “%1” to Favorites</source>
        <translation>„%1“ zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Aus den Favoriten entfernen</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
</context>
<context>
    <name>GvfsMount</name>
    <message>
        <source>The connection has no server.</source>
        <translation>Die Verbindung hat keinen Server.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a server name that can be used.</source>
        <translation>„%1“ ist kein verwendbarer Servername.</translation>
    </message>
    <message>
        <source>This kind of server needs GVfs: install the gvfs-backends and gvfs-fuse packages.</source>
        <translation>Diese Art von Server braucht GVfs: Installieren Sie die Pakete gvfs-backends und gvfs-fuse.</translation>
    </message>
</context>
<context>
    <name>InlineRename</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>ItemContextMenu</name>
    <message>
        <source>No file manager answered.</source>
        <translation>Kein Dateimanager hat geantwortet.</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be added to the favourites.</source>
        <translation>Der Ordner konnte nicht zu den Favoriten hinzugefügt werden.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>„%1“</translation>
    </message>
    <message numerus="yes">
        <source>%n Items</source>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>View in Viewer</source>
        <translation>Im Betrachter anzeigen</translation>
    </message>
    <message>
        <source>View as Tile</source>
        <translation>Als Kachel anzeigen</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Extract to Other Panel</source>
        <translation>In das andere Feld entpacken</translation>
    </message>
    <message>
        <source>Copy to Other Panel</source>
        <translation>In das andere Feld kopieren</translation>
    </message>
    <message>
        <source>Move to Other Panel</source>
        <translation>In das andere Feld bewegen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Batch Rename…</source>
        <translation>Stapelweise umbenennen …</translation>
    </message>
    <message>
        <source>Attributes…</source>
        <translation>Attribute …</translation>
    </message>
    <message>
        <source>Checksums…</source>
        <translation>Prüfsummen …</translation>
    </message>
    <message>
        <source>Compare Files…</source>
        <translation>Dateien vergleichen …</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Compress %1</source>
        <translation>%1 komprimieren</translation>
    </message>
    <message>
        <source>Compress %1 in Other Panel</source>
        <translation>%1 im anderen Feld komprimieren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb legen</translation>
    </message>
    <message>
        <source>Delete Permanently…</source>
        <translation>Endgültig löschen …</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>%1 kopieren</translation>
    </message>
    <message>
        <source>Copy %1 as Pathname</source>
        <translation>%1 als Pfad kopieren</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>New Folder…</source>
        <translation>Neuer Ordner …</translation>
    </message>
    <message>
        <source>New Terminal Here</source>
        <translation>Neues Terminal hier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einsetzen</translation>
    </message>
    <message>
        <source>Move Item Here</source>
        <translation>Objekt hierher bewegen</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Unsichtbare Dateien ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Space Map…</source>
        <translation>Speicherkarte …</translation>
    </message>
    <message>
        <source>Add Folder to Favorites</source>
        <translation>Ordner zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Show in Enclosing Folder</source>
        <translation>Im übergeordneten Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>ItemOpener</name>
    <message>
        <source>“%1” can&apos;t be started: “%2” isn&apos;t installed.</source>
        <translation>„%1“ kann nicht gestartet werden: „%2“ ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>KeyBindingsModel</name>
    <message>
        <source>Also the key of: %1</source>
        <translation>Auch die Taste von: %1</translation>
    </message>
    <message>
        <source>%1, also the key of: %2</source>
        <translation>%1, auch die Taste von: %2</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Befehl</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Einstellung</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>KeyBindingsViewController</name>
    <message>
        <source>Only Conflicts</source>
        <translation>Nur Konflikte</translation>
    </message>
    <message>
        <source>Record Key…</source>
        <translation>Taste aufnehmen …</translation>
    </message>
    <message>
        <source>Add Key…</source>
        <translation>Taste hinzufügen …</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Search commands and keys</source>
        <translation>Befehle und Tasten suchen</translation>
    </message>
    <message>
        <source>The next key pressed becomes the command&apos;s only key.</source>
        <translation>Die nächste gedrückte Taste wird die einzige Taste des Befehls.</translation>
    </message>
    <message>
        <source>The next key pressed is added to the command&apos;s keys.</source>
        <translation>Die nächste gedrückte Taste kommt zu den Tasten des Befehls hinzu.</translation>
    </message>
    <message>
        <source>%1 commands share keys, shown in red.</source>
        <translation>%1 Befehle teilen sich Tasten, rot dargestellt.</translation>
    </message>
    <message>
        <source>No key is used twice.</source>
        <translation>Keine Taste ist doppelt belegt.</translation>
    </message>
    <message>
        <source>Press the keys for “%1”… Click anywhere to cancel.</source>
        <translation>Tasten für „%1“ drücken … Zum Abbrechen irgendwo klicken.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Vennadel</source>
        <translation>Vennadel</translation>
    </message>
    <message>
        <source>About Vennadel</source>
        <translation>Über Vennadel</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen …</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Einstellungen …</translation>
    </message>
    <message>
        <source>Install Command Line Tool…</source>
        <translation>Befehlszeilenwerkzeug installieren …</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>Reload Settings</source>
        <translation>Einstellungen neu laden</translation>
    </message>
    <message>
        <source>Open Folders with Vennadel</source>
        <translation>Ordner mit Vennadel öffnen</translation>
    </message>
    <message>
        <source>Hide Vennadel</source>
        <translation>Vennadel ausblenden</translation>
    </message>
    <message>
        <source>Quit Vennadel</source>
        <translation>Vennadel beenden</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Neues Fenster</translation>
    </message>
    <message>
        <source>New Folder…</source>
        <translation>Neuer Ordner …</translation>
    </message>
    <message>
        <source>New Folder with Selection…</source>
        <translation>Neuer Ordner mit Auswahl …</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Neue Datei …</translation>
    </message>
    <message>
        <source>New File Panel</source>
        <translation>Neues Datei-Panel</translation>
    </message>
    <message>
        <source>New Terminal</source>
        <translation>Neues Terminal</translation>
    </message>
    <message>
        <source>Close Tile</source>
        <translation>Kachel schließen</translation>
    </message>
    <message>
        <source>View in Viewer</source>
        <translation>Im Betrachter anzeigen</translation>
    </message>
    <message>
        <source>View as Tile</source>
        <translation>Als Kachel anzeigen</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Copy to Other Panel</source>
        <translation>In anderes Panel kopieren</translation>
    </message>
    <message>
        <source>Move to Other Panel</source>
        <translation>In anderes Panel verschieben</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen …</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Öffnen mit …</translation>
    </message>
    <message>
        <source>Batch Rename…</source>
        <translation>Mehrere umbenennen …</translation>
    </message>
    <message>
        <source>Attributes…</source>
        <translation>Attribute …</translation>
    </message>
    <message>
        <source>Checksums…</source>
        <translation>Prüfsummen …</translation>
    </message>
    <message>
        <source>Compare Files…</source>
        <translation>Dateien vergleichen …</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Remove Download</source>
        <translation>Download entfernen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Gehe zu …</translation>
    </message>
    <message>
        <source>Folder History…</source>
        <translation>Ordnerverlauf …</translation>
    </message>
    <message>
        <source>Connections…</source>
        <translation>Verbindungen …</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>Befehlspalette …</translation>
    </message>
    <message>
        <source>Jump to Folder…</source>
        <translation>Zu Ordner springen …</translation>
    </message>
    <message>
        <source>Go to Address…</source>
        <translation>Gehe zu Adresse …</translation>
    </message>
    <message>
        <source>Find Files…</source>
        <translation>Dateien suchen …</translation>
    </message>
    <message>
        <source>Compare Folders…</source>
        <translation>Ordner vergleichen …</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Sync Terminal with Panel</source>
        <translation>Terminal mit Panel abgleichen</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move Item Here</source>
        <translation>Objekt hierher verschieben</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Select by Mask…</source>
        <translation>Nach Maske auswählen …</translation>
    </message>
    <message>
        <source>Deselect by Mask…</source>
        <translation>Auswahl nach Maske aufheben …</translation>
    </message>
    <message>
        <source>Select Same Extension</source>
        <translation>Gleiche Endung auswählen</translation>
    </message>
    <message>
        <source>Deselect Same Extension</source>
        <translation>Auswahl gleicher Endung aufheben</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>As Thumbnails</source>
        <translation>Als Miniaturen</translation>
    </message>
    <message>
        <source>As Details</source>
        <translation>Als Details</translation>
    </message>
    <message>
        <source>As Brief List</source>
        <translation>Als Kurzliste</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Versteckte Dateien anzeigen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Space Map…</source>
        <translation>Speicherbelegung …</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Symbolleiste anzeigen</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Symbolleiste anpassen …</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Endung</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Änderungsdatum</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kachel</translation>
    </message>
    <message>
        <source>Focus Left</source>
        <translation>Fokus nach links</translation>
    </message>
    <message>
        <source>Focus Right</source>
        <translation>Fokus nach rechts</translation>
    </message>
    <message>
        <source>Focus Up</source>
        <translation>Fokus nach oben</translation>
    </message>
    <message>
        <source>Focus Down</source>
        <translation>Fokus nach unten</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Nach links verschieben</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Grow Left</source>
        <translation>Nach links vergrößern</translation>
    </message>
    <message>
        <source>Grow Right</source>
        <translation>Nach rechts vergrößern</translation>
    </message>
    <message>
        <source>Grow Up</source>
        <translation>Nach oben vergrößern</translation>
    </message>
    <message>
        <source>Grow Down</source>
        <translation>Nach unten vergrößern</translation>
    </message>
    <message>
        <source>Toggle Split</source>
        <translation>Teilung umschalten</translation>
    </message>
    <message>
        <source>Fullscreen Tile</source>
        <translation>Kachel im Vollbild</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Arbeitsbereiche</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Arbeitsbereich %1</translation>
    </message>
    <message>
        <source>Move Tile to Workspace %1</source>
        <translation>Kachel in Arbeitsbereich %1 verschieben</translation>
    </message>
    <message>
        <source>Rename Workspace…</source>
        <translation>Arbeitsbereich umbenennen …</translation>
    </message>
    <message>
        <source>Move Workspace to New Window</source>
        <translation>Arbeitsbereich in neues Fenster verschieben</translation>
    </message>
    <message>
        <source>Close Workspace…</source>
        <translation>Arbeitsbereich schließen …</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Vollbild aktivieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Fehler melden …</translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation>Funktion vorschlagen …</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Edit Commands…</source>
        <translation>Befehle bearbeiten …</translation>
    </message>
</context>
<context>
    <name>MaskSelectionDialog</name>
    <message>
        <source>Regular expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Select by Mask</source>
        <translation>Nach Maske auswählen</translation>
    </message>
    <message>
        <source>Deselect by Mask</source>
        <translation>Auswahl nach Maske aufheben</translation>
    </message>
    <message>
        <source>Mark the items whose names match:</source>
        <translation>Objekte markieren, deren Namen hierauf passen:</translation>
    </message>
    <message>
        <source>Unmark the items whose names match:</source>
        <translation>Markierung der Objekte aufheben, deren Namen hierauf passen:</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Treffer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Abwählen</translation>
    </message>
    <message>
        <source>Matching: %1 of %2</source>
        <translation>Passend: %1 von %2</translation>
    </message>
    <message>
        <source>Not a valid regular expression</source>
        <translation>Kein gültiger regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Select Files by Mask</source>
        <translation>Dateien per Maske auswählen</translation>
    </message>
    <message>
        <source>Deselect Files by Mask</source>
        <translation>Dateiauswahl per Maske aufheben</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Regular expression, e.g. ^IMG_[0-9]+</source>
        <translation>Regulärer Ausdruck, z. B. ^IMG_[0-9]+</translation>
    </message>
    <message>
        <source>Masks, e.g. *.jpg; *.png or txt</source>
        <translation>Masken, z. B. *.jpg; *.png oder txt</translation>
    </message>
    <message>
        <source>A regular expression found anywhere in the names, ignoring case.</source>
        <translation>Ein regulärer Ausdruck, der irgendwo im Namen vorkommt, ohne Beachtung der Groß-/Kleinschreibung.</translation>
    </message>
    <message>
        <source>Masks with * and ?, separated by “;”. A word without them is an extension: “txt” selects *.txt.</source>
        <translation>Masken mit * und ?, getrennt durch „;“. Ein Wort ohne sie ist eine Erweiterung: „txt“ wählt *.txt.</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Regulärer Ausdruck</translation>
    </message>
    <message>
        <source>Recent Masks</source>
        <translation>Zuletzt verwendete Masken</translation>
    </message>
    <message>
        <source>Clear Recent Masks</source>
        <translation>Zuletzt verwendete Masken löschen</translation>
    </message>
    <message>
        <source>Not a valid mask</source>
        <translation>Keine gültige Maske</translation>
    </message>
</context>
<context>
    <name>MimeAppsWriter</name>
    <message>
        <source>The default was saved, but “%1” comes first and keeps “%2” as the default.</source>
        <translation>Die Voreinstellung wurde gespeichert, aber „%1“ kommt zuerst und behält „%2“ als Standard.</translation>
    </message>
</context>
<context>
    <name>OpenWithMenu</name>
    <message>
        <source>Always Open With</source>
        <translation>Immer öffnen mit</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (Standard)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Andere …</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>„%1“ konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>The default app couldn&apos;t be changed.</source>
        <translation>Die Standard-App konnte nicht geändert werden.</translation>
    </message>
    <message>
        <source>Looking for Apps…</source>
        <translation>Apps werden gesucht …</translation>
    </message>
</context>
<context>
    <name>OutsideRequest</name>
    <message>
        <source>“%1” is a relative path: only absolute paths and file:// URIs are accepted.</source>
        <translation>„%1“ ist ein relativer Pfad: Nur absolute Pfade und file://-URIs werden angenommen.</translation>
    </message>
    <message>
        <source>“%1” is not a local file: only absolute paths and file:// URIs are accepted.</source>
        <translation>„%1“ ist keine lokale Datei: Nur absolute Pfade und file://-URIs werden angenommen.</translation>
    </message>
    <message>
        <source>“%1” holds a line break, which no name shown here may hold.</source>
        <translation>„%1“ enthält einen Zeilenumbruch, den kein hier angezeigter Name enthalten darf.</translation>
    </message>
    <message>
        <source>“%1” holds bytes that are not UTF-8 text.</source>
        <translation>„%1“ enthält Bytes, die kein UTF-8-Text sind.</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>„%1“ existiert nicht.</translation>
    </message>
    <message>
        <source>Vennadel has no action “%1”.</source>
        <translation>Vennadel hat keine Aktion „%1“.</translation>
    </message>
    <message>
        <source>“%1” holds a NUL character, which no name may hold.</source>
        <translation>„%1“ enthält ein NUL-Zeichen, das kein Name enthalten darf.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>One request shows at most %1 folders; these were left out: %2.</source>
        <translation>Eine Anfrage zeigt höchstens %1 Ordner; diese wurden ausgelassen: %2.</translation>
    </message>
</context>
<context>
    <name>PanelCommander</name>
    <message>
        <source>the keyboard</source>
        <translation>der Tastatur</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel to move to.</source>
        <translation>Es gibt kein anderes Datei-Panel zum Verschieben.</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel to copy to.</source>
        <translation>Es gibt kein anderes Datei-Panel zum Kopieren.</translation>
    </message>
    <message>
        <source>Open a second panel with %1 first.</source>
        <translation>Zuerst mit %1 ein zweites Panel öffnen.</translation>
    </message>
    <message>
        <source>untitled folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>untitled.txt</source>
        <translation>Unbenannt.txt</translation>
    </message>
    <message>
        <source>New Folder With Items</source>
        <translation>Neuer Ordner mit Objekten</translation>
    </message>
    <message>
        <source>There&apos;s no application to open “%1”.</source>
        <translation>Es gibt kein Programm, das „%1“ öffnen kann.</translation>
    </message>
    <message>
        <source>No application on this computer is set to open files of its type.</source>
        <translation>Auf diesem Computer ist kein Programm zum Öffnen von Dateien dieses Typs eingerichtet.</translation>
    </message>
    <message>
        <source>The text editor wasn&apos;t found.</source>
        <translation>Der Texteditor wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>“%1” in the settings isn&apos;t an application on this computer.</source>
        <translation>„%1“ aus den Einstellungen ist kein Programm auf diesem Computer.</translation>
    </message>
    <message>
        <source>Items can&apos;t be moved into search results.</source>
        <translation>Objekte können nicht in Suchergebnisse verschoben werden.</translation>
    </message>
    <message>
        <source>Items can&apos;t be copied into search results.</source>
        <translation>Objekte können nicht in Suchergebnisse kopiert werden.</translation>
    </message>
    <message>
        <source>Open a folder in the other panel.</source>
        <translation>Im anderen Panel einen Ordner öffnen.</translation>
    </message>
</context>
<context>
    <name>PanelCompression</name>
    <message>
        <source>Compressing “%1”…</source>
        <translation>„%1“ wird komprimiert …</translation>
    </message>
    <message numerus="yes">
        <source>Compressing %n items…</source>
        <translation>
            <numerusform>%n Objekt wird komprimiert …</numerusform>
            <numerusform>%n Objekte werden komprimiert …</numerusform>
        </translation>
    </message>
    <message>
        <source>The items couldn&apos;t be compressed.</source>
        <translation>Die Objekte konnten nicht komprimiert werden.</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel with a folder to compress into.</source>
        <translation>Es gibt kein anderes Dateifeld mit einem Ordner, in den komprimiert werden kann.</translation>
    </message>
</context>
<context>
    <name>PanelDrop</name>
    <message>
        <source>These items can&apos;t be copied here.</source>
        <translation>Diese Objekte können nicht hierher kopiert werden.</translation>
    </message>
    <message>
        <source>Only files of this computer can be dropped or pasted; “%1” isn&apos;t one.</source>
        <translation>Nur Dateien dieses Computers können abgelegt oder eingesetzt werden; „%1“ ist keine.</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Cursor item</source>
        <translation>Objekt am Cursor</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Item count</source>
        <translation>Anzahl der Objekte</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Freier Speicher</translation>
    </message>
</context>
<context>
    <name>PanelQuestions</name>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>Der Vorgang konnte nicht abgeschlossen werden.</translation>
    </message>
    <message>
        <source>Delete “%1” immediately?</source>
        <translation>„%1“ sofort löschen?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items immediately?</source>
        <translation>
            <numerusform>%n Objekt sofort löschen?</numerusform>
            <numerusform>%n Objekte sofort löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>It won&apos;t go to the Trash. You can&apos;t undo this action.</source>
        <translation>Es wird nicht in den Papierkorb verschoben. Dieser Vorgang kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>They won&apos;t go to the Trash. You can&apos;t undo this action.</source>
        <translation>Sie werden nicht in den Papierkorb verschoben. Dieser Vorgang kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>This volume has no Trash, so it can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>Dieser Datenträger hat keinen Papierkorb, daher lässt es sich nicht wiederherstellen. Dieser Vorgang kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>This volume has no Trash, so they can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>Dieser Datenträger hat keinen Papierkorb, daher lassen sie sich nicht wiederherstellen. Dieser Vorgang kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>“%1” has no Trash, so it can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>„%1“ hat keinen Papierkorb, daher lässt es sich nicht wiederherstellen. Dieser Vorgang kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>“%1” has no Trash, so they can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>„%1“ hat keinen Papierkorb, daher lassen sie sich nicht wiederherstellen. Dieser Vorgang kann nicht widerrufen werden.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Do you want to run “%1”?</source>
        <translation>„%1“ ausführen?</translation>
    </message>
    <message>
        <source>It is a program. Run it only if you trust where it came from.</source>
        <translation>Es ist ein Programm. Führen Sie es nur aus, wenn Sie seiner Herkunft vertrauen.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
</context>
<context>
    <name>PanelTools</name>
    <message>
        <source>%1 items renamed</source>
        <translation>%1 Objekte umbenannt</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be renamed.</source>
        <translation>%1 Objekte konnten nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Changing the attributes…</source>
        <translation>Attribute werden geändert…</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be changed.</source>
        <translation>%1 Objekte konnten nicht geändert werden.</translation>
    </message>
    <message>
        <source>Choose two files to compare.</source>
        <translation>Wählen Sie zwei Dateien zum Vergleichen.</translation>
    </message>
    <message>
        <source>Mark two files in a panel, or put the cursor on a file in each of two panels.</source>
        <translation>Markieren Sie zwei Dateien in einem Bereich oder setzen Sie in zwei Bereichen den Cursor auf je eine Datei.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Connect to %1</source>
        <translation>Mit %1 verbinden</translation>
    </message>
</context>
<context>
    <name>PlaceholderTile</name>
    <message>
        <source>This version cannot show terminals yet. The tile is kept as it was saved.</source>
        <translation>Diese Version kann noch keine Terminals anzeigen. Die Kachel bleibt so erhalten, wie sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>This version cannot show viewer tiles yet. The tile is kept as it was saved.</source>
        <translation>Diese Version kann noch keine Betrachter-Kacheln anzeigen. Die Kachel bleibt so erhalten, wie sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>This version cannot show the quick view yet. The tile is kept as it was saved.</source>
        <translation>Diese Version kann die Schnellansicht noch nicht anzeigen. Die Kachel bleibt so erhalten, wie sie gespeichert wurde.</translation>
    </message>
    <message>
        <source>This tile is kept as it was saved.</source>
        <translation>Diese Kachel bleibt so erhalten, wie sie gespeichert wurde.</translation>
    </message>
</context>
<context>
    <name>Previewer</name>
    <message>
        <source>%1 of %2 pages shown</source>
        <translation>%1 von %2 Seiten angezeigt</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Document pages</source>
        <translation>Dokumentseiten</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Schnellansicht</translation>
    </message>
    <message>
        <source>Nothing under the cursor</source>
        <translation>Nichts unter dem Cursor</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 Objekt</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Objekte</translation>
    </message>
    <message>
        <source>Counting items…</source>
        <translation>Objekte werden gezählt …</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Keine Vorschau</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>%1 of %2 entries shown</source>
        <translation>%1 von %2 Einträgen angezeigt</translation>
    </message>
</context>
<context>
    <name>QuickLookPanel</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Vorherige Datei</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Nächste Datei</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>QuickViewTile</name>
    <message>
        <source>Quick View</source>
        <translation>Schnellansicht</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Find Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>The recent searches could not be read; the damaged file was kept as “search-history.json.bad”.</source>
        <translation>Die letzten Suchen konnten nicht gelesen werden; die beschädigte Datei wurde als „search-history.json.bad“ aufbewahrt.</translation>
    </message>
    <message>
        <source>*.txt; report</source>
        <translation>*.txt; bericht</translation>
    </message>
    <message>
        <source>Recent searches: click the magnifying glass or press ↓.</source>
        <translation>Letzte Suchen: auf die Lupe klicken oder ↓ drücken.</translation>
    </message>
    <message>
        <source>Recent Searches</source>
        <translation>Letzte Suchen</translation>
    </message>
    <message>
        <source>Separate several masks with “;”. A name without * or ? finds the names containing it. ↓ shows the recent searches.</source>
        <translation>Mehrere Masken mit „;“ trennen. Ein Name ohne * oder ? findet die Namen, die ihn enthalten. ↓ zeigt die letzten Suchen.</translation>
    </message>
    <message>
        <source>Any text</source>
        <translation>Beliebiger Text</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Dateien und Ordner</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Beliebige Größe</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>Beliebiges Datum</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>within the last</source>
        <translation>in den letzten</translation>
    </message>
    <message>
        <source>on or after</source>
        <translation>am oder nach</translation>
    </message>
    <message>
        <source>on or before</source>
        <translation>am oder vor</translation>
    </message>
    <message>
        <source>Choose an enclosing folder to search there instead.</source>
        <translation>Einen übergeordneten Ordner wählen, um stattdessen dort zu suchen.</translation>
    </message>
    <message>
        <source>Look in subfolders</source>
        <translation>In Unterordnern suchen</translation>
    </message>
    <message>
        <source>Look in archives</source>
        <translation>In Archiven suchen</translation>
    </message>
    <message>
        <source>Include hidden items</source>
        <translation>Versteckte Objekte einbeziehen</translation>
    </message>
    <message>
        <source>Use the file index (names only)</source>
        <translation>Dateiindex verwenden (nur Namen)</translation>
    </message>
    <message>
        <source>Asks the file-name index of plocate instead of going through the folders: much faster, but only for what the index holds (it is rebuilt once a day), without archives; every name found is checked again.</source>
        <translation>Fragt den Dateinamen-Index von plocate, statt die Ordner zu durchlaufen: viel schneller, aber nur für das, was der Index enthält (er wird einmal täglich neu erstellt), ohne Archive; jeder gefundene Name wird erneut geprüft.</translation>
    </message>
    <message>
        <source>No file index is available: plocate is not installed. Install the package “plocate” to search its index of file names.</source>
        <translation>Kein Dateiindex verfügbar: plocate ist nicht installiert. Das Paket „plocate“ installieren, um in seinem Index der Dateinamen zu suchen.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Containing &amp;text:</source>
        <translation>Enthält &amp;Text:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Suchen in:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Datei ansehen</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>Im Panel zeigen</translation>
    </message>
    <message>
        <source>Lists all the results in the file panel, to copy, move or delete them together.</source>
        <translation>Listet alle Ergebnisse im Dateipanel auf, um sie gemeinsam zu kopieren, zu verschieben oder zu löschen.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The size is too large: at most %1 %2.</source>
        <translation>Die Größe ist zu groß: höchstens %1 %2.</translation>
    </message>
    <message>
        <source>No recent searches</source>
        <translation>Keine letzten Suchen</translation>
    </message>
    <message>
        <source>Remove from History</source>
        <translation>Aus dem Verlauf entfernen</translation>
    </message>
    <message>
        <source>Remove “%1” from History</source>
        <translation>„%1“ aus dem Verlauf entfernen</translation>
    </message>
    <message>
        <source>Clear Recent Searches</source>
        <translation>Letzte Suchen löschen</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Suche läuft…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Searching… %1 found</source>
        <translation>Suche läuft… %1 gefunden</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>%1 Objekte gefunden</translation>
    </message>
    <message>
        <source>Stopped, %1</source>
        <translation>Gestoppt, %1</translation>
    </message>
</context>
<context>
    <name>SearchListing</name>
    <message>
        <source>containing “%1”</source>
        <translation>mit „%1“</translation>
    </message>
    <message>
        <source>Search results: %1 in %2</source>
        <translation>Suchergebnisse: %1 in %2</translation>
    </message>
    <message>
        <source>This isn&apos;t possible in search results.</source>
        <translation>Das ist in Suchergebnissen nicht möglich.</translation>
    </message>
    <message>
        <source>Go back to “%1” with %2 first.</source>
        <translation>Zuerst mit %2 zu „%1“ zurückgehen.</translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>At least</source>
        <translation>Mindestens</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Höchstens</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Genau</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>months</source>
        <translation>Monate</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>within the last</source>
        <translation>in den letzten</translation>
    </message>
    <message>
        <source>on or after</source>
        <translation>am oder nach</translation>
    </message>
    <message>
        <source>on or before</source>
        <translation>am oder vor</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <translation>mit „%1“</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Dateien</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>The running Vennadel ended before it took the folders.</source>
        <translation>Das laufende Vennadel wurde beendet, bevor es die Ordner übernommen hat.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Not applied:</source>
        <translation>Nicht angewendet:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen …</translation>
    </message>
    <message>
        <source>No application for plain text was found.</source>
        <translation>Kein Programm für reinen Text gefunden.</translation>
    </message>
    <message>
        <source>Terminal font:</source>
        <translation>Terminal-Schrift:</translation>
    </message>
    <message>
        <source>As in the system: %1 %2</source>
        <translation>Wie im System: %1 %2</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <source>pt, 0 as in the system</source>
        <translation>pt, 0 wie im System</translation>
    </message>
    <message>
        <source>Another file manager</source>
        <translation>Ein anderer Dateimanager</translation>
    </message>
    <message>
        <source>Use the Other File Manager Again</source>
        <translation>Wieder den anderen Dateimanager verwenden</translation>
    </message>
    <message>
        <source>Use Vennadel for Folders</source>
        <translation>Vennadel für Ordner verwenden</translation>
    </message>
    <message>
        <source>Folders open in:</source>
        <translation>Ordner öffnen in:</translation>
    </message>
    <message>
        <source>Folders opened in other applications and the desktop&apos;s “show in folder” requests come to Vennadel.</source>
        <translation>Ordner, die in anderen Programmen geöffnet werden, und die „Im Ordner anzeigen“-Anfragen der Arbeitsumgebung kommen zu Vennadel.</translation>
    </message>
    <message>
        <source>Only an installed Vennadel can open folders for the desktop, not one run from its build folder.</source>
        <translation>Nur ein installiertes Vennadel kann Ordner für die Arbeitsumgebung öffnen, nicht eines, das aus seinem Build-Ordner läuft.</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Einstellungsdatei öffnen</translation>
    </message>
    <message>
        <source>The tools of the toolbar and the rest are set in the file, config.json.</source>
        <translation>Die Werkzeuge der Symbolleiste und alles Übrige werden in der Datei config.json eingestellt.</translation>
    </message>
    <message>
        <source>Gaps between tiles:</source>
        <translation>Abstand zwischen Kacheln:</translation>
    </message>
    <message>
        <source>Gaps around them:</source>
        <translation>Abstand um sie herum:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Rechte</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Spalten:</translation>
    </message>
    <message>
        <source>Also in the menu of the column headers. Each panel&apos;s view is chosen in the View menu.</source>
        <translation>Auch im Menü der Spaltenköpfe. Die Ansicht jedes Panels wird im Menü Ansicht gewählt.</translation>
    </message>
</context>
<context>
    <name>SettingsPanes</name>
    <message>
        <source>As in the system</source>
        <translation>Wie im System</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>The language changes the next time Vennadel starts.</source>
        <translation>Die Sprache ändert sich beim nächsten Start von Vennadel.</translation>
    </message>
    <message>
        <source>Text editor:</source>
        <translation>Texteditor:</translation>
    </message>
    <message>
        <source>The system&apos;s application for plain text</source>
        <translation>Das Programm des Systems für reinen Text</translation>
    </message>
    <message>
        <source>F3 shows files:</source>
        <translation>F3 zeigt Dateien:</translation>
    </message>
    <message>
        <source>In a window of their own</source>
        <translation>In einem eigenen Fenster</translation>
    </message>
    <message>
        <source>As a tile next to the panel</source>
        <translation>Als Kachel neben dem Panel</translation>
    </message>
    <message>
        <source>The terminal follows the active file panel</source>
        <translation>Das Terminal folgt dem aktiven Datei-Panel</translation>
    </message>
    <message>
        <source>Folders in the history:</source>
        <translation>Ordner im Verlauf:</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Systemfarben</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Farbschema:</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Erscheinungsbild:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>With a theme, “As in the system” follows the theme, dark or light.</source>
        <translation>Mit einem Farbschema folgt „Wie im System“ dem Farbschema, dunkel oder hell.</translation>
    </message>
    <message>
        <source>Active border:</source>
        <translation>Aktiver Rahmen:</translation>
    </message>
    <message>
        <source>Other borders:</source>
        <translation>Andere Rahmen:</translation>
    </message>
    <message>
        <source>Use the Theme&apos;s Colors</source>
        <translation>Farben des Farbschemas verwenden</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Rahmen:</translation>
    </message>
    <message>
        <source>Corners:</source>
        <translation>Ecken:</translation>
    </message>
    <message>
        <source>The active tile glows in its color</source>
        <translation>Die aktive Kachel leuchtet in ihrer Farbe</translation>
    </message>
    <message>
        <source>Fade the other tiles:</source>
        <translation>Andere Kacheln abblenden:</translation>
    </message>
    <message>
        <source>Flash the tile that gets the focus</source>
        <translation>Kachel aufblitzen lassen, die den Fokus bekommt</translation>
    </message>
    <message>
        <source>Super key:</source>
        <translation>Super-Taste:</translation>
    </message>
    <message>
        <source>Super is the modifier of the window&apos;s keys, like Super + Return for a new file panel.</source>
        <translation>Super ist die Zusatztaste der Fenstertasten, etwa Super + Eingabe für ein neues Datei-Panel.</translation>
    </message>
    <message>
        <source>Show the workspaces as tabs</source>
        <translation>Arbeitsbereiche als Tabs zeigen</translation>
    </message>
    <message>
        <source>A bar above the tiles shows the workspaces of the window, by their names or folders; “+” starts a new one.</source>
        <translation>Eine Leiste über den Kacheln zeigt die Arbeitsbereiche des Fensters mit ihren Namen oder Ordnern; „+“ beginnt einen neuen.</translation>
    </message>
    <message>
        <source>Resizing moves edges by:</source>
        <translation>Größe ändern verschiebt Kanten um:</translation>
    </message>
    <message>
        <source>Show hidden files</source>
        <translation>Versteckte Dateien zeigen</translation>
    </message>
    <message>
        <source>Sizes in the status bar:</source>
        <translation>Größen in der Statusleiste:</translation>
    </message>
    <message>
        <source>Exact, e.g. 4 831 207 424</source>
        <translation>Genau, z. B. 4 831 207 424</translation>
    </message>
    <message>
        <source>Rounded, e.g. 4.83 GB</source>
        <translation>Gerundet, z. B. 4,83 GB</translation>
    </message>
    <message>
        <source>Show the Git status in repositories</source>
        <translation>Git-Status in Repositorys zeigen</translation>
    </message>
    <message>
        <source>Check copies against the originals</source>
        <translation>Kopien mit den Originalen vergleichen</translation>
    </message>
    <message>
        <source>Reads both after copying, which takes longer; a move to another disk deletes the originals only then.</source>
        <translation>Liest nach dem Kopieren beides, was länger dauert; ein Verschieben auf ein anderes Laufwerk löscht die Originale erst danach.</translation>
    </message>
    <message>
        <source>Selecting by mask leaves the folders out</source>
        <translation>Auswahl nach Maske lässt Ordner aus</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Erscheinungsbild</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Panels</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
</context>
<context>
    <name>SftpMount</name>
    <message>
        <source>The connection has no server.</source>
        <translation>Die Verbindung hat keinen Server.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a server name that can be used.</source>
        <translation>„%1“ ist kein verwendbarer Servername.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a user name that can be used.</source>
        <translation>„%1“ ist kein verwendbarer Benutzername.</translation>
    </message>
    <message>
        <source>SFTP needs sshfs: install the sshfs package (for example sudo apt install sshfs).</source>
        <translation>SFTP braucht sshfs: Installieren Sie das Paket sshfs (zum Beispiel sudo apt install sshfs).</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Nothing on this computer can share items (xdg-email isn&apos;t installed).</source>
        <translation>Auf diesem Computer kann nichts Objekte teilen (xdg-email ist nicht installiert).</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>The e-mail couldn&apos;t be started.</source>
        <translation>Die E-Mail konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>Only files can be sent, not folders.</source>
        <translation>Nur Dateien können gesendet werden, keine Ordner.</translation>
    </message>
</context>
<context>
    <name>SpaceMapDialog</name>
    <message>
        <source>Space Map</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>Enclosing Folder</source>
        <translation>Übergeordneter Ordner</translation>
    </message>
    <message>
        <source>Backspace or Ctrl+Up</source>
        <translation>Rücktaste oder Strg+Pfeil nach oben</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Erneut scannen</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>Im Bereich zeigen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Wird gescannt…</translation>
    </message>
    <message>
        <source>Scanning… %1 files, %2</source>
        <translation>Wird gescannt… %1 Dateien, %2</translation>
    </message>
    <message>
        <source>%1 in %2 files</source>
        <translation>%1 in %2 Dateien</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n kleineres Objekt</numerusform>
            <numerusform>%n kleinere Objekte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalEmulator</name>
    <message>
        <source>“%1” runs in a terminal, but no terminal emulator was found: install one (such as xterm), or name yours in the TERMINAL environment variable.</source>
        <translation>„%1“ läuft in einem Terminal, aber kein Terminalprogramm wurde gefunden: Installieren Sie eines (etwa xterm) oder nennen Sie Ihres in der Umgebungsvariable TERMINAL.</translation>
    </message>
</context>
<context>
    <name>TerminalTile</name>
    <message>
        <source>“%1” does not answer. The shell starts there once it does; close the tile to give up.</source>
        <translation>„%1“ antwortet nicht. Die Shell startet dort, sobald der Ordner antwortet; schließen Sie die Kachel, um aufzugeben.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”: %2. The shell started in your home folder.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2. Die Shell wurde in Ihrem persönlichen Ordner gestartet.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”: %2. The shell started in the root folder.</source>
        <translation>„%1“ konnte nicht geöffnet werden: %2. Die Shell wurde im Wurzelordner gestartet.</translation>
    </message>
</context>
<context>
    <name>TerminalView</name>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>%1
Ctrl+click to open the link</source>
        <translation>%1
Strg+Klick öffnet den Link</translation>
    </message>
</context>
<context>
    <name>TextViewerView</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
</context>
<context>
    <name>ThemeChooser</name>
    <message>
        <source>Theme</source>
        <translation>Farbschema</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Systemfarben</translation>
    </message>
</context>
<context>
    <name>ThemeSwatch</name>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
</context>
<context>
    <name>TileControls</name>
    <message>
        <source>Close Tile</source>
        <translation>Kachel schließen</translation>
    </message>
    <message>
        <source>Restore Tile</source>
        <translation>Kachel wiederherstellen</translation>
    </message>
    <message>
        <source>Maximize Tile</source>
        <translation>Kachel maximieren</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizationDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Symbolleiste anpassen</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Verfügbare Elemente</translation>
    </message>
    <message>
        <source>Toolbar items</source>
        <translation>Elemente der Symbolleiste</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Available items:</source>
        <translation>Verfügbare Elemente:</translation>
    </message>
    <message>
        <source>Toolbar items:</source>
        <translation>Elemente der Symbolleiste:</translation>
    </message>
</context>
<context>
    <name>TourSteps</name>
    <message>
        <source>Welcome to Vennadel</source>
        <translation>Willkommen bei Vennadel</translation>
    </message>
    <message>
        <source>Instead of two fixed panels, Vennadel has tiles: as many file panels and terminals as you need. Each new tile splits the active one in half, so the window always stays filled. Super is %1 and can be changed in the settings.</source>
        <translation>Statt zweier fester Panels hat Vennadel Kacheln: so viele Datei-Panels und Terminals, wie Sie brauchen. Jede neue Kachel teilt die aktive in zwei Hälften, so bleibt das Fenster immer gefüllt. Super ist %1 und kann in den Einstellungen geändert werden.</translation>
    </message>
    <message>
        <source>New file panel</source>
        <translation>Neues Datei-Panel</translation>
    </message>
    <message>
        <source>New terminal</source>
        <translation>Neues Terminal</translation>
    </message>
    <message>
        <source>Close the tile</source>
        <translation>Kachel schließen</translation>
    </message>
    <message>
        <source>Open a Second Panel</source>
        <translation>Zweites Panel öffnen</translation>
    </message>
    <message>
        <source>Arrange the Tiles</source>
        <translation>Kacheln anordnen</translation>
    </message>
    <message>
        <source>Everything works without the mouse, the way a tiling window manager does, and the mouse can drag the gaps too. Each window has nine workspaces, sets of tiles of their own, shown as tabs above the tiles.</source>
        <translation>Alles geht ohne Maus, wie bei einem kachelnden Fenstermanager, und die Maus kann auch die Zwischenräume ziehen. Jedes Fenster hat neun Arbeitsbereiche mit eigenen Kacheln, als Tabs über den Kacheln gezeigt.</translation>
    </message>
    <message>
        <source>Move the focus, with all four arrows</source>
        <translation>Fokus bewegen, mit allen vier Pfeilen</translation>
    </message>
    <message>
        <source>Swap the tile with its neighbour</source>
        <translation>Kachel mit ihrer Nachbarin tauschen</translation>
    </message>
    <message>
        <source>Move the edge of the tile</source>
        <translation>Kante der Kachel verschieben</translation>
    </message>
    <message>
        <source>Show the tile alone</source>
        <translation>Kachel allein zeigen</translation>
    </message>
    <message>
        <source>Go to a workspace</source>
        <translation>Zu einem Arbeitsbereich gehen</translation>
    </message>
    <message>
        <source>Terminals Next to the Panels</source>
        <translation>Terminals neben den Panels</translation>
    </message>
    <message>
        <source>A terminal is a tile like any other, opened in the folder of the panel. One key takes it to the panel&apos;s folder, or it follows the panel by itself if you like. And “vennadel .” in any terminal shows its folder in Vennadel.</source>
        <translation>Ein Terminal ist eine Kachel wie jede andere, geöffnet im Ordner des Panels. Eine Taste bringt es in den Ordner des Panels, oder es folgt dem Panel von selbst, wenn Sie möchten. Und „vennadel .“ in einem beliebigen Terminal zeigt dessen Ordner in Vennadel.</translation>
    </message>
    <message>
        <source>New terminal in the panel&apos;s folder</source>
        <translation>Neues Terminal im Ordner des Panels</translation>
    </message>
    <message>
        <source>Take the terminal to the panel&apos;s folder</source>
        <translation>Terminal in den Ordner des Panels bringen</translation>
    </message>
    <message>
        <source>Install the Command Line Tool…</source>
        <translation>Befehlszeilenwerkzeug installieren …</translation>
    </message>
    <message>
        <source>Work Like in a Commander</source>
        <translation>Arbeiten wie in einem Commander</translation>
    </message>
    <message>
        <source>Marks are apart from the cursor, operations work on the marked items or the one under the cursor. Copies wait in a queue that can be paused, nothing is overwritten without asking, and operations can be undone.</source>
        <translation>Markierungen sind vom Cursor getrennt, Vorgänge wirken auf die markierten Objekte oder das unter dem Cursor. Kopien warten in einer Warteschlange, die angehalten werden kann, nichts wird ohne Nachfrage überschrieben, und Vorgänge lassen sich widerrufen.</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <translation>Zum anderen Panel gehen</translation>
    </message>
    <message>
        <source>Copy or move to the other panel</source>
        <translation>In das andere Panel kopieren oder verschieben</translation>
    </message>
    <message>
        <source>Mark the item and go on</source>
        <translation>Objekt markieren und weiter</translation>
    </message>
    <message>
        <source>Mark by a mask, like *.jpg</source>
        <translation>Nach Maske markieren, etwa *.jpg</translation>
    </message>
    <message>
        <source>Undo the last operation</source>
        <translation>Letzten Vorgang widerrufen</translation>
    </message>
    <message>
        <source>Find Anything</source>
        <translation>Alles finden</translation>
    </message>
    <message>
        <source>A few letters are enough: the palette finds commands, folders and places, the jump goes to folders by parts of their paths.</source>
        <translation>Ein paar Buchstaben genügen: Die Palette findet Befehle, Ordner und Orte, der Sprung geht zu Ordnern über Teile ihrer Pfade.</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Befehlspalette</translation>
    </message>
    <message>
        <source>Jump to a folder</source>
        <translation>Zu einem Ordner springen</translation>
    </message>
    <message>
        <source>Folders used before</source>
        <translation>Zuvor benutzte Ordner</translation>
    </message>
    <message>
        <source>Type a path, Tab completes it</source>
        <translation>Pfad eingeben, Tab vervollständigt ihn</translation>
    </message>
    <message>
        <source>Search files, also inside archives</source>
        <translation>Dateien suchen, auch in Archiven</translation>
    </message>
    <message>
        <source>Open the Command Palette</source>
        <translation>Befehlspalette öffnen</translation>
    </message>
    <message>
        <source>Big Files and Logs</source>
        <translation>Große Dateien und Logs</translation>
    </message>
    <message>
        <source>The viewer opens files of gigabytes at once, shows code, JSON and logs in colors, and follows a growing log like “tail -f”. Quick View previews the item under the cursor in a tile while you go through the folder.</source>
        <translation>Der Betrachter öffnet Dateien von Gigabytes sofort, zeigt Code, JSON und Logs farbig und folgt einem wachsenden Log wie „tail -f“. Die Schnellansicht zeigt das Objekt unter dem Cursor in einer Kachel, während Sie durch den Ordner gehen.</translation>
    </message>
    <message>
        <source>View the file</source>
        <translation>Datei ansehen</translation>
    </message>
    <message>
        <source>View it in a tile next to the panel</source>
        <translation>In einer Kachel neben dem Panel ansehen</translation>
    </message>
    <message>
        <source>Quick View, following the cursor</source>
        <translation>Schnellansicht, die dem Cursor folgt</translation>
    </message>
    <message>
        <source>Edit the file</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Archives Are Folders</source>
        <translation>Archive sind Ordner</translation>
    </message>
    <message>
        <source>Zip, 7z, rar, tar, iso and more open like folders. Copy items out or drag files in, and a file edited inside an archive is saved back into it.</source>
        <translation>Zip, 7z, rar, tar, iso und mehr öffnen sich wie Ordner. Kopieren Sie Objekte heraus oder ziehen Sie Dateien hinein, und eine im Archiv bearbeitete Datei wird dorthin zurückgeschrieben.</translation>
    </message>
    <message>
        <source>Go into the archive</source>
        <translation>In das Archiv gehen</translation>
    </message>
    <message>
        <source>Extract to the other panel</source>
        <translation>In das andere Panel entpacken</translation>
    </message>
    <message>
        <source>Edit a file inside, saved back</source>
        <translation>Datei darin bearbeiten, wird zurückgeschrieben</translation>
    </message>
    <message>
        <source>Open the archive in its application instead</source>
        <translation>Archiv stattdessen in seinem Programm öffnen</translation>
    </message>
    <message>
        <source>Tools at Hand</source>
        <translation>Werkzeuge zur Hand</translation>
    </message>
    <message>
        <source>Checksums, comparing two files and the map of the space taken are in the File and View menus. Folders in Git show the branch and the status of each file.</source>
        <translation>Prüfsummen, der Vergleich zweier Dateien und die Karte des belegten Platzes sind in den Menüs Datei und Ansicht. Ordner in Git zeigen den Zweig und den Status jeder Datei.</translation>
    </message>
    <message>
        <source>Rename many items with a pattern</source>
        <translation>Viele Objekte nach einem Muster umbenennen</translation>
    </message>
    <message>
        <source>Compare and synchronize folders</source>
        <translation>Ordner vergleichen und abgleichen</translation>
    </message>
    <message>
        <source>Permissions, owner and dates</source>
        <translation>Rechte, Eigentümer und Daten</translation>
    </message>
    <message>
        <source>Preview the item</source>
        <translation>Vorschau des Objekts</translation>
    </message>
    <message>
        <source>Servers and Disks</source>
        <translation>Server und Laufwerke</translation>
    </message>
    <message>
        <source>Connect to SMB, NFS, WebDAV, FTP and SFTP servers, kept in a list of your own. Favorites, volumes and servers are a key away.</source>
        <translation>Verbinden Sie sich mit SMB-, NFS-, WebDAV-, FTP- und SFTP-Servern, gespeichert in einer eigenen Liste. Favoriten, Laufwerke und Server sind eine Taste entfernt.</translation>
    </message>
    <message>
        <source>Connect to a server</source>
        <translation>Mit einem Server verbinden</translation>
    </message>
    <message>
        <source>Favorites, volumes and servers</source>
        <translation>Favoriten, Laufwerke und Server</translation>
    </message>
    <message>
        <source>Add the folder to the favorites</source>
        <translation>Ordner zu den Favoriten hinzufügen</translation>
    </message>
    <message>
        <source>Connect to a Server…</source>
        <translation>Mit einem Server verbinden …</translation>
    </message>
    <message>
        <source>Make It Yours</source>
        <translation>Machen Sie es zu Ihrem</translation>
    </message>
    <message>
        <source>Choose a theme for the borders, the panels and the terminals. Every key can be changed in the settings, where keys used twice show in red. Commands of your own and the toolbar are set there too.</source>
        <translation>Wählen Sie ein Farbschema für die Rahmen, die Panels und die Terminals. Jede Taste kann in den Einstellungen geändert werden, wo doppelt belegte Tasten rot erscheinen. Eigene Befehle und die Symbolleiste werden dort ebenfalls eingestellt.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Einstellungen öffnen</translation>
    </message>
</context>
<context>
    <name>TourWindowController</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Einführung überspringen</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Einführung</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Start Using Vennadel</source>
        <translation>Vennadel verwenden</translation>
    </message>
</context>
<context>
    <name>TransferRow</name>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Paused: %@</source>
        <translation>Angehalten: %@</translation>
    </message>
    <message>
        <source>%@ – %lld%%</source>
        <translation>%@ – %lld %%</translation>
    </message>
    <message>
        <source>  (+%lld)</source>
        <translation>  (+%lld)</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Größer</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>File operations</source>
        <translation>Dateivorgänge</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Übertragungen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>TransfersViewController</name>
    <message>
        <source>No file operations</source>
        <translation>Keine Dateivorgänge</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Dateivorgänge</translation>
    </message>
</context>
<context>
    <name>TreemapView</name>
    <message>
        <source>Space map</source>
        <translation>Speicherbelegung</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Der Ordner ist leer.</translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Undone: %1</source>
        <translation>Widerrufen: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items couldn&apos;t be put back.</source>
        <translation>
            <numerusform>%n Objekt konnte nicht zurückgelegt werden.</numerusform>
            <numerusform>%n Objekte konnten nicht zurückgelegt werden.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserCommandRunner</name>
    <message>
        <source>Commands work on files, not on items of archives.</source>
        <translation>Befehle wirken auf Dateien, nicht auf Objekte in Archiven.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be typed into a terminal.</source>
        <translation>„%1“ kann nicht in ein Terminal eingegeben werden.</translation>
    </message>
    <message>
        <source>A name in it holds a control character, which the terminal would act on.</source>
        <translation>Ein Name darin enthält ein Steuerzeichen, auf das das Terminal reagieren würde.</translation>
    </message>
    <message>
        <source>Running “%1”…</source>
        <translation>„%1“ wird ausgeführt …</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be started.</source>
        <translation>„%1“ konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>“%1” was stopped by signal %2.</source>
        <translation>„%1“ wurde durch Signal %2 beendet.</translation>
    </message>
    <message>
        <source>“%1” ended with error %2.</source>
        <translation>„%1“ wurde mit Fehler %2 beendet.</translation>
    </message>
    <message>
        <source>“%1” is done.</source>
        <translation>„%1“ ist fertig.</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t run.</source>
        <translation>„%1“ wurde nicht ausgeführt.</translation>
    </message>
</context>
<context>
    <name>VennadelIntents</name>
    <message>
        <source>Only files and folders on this computer can be used.</source>
        <translation>Nur Dateien und Ordner auf diesem Computer können verwendet werden.</translation>
    </message>
    <message>
        <source>The copy didn&apos;t finish: %1</source>
        <translation>Das Kopieren wurde nicht abgeschlossen: %1</translation>
    </message>
    <message>
        <source>Only programs of the same user may ask this.</source>
        <translation>Nur Programme desselben Benutzers dürfen das anfragen.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>„%1“ ist kein Ordner.</translation>
    </message>
    <message>
        <source>no Vennadel window is open</source>
        <translation>es ist kein Vennadel-Fenster geöffnet</translation>
    </message>
</context>
<context>
    <name>ViewerFindBar</name>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Previous (Shift+Return, Shift+Ctrl+G)</source>
        <translation>Vorheriger Treffer (Umschalt+Return, Umschalt+Strg+G)</translation>
    </message>
    <message>
        <source>Next (Return, Ctrl+G)</source>
        <translation>Nächster Treffer (Return, Strg+G)</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Suchstatus</translation>
    </message>
    <message>
        <source>Close the search (Esc)</source>
        <translation>Suche schließen (Esc)</translation>
    </message>
</context>
<context>
    <name>ViewerTile</name>
    <message>
        <source>Viewer</source>
        <translation>Betrachter</translation>
    </message>
    <message>
        <source>File summary</source>
        <translation>Dateiübersicht</translation>
    </message>
    <message>
        <source>Find in the file. Keys: Ctrl+F or /</source>
        <translation>In der Datei suchen. Tasten: Strg+F oder /</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Keep the end of the file in view while it grows, like tail -f. Key: F</source>
        <translation>Das Dateiende im Blick behalten, während die Datei wächst, wie tail -f. Taste: F</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Verfolgen</translation>
    </message>
    <message>
        <source>Open in Window</source>
        <translation>In Fenster öffnen</translation>
    </message>
    <message>
        <source>Show as Tile</source>
        <translation>Als Kachel anzeigen</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>Die Datei kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>%1 lines · %2 · indexed %3%</source>
        <translation>%1 Zeilen · %2 · %3 % indiziert</translation>
    </message>
    <message>
        <source>%1 lines · %2</source>
        <translation>%1 Zeilen · %2</translation>
    </message>
    <message>
        <source>1 line · %1 · indexed %2%</source>
        <translation>1 Zeile · %1 · %2 % indiziert</translation>
    </message>
    <message>
        <source>1 line · %1</source>
        <translation>1 Zeile · %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Line %1, from the other end</source>
        <translation>Zeile %1, vom anderen Ende her</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Zeile %1</translation>
    </message>
</context>
<context>
    <name>VolumeTable</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 auf %2</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Dateisystem</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Comparing needs two file panels.</source>
        <translation>Zum Vergleichen braucht es zwei Dateibereiche.</translation>
    </message>
    <message>
        <source>Open a second panel with %1 first.</source>
        <translation>Öffnen Sie zuerst mit %1 einen zweiten Bereich.</translation>
    </message>
    <message>
        <source>Only folders can be compared, not archives or search results.</source>
        <translation>Nur Ordner lassen sich vergleichen, keine Archive oder Suchergebnisse.</translation>
    </message>
    <message>
        <source>The folders couldn&apos;t be synchronized.</source>
        <translation>Die Ordner konnten nicht abgeglichen werden.</translation>
    </message>
    <message>
        <source>%1 items changed since the comparison and were left alone.</source>
        <translation>%1 Objekte haben sich seit dem Vergleich geändert und wurden nicht angetastet.</translation>
    </message>
</context>
<context>
    <name>WindowPalette</name>
    <message>
        <source>Commands</source>
        <translation>Befehle</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Arbeitsbereiche</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Arbeitsbereich %1</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Orte</translation>
    </message>
    <message>
        <source>Type a command, place, workspace or folder</source>
        <translation>Befehl, Ort, Arbeitsbereich oder Ordner eingeben</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Type parts of a folder&apos;s path</source>
        <translation>Teile eines Ordnerpfads eingeben</translation>
    </message>
</context>
<context>
    <name>WindowPlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <translation>Verbindung mit %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to “%1”.</source>
        <translation>Keine Verbindung zu „%1“.</translation>
    </message>
    <message>
        <source>Disconnect “%1”?</source>
        <translation>„%1“ trennen?</translation>
    </message>
    <message>
        <source>Panels, terminals or copies are still using it; they lose their folder when it is disconnected.</source>
        <translation>Panels, Terminals oder Kopien verwenden ihn noch; sie verlieren ihren Ordner, wenn er getrennt wird.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Couldn&apos;t disconnect “%1”.</source>
        <translation>„%1“ konnte nicht getrennt werden.</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t found.</source>
        <translation>„%1“ wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Change the app of the tool in the settings.</source>
        <translation>Ändern Sie die App des Werkzeugs in den Einstellungen.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be started.</source>
        <translation>„%1“ konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>WorkspaceTabBar</name>
    <message>
        <source>Workspaces</source>
        <translation>Arbeitsbereiche</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Neuer Arbeitsbereich</translation>
    </message>
    <message>
        <source>Rename Workspace…</source>
        <translation>Arbeitsbereich umbenennen …</translation>
    </message>
    <message>
        <source>Move Workspace to New Window</source>
        <translation>Arbeitsbereich in neues Fenster verschieben</translation>
    </message>
    <message>
        <source>Close Workspace…</source>
        <translation>Arbeitsbereich schließen …</translation>
    </message>
</context>
<context>
    <name>WorkspaceTabView</name>
    <message>
        <source>Workspace %1</source>
        <translation>Arbeitsbereich %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceToolbar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Folder History</source>
        <translation>Ordnerverlauf</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Dateien suchen</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Datei anzeigen</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Datei bearbeiten</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Versteckte Dateien</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>New File Panel</source>
        <translation>Neues Datei-Panel</translation>
    </message>
    <message>
        <source>New Terminal</source>
        <translation>Neues Terminal</translation>
    </message>
    <message>
        <source>Sync Terminal</source>
        <translation>Terminal abgleichen</translation>
    </message>
    <message>
        <source>Toggle Split</source>
        <translation>Teilung umschalten</translation>
    </message>
    <message>
        <source>Fullscreen Tile</source>
        <translation>Kachel im Vollbild</translation>
    </message>
    <message>
        <source>Close Tile</source>
        <translation>Kachel schließen</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Symbolleiste</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Variabler Abstand</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there (%1).</source>
        <translation>Der Ordner des aktiven Panels. Einen Pfad eingeben und die Eingabetaste drücken, um dorthin zu wechseln (%1).</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there.</source>
        <translation>Der Ordner des aktiven Panels. Einen Pfad eingeben und die Eingabetaste drücken, um dorthin zu wechseln.</translation>
    </message>
    <message>
        <source>Open the selected items in %1</source>
        <translation>Ausgewählte Objekte in %1 öffnen</translation>
    </message>
    <message>
        <source>Open the folder in %1</source>
        <translation>Ordner in %1 öffnen</translation>
    </message>
    <message>
        <source>%1 (%2; %3 in a terminal)</source>
        <translation>%1 (%2; in einem Terminal %3)</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there (%1; %2 in a terminal).</source>
        <translation>Der Ordner des aktiven Panels. Einen Pfad eingeben und die Eingabetaste drücken, um dorthin zu wechseln (%1; in einem Terminal %2).</translation>
    </message>
</context>
<context>
    <name>WorkspaceWindowController</name>
    <message>
        <source>There&apos;s no terminal to sync.</source>
        <translation>Es gibt kein Terminal zum Abgleichen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Widerrufen</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>%1 widerrufen</translation>
    </message>
    <message>
        <source>Press %1 to open a file panel.</source>
        <translation>%1 drücken, um ein Datei-Panel zu öffnen.</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Arbeitsbereich %1</translation>
    </message>
    <message>
        <source>Moved to workspace %1</source>
        <translation>In Arbeitsbereich %1 verschoben</translation>
    </message>
    <message>
        <source>Rename Workspace</source>
        <translation>Arbeitsbereich umbenennen</translation>
    </message>
    <message>
        <source>Name of workspace %1</source>
        <translation>Name von Arbeitsbereich %1</translation>
    </message>
    <message>
        <source>Shown when switching to it and in the command palette. Empty for none.</source>
        <translation>Wird beim Wechseln zu ihm und in der Befehlspalette angezeigt. Leer lassen für keinen Namen.</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Name des Arbeitsbereichs</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Close workspace %1?</source>
        <translation>Arbeitsbereich %1 schließen?</translation>
    </message>
    <message>
        <source>Its tiles close, and the terminals in it end.</source>
        <translation>Seine Kacheln werden geschlossen und die Terminals darin beendet.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Open one with %1.</source>
        <translation>Mit %1 lässt sich eines öffnen.</translation>
    </message>
    <message>
        <source>There&apos;s no file panel to sync.</source>
        <translation>Es gibt kein Datei-Panel zum Abgleichen.</translation>
    </message>
    <message>
        <source>The terminal is busy.</source>
        <translation>Das Terminal ist beschäftigt.</translation>
    </message>
    <message>
        <source>A program runs in it, its folder changes once it&apos;s back at the prompt.</source>
        <translation>Darin läuft ein Programm; der Ordner wechselt, sobald die Eingabeaufforderung wieder erscheint.</translation>
    </message>
    <message>
        <source>Copies or moves are still in progress.</source>
        <translation>Es laufen noch Kopier- oder Verschiebevorgänge.</translation>
    </message>
    <message>
        <source>Closing the window cancels them. Items already copied stay, the item being copied is removed.</source>
        <translation>Beim Schließen des Fensters werden sie abgebrochen. Bereits kopierte Objekte bleiben erhalten, das gerade kopierte Objekt wird entfernt.</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
</context>
</TS>
