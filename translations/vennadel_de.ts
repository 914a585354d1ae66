<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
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
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>The running Vennadel ended before it took the folders.</source>
        <translation>Das laufende Vennadel wurde beendet, bevor es die Ordner übernommen hat.</translation>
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
</context>
</TS>
