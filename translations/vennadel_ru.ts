<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AboutWindowController</name>
    <message>
        <source>About Vennadel</source>
        <translation>О программе Vennadel</translation>
    </message>
    <message>
        <source>Copy the version</source>
        <translation>Скопировать версию</translation>
    </message>
    <message>
        <source>A keyboard-driven file manager with tiling panels.</source>
        <translation>Файловый менеджер для работы с клавиатуры, с плиточным расположением панелей.</translation>
    </message>
    <message>
        <source>The terminal uses libvterm by Paul Evans, under the MIT licence.</source>
        <translation>Терминал использует libvterm Пола Эванса (лицензия MIT).</translation>
    </message>
    <message>
        <source>© 2026 the Vennadel authors</source>
        <translation>© 2026 авторы Vennadel</translation>
    </message>
    <message>
        <source>Development build</source>
        <translation>Сборка для разработки</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>The version is copied.</source>
        <translation>Версия скопирована.</translation>
    </message>
</context>
<context>
    <name>AddressBar</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Recent Addresses</source>
        <translation>Недавние адреса</translation>
    </message>
    <message>
        <source>Recent addresses: click here or press ↓.</source>
        <translation>Недавние адреса: щёлкните здесь или нажмите ↓.</translation>
    </message>
    <message>
        <source>No addresses yet</source>
        <translation>Адресов пока нет</translation>
    </message>
    <message>
        <source>Clear Recent Addresses</source>
        <translation>Очистить недавние адреса</translation>
    </message>
</context>
<context>
    <name>AddressField</name>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
</context>
<context>
    <name>AppDelegate</name>
    <message>
        <source>Some settings in the configuration file were ignored.</source>
        <translation>Некоторые настройки в файле конфигурации были пропущены.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Configuration</source>
        <translation>Открыть файл конфигурации</translation>
    </message>
    <message>
        <source>The language changes the next time Vennadel starts.</source>
        <translation>Язык сменится при следующем запуске Vennadel.</translation>
    </message>
    <message>
        <source>Copies or moves are still in progress.</source>
        <translation>Ещё выполняется копирование или перемещение.</translation>
    </message>
    <message>
        <source>Quitting cancels them. Items already copied stay, the item being copied is removed.</source>
        <translation>Выход прервёт их. Уже скопированные объекты останутся, а копируемый сейчас объект будет удалён.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Folders open in Vennadel now, but the running file manager keeps the desktop&apos;s requests to show items until it ends.</source>
        <translation>Теперь папки открываются в Vennadel, но запущенный файловый менеджер будет принимать запросы рабочего стола на показ объектов, пока не завершится.</translation>
    </message>
    <message>
        <source>The settings couldn&apos;t be saved.</source>
        <translation>Не удалось сохранить настройки.</translation>
    </message>
    <message>
        <source>Restart Vennadel in the new language?</source>
        <translation>Перезапустить Vennadel на новом языке?</translation>
    </message>
    <message>
        <source>The windows and tiles open again as they are now.</source>
        <translation>Окна и плитки откроются снова в нынешнем виде.</translation>
    </message>
    <message>
        <source>Restart Now</source>
        <translation>Перезапустить</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Позже</translation>
    </message>
    <message>
        <source>Some saved tiles couldn&apos;t be restored.</source>
        <translation>Некоторые сохранённые плитки не удалось восстановить.</translation>
    </message>
    <message>
        <source>The saved windows were kept as %1.</source>
        <translation>Прежний файл окон сохранён как %1.</translation>
    </message>
    <message>
        <source>The saved windows couldn&apos;t be read.</source>
        <translation>Не удалось прочитать сохранённые окна.</translation>
    </message>
    <message>
        <source>The file was kept as %1.</source>
        <translation>Файл сохранён как %1.</translation>
    </message>
    <message>
        <source>Not every folder was shown.</source>
        <translation>Показаны не все папки.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved.</source>
        <translation>Не удалось сохранить «%1».</translation>
    </message>
</context>
<context>
    <name>AppEntry</name>
    <message>
        <source>“%1” can&apos;t be started: %2.</source>
        <translation>Не удалось запустить «%1»: %2.</translation>
    </message>
    <message>
        <source>its desktop entry has no command</source>
        <translation>в его файле .desktop нет команды</translation>
    </message>
    <message>
        <source>its command is malformed (%1)</source>
        <translation>его команда составлена неверно (%1)</translation>
    </message>
</context>
<context>
    <name>AppPicker</name>
    <message>
        <source>Open With</source>
        <translation>Открыть с помощью</translation>
    </message>
</context>
<context>
    <name>AppPickerRows</name>
    <message>
        <source>Recently Used</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Apps for This File</source>
        <translation>Приложения для этого файла</translation>
    </message>
    <message>
        <source>Type to search for an app</source>
        <translation>Введите имя, чтобы найти приложение</translation>
    </message>
    <message>
        <source>No app found</source>
        <translation>Приложение не найдено</translation>
    </message>
    <message>
        <source>Looking for Apps…</source>
        <translation>Поиск приложений…</translation>
    </message>
</context>
<context>
    <name>ArchiveExtraction</name>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <translation>
            <numerusform>%n объект</numerusform>
            <numerusform>%n объекта</numerusform>
            <numerusform>%n объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Extracting %1…</source>
        <translation>Извлечение %1…</translation>
    </message>
    <message>
        <source>Extracting %1… %2 of %3</source>
        <translation>Извлечение %1… %2 из %3</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t extracted: it would lead out of its folder.</source>
        <translation>«%1» не извлечён: он вёл бы за пределы своей папки.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>Не удалось открыть «%1».</translation>
    </message>
</context>
<context>
    <name>ArchiveNotices</name>
    <message>
        <source>Saved “%@” in “%@”</source>
        <translation>Файл «%@» сохранён в «%@»</translation>
    </message>
    <message>
        <source>The changes to “%@” couldn&apos;t be saved in “%@”.</source>
        <translation>Не удалось сохранить изменения «%@» в «%@».</translation>
    </message>
    <message>
        <source>%@ The archive wasn&apos;t changed.</source>
        <translation>%@ Архив не изменён.</translation>
    </message>
</context>
<context>
    <name>ArchiveTransfers</name>
    <message>
        <source>“%1” can&apos;t be changed.</source>
        <translation>«%1» нельзя изменить.</translation>
    </message>
    <message>
        <source>Archives are read-only in Vennadel. Copy the items out with F5 to work with them.</source>
        <translation>В Vennadel архивы доступны только для чтения. Скопируйте объекты с помощью F5, чтобы работать с ними.</translation>
    </message>
    <message>
        <source>Items can&apos;t be moved into an archive.</source>
        <translation>Объекты нельзя переместить в архив.</translation>
    </message>
    <message>
        <source>Items can&apos;t be copied into an archive.</source>
        <translation>Объекты нельзя скопировать в архив.</translation>
    </message>
    <message>
        <source>Copy them in with F5 instead.</source>
        <translation>Вместо этого скопируйте их с помощью F5.</translation>
    </message>
    <message>
        <source>Archives are read-only in Vennadel. Open a folder in the other panel.</source>
        <translation>В Vennadel архивы доступны только для чтения. Откройте папку в другой панели.</translation>
    </message>
    <message>
        <source>Adding %1 to “%2”…</source>
        <translation>Добавление %1 в «%2»…</translation>
    </message>
    <message>
        <source>Added to “%1”</source>
        <translation>Добавлено в «%1»</translation>
    </message>
    <message>
        <source>“%1”: %2</source>
        <translation>«%1»: %2</translation>
    </message>
    <message>
        <source>… and %1 more</source>
        <translation>… и ещё %1</translation>
    </message>
    <message>
        <source>Not every item was copied out of the archive.</source>
        <translation>Не все объекты были скопированы из архива.</translation>
    </message>
    <message>
        <source>The other items were copied. These were left out:</source>
        <translation>Остальные объекты скопированы. Эти были пропущены:</translation>
    </message>
</context>
<context>
    <name>ArchiveWriteBack</name>
    <message>
        <source>The edited copy stays in “%1”.</source>
        <translation>Изменённая копия остаётся в «%1».</translation>
    </message>
</context>
<context>
    <name>AttributesDialog</name>
    <message>
        <source>Append-only</source>
        <translation>Только добавление</translation>
    </message>
    <message>
        <source>Immutable</source>
        <translation>Неизменяемый</translation>
    </message>
    <message>
        <source>No dump</source>
        <translation>Без dump</translation>
    </message>
    <message>
        <source>Compressed</source>
        <translation>Сжатый</translation>
    </message>
    <message>
        <source>No access time</source>
        <translation>Без времени доступа</translation>
    </message>
    <message>
        <source>Synchronous</source>
        <translation>Синхронная запись</translation>
    </message>
    <message>
        <source>Synchronous folder</source>
        <translation>Синхронная папка</translation>
    </message>
    <message>
        <source>No copy on write</source>
        <translation>Без копирования при записи</translation>
    </message>
    <message>
        <source>Process subfolders</source>
        <translation>Обрабатывать вложенные папки</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Атрибуты</translation>
    </message>
    <message>
        <source>Change file attributes for “%1”</source>
        <translation>Изменить атрибуты «%1»</translation>
    </message>
    <message>
        <source>Change file attributes for %1 items</source>
        <translation>Изменить атрибуты объектов: %1</translation>
    </message>
    <message>
        <source>Changes what&apos;s inside the folders too, everything in all their subfolders.</source>
        <translation>Изменяет и содержимое папок — всё во всех вложенных папках.</translation>
    </message>
    <message>
        <source>Read</source>
        <translation>Чтение</translation>
    </message>
    <message>
        <source>Write</source>
        <translation>Запись</translation>
    </message>
    <message>
        <source>Exec</source>
        <translation>Выполн.</translation>
    </message>
    <message>
        <source>Owner:</source>
        <translation>Владелец:</translation>
    </message>
    <message>
        <source>Group:</source>
        <translation>Группа:</translation>
    </message>
    <message>
        <source>Others:</source>
        <translation>Остальные:</translation>
    </message>
    <message>
        <source>Additional access rights</source>
        <translation>Дополнительные права доступа</translation>
    </message>
    <message>
        <source>Set UID on execution</source>
        <translation>Set UID при выполнении</translation>
    </message>
    <message>
        <source>Set GID on execution</source>
        <translation>Set GID при выполнении</translation>
    </message>
    <message>
        <source>Sticky bit</source>
        <translation>Sticky-бит</translation>
    </message>
    <message>
        <source>Only an administrator can change the system flags.</source>
        <translation>Системные флаги может менять только администратор.</translation>
    </message>
    <message>
        <source>User flags</source>
        <translation>Пользовательские флаги</translation>
    </message>
    <message>
        <source>System flags</source>
        <translation>Системные флаги</translation>
    </message>
    <message>
        <source>Mixed</source>
        <translation>Разные</translation>
    </message>
    <message>
        <source>Owner</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Set this time</source>
        <translation>Установить это время</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Сейчас</translation>
    </message>
    <message>
        <source>Access time:</source>
        <translation>Время доступа:</translation>
    </message>
    <message>
        <source>Modify time:</source>
        <translation>Время изменения:</translation>
    </message>
    <message>
        <source>Change time:</source>
        <translation>Время смены состояния:</translation>
    </message>
    <message>
        <source>Create time:</source>
        <translation>Время создания:</translation>
    </message>
    <message>
        <source>The system keeps the change and creation times itself.</source>
        <translation>Время смены состояния и время создания система ведёт сама.</translation>
    </message>
    <message>
        <source>The times shown are those of the first item.</source>
        <translation>Показано время первого объекта.</translation>
    </message>
    <message>
        <source>Set UID and Set GID can only be set on your own items.</source>
        <translation>Set UID и Set GID можно установить только для своих объектов.</translation>
    </message>
</context>
<context>
    <name>BatchRenameDialog</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Whole name</source>
        <translation>Полное имя</translation>
    </message>
    <message>
        <source>First three characters</source>
        <translation>Первые три символа</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Счётчик</translation>
    </message>
    <message>
        <source>Counter from 1 with 3 digits</source>
        <translation>Счётчик с 1, три цифры</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Folder of the folder</source>
        <translation>Родительская папка</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>UPPERCASE from here</source>
        <translation>ПРОПИСНЫЕ отсюда</translation>
    </message>
    <message>
        <source>lowercase from here</source>
        <translation>строчные отсюда</translation>
    </message>
    <message>
        <source>Capitals from here</source>
        <translation>С Заглавной отсюда</translation>
    </message>
    <message>
        <source>Unchanged from here</source>
        <translation>Без изменений отсюда</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Шаблон</translation>
    </message>
    <message>
        <source>Text to find</source>
        <translation>Искомый текст</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Искать</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Заменить на</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>First Only</source>
        <translation>Только первое</translation>
    </message>
    <message>
        <source>In the Extension Too</source>
        <translation>И в расширении</translation>
    </message>
    <message>
        <source>Extension Too</source>
        <translation>И расширение</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Начало</translation>
    </message>
    <message>
        <source>Step</source>
        <translation>Шаг</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Цифр</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Batch Rename</source>
        <translation>Групповое переименование</translation>
    </message>
    <message>
        <source>Rename %1 items</source>
        <translation>Переименовать объекты: %1</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Inserts a placeholder at the cursor of the pattern.</source>
        <translation>Вставляет заполнитель в позицию курсора в шаблоне.</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Без изменений</translation>
    </message>
    <message>
        <source>UPPERCASE</source>
        <translation>ПРОПИСНЫЕ</translation>
    </message>
    <message>
        <source>lowercase</source>
        <translation>строчные</translation>
    </message>
    <message>
        <source>Capitalize Each Word</source>
        <translation>Каждое Слово С Заглавной</translation>
    </message>
    <message>
        <source>Case</source>
        <translation>Регистр</translation>
    </message>
    <message>
        <source>[N] name, [E] extension, [A] whole name, [N1-3] its first three characters, [C] counter, [P] folder, [Y][M][D] date, [U] [L] [F] case from there on.</source>
        <translation>[N] имя, [E] расширение, [A] полное имя, [N1-3] первые три символа, [C] счётчик, [P] папка, [Y][M][D] дата, [U] [L] [F] регистр с этого места.</translation>
    </message>
    <message>
        <source>Pattern:</source>
        <translation>Шаблон:</translation>
    </message>
    <message>
        <source>Search for:</source>
        <translation>Искать:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Case:</source>
        <translation>Регистр:</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Счётчик:</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>%1 names clash, change the pattern</source>
        <translation>Конфликтующих имён: %1, измените шаблон</translation>
    </message>
    <message>
        <source>%1 of %2 names change</source>
        <translation>Изменится имён: %1 из %2</translation>
    </message>
</context>
<context>
    <name>BatchRenamePreviewModel</name>
    <message>
        <source>Original</source>
        <translation>Исходное</translation>
    </message>
    <message>
        <source>New Name</source>
        <translation>Новое имя</translation>
    </message>
</context>
<context>
    <name>ChecksumDialog</name>
    <message>
        <source>Checksums</source>
        <translation>Контрольные суммы</translation>
    </message>
    <message>
        <source>Verify Checksums of “%1”</source>
        <translation>Проверка контрольных сумм из «%1»</translation>
    </message>
    <message>
        <source>Compare with:</source>
        <translation>Сравнить с:</translation>
    </message>
    <message>
        <source>Paste a checksum to compare it with the files</source>
        <translation>Вставьте контрольную сумму, чтобы сравнить её с файлами</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Copies the checksums of the selected rows, or of all, as lines of a checksum file.</source>
        <translation>Копирует контрольные суммы выбранных строк или всех строк в виде строк файла контрольных сумм.</translation>
    </message>
    <message>
        <source>Save Checksum File…</source>
        <translation>Сохранить файл контрольных сумм…</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Collecting files…</source>
        <translation>Сбор файлов…</translation>
    </message>
    <message>
        <source>Computing %1 of %2…</source>
        <translation>Вычисление: %1 из %2…</translation>
    </message>
    <message>
        <source>The checksum is of “%1”.</source>
        <translation>Это контрольная сумма «%1».</translation>
    </message>
    <message>
        <source>No file has this checksum.</source>
        <translation>Ни у одного файла нет такой контрольной суммы.</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>Файлов: %1</translation>
    </message>
    <message>
        <source>All %1 files match their checksums.</source>
        <translation>Все файлы (%1) совпадают со своими контрольными суммами.</translation>
    </message>
    <message>
        <source>Matching: %1 of %2. Different or missing: %3.</source>
        <translation>Совпадают: %1 из %2. Отличаются или отсутствуют: %3.</translation>
    </message>
    <message>
        <source>Copied %1 checksums</source>
        <translation>Скопировано контрольных сумм: %1</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be saved.</source>
        <translation>Не удалось сохранить «%1».</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>Сохранено: «%1»</translation>
    </message>
</context>
<context>
    <name>ChecksumTableModel</name>
    <message>
        <source>Computing… %1%</source>
        <translation>Вычисление… %1%</translation>
    </message>
    <message>
        <source>Can&apos;t be read</source>
        <translation>Не читается</translation>
    </message>
    <message>
        <source>Not a file in the folder</source>
        <translation>Не файл в этой папке</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадает</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Отличается</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Checksum</source>
        <translation>Контрольная сумма</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>CommandLineTool</name>
    <message>
        <source>The command line tool comes with an installed Vennadel, not with Vennadel run from its build folder.</source>
        <translation>Инструмент командной строки входит в установленный Vennadel, а не в Vennadel, запущенный из папки сборки.</translation>
    </message>
    <message>
        <source>Install Vennadel with “cmake --install”, then choose this again.</source>
        <translation>Установите Vennadel командой «cmake --install» и выберите этот пункт снова.</translation>
    </message>
    <message>
        <source>The command line tool couldn&apos;t be installed: %1</source>
        <translation>Не удалось установить инструмент командной строки: %1</translation>
    </message>
    <message>
        <source>“%1” is not a link to Vennadel, so it was left as it is.</source>
        <translation>Объект «%1» не является ссылкой на Vennadel, поэтому он оставлен без изменений.</translation>
    </message>
    <message>
        <source>The folder “%1” couldn&apos;t be made.</source>
        <translation>Не удалось создать папку «%1».</translation>
    </message>
    <message>
        <source>The command line tool is installed.</source>
        <translation>Инструмент командной строки установлен.</translation>
    </message>
    <message>
        <source>In a terminal, “vennadel .” shows the folder in Vennadel, “vennadel ~/Downloads” another one.</source>
        <translation>В терминале «vennadel .» показывает текущую папку в Vennadel, а «vennadel ~/Downloads» — другую.</translation>
    </message>
</context>
<context>
    <name>CommandPalette</name>
    <message>
        <source>Not available here</source>
        <translation>Здесь недоступно</translation>
    </message>
    <message>
        <source>↑↓ choose   ↩ run   esc close</source>
        <translation>↑↓ выбрать   ↩ выполнить   esc закрыть</translation>
    </message>
</context>
<context>
    <name>CompareFoldersDialog</name>
    <message>
        <source>Subfolders</source>
        <translation>Вложенные папки</translation>
    </message>
    <message>
        <source>Compare Contents</source>
        <translation>Сравнивать содержимое</translation>
    </message>
    <message>
        <source>Hidden Items</source>
        <translation>Скрытые объекты</translation>
    </message>
    <message>
        <source>Show Identical</source>
        <translation>Показывать одинаковые</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Синхронизировать</translation>
    </message>
    <message>
        <source>Compare Folders</source>
        <translation>Сравнение папок</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Files of the same size and date are read and compared byte by byte, which takes longer.</source>
        <translation>Файлы одинакового размера и даты читаются и сравниваются побайтно, это дольше.</translation>
    </message>
    <message>
        <source>Synchronize:</source>
        <translation>Синхронизация:</translation>
    </message>
    <message>
        <source>Left → Right</source>
        <translation>Слева → Направо</translation>
    </message>
    <message>
        <source>Both Ways</source>
        <translation>В обе стороны</translation>
    </message>
    <message>
        <source>Left ← Right</source>
        <translation>Слева ← Справа</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Сравнение…</translation>
    </message>
    <message>
        <source>Both folders are empty.</source>
        <translation>Обе папки пусты.</translation>
    </message>
    <message>
        <source>The folders are the same.</source>
        <translation>Папки одинаковы.</translation>
    </message>
    <message>
        <source>%1 only left, %2 only right, %3 newer left, %4 newer right, %5 different</source>
        <translation>только слева: %1, только справа: %2, новее слева: %3, новее справа: %4, различаются: %5</translation>
    </message>
    <message>
        <source>Synchronize %1</source>
        <translation>Синхронизировать: %1</translation>
    </message>
</context>
<context>
    <name>CompareFoldersModel</name>
    <message>
        <source>Only left</source>
        <translation>Только слева</translation>
    </message>
    <message>
        <source>Only right</source>
        <translation>Только справа</translation>
    </message>
    <message>
        <source>Newer left</source>
        <translation>Новее слева</translation>
    </message>
    <message>
        <source>Newer right</source>
        <translation>Новее справа</translation>
    </message>
    <message>
        <source>Different</source>
        <translation>Отличается</translation>
    </message>
    <message>
        <source>Same</source>
        <translation>Одинаковы</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Справа</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>ConflictDialog</name>
    <message>
        <source>Apply to all</source>
        <translation>Применить ко всем</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Заменить</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Оставить оба</translation>
    </message>
    <message>
        <source>Name Conflict</source>
        <translation>Конфликт имён</translation>
    </message>
    <message>
        <source>“%@” already exists in “%@”.</source>
        <translation>«%@» уже есть в «%@».</translation>
    </message>
    <message>
        <source>Replacing it moves the existing item to the Trash.</source>
        <translation>При замене существующий объект будет перемещён в корзину.</translation>
    </message>
    <message>
        <source>Existing</source>
        <translation>Существующий</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новый</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Новое имя:</translation>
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
        <translation>%1 не ответил за %2 с; подключение прервано.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t an address of a server.</source>
        <translation>«%1» — не адрес сервера.</translation>
    </message>
    <message>
        <source>The connection has no server.</source>
        <translation>В подключении не указан сервер.</translation>
    </message>
    <message>
        <source>error %1</source>
        <translation>ошибка %1</translation>
    </message>
    <message>
        <source>The folder “%1” couldn&apos;t be made: %2</source>
        <translation>Не удалось создать папку «%1»: %2</translation>
    </message>
    <message>
        <source>sshfs couldn&apos;t be started.</source>
        <translation>Не удалось запустить sshfs.</translation>
    </message>
    <message>
        <source>sshfs couldn&apos;t connect to %1: %2</source>
        <translation>sshfs не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>User name</source>
        <translation>Имя пользователя</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to %1.</source>
        <translation>Не удалось подключиться к %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to %1: %2</source>
        <translation>Не удалось подключиться к %1: %2</translation>
    </message>
    <message>
        <source>%1 asked a question that needs an answer of your own (connect once with gio mount in a terminal): %2</source>
        <translation>%1 задал вопрос, на который нужно ответить самостоятельно (подключитесь один раз командой gio mount в терминале): %2</translation>
    </message>
</context>
<context>
    <name>ConnectionsStore</name>
    <message>
        <source>“%1” can&apos;t be read as a list of servers. The list starts empty; the file is kept as “%1.damaged” when the list is first changed.</source>
        <translation>«%1» не читается как список серверов. Список начинается пустым; при первом изменении файл сохраняется как «%1.damaged».</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be read: %2. The list starts empty, and changes are not saved over it.</source>
        <translation>«%1» не читается: %2. Список начинается пустым, и изменения не записываются поверх него.</translation>
    </message>
</context>
<context>
    <name>ConnectionsWindow</name>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>The saved servers (Ctrl+1)</source>
        <translation>Сохранённые серверы (Ctrl+1)</translation>
    </message>
    <message>
        <source>New Connection</source>
        <translation>Новое подключение</translation>
    </message>
    <message>
        <source>New Connection (Ctrl+N)</source>
        <translation>Новое подключение (Ctrl+N)</translation>
    </message>
    <message>
        <source>Remove the Connection</source>
        <translation>Удалить подключение</translation>
    </message>
    <message>
        <source>Remove the Connection (Delete in the list)</source>
        <translation>Удалить подключение (Delete в списке)</translation>
    </message>
    <message>
        <source>Import Bookmarks</source>
        <translation>Импорт закладок</translation>
    </message>
    <message>
        <source>Adds the servers of the desktop&apos;s bookmarks (GTK and KDE) (Ctrl+I).</source>
        <translation>Добавляет серверы из закладок рабочего стола (GTK и KDE) (Ctrl+I).</translation>
    </message>
    <message>
        <source>The whole address of the server (Ctrl+L)</source>
        <translation>Полный адрес сервера (Ctrl+L)</translation>
    </message>
    <message>
        <source>As the share or the server</source>
        <translation>Как у ресурса или сервера</translation>
    </message>
    <message>
        <source>Asked when connecting</source>
        <translation>Спрашивается при подключении</translation>
    </message>
    <message>
        <source>Address:</source>
        <translation>Адрес:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>Protocol:</source>
        <translation>Протокол:</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Порт:</translation>
    </message>
    <message>
        <source>Server:</source>
        <translation>Сервер:</translation>
    </message>
    <message>
        <source>User:</source>
        <translation>Пользователь:</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Disconnect (Ctrl+D)</source>
        <translation>Отключить (Ctrl+D)</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>No connections yet. Add one with + or import the servers of the desktop&apos;s bookmarks.</source>
        <translation>Подключений пока нет. Добавьте подключение кнопкой + или импортируйте серверы из закладок рабочего стола.</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Подключено</translation>
    </message>
    <message>
        <source>Not connected</source>
        <translation>Не подключено</translation>
    </message>
    <message>
        <source>The list couldn&apos;t be saved: %1</source>
        <translation>Не удалось сохранить список: %1</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>Показать на панели</translation>
    </message>
    <message>
        <source>Servers imported from the bookmarks: %1</source>
        <translation>Серверов импортировано из закладок: %1</translation>
    </message>
    <message>
        <source>The bookmarks have no other saved servers.</source>
        <translation>В закладках нет других серверов.</translation>
    </message>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t disconnect: %1</source>
        <translation>Не удалось отключить: %1</translation>
    </message>
</context>
<context>
    <name>CoreText</name>
    <message>
        <source>The operation was stopped.</source>
        <translation>Операция была остановлена.</translation>
    </message>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <source>“%@”: %@.</source>
        <translation>«%@»: %@.</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Влево</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Вправо</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Вниз</translation>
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
        <translation>Пробел</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Backspace</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>PgUp</source>
        <translation>PgUp</translation>
    </message>
    <message>
        <source>PgDown</source>
        <translation>PgDown</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>Ins</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Insert</translation>
    </message>
    <message>
        <source>The super key “%@” isn&apos;t made of cmd, option, ctrl and shift; option (%@) is used instead.</source>
        <translation>Клавиша super «%@» составлена не из cmd, option, ctrl и shift; вместо неё используется option (%@).</translation>
    </message>
    <message>
        <source>“%@” in “bindings” is neither a window action nor a panel command.</source>
        <translation>«%@» в «bindings» не является ни действием окна, ни командой панели.</translation>
    </message>
    <message>
        <source>The key “%@” of “%@” was ignored: %@.</source>
        <translation>Клавиша «%@» для «%@» пропущена: %@.</translation>
    </message>
    <message>
        <source>%@ is bound to more than one action (%@); only “%@” gets it.</source>
        <translation>Клавиша %@ назначена нескольким действиям (%@); она остаётся только за «%@».</translation>
    </message>
    <message>
        <source>a modifier is missing between two “+”</source>
        <translation>между двумя «+» не хватает клавиши-модификатора</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t a modifier</source>
        <translation>«%@» не является клавишей-модификатором</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t a key</source>
        <translation>«%@» не является клавишей</translation>
    </message>
    <message>
        <source>the text is empty</source>
        <translation>текст пуст</translation>
    </message>
    <message>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Zero bytes</source>
        <translation>Ноль байт</translation>
    </message>
    <message>
        <source>1 byte</source>
        <translation>1 байт</translation>
    </message>
    <message>
        <source>%@ bytes</source>
        <translation>%@ байт</translation>
    </message>
    <message>
        <source>KB</source>
        <translation>КБ</translation>
    </message>
    <message>
        <source>MB</source>
        <translation>МБ</translation>
    </message>
    <message>
        <source>GB</source>
        <translation>ГБ</translation>
    </message>
    <message>
        <source>TB</source>
        <translation>ТБ</translation>
    </message>
    <message>
        <source>PB</source>
        <translation>ПБ</translation>
    </message>
    <message>
        <source>EB</source>
        <translation>ЭБ</translation>
    </message>
    <message>
        <source>The favorites file “%@” can&apos;t be read and was left as it is.</source>
        <translation>Не удаётся прочитать файл избранного «%@»; он оставлен без изменений.</translation>
    </message>
    <message>
        <source>“%@” is not a regular file and was not read.</source>
        <translation>Объект «%@» не является обычным файлом и не был прочитан.</translation>
    </message>
    <message>
        <source>a toolbar tool must be an object</source>
        <translation>инструмент панели инструментов должен быть объектом</translation>
    </message>
    <message>
        <source>“name” must be a text that is not empty</source>
        <translation>«name» должно быть непустым текстом</translation>
    </message>
    <message>
        <source>“app” must be a text that is not empty</source>
        <translation>«app» должно быть непустым текстом</translation>
    </message>
    <message>
        <source>“symbol” must be a text</source>
        <translation>«symbol» должно быть текстом</translation>
    </message>
    <message>
        <source>“opens” must be “folder” or “selection”</source>
        <translation>«opens» должно быть «folder» или «selection»</translation>
    </message>
    <message>
        <source>a user command must be an object</source>
        <translation>пользовательская команда должна быть объектом</translation>
    </message>
    <message>
        <source>“command” must be a text</source>
        <translation>«command» должно быть текстом</translation>
    </message>
    <message>
        <source>“key” must be a text</source>
        <translation>«key» должно быть текстом</translation>
    </message>
    <message>
        <source>“runsIn” must be “terminal” or “background”</source>
        <translation>«runsIn» должно быть «terminal» или «background»</translation>
    </message>
    <message>
        <source>“%@” was ignored: %@.</source>
        <translation>Параметр «%@» пропущен: %@.</translation>
    </message>
    <message>
        <source>it must be true or false</source>
        <translation>значение должно быть true или false</translation>
    </message>
    <message>
        <source>it must be a text in double quotes</source>
        <translation>значение должно быть текстом в двойных кавычках</translation>
    </message>
    <message>
        <source>it must be a number</source>
        <translation>значение должно быть числом</translation>
    </message>
    <message>
        <source>it must be a number, %@ or more</source>
        <translation>значение должно быть числом не меньше %@</translation>
    </message>
    <message>
        <source>it must be a number from %@ to %@</source>
        <translation>значение должно быть числом от %@ до %@</translation>
    </message>
    <message>
        <source>it must be a colour such as “#89b4fa”</source>
        <translation>значение должно быть цветом, например «#89b4fa»</translation>
    </message>
    <message>
        <source>it must be one of %@</source>
        <translation>значение должно быть одним из: %@</translation>
    </message>
    <message>
        <source>it must be a number above 0 and below 1</source>
        <translation>значение должно быть числом больше 0 и меньше 1</translation>
    </message>
    <message>
        <source>it must be a whole number</source>
        <translation>значение должно быть целым числом</translation>
    </message>
    <message>
        <source>it must be an object with the numbers “inner” and “outer”, 0 or more</source>
        <translation>значение должно быть объектом с числами «inner» и «outer», не меньше 0</translation>
    </message>
    <message>
        <source>it must be a list of column names</source>
        <translation>значение должно быть списком названий столбцов</translation>
    </message>
    <message>
        <source>The column %@ in “columns” was ignored: the columns are %@.</source>
        <translation>Столбец %@ в «columns» пропущен: допустимые столбцы — %@.</translation>
    </message>
    <message>
        <source>it must be an object of action and command names, each with a list of keys</source>
        <translation>значение должно быть объектом из названий действий и команд, у каждого — список клавиш</translation>
    </message>
    <message>
        <source>The keys of “%@” in “bindings” were ignored: they must be a list of texts such as [&quot;super+return&quot;].</source>
        <translation>Клавиши «%@» в «bindings» пропущены: они должны быть списком текстов, например [&quot;super+return&quot;].</translation>
    </message>
    <message>
        <source>it must be a list of tools</source>
        <translation>значение должно быть списком инструментов</translation>
    </message>
    <message>
        <source>Tool %lld in “toolbarTools” was ignored: %@.</source>
        <translation>Инструмент %lld в «toolbarTools» пропущен: %@.</translation>
    </message>
    <message>
        <source>it must be a list of commands</source>
        <translation>значение должно быть списком команд</translation>
    </message>
    <message>
        <source>Command %lld in “userCommands” was ignored: %@.</source>
        <translation>Команда %lld в «userCommands» пропущена: %@.</translation>
    </message>
    <message>
        <source>The file isn&apos;t valid JSON (%@, line %lld).</source>
        <translation>Файл не является корректным JSON (%@, строка %lld).</translation>
    </message>
    <message>
        <source>The file doesn&apos;t hold a JSON object.</source>
        <translation>Файл не содержит объекта JSON.</translation>
    </message>
    <message>
        <source>The file couldn&apos;t be changed because it isn&apos;t in the correct format.</source>
        <translation>Не удалось изменить файл: у него неверный формат.</translation>
    </message>
    <message>
        <source>The theme “%@” isn&apos;t known; the themes are none, %@.</source>
        <translation>Тема «%@» неизвестна; доступны темы: none, %@.</translation>
    </message>
    <message>
        <source>The key “%@” of the command “%@” was ignored: %@.</source>
        <translation>Клавиша «%@» команды «%@» пропущена: %@.</translation>
    </message>
    <message>
        <source>The key %@ of the command “%@” was ignored: it belongs to “%@”.</source>
        <translation>Клавиша %@ команды «%@» пропущена: она уже назначена «%@».</translation>
    </message>
    <message>
        <source>The key %@ of the command “%@” was ignored: the command “%@” has it.</source>
        <translation>Клавиша %@ команды «%@» пропущена: она уже есть у команды «%@».</translation>
    </message>
    <message>
        <source>unknown format or damaged file</source>
        <translation>неизвестный формат или повреждённый файл</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be read: %@</source>
        <translation>Не удаётся прочитать «%@»: %@</translation>
    </message>
    <message>
        <source>“%@” is protected by a password, which Vennadel doesn&apos;t support yet.</source>
        <translation>Архив «%@» защищён паролем, а Vennadel пока не поддерживает такие архивы.</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t in the archive any more.</source>
        <translation>«%@» больше нет в архиве.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: Vennadel can&apos;t write %@ archives, only zip, 7z, tar and cpio.</source>
        <translation>Не удаётся обновить «%@»: Vennadel не умеет записывать архивы %@, только zip, 7z, tar и cpio.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be written: %@</source>
        <translation>Не удаётся записать «%@»: %@</translation>
    </message>
    <message>
        <source>“%@” doesn&apos;t exist.</source>
        <translation>«%@» не существует.</translation>
    </message>
    <message>
        <source>The server is missing.</source>
        <translation>Не указан сервер.</translation>
    </message>
    <message>
        <source>The server can&apos;t contain spaces or slashes.</source>
        <translation>Имя сервера не может содержать пробелы или косые черты.</translation>
    </message>
    <message>
        <source>The port must be between 1 and 65535.</source>
        <translation>Порт должен быть от 1 до 65535.</translation>
    </message>
    <message>
        <source>The address isn&apos;t valid.</source>
        <translation>Неверный адрес.</translation>
    </message>
    <message>
        <source>cannot keep the damaged file %@</source>
        <translation>не удаётся сохранить копию повреждённого файла %@</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Volumes</source>
        <translation>Тома</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Подключения</translation>
    </message>
    <message>
        <source>“%@” wasn&apos;t deleted: it holds items that were added after the deletion began, or another volume is mounted in it.</source>
        <translation>Объект «%@» не удалён: в нём есть объекты, добавленные после начала удаления, или в нём смонтирован другой том.</translation>
    </message>
    <message>
        <source>“%@” changed after the deletion began and was left alone.</source>
        <translation>Объект «%@» изменился после начала удаления и оставлен как есть.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be copied or moved into itself.</source>
        <translation>«%@» нельзя скопировать или переместить в самого себя.</translation>
    </message>
    <message>
        <source>“%@” is not a valid name.</source>
        <translation>«%@» — недопустимое имя.</translation>
    </message>
    <message>
        <source>An item named “%@” already exists.</source>
        <translation>Объект с именем «%@» уже существует.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be replaced: it is the item being placed there, or holds it.</source>
        <translation>Нельзя заменить «%@»: это и есть помещаемый туда объект или он его содержит.</translation>
    </message>
    <message>
        <source>“%@” was left under the hidden name “%@”.</source>
        <translation>Объект «%@» остался под скрытым именем «%@».</translation>
    </message>
    <message>
        <source>“%@” was copied to “%@”, but the original couldn&apos;t be removed: %@</source>
        <translation>Объект «%@» скопирован в «%@», но удалить оригинал не удалось: %@</translation>
    </message>
    <message>
        <source>“%@” couldn&apos;t be copied: %@.</source>
        <translation>Не удалось скопировать «%@»: %@.</translation>
    </message>
    <message>
        <source>The copy of “%@” isn&apos;t the same as the original. It was removed.</source>
        <translation>Копия «%@» не совпадает с оригиналом и была удалена.</translation>
    </message>
    <message>
        <source>%@/s</source>
        <translation>%@/с</translation>
    </message>
    <message>
        <source>%@ · %@ left</source>
        <translation>%@ · осталось %@</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>«%@»</translation>
    </message>
    <message>
        <source>%lld items</source>
        <translation>объектов (%lld)</translation>
    </message>
    <message>
        <source>Copying %@ to %@</source>
        <translation>Копирование %@ в %@</translation>
    </message>
    <message>
        <source>Moving %@ to %@</source>
        <translation>Перемещение %@ в %@</translation>
    </message>
    <message>
        <source>Extracting %@ to %@</source>
        <translation>Распаковка %@ в %@</translation>
    </message>
    <message>
        <source>Deleting %@ from %@</source>
        <translation>Удаление %@ из %@</translation>
    </message>
    <message>
        <source>Looking for items…</source>
        <translation>Поиск объектов…</translation>
    </message>
    <message>
        <source>Looking for items… %@ found</source>
        <translation>Поиск объектов… найдено: %@</translation>
    </message>
    <message>
        <source>%@ of %@ items</source>
        <translation>Объекты: %@ из %@</translation>
    </message>
    <message>
        <source>Preparing…</source>
        <translation>Подготовка…</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ из %@</translation>
    </message>
    <message>
        <source>Paused, waiting</source>
        <translation>Приостановлено, ожидание</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Ожидание</translation>
    </message>
    <message>
        <source>The network went away, trying again (%lld)…</source>
        <translation>Сеть пропала, повторная попытка (%lld)…</translation>
    </message>
    <message>
        <source>Checking the copy of %@</source>
        <translation>Проверка копии %@</translation>
    </message>
    <message>
        <source>Paused · %@</source>
        <translation>Приостановлено · %@</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be moved to the Trash: its volume has none.</source>
        <translation>«%@» нельзя переместить в корзину: на его томе корзины нет.</translation>
    </message>
    <message>
        <source>It isn&apos;t there any more.</source>
        <translation>Его там больше нет.</translation>
    </message>
    <message>
        <source>“%@” is another item now, so it was left where it is.</source>
        <translation>На месте «%@» теперь другой объект, поэтому он оставлен как есть.</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименование</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копирование</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Перемещение в корзину</translation>
    </message>
    <message>
        <source>New Item</source>
        <translation>Создание объекта</translation>
    </message>
    <message>
        <source>“%@” isn&apos;t empty any more, so it was left where it is.</source>
        <translation>Папка «%@» больше не пуста, поэтому она оставлена на месте.</translation>
    </message>
    <message>
        <source>Linux can&apos;t change the creation date of an item.</source>
        <translation>Linux не позволяет изменить дату создания объекта.</translation>
    </message>
    <message>
        <source>This file flag doesn&apos;t exist on Linux.</source>
        <translation>В Linux нет такого флага файла.</translation>
    </message>
    <message>
        <source>Unknown placeholder [%@]</source>
        <translation>Неизвестный заполнитель [%@]</translation>
    </message>
    <message>
        <source>A “[” isn&apos;t closed. Write “[[” for the bracket itself.</source>
        <translation>Скобка «[» не закрыта. Чтобы вставить саму скобку, напишите «[[».</translation>
    </message>
    <message>
        <source>The search isn&apos;t a valid regular expression.</source>
        <translation>Строка поиска не является корректным регулярным выражением.</translation>
    </message>
    <message>
        <source>“%@” changed while it was read.</source>
        <translation>Файл «%@» изменился во время чтения.</translation>
    </message>
    <message>
        <source>“%@” is not a regular file.</source>
        <translation>«%@» не является обычным файлом.</translation>
    </message>
    <message>
        <source>No file index is available: plocate is not installed. Search without the index.</source>
        <translation>Индекс файлов недоступен: plocate не установлен. Выполните поиск без индекса.</translation>
    </message>
    <message>
        <source>No file index is available: the index could not be asked.</source>
        <translation>Индекс файлов недоступен: не удалось обратиться к индексу.</translation>
    </message>
    <message>
        <source>No file index is available: the index has not been built (run updatedb). Search without the index.</source>
        <translation>Индекс файлов недоступен: индекс ещё не построен (запустите updatedb). Выполните поиск без индекса.</translation>
    </message>
    <message>
        <source>The file “%@” couldn’t be opened because there is no such file.</source>
        <translation>Не удалось открыть файл «%@»: такого файла нет.</translation>
    </message>
    <message>
        <source>the value of the integer variable %1</source>
        <translation>значение целочисленной переменной %1</translation>
    </message>
    <message>
        <source>a variable&apos;s name given to %1</source>
        <translation>имя переменной, переданное %1</translation>
    </message>
    <message>
        <source>A placeholder stands in %1, where the shell evaluates the text it is given: a file name there could run as a command.</source>
        <translation>Заполнитель стоит в %1, где оболочка вычисляет полученный текст: имя файла там могло бы выполниться как команда.</translation>
    </message>
    <message>
        <source>A function of the line gets the values as its arguments.</source>
        <translation>Функция этой строки получает значения как свои аргументы.</translation>
    </message>
    <message>
        <source>The commands of %1 get the values as their arguments.</source>
        <translation>Команды %1 получают значения как свои аргументы.</translation>
    </message>
    <message>
        <source>(an entry whose name can&apos;t be read)</source>
        <translation>(запись, имя которой невозможно прочитать)</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: the name “%@” is not UTF-8 text, which a %@ archive can&apos;t hold. Nothing was changed.</source>
        <translation>«%@» невозможно обновить: имя «%@» не является текстом UTF-8, а архив %@ не может его хранить. Ничего не изменено.</translation>
    </message>
    <message>
        <source>“%@” can&apos;t be updated: it holds an entry whose name can&apos;t be read, which rewriting it would lose. Nothing was changed.</source>
        <translation>«%@» невозможно обновить: в нём есть запись, имя которой невозможно прочитать, и при перезаписи она была бы потеряна. Ничего не изменено.</translation>
    </message>
    <message>
        <source>its path leads out of the folder it is copied to</source>
        <translation>его путь ведёт за пределы папки, в которую он копируется</translation>
    </message>
    <message>
        <source>it is a device, a pipe or a socket</source>
        <translation>это устройство, канал или сокет</translation>
    </message>
    <message>
        <source>a link or a file of the archive stands where its folder would be</source>
        <translation>ссылка или файл архива стоит там, где должна быть его папка</translation>
    </message>
    <message>
        <source>a link or another kind of item stands at its place</source>
        <translation>на его месте стоит ссылка или объект другого вида</translation>
    </message>
    <message>
        <source>it is a link that leads out of the folder it is copied to</source>
        <translation>это ссылка, ведущая за пределы папки, в которую она копируется</translation>
    </message>
    <message>
        <source>it is a hard link to an item that isn&apos;t copied with it</source>
        <translation>это жёсткая ссылка на объект, который не копируется вместе с ней</translation>
    </message>
    <message>
        <source>a here-document that a shell reads as commands</source>
        <translation>встроенный документ (here-document), который оболочка читает как команды</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Папка:</translation>
    </message>
    <message>
        <source>Share:</source>
        <translation>Ресурс:</translation>
    </message>
    <message>
        <source>The home folder</source>
        <translation>Домашняя папка</translation>
    </message>
    <message>
        <source>Offered when connecting</source>
        <translation>Предлагается при подключении</translation>
    </message>
    <message>
        <source>New Connection</source>
        <translation>Новое подключение</translation>
    </message>
    <message>
        <source>Connected at %1</source>
        <translation>Подключено в %1</translation>
    </message>
    <message>
        <source>Not connected. SFTP signs in with the keys of ssh, as set up in ~/.ssh.</source>
        <translation>Не подключено. SFTP входит с ключами ssh, настроенными в ~/.ssh.</translation>
    </message>
    <message>
        <source>Not connected. A password the server needs is asked for when connecting and not kept.</source>
        <translation>Не подключено. Пароль, если он нужен серверу, спрашивается при подключении и не сохраняется.</translation>
    </message>
    <message>
        <source>The name is empty.</source>
        <translation>Имя пустое.</translation>
    </message>
    <message>
        <source>The name can&apos;t have “/” in it, be “.” or “..”, or be longer than 255 bytes.</source>
        <translation>Имя не может содержать «/», быть «.» или «..» или быть длиннее 255 байт.</translation>
    </message>
    <message>
        <source>Another item gets the same name.</source>
        <translation>Другой объект получает то же имя.</translation>
    </message>
    <message>
        <source>An item of the folder has this name.</source>
        <translation>Объект в папке уже носит это имя.</translation>
    </message>
    <message>
        <source>%lld lines the same</source>
        <translation>Одинаковых строк: %lld</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Panel</source>
        <translation>Панель</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Программа</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n мелкий объект</numerusform>
            <numerusform>%n мелких объекта</numerusform>
            <numerusform>%n мелких объектов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DefaultFileViewer</name>
    <message>
        <source>Only an installed Vennadel can open folders instead of the file manager of the desktop, not Vennadel run from its build folder.</source>
        <translation>Открывать папки вместо файлового менеджера рабочего стола может только установленный Vennadel, а не запущенный из папки сборки.</translation>
    </message>
    <message>
        <source>The folder of “%1” couldn&apos;t be made.</source>
        <translation>Не удалось создать папку для «%1».</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>line %1 is not a valid group header</source>
        <translation>строка %1 не является заголовком группы</translation>
    </message>
    <message>
        <source>it doesn&apos;t begin with the group [%1]</source>
        <translation>он не начинается с группы [%1]</translation>
    </message>
    <message>
        <source>line %1 is neither a group, a key nor a comment</source>
        <translation>строка %1 не является ни группой, ни ключом, ни комментарием</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a valid desktop entry: %2.</source>
        <translation>«%1» не является правильным файлом .desktop: %2.</translation>
    </message>
    <message>
        <source>it isn&apos;t a file</source>
        <translation>это не файл</translation>
    </message>
    <message>
        <source>it is larger than 1 MiB</source>
        <translation>он больше 1 МиБ</translation>
    </message>
</context>
<context>
    <name>ExecLine</name>
    <message>
        <source>the field code “%1” stands inside quotes</source>
        <translation>код поля «%1» стоит внутри кавычек</translation>
    </message>
    <message>
        <source>the field code “%1” is unknown</source>
        <translation>код поля «%1» неизвестен</translation>
    </message>
    <message>
        <source>the quote at character %1 is never closed</source>
        <translation>кавычка в позиции %1 не закрыта</translation>
    </message>
    <message>
        <source>it names no program</source>
        <translation>в ней не указана программа</translation>
    </message>
    <message>
        <source>it begins with a field code instead of a program</source>
        <translation>она начинается с кода поля, а не с программы</translation>
    </message>
    <message>
        <source>the program name “%1” holds “=”</source>
        <translation>имя программы «%1» содержит «=»</translation>
    </message>
    <message>
        <source>“%1” must stand alone as an argument</source>
        <translation>«%1» должен стоять отдельным аргументом</translation>
    </message>
</context>
<context>
    <name>FileDiffDialog</name>
    <message>
        <source>Ignore Whitespace</source>
        <translation>Игнорировать пробелы</translation>
    </message>
    <message>
        <source>Ignore Case</source>
        <translation>Игнорировать регистр</translation>
    </message>
    <message>
        <source>Only Changes</source>
        <translation>Только изменения</translation>
    </message>
    <message>
        <source>Previous Change</source>
        <translation>Предыдущее изменение</translation>
    </message>
    <message>
        <source>Next Change</source>
        <translation>Следующее изменение</translation>
    </message>
    <message>
        <source>Compare Files</source>
        <translation>Сравнение файлов</translation>
    </message>
    <message>
        <source>Shows the changes with three lines around them, the lines in between folded.</source>
        <translation>Показывает изменения с тремя строками вокруг, строки между ними свёрнуты.</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Сводка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Comparing…</source>
        <translation>Сравнение…</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>Изменений: %1</translation>
    </message>
    <message>
        <source>Both have %1.</source>
        <translation>У обоих %1.</translation>
    </message>
    <message>
        <source>The left one has %1, the right one %2.</source>
        <translation>Левый: %1, правый: %2.</translation>
    </message>
    <message>
        <source>The files differ from byte %1 on.</source>
        <translation>Файлы различаются начиная с байта %1.</translation>
    </message>
    <message>
        <source>The files are the same, apart from what&apos;s ignored.</source>
        <translation>Файлы одинаковы, если не считать игнорируемого.</translation>
    </message>
    <message>
        <source>The files are identical.</source>
        <translation>Файлы идентичны.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be read.</source>
        <translation>Не удаётся прочитать «%1».</translation>
    </message>
    <message>
        <source>Change %1 of %2</source>
        <translation>Изменение %1 из %2</translation>
    </message>
</context>
<context>
    <name>FileGridView</name>
    <message>
        <source>Items</source>
        <translation>Объекты</translation>
    </message>
</context>
<context>
    <name>FilePanelTile</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права доступа</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Git status: M changed, A added, ? new, D deleted, R renamed, U conflict</source>
        <translation>Состояние Git: M — изменён, A — добавлен, ? — новый, D — удалён, R — переименован, U — конфликт</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Reading the folder…</source>
        <translation>Чтение папки…</translation>
    </message>
    <message>
        <source>Reading the folder… %1 items</source>
        <translation>Чтение папки… объектов: %1</translation>
    </message>
    <message>
        <source>Filter: %1</source>
        <translation>Фильтр: %1</translation>
    </message>
    <message>
        <source>“%1” is no longer there.</source>
        <translation>«%1» больше не существует.</translation>
    </message>
    <message>
        <source>The folder can&apos;t be read: %1</source>
        <translation>Не удаётся прочитать папку: %1</translation>
    </message>
    <message>
        <source>detached HEAD</source>
        <translation>отсоединённый HEAD</translation>
    </message>
    <message>
        <source>%1 items selected by the mask</source>
        <translation>Выделено по маске: %1</translation>
    </message>
    <message>
        <source>%1 items deselected by the mask</source>
        <translation>Снято выделение по маске: %1</translation>
    </message>
    <message>
        <source>Sorting…</source>
        <translation>Сортировка…</translation>
    </message>
    <message>
        <source>%1 selected</source>
        <translation>Выделено: %1</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Вычисление…</translation>
    </message>
    <message>
        <source>(%1 of %2)</source>
        <translation>(%1 из %2)</translation>
    </message>
    <message>
        <source>%1 available</source>
        <translation>Доступно: %1</translation>
    </message>
    <message>
        <source>As Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>As Details</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>As Brief List</source>
        <translation>Краткий список</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <source>Added “%1” to Favorites</source>
        <translation>«%1» добавлена в избранное</translation>
    </message>
    <message>
        <source>Opening “%1”…</source>
        <translation>Открытие «%1»…</translation>
    </message>
    <message>
        <source>Checking the items found…</source>
        <translation>Проверка найденных объектов…</translation>
    </message>
    <message>
        <source>%1 items inside archives aren&apos;t shown in the panel.</source>
        <translation>Объекты внутри архивов (%1) не показаны в панели.</translation>
    </message>
</context>
<context>
    <name>FileTableView</name>
    <message>
        <source>Items</source>
        <translation>Объекты</translation>
    </message>
</context>
<context>
    <name>FolderHistoryPopover</name>
    <message>
        <source>Folder History</source>
        <translation>История папок</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Filter folders</source>
        <translation>Фильтр папок</translation>
    </message>
    <message>
        <source>Visited folders</source>
        <translation>Посещённые папки</translation>
    </message>
    <message>
        <source>No folders visited yet</source>
        <translation>Папки ещё не посещались</translation>
    </message>
    <message>
        <source>No folder found</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>Show Fewer</source>
        <translation>Показать меньше</translation>
    </message>
    <message numerus="yes">
        <source>Show All (%n more)</source>
        <translation>
            <numerusform>Показать все (ещё %n)</numerusform>
            <numerusform>Показать все (ещё %n)</numerusform>
            <numerusform>Показать все (ещё %n)</numerusform>
        </translation>
    </message>
    <message>
        <source>Most Used</source>
        <translation>Часто используемые</translation>
    </message>
    <message>
        <source>History</source>
        <translation>История</translation>
    </message>
</context>
<context>
    <name>GoToPopover</name>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Filter places</source>
        <translation>Фильтр мест</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Add “%1” to Favorites</source>
        <translation>Добавить «%1» в избранное</translation>
    </message>
    <message>
        <source>Remove from Favorites</source>
        <translation>Удалить из избранного</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
</context>
<context>
    <name>GvfsMount</name>
    <message>
        <source>The connection has no server.</source>
        <translation>В подключении не указан сервер.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a server name that can be used.</source>
        <translation>«%1» нельзя использовать как имя сервера.</translation>
    </message>
    <message>
        <source>This kind of server needs GVfs: install the gvfs-backends and gvfs-fuse packages.</source>
        <translation>Для такого сервера нужен GVfs: установите пакеты gvfs-backends и gvfs-fuse.</translation>
    </message>
</context>
<context>
    <name>InlineRename</name>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
</context>
<context>
    <name>ItemContextMenu</name>
    <message>
        <source>No file manager answered.</source>
        <translation>Ни один файловый менеджер не ответил.</translation>
    </message>
    <message>
        <source>The folder couldn&apos;t be added to the favourites.</source>
        <translation>Не удалось добавить папку в избранное.</translation>
    </message>
    <message>
        <source>“%1”</source>
        <translation>«%1»</translation>
    </message>
    <message numerus="yes">
        <source>%n Items</source>
        <translation>
            <numerusform>%n объект</numerusform>
            <numerusform>%n объекта</numerusform>
            <numerusform>%n объектов</numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>View in Viewer</source>
        <translation>Открыть в просмотрщике</translation>
    </message>
    <message>
        <source>View as Tile</source>
        <translation>Просмотр в плитке</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Редактировать файл</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Extract to Other Panel</source>
        <translation>Извлечь в другую панель</translation>
    </message>
    <message>
        <source>Copy to Other Panel</source>
        <translation>Копировать в другую панель</translation>
    </message>
    <message>
        <source>Move to Other Panel</source>
        <translation>Переместить в другую панель</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Batch Rename…</source>
        <translation>Пакетное переименование…</translation>
    </message>
    <message>
        <source>Attributes…</source>
        <translation>Атрибуты…</translation>
    </message>
    <message>
        <source>Checksums…</source>
        <translation>Контрольные суммы…</translation>
    </message>
    <message>
        <source>Compare Files…</source>
        <translation>Сравнить файлы…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Compress %1</source>
        <translation>Сжать %1</translation>
    </message>
    <message>
        <source>Compress %1 in Other Panel</source>
        <translation>Сжать %1 в другую панель</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Delete Permanently…</source>
        <translation>Удалить навсегда…</translation>
    </message>
    <message>
        <source>Copy %1</source>
        <translation>Копировать %1</translation>
    </message>
    <message>
        <source>Copy %1 as Pathname</source>
        <translation>Копировать путь к %1</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Показать в файловом менеджере</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>New Folder…</source>
        <translation>Новая папка…</translation>
    </message>
    <message>
        <source>New Terminal Here</source>
        <translation>Новый терминал здесь</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Move Item Here</source>
        <translation>Переместить сюда</translation>
    </message>
    <message>
        <source>Show or Hide Hidden Files</source>
        <translation>Показать или скрыть скрытые файлы</translation>
    </message>
    <message>
        <source>Space Map…</source>
        <translation>Карта места…</translation>
    </message>
    <message>
        <source>Add Folder to Favorites</source>
        <translation>Добавить папку в избранное</translation>
    </message>
    <message>
        <source>Show in Enclosing Folder</source>
        <translation>Показать в содержащей папке</translation>
    </message>
</context>
<context>
    <name>ItemOpener</name>
    <message>
        <source>“%1” can&apos;t be started: “%2” isn&apos;t installed.</source>
        <translation>Не удалось запустить «%1»: «%2» не установлен.</translation>
    </message>
</context>
<context>
    <name>KeyBindingsModel</name>
    <message>
        <source>Also the key of: %1</source>
        <translation>Также клавиша для: %1</translation>
    </message>
    <message>
        <source>%1, also the key of: %2</source>
        <translation>%1, также клавиша для: %2</translation>
    </message>
    <message>
        <source>Command</source>
        <translation>Команда</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Параметр</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>KeyBindingsViewController</name>
    <message>
        <source>Only Conflicts</source>
        <translation>Только конфликты</translation>
    </message>
    <message>
        <source>Record Key…</source>
        <translation>Записать клавишу…</translation>
    </message>
    <message>
        <source>Add Key…</source>
        <translation>Добавить клавишу…</translation>
    </message>
    <message>
        <source>Unbind</source>
        <translation>Отвязать</translation>
    </message>
    <message>
        <source>Use Default</source>
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Search commands and keys</source>
        <translation>Поиск команд и клавиш</translation>
    </message>
    <message>
        <source>The next key pressed becomes the command&apos;s only key.</source>
        <translation>Следующая нажатая клавиша станет единственной клавишей команды.</translation>
    </message>
    <message>
        <source>The next key pressed is added to the command&apos;s keys.</source>
        <translation>Следующая нажатая клавиша будет добавлена к клавишам команды.</translation>
    </message>
    <message>
        <source>%1 commands share keys, shown in red.</source>
        <translation>Команд с общими клавишами: %1, они показаны красным.</translation>
    </message>
    <message>
        <source>No key is used twice.</source>
        <translation>Ни одна клавиша не назначена дважды.</translation>
    </message>
    <message>
        <source>Press the keys for “%1”… Click anywhere to cancel.</source>
        <translation>Нажмите клавиши для «%1»… Щелчок в любом месте отменяет.</translation>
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
        <translation>О программе Vennadel</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Проверить обновления…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Настройки…</translation>
    </message>
    <message>
        <source>Install Command Line Tool…</source>
        <translation>Установить инструмент командной строки…</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Открыть файл настроек</translation>
    </message>
    <message>
        <source>Reload Settings</source>
        <translation>Перечитать настройки</translation>
    </message>
    <message>
        <source>Open Folders with Vennadel</source>
        <translation>Открывать папки в Vennadel</translation>
    </message>
    <message>
        <source>Hide Vennadel</source>
        <translation>Скрыть Vennadel</translation>
    </message>
    <message>
        <source>Quit Vennadel</source>
        <translation>Завершить Vennadel</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>New Window</source>
        <translation>Новое окно</translation>
    </message>
    <message>
        <source>New Folder…</source>
        <translation>Новая папка…</translation>
    </message>
    <message>
        <source>New Folder with Selection…</source>
        <translation>Новая папка с выделенным…</translation>
    </message>
    <message>
        <source>New File…</source>
        <translation>Новый файл…</translation>
    </message>
    <message>
        <source>New File Panel</source>
        <translation>Новая файловая панель</translation>
    </message>
    <message>
        <source>New Terminal</source>
        <translation>Новый терминал</translation>
    </message>
    <message>
        <source>Close Tile</source>
        <translation>Закрыть плитку</translation>
    </message>
    <message>
        <source>View in Viewer</source>
        <translation>Открыть в просмотрщике</translation>
    </message>
    <message>
        <source>View as Tile</source>
        <translation>Открыть в плитке</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Редактировать файл</translation>
    </message>
    <message>
        <source>Copy to Other Panel</source>
        <translation>Копировать на другую панель</translation>
    </message>
    <message>
        <source>Move to Other Panel</source>
        <translation>Переместить на другую панель</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Переименовать…</translation>
    </message>
    <message>
        <source>Open With…</source>
        <translation>Открыть с помощью…</translation>
    </message>
    <message>
        <source>Batch Rename…</source>
        <translation>Групповое переименование…</translation>
    </message>
    <message>
        <source>Attributes…</source>
        <translation>Атрибуты…</translation>
    </message>
    <message>
        <source>Checksums…</source>
        <translation>Контрольные суммы…</translation>
    </message>
    <message>
        <source>Compare Files…</source>
        <translation>Сравнить файлы…</translation>
    </message>
    <message>
        <source>Download Now</source>
        <translation>Загрузить сейчас</translation>
    </message>
    <message>
        <source>Remove Download</source>
        <translation>Удалить загруженную копию</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Go</source>
        <translation>Переход</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go to…</source>
        <translation>Перейти…</translation>
    </message>
    <message>
        <source>Folder History…</source>
        <translation>История папок…</translation>
    </message>
    <message>
        <source>Connections…</source>
        <translation>Подключения…</translation>
    </message>
    <message>
        <source>Command Palette…</source>
        <translation>Палитра команд…</translation>
    </message>
    <message>
        <source>Jump to Folder…</source>
        <translation>Перейти к папке…</translation>
    </message>
    <message>
        <source>Go to Address…</source>
        <translation>Перейти по адресу…</translation>
    </message>
    <message>
        <source>Find Files…</source>
        <translation>Найти файлы…</translation>
    </message>
    <message>
        <source>Compare Folders…</source>
        <translation>Сравнить папки…</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Sync Terminal with Panel</source>
        <translation>Синхронизировать терминал с панелью</translation>
    </message>
    <message>
        <source>Add to Favorites</source>
        <translation>Добавить в избранное</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Move Item Here</source>
        <translation>Переместить объект сюда</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Invert Selection</source>
        <translation>Обратить выделение</translation>
    </message>
    <message>
        <source>Select by Mask…</source>
        <translation>Выделить по маске…</translation>
    </message>
    <message>
        <source>Deselect by Mask…</source>
        <translation>Снять выделение по маске…</translation>
    </message>
    <message>
        <source>Select Same Extension</source>
        <translation>Выделить с тем же расширением</translation>
    </message>
    <message>
        <source>Deselect Same Extension</source>
        <translation>Снять выделение с того же расширения</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>As Thumbnails</source>
        <translation>Миниатюры</translation>
    </message>
    <message>
        <source>As Details</source>
        <translation>Подробно</translation>
    </message>
    <message>
        <source>As Brief List</source>
        <translation>Краткий список</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>Show Hidden Files</source>
        <translation>Показывать скрытые файлы</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Space Map…</source>
        <translation>Карта занятого места…</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <translation>Показывать панель инструментов</translation>
    </message>
    <message>
        <source>Customize Toolbar…</source>
        <translation>Настроить панель инструментов…</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>Sort By</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Extension</source>
        <translation>Расширение</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Дата изменения</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Плитка</translation>
    </message>
    <message>
        <source>Focus Left</source>
        <translation>Фокус влево</translation>
    </message>
    <message>
        <source>Focus Right</source>
        <translation>Фокус вправо</translation>
    </message>
    <message>
        <source>Focus Up</source>
        <translation>Фокус вверх</translation>
    </message>
    <message>
        <source>Focus Down</source>
        <translation>Фокус вниз</translation>
    </message>
    <message>
        <source>Move Left</source>
        <translation>Переместить влево</translation>
    </message>
    <message>
        <source>Move Right</source>
        <translation>Переместить вправо</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Переместить вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Переместить вниз</translation>
    </message>
    <message>
        <source>Grow Left</source>
        <translation>Расширить влево</translation>
    </message>
    <message>
        <source>Grow Right</source>
        <translation>Расширить вправо</translation>
    </message>
    <message>
        <source>Grow Up</source>
        <translation>Расширить вверх</translation>
    </message>
    <message>
        <source>Grow Down</source>
        <translation>Расширить вниз</translation>
    </message>
    <message>
        <source>Toggle Split</source>
        <translation>Переключить разделение</translation>
    </message>
    <message>
        <source>Fullscreen Tile</source>
        <translation>Плитка на весь экран</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Рабочие области</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Рабочая область %1</translation>
    </message>
    <message>
        <source>Move Tile to Workspace %1</source>
        <translation>Переместить плитку в рабочую область %1</translation>
    </message>
    <message>
        <source>Rename Workspace…</source>
        <translation>Переименовать рабочую область…</translation>
    </message>
    <message>
        <source>Move Workspace to New Window</source>
        <translation>Перенести рабочую область в новое окно</translation>
    </message>
    <message>
        <source>Close Workspace…</source>
        <translation>Закрыть рабочую область…</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Окно</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Enter Full Screen</source>
        <translation>Во весь экран</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Знакомство с программой</translation>
    </message>
    <message>
        <source>Report a Bug…</source>
        <translation>Сообщить об ошибке…</translation>
    </message>
    <message>
        <source>Suggest a Feature…</source>
        <translation>Предложить функцию…</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Системные цвета</translation>
    </message>
    <message>
        <source>Edit Commands…</source>
        <translation>Изменить команды…</translation>
    </message>
</context>
<context>
    <name>MaskSelectionDialog</name>
    <message>
        <source>Regular expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Select by Mask</source>
        <translation>Выделить по маске</translation>
    </message>
    <message>
        <source>Deselect by Mask</source>
        <translation>Снять выделение по маске</translation>
    </message>
    <message>
        <source>Mark the items whose names match:</source>
        <translation>Отметить объекты, имена которых соответствуют:</translation>
    </message>
    <message>
        <source>Unmark the items whose names match:</source>
        <translation>Снять отметку с объектов, имена которых соответствуют:</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Совпадения</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выделить</translation>
    </message>
    <message>
        <source>Deselect</source>
        <translation>Снять выделение</translation>
    </message>
    <message>
        <source>Matching: %1 of %2</source>
        <translation>Совпадений: %1 из %2</translation>
    </message>
    <message>
        <source>Not a valid regular expression</source>
        <translation>Недопустимое регулярное выражение</translation>
    </message>
    <message>
        <source>Select Files by Mask</source>
        <translation>Выделить файлы по маске</translation>
    </message>
    <message>
        <source>Deselect Files by Mask</source>
        <translation>Снять выделение по маске</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Regular expression, e.g. ^IMG_[0-9]+</source>
        <translation>Регулярное выражение, например ^IMG_[0-9]+</translation>
    </message>
    <message>
        <source>Masks, e.g. *.jpg; *.png or txt</source>
        <translation>Маски, например *.jpg; *.png или txt</translation>
    </message>
    <message>
        <source>A regular expression found anywhere in the names, ignoring case.</source>
        <translation>Регулярное выражение, найденное в любом месте имени, без учёта регистра.</translation>
    </message>
    <message>
        <source>Masks with * and ?, separated by “;”. A word without them is an extension: “txt” selects *.txt.</source>
        <translation>Маски с * и ?, разделённые «;». Слово без них — это расширение: «txt» выделяет *.txt.</translation>
    </message>
    <message>
        <source>Regular Expression</source>
        <translation>Регулярное выражение</translation>
    </message>
    <message>
        <source>Recent Masks</source>
        <translation>Недавние маски</translation>
    </message>
    <message>
        <source>Clear Recent Masks</source>
        <translation>Очистить недавние маски</translation>
    </message>
    <message>
        <source>Not a valid mask</source>
        <translation>Недопустимая маска</translation>
    </message>
</context>
<context>
    <name>MimeAppsWriter</name>
    <message>
        <source>The default was saved, but “%1” comes first and keeps “%2” as the default.</source>
        <translation>Приложение по умолчанию сохранено, но «%1» читается раньше и оставляет по умолчанию «%2».</translation>
    </message>
</context>
<context>
    <name>OpenWithMenu</name>
    <message>
        <source>Always Open With</source>
        <translation>Всегда открывать в</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Открыть в</translation>
    </message>
    <message>
        <source>%1 (default)</source>
        <translation>%1 (по умолчанию)</translation>
    </message>
    <message>
        <source>Other…</source>
        <translation>Другое…</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be opened.</source>
        <translation>Не удалось открыть «%1».</translation>
    </message>
    <message>
        <source>The default app couldn&apos;t be changed.</source>
        <translation>Не удалось изменить приложение по умолчанию.</translation>
    </message>
    <message>
        <source>Looking for Apps…</source>
        <translation>Поиск приложений…</translation>
    </message>
</context>
<context>
    <name>OutsideRequest</name>
    <message>
        <source>“%1” is a relative path: only absolute paths and file:// URIs are accepted.</source>
        <translation>«%1» — относительный путь: принимаются только абсолютные пути и URI вида file://.</translation>
    </message>
    <message>
        <source>“%1” is not a local file: only absolute paths and file:// URIs are accepted.</source>
        <translation>«%1» не является локальным файлом: принимаются только абсолютные пути и URI вида file://.</translation>
    </message>
    <message>
        <source>“%1” holds a line break, which no name shown here may hold.</source>
        <translation>«%1» содержит перевод строки, а показываемые здесь имена не могут его содержать.</translation>
    </message>
    <message>
        <source>“%1” holds bytes that are not UTF-8 text.</source>
        <translation>«%1» содержит байты, не являющиеся текстом UTF-8.</translation>
    </message>
    <message>
        <source>“%1” does not exist.</source>
        <translation>«%1» не существует.</translation>
    </message>
    <message>
        <source>Vennadel has no action “%1”.</source>
        <translation>В Vennadel нет действия «%1».</translation>
    </message>
    <message>
        <source>“%1” holds a NUL character, which no name may hold.</source>
        <translation>«%1» содержит символ NUL, которого не может быть ни в одном имени.</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> и ещё %1</translation>
    </message>
    <message>
        <source>One request shows at most %1 folders; these were left out: %2.</source>
        <translation>Один запрос показывает не более %1 папок; эти были пропущены: %2.</translation>
    </message>
</context>
<context>
    <name>PanelCommander</name>
    <message>
        <source>the keyboard</source>
        <translation>клавиатуры</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel to move to.</source>
        <translation>Нет другой файловой панели для перемещения.</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel to copy to.</source>
        <translation>Нет другой файловой панели для копирования.</translation>
    </message>
    <message>
        <source>Open a second panel with %1 first.</source>
        <translation>Сначала откройте вторую панель с помощью %1.</translation>
    </message>
    <message>
        <source>untitled folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>untitled.txt</source>
        <translation>Без названия.txt</translation>
    </message>
    <message>
        <source>New Folder With Items</source>
        <translation>Новая папка с объектами</translation>
    </message>
    <message>
        <source>There&apos;s no application to open “%1”.</source>
        <translation>Нет приложения, которое может открыть «%1».</translation>
    </message>
    <message>
        <source>No application on this computer is set to open files of its type.</source>
        <translation>На этом компьютере не задано приложение для открытия файлов этого типа.</translation>
    </message>
    <message>
        <source>The text editor wasn&apos;t found.</source>
        <translation>Текстовый редактор не найден.</translation>
    </message>
    <message>
        <source>“%1” in the settings isn&apos;t an application on this computer.</source>
        <translation>Приложение «%1» из настроек не найдено на этом компьютере.</translation>
    </message>
    <message>
        <source>Items can&apos;t be moved into search results.</source>
        <translation>Объекты нельзя переместить в результаты поиска.</translation>
    </message>
    <message>
        <source>Items can&apos;t be copied into search results.</source>
        <translation>Объекты нельзя скопировать в результаты поиска.</translation>
    </message>
    <message>
        <source>Open a folder in the other panel.</source>
        <translation>Откройте папку в другой панели.</translation>
    </message>
</context>
<context>
    <name>PanelCompression</name>
    <message>
        <source>Compressing “%1”…</source>
        <translation>Сжатие «%1»…</translation>
    </message>
    <message numerus="yes">
        <source>Compressing %n items…</source>
        <translation>
            <numerusform>Сжатие %n объекта…</numerusform>
            <numerusform>Сжатие %n объектов…</numerusform>
            <numerusform>Сжатие %n объектов…</numerusform>
        </translation>
    </message>
    <message>
        <source>The items couldn&apos;t be compressed.</source>
        <translation>Не удалось сжать объекты.</translation>
    </message>
    <message>
        <source>There&apos;s no other file panel with a folder to compress into.</source>
        <translation>Нет другой файловой панели с папкой для сжатия.</translation>
    </message>
</context>
<context>
    <name>PanelDrop</name>
    <message>
        <source>These items can&apos;t be copied here.</source>
        <translation>Эти объекты нельзя скопировать сюда.</translation>
    </message>
    <message>
        <source>Only files of this computer can be dropped or pasted; “%1” isn&apos;t one.</source>
        <translation>Перетащить или вставить можно только файлы этого компьютера; «%1» к ним не относится.</translation>
    </message>
</context>
<context>
    <name>PanelFooter</name>
    <message>
        <source>Cursor item</source>
        <translation>Объект под курсором</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Item count</source>
        <translation>Число объектов</translation>
    </message>
    <message>
        <source>Free space</source>
        <translation>Свободно</translation>
    </message>
</context>
<context>
    <name>PanelQuestions</name>
    <message>
        <source>The operation couldn&apos;t be completed.</source>
        <translation>Не удалось завершить операцию.</translation>
    </message>
    <message>
        <source>Delete “%1” immediately?</source>
        <translation>Удалить «%1» безвозвратно?</translation>
    </message>
    <message numerus="yes">
        <source>Delete %n items immediately?</source>
        <translation>
            <numerusform>Удалить %n объект безвозвратно?</numerusform>
            <numerusform>Удалить %n объекта безвозвратно?</numerusform>
            <numerusform>Удалить %n объектов безвозвратно?</numerusform>
        </translation>
    </message>
    <message>
        <source>It won&apos;t go to the Trash. You can&apos;t undo this action.</source>
        <translation>Объект не попадёт в корзину. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>They won&apos;t go to the Trash. You can&apos;t undo this action.</source>
        <translation>Объекты не попадут в корзину. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>This volume has no Trash, so it can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>На этом томе нет корзины, поэтому объект нельзя будет вернуть. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>This volume has no Trash, so they can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>На этом томе нет корзины, поэтому объекты нельзя будет вернуть. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>“%1” has no Trash, so it can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>На «%1» нет корзины, поэтому объект нельзя будет вернуть. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>“%1” has no Trash, so they can&apos;t be put back. You can&apos;t undo this action.</source>
        <translation>На «%1» нет корзины, поэтому объекты нельзя будет вернуть. Это действие нельзя отменить.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Do you want to run “%1”?</source>
        <translation>Запустить «%1»?</translation>
    </message>
    <message>
        <source>It is a program. Run it only if you trust where it came from.</source>
        <translation>Это программа. Запускайте её, только если доверяете её источнику.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Запустить</translation>
    </message>
</context>
<context>
    <name>PanelTools</name>
    <message>
        <source>%1 items renamed</source>
        <translation>Переименовано объектов: %1</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be renamed.</source>
        <translation>Не удалось переименовать объектов: %1.</translation>
    </message>
    <message>
        <source>Changing the attributes…</source>
        <translation>Изменение атрибутов…</translation>
    </message>
    <message>
        <source>%1 items couldn&apos;t be changed.</source>
        <translation>Не удалось изменить объектов: %1.</translation>
    </message>
    <message>
        <source>Choose two files to compare.</source>
        <translation>Выберите два файла для сравнения.</translation>
    </message>
    <message>
        <source>Mark two files in a panel, or put the cursor on a file in each of two panels.</source>
        <translation>Отметьте два файла в панели или поставьте курсор на файл в каждой из двух панелей.</translation>
    </message>
</context>
<context>
    <name>PasswordPrompt</name>
    <message>
        <source>Connect to %1</source>
        <translation>Подключение к %1</translation>
    </message>
</context>
<context>
    <name>PlaceholderTile</name>
    <message>
        <source>This version cannot show terminals yet. The tile is kept as it was saved.</source>
        <translation>Эта версия пока не умеет показывать терминалы. Плитка остаётся такой, какой была сохранена.</translation>
    </message>
    <message>
        <source>This version cannot show viewer tiles yet. The tile is kept as it was saved.</source>
        <translation>Эта версия пока не умеет показывать плитки просмотра. Плитка остаётся такой, какой была сохранена.</translation>
    </message>
    <message>
        <source>This version cannot show the quick view yet. The tile is kept as it was saved.</source>
        <translation>Эта версия пока не умеет показывать быстрый просмотр. Плитка остаётся такой, какой была сохранена.</translation>
    </message>
    <message>
        <source>This tile is kept as it was saved.</source>
        <translation>Эта плитка остаётся такой, какой была сохранена.</translation>
    </message>
</context>
<context>
    <name>Previewer</name>
    <message>
        <source>%1 of %2 pages shown</source>
        <translation>Показано страниц: %1 из %2</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>Document pages</source>
        <translation>Страницы документа</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Quick View</source>
        <translation>Быстрый просмотр</translation>
    </message>
    <message>
        <source>Nothing under the cursor</source>
        <translation>Под курсором ничего нет</translation>
    </message>
    <message>
        <source>1 item</source>
        <translation>1 объект</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>Объектов: %1</translation>
    </message>
    <message>
        <source>Counting items…</source>
        <translation>Подсчёт объектов…</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Не удаётся прочитать</translation>
    </message>
    <message>
        <source>No preview</source>
        <translation>Нет предпросмотра</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>%1 of %2 entries shown</source>
        <translation>Показано записей: %1 из %2</translation>
    </message>
</context>
<context>
    <name>QuickLookPanel</name>
    <message>
        <source>Preview</source>
        <translation>Предпросмотр</translation>
    </message>
    <message>
        <source>Previous File</source>
        <translation>Предыдущий файл</translation>
    </message>
    <message>
        <source>Next File</source>
        <translation>Следующий файл</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>QuickViewTile</name>
    <message>
        <source>Quick View</source>
        <translation>Быстрый просмотр</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Find Files</source>
        <translation>Поиск файлов</translation>
    </message>
    <message>
        <source>The recent searches could not be read; the damaged file was kept as “search-history.json.bad”.</source>
        <translation>Не удалось прочитать недавние поиски; повреждённый файл сохранён как «search-history.json.bad».</translation>
    </message>
    <message>
        <source>*.txt; report</source>
        <translation>*.txt; отчёт</translation>
    </message>
    <message>
        <source>Recent searches: click the magnifying glass or press ↓.</source>
        <translation>Недавние поиски: нажмите на лупу или ↓.</translation>
    </message>
    <message>
        <source>Recent Searches</source>
        <translation>Недавние поиски</translation>
    </message>
    <message>
        <source>Separate several masks with “;”. A name without * or ? finds the names containing it. ↓ shows the recent searches.</source>
        <translation>Разделяйте несколько масок знаком «;». Имя без * или ? находит имена, которые его содержат. ↓ показывает недавние поиски.</translation>
    </message>
    <message>
        <source>Any text</source>
        <translation>Любой текст</translation>
    </message>
    <message>
        <source>Files and folders</source>
        <translation>Файлы и папки</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Any size</source>
        <translation>Любой размер</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Не менее</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Не более</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Ровно</translation>
    </message>
    <message>
        <source>Any date</source>
        <translation>Любая дата</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>within the last</source>
        <translation>за последние</translation>
    </message>
    <message>
        <source>on or after</source>
        <translation>не ранее</translation>
    </message>
    <message>
        <source>on or before</source>
        <translation>не позднее</translation>
    </message>
    <message>
        <source>Choose an enclosing folder to search there instead.</source>
        <translation>Выберите объемлющую папку, чтобы искать в ней.</translation>
    </message>
    <message>
        <source>Look in subfolders</source>
        <translation>Искать в подпапках</translation>
    </message>
    <message>
        <source>Look in archives</source>
        <translation>Искать в архивах</translation>
    </message>
    <message>
        <source>Include hidden items</source>
        <translation>Включая скрытые объекты</translation>
    </message>
    <message>
        <source>Use the file index (names only)</source>
        <translation>Использовать индекс файлов (только имена)</translation>
    </message>
    <message>
        <source>Asks the file-name index of plocate instead of going through the folders: much faster, but only for what the index holds (it is rebuilt once a day), without archives; every name found is checked again.</source>
        <translation>Запрашивает индекс имён файлов plocate вместо обхода папок: намного быстрее, но только для того, что есть в индексе (он обновляется раз в день), без архивов; каждое найденное имя проверяется заново.</translation>
    </message>
    <message>
        <source>No file index is available: plocate is not installed. Install the package “plocate” to search its index of file names.</source>
        <translation>Индекс файлов недоступен: plocate не установлен. Установите пакет «plocate», чтобы искать по его индексу имён файлов.</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Имя:</translation>
    </message>
    <message>
        <source>Containing &amp;text:</source>
        <translation>Содержит &amp;текст:</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Тип:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Размер:</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Дата:</translation>
    </message>
    <message>
        <source>Search in:</source>
        <translation>Искать в:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Результаты</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Просмотреть файл</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Редактировать файл</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>Показать в панели</translation>
    </message>
    <message>
        <source>Lists all the results in the file panel, to copy, move or delete them together.</source>
        <translation>Показывает все результаты в файловой панели, чтобы копировать, перемещать или удалять их вместе.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>The size is too large: at most %1 %2.</source>
        <translation>Слишком большой размер: не более %1 %2.</translation>
    </message>
    <message>
        <source>No recent searches</source>
        <translation>Нет недавних поисков</translation>
    </message>
    <message>
        <source>Remove from History</source>
        <translation>Удалить из истории</translation>
    </message>
    <message>
        <source>Remove “%1” from History</source>
        <translation>Удалить «%1» из истории</translation>
    </message>
    <message>
        <source>Clear Recent Searches</source>
        <translation>Очистить недавние поиски</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Searching… %1 found</source>
        <translation>Поиск… найдено: %1</translation>
    </message>
    <message>
        <source>%1 items found</source>
        <translation>Найдено объектов: %1</translation>
    </message>
    <message>
        <source>Stopped, %1</source>
        <translation>Остановлено, %1</translation>
    </message>
</context>
<context>
    <name>SearchListing</name>
    <message>
        <source>containing “%1”</source>
        <translation>содержащие «%1»</translation>
    </message>
    <message>
        <source>Search results: %1 in %2</source>
        <translation>Результаты поиска: %1 в %2</translation>
    </message>
    <message>
        <source>This isn&apos;t possible in search results.</source>
        <translation>Это невозможно в результатах поиска.</translation>
    </message>
    <message>
        <source>Go back to “%1” with %2 first.</source>
        <translation>Сначала вернитесь в «%1» с помощью %2.</translation>
    </message>
</context>
<context>
    <name>SearchResultsModel</name>
    <message>
        <source>Location</source>
        <translation>Расположение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
</context>
<context>
    <name>SearchTexts</name>
    <message>
        <source>At least</source>
        <translation>Не менее</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Не более</translation>
    </message>
    <message>
        <source>Exactly</source>
        <translation>Ровно</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation>минут</translation>
    </message>
    <message>
        <source>hours</source>
        <translation>часов</translation>
    </message>
    <message>
        <source>days</source>
        <translation>дней</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>недель</translation>
    </message>
    <message>
        <source>months</source>
        <translation>месяцев</translation>
    </message>
    <message>
        <source>years</source>
        <translation>лет</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>within the last</source>
        <translation>за последние</translation>
    </message>
    <message>
        <source>on or after</source>
        <translation>не ранее</translation>
    </message>
    <message>
        <source>on or before</source>
        <translation>не позднее</translation>
    </message>
    <message>
        <source>containing “%1”</source>
        <translation>содержащие «%1»</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Файлы</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>The running Vennadel ended before it took the folders.</source>
        <translation>Запущенный Vennadel завершился, не успев принять папки.</translation>
    </message>
</context>
<context>
    <name>SettingsForm</name>
    <message>
        <source>Not applied:</source>
        <translation>Не применено:</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>No application for plain text was found.</source>
        <translation>Программа для простого текста не найдена.</translation>
    </message>
    <message>
        <source>Terminal font:</source>
        <translation>Шрифт терминала:</translation>
    </message>
    <message>
        <source>As in the system: %1 %2</source>
        <translation>Как в системе: %1 %2</translation>
    </message>
    <message>
        <source>Font size:</source>
        <translation>Размер шрифта:</translation>
    </message>
    <message>
        <source>pt, 0 as in the system</source>
        <translation>пт, 0 — как в системе</translation>
    </message>
    <message>
        <source>Another file manager</source>
        <translation>Другой файловый менеджер</translation>
    </message>
    <message>
        <source>Use the Other File Manager Again</source>
        <translation>Снова использовать другой файловый менеджер</translation>
    </message>
    <message>
        <source>Use Vennadel for Folders</source>
        <translation>Открывать папки в Vennadel</translation>
    </message>
    <message>
        <source>Folders open in:</source>
        <translation>Папки открываются в:</translation>
    </message>
    <message>
        <source>Folders opened in other applications and the desktop&apos;s “show in folder” requests come to Vennadel.</source>
        <translation>Папки, открытые в других программах, и запросы «Показать в папке» от рабочего стола попадают в Vennadel.</translation>
    </message>
    <message>
        <source>Only an installed Vennadel can open folders for the desktop, not one run from its build folder.</source>
        <translation>Открывать папки для рабочего стола может только установленный Vennadel, а не запущенный из папки сборки.</translation>
    </message>
    <message>
        <source>Open Settings File</source>
        <translation>Открыть файл настроек</translation>
    </message>
    <message>
        <source>The tools of the toolbar and the rest are set in the file, config.json.</source>
        <translation>Инструменты панели и всё остальное задаются в файле config.json.</translation>
    </message>
    <message>
        <source>Gaps between tiles:</source>
        <translation>Зазоры между плитками:</translation>
    </message>
    <message>
        <source>Gaps around them:</source>
        <translation>Зазоры вокруг них:</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Права</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Tags</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Columns:</source>
        <translation>Столбцы:</translation>
    </message>
    <message>
        <source>Also in the menu of the column headers. Each panel&apos;s view is chosen in the View menu.</source>
        <translation>Также в меню заголовков столбцов. Вид каждой панели выбирается в меню «Вид».</translation>
    </message>
</context>
<context>
    <name>SettingsPanes</name>
    <message>
        <source>As in the system</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>The language changes the next time Vennadel starts.</source>
        <translation>Язык изменится при следующем запуске Vennadel.</translation>
    </message>
    <message>
        <source>Text editor:</source>
        <translation>Текстовый редактор:</translation>
    </message>
    <message>
        <source>The system&apos;s application for plain text</source>
        <translation>Системная программа для простого текста</translation>
    </message>
    <message>
        <source>F3 shows files:</source>
        <translation>F3 показывает файлы:</translation>
    </message>
    <message>
        <source>In a window of their own</source>
        <translation>В отдельном окне</translation>
    </message>
    <message>
        <source>As a tile next to the panel</source>
        <translation>Плиткой рядом с панелью</translation>
    </message>
    <message>
        <source>The terminal follows the active file panel</source>
        <translation>Терминал следует за активной файловой панелью</translation>
    </message>
    <message>
        <source>Folders in the history:</source>
        <translation>Папок в истории:</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Системные цвета</translation>
    </message>
    <message>
        <source>Theme:</source>
        <translation>Тема:</translation>
    </message>
    <message>
        <source>Appearance:</source>
        <translation>Оформление:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Светлое</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Тёмное</translation>
    </message>
    <message>
        <source>With a theme, “As in the system” follows the theme, dark or light.</source>
        <translation>С темой вариант «Как в системе» следует теме, тёмной или светлой.</translation>
    </message>
    <message>
        <source>Active border:</source>
        <translation>Активная рамка:</translation>
    </message>
    <message>
        <source>Other borders:</source>
        <translation>Остальные рамки:</translation>
    </message>
    <message>
        <source>Use the Theme&apos;s Colors</source>
        <translation>Использовать цвета темы</translation>
    </message>
    <message>
        <source>Border:</source>
        <translation>Рамка:</translation>
    </message>
    <message>
        <source>Corners:</source>
        <translation>Углы:</translation>
    </message>
    <message>
        <source>The active tile glows in its color</source>
        <translation>Активная плитка светится своим цветом</translation>
    </message>
    <message>
        <source>Fade the other tiles:</source>
        <translation>Затемнять остальные плитки:</translation>
    </message>
    <message>
        <source>Flash the tile that gets the focus</source>
        <translation>Мигать плиткой, получившей фокус</translation>
    </message>
    <message>
        <source>Super key:</source>
        <translation>Клавиша Super:</translation>
    </message>
    <message>
        <source>Super is the modifier of the window&apos;s keys, like Super + Return for a new file panel.</source>
        <translation>Super — модификатор клавиш окна, например Super + Return для новой файловой панели.</translation>
    </message>
    <message>
        <source>Show the workspaces as tabs</source>
        <translation>Показывать рабочие области вкладками</translation>
    </message>
    <message>
        <source>A bar above the tiles shows the workspaces of the window, by their names or folders; “+” starts a new one.</source>
        <translation>Полоса над плитками показывает рабочие области окна по их именам или папкам; «+» создаёт новую.</translation>
    </message>
    <message>
        <source>Resizing moves edges by:</source>
        <translation>Изменение размера сдвигает края на:</translation>
    </message>
    <message>
        <source>Show hidden files</source>
        <translation>Показывать скрытые файлы</translation>
    </message>
    <message>
        <source>Sizes in the status bar:</source>
        <translation>Размеры в строке состояния:</translation>
    </message>
    <message>
        <source>Exact, e.g. 4 831 207 424</source>
        <translation>Точно, например 4 831 207 424</translation>
    </message>
    <message>
        <source>Rounded, e.g. 4.83 GB</source>
        <translation>Округлённо, например 4,83 ГБ</translation>
    </message>
    <message>
        <source>Show the Git status in repositories</source>
        <translation>Показывать состояние Git в репозиториях</translation>
    </message>
    <message>
        <source>Check copies against the originals</source>
        <translation>Сверять копии с оригиналами</translation>
    </message>
    <message>
        <source>Reads both after copying, which takes longer; a move to another disk deletes the originals only then.</source>
        <translation>После копирования читает обе версии, что дольше; перемещение на другой диск удаляет оригиналы только после этого.</translation>
    </message>
    <message>
        <source>Selecting by mask leaves the folders out</source>
        <translation>Выбор по маске пропускает папки</translation>
    </message>
</context>
<context>
    <name>SettingsWindowController</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Tiles</source>
        <translation>Плитки</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
</context>
<context>
    <name>SftpMount</name>
    <message>
        <source>The connection has no server.</source>
        <translation>В подключении не указан сервер.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a server name that can be used.</source>
        <translation>«%1» нельзя использовать как имя сервера.</translation>
    </message>
    <message>
        <source>“%1” isn&apos;t a user name that can be used.</source>
        <translation>«%1» нельзя использовать как имя пользователя.</translation>
    </message>
    <message>
        <source>SFTP needs sshfs: install the sshfs package (for example sudo apt install sshfs).</source>
        <translation>Для SFTP нужен sshfs: установите пакет sshfs (например, sudo apt install sshfs).</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Nothing on this computer can share items (xdg-email isn&apos;t installed).</source>
        <translation>На этом компьютере нечем поделиться объектами (xdg-email не установлен).</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Электронная почта</translation>
    </message>
    <message>
        <source>The e-mail couldn&apos;t be started.</source>
        <translation>Не удалось начать письмо.</translation>
    </message>
    <message>
        <source>Only files can be sent, not folders.</source>
        <translation>Отправлять можно только файлы, не папки.</translation>
    </message>
</context>
<context>
    <name>SpaceMapDialog</name>
    <message>
        <source>Space Map</source>
        <translation>Карта места</translation>
    </message>
    <message>
        <source>Enclosing Folder</source>
        <translation>Папка выше</translation>
    </message>
    <message>
        <source>Backspace or Ctrl+Up</source>
        <translation>Backspace или Ctrl+Вверх</translation>
    </message>
    <message>
        <source>Scan Again</source>
        <translation>Сканировать снова</translation>
    </message>
    <message>
        <source>Show in Panel</source>
        <translation>Показать в панели</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Scanning…</source>
        <translation>Сканирование…</translation>
    </message>
    <message>
        <source>Scanning… %1 files, %2</source>
        <translation>Сканирование… файлов: %1, %2</translation>
    </message>
    <message>
        <source>%1 in %2 files</source>
        <translation>%1 в файлах: %2</translation>
    </message>
    <message numerus="yes">
        <source>%n smaller items</source>
        <translation>
            <numerusform>%n мелкий объект</numerusform>
            <numerusform>%n мелких объекта</numerusform>
            <numerusform>%n мелких объектов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files</source>
        <translation>
            <numerusform>%n файл</numerusform>
            <numerusform>%n файла</numerusform>
            <numerusform>%n файлов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TerminalEmulator</name>
    <message>
        <source>“%1” runs in a terminal, but no terminal emulator was found: install one (such as xterm), or name yours in the TERMINAL environment variable.</source>
        <translation>«%1» работает в терминале, но эмулятор терминала не найден: установите его (например, xterm) или укажите свой в переменной окружения TERMINAL.</translation>
    </message>
</context>
<context>
    <name>TerminalTile</name>
    <message>
        <source>“%1” does not answer. The shell starts there once it does; close the tile to give up.</source>
        <translation>«%1» не отвечает. Оболочка запустится там, как только папка ответит; закройте плитку, чтобы отказаться.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”: %2. The shell started in your home folder.</source>
        <translation>Не удалось открыть «%1»: %2. Оболочка запущена в домашней папке.</translation>
    </message>
    <message>
        <source>Couldn&apos;t open “%1”: %2. The shell started in the root folder.</source>
        <translation>Не удалось открыть «%1»: %2. Оболочка запущена в корневой папке.</translation>
    </message>
</context>
<context>
    <name>TerminalView</name>
    <message>
        <source>Terminal</source>
        <translation>Терминал</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>%1
Ctrl+click to open the link</source>
        <translation>%1
Ctrl+щелчок открывает ссылку</translation>
    </message>
</context>
<context>
    <name>TextViewerView</name>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
</context>
<context>
    <name>ThemeChooser</name>
    <message>
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message>
        <source>System Colors</source>
        <translation>Системные цвета</translation>
    </message>
</context>
<context>
    <name>ThemeSwatch</name>
    <message>
        <source>Selected</source>
        <translation>Выбрано</translation>
    </message>
</context>
<context>
    <name>TileControls</name>
    <message>
        <source>Close Tile</source>
        <translation>Закрыть плитку</translation>
    </message>
    <message>
        <source>Restore Tile</source>
        <translation>Восстановить плитку</translation>
    </message>
    <message>
        <source>Maximize Tile</source>
        <translation>Развернуть плитку</translation>
    </message>
</context>
<context>
    <name>ToolbarCustomizationDialog</name>
    <message>
        <source>Customize Toolbar</source>
        <translation>Настройка панели инструментов</translation>
    </message>
    <message>
        <source>Available items</source>
        <translation>Доступные элементы</translation>
    </message>
    <message>
        <source>Toolbar items</source>
        <translation>Элементы панели инструментов</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Вверх</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Вниз</translation>
    </message>
    <message>
        <source>Reset to Defaults</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>Available items:</source>
        <translation>Доступные элементы:</translation>
    </message>
    <message>
        <source>Toolbar items:</source>
        <translation>Элементы панели инструментов:</translation>
    </message>
</context>
<context>
    <name>TourSteps</name>
    <message>
        <source>Welcome to Vennadel</source>
        <translation>Добро пожаловать в Vennadel</translation>
    </message>
    <message>
        <source>Instead of two fixed panels, Vennadel has tiles: as many file panels and terminals as you need. Each new tile splits the active one in half, so the window always stays filled. Super is %1 and can be changed in the settings.</source>
        <translation>Вместо двух неподвижных панелей в Vennadel плитки: столько файловых панелей и терминалов, сколько нужно. Каждая новая плитка делит активную пополам, так что окно всегда заполнено. Super — это %1, её можно изменить в настройках.</translation>
    </message>
    <message>
        <source>New file panel</source>
        <translation>Новая файловая панель</translation>
    </message>
    <message>
        <source>New terminal</source>
        <translation>Новый терминал</translation>
    </message>
    <message>
        <source>Close the tile</source>
        <translation>Закрыть плитку</translation>
    </message>
    <message>
        <source>Open a Second Panel</source>
        <translation>Открыть вторую панель</translation>
    </message>
    <message>
        <source>Arrange the Tiles</source>
        <translation>Расположение плиток</translation>
    </message>
    <message>
        <source>Everything works without the mouse, the way a tiling window manager does, and the mouse can drag the gaps too. Each window has nine workspaces, sets of tiles of their own, shown as tabs above the tiles.</source>
        <translation>Всё работает без мыши, как в тайловом оконном менеджере, а мышью можно ещё и перетаскивать зазоры. В каждом окне девять рабочих областей со своими плитками, они показаны вкладками над плитками.</translation>
    </message>
    <message>
        <source>Move the focus, with all four arrows</source>
        <translation>Перемещать фокус, всеми четырьмя стрелками</translation>
    </message>
    <message>
        <source>Swap the tile with its neighbour</source>
        <translation>Поменять плитку с соседней</translation>
    </message>
    <message>
        <source>Move the edge of the tile</source>
        <translation>Сдвинуть край плитки</translation>
    </message>
    <message>
        <source>Show the tile alone</source>
        <translation>Показать только эту плитку</translation>
    </message>
    <message>
        <source>Go to a workspace</source>
        <translation>Перейти в рабочую область</translation>
    </message>
    <message>
        <source>Terminals Next to the Panels</source>
        <translation>Терминалы рядом с панелями</translation>
    </message>
    <message>
        <source>A terminal is a tile like any other, opened in the folder of the panel. One key takes it to the panel&apos;s folder, or it follows the panel by itself if you like. And “vennadel .” in any terminal shows its folder in Vennadel.</source>
        <translation>Терминал — такая же плитка, как любая другая, он открывается в папке панели. Одна клавиша переводит его в папку панели, а если хотите, он следует за панелью сам. А «vennadel .» в любом терминале показывает его папку в Vennadel.</translation>
    </message>
    <message>
        <source>New terminal in the panel&apos;s folder</source>
        <translation>Новый терминал в папке панели</translation>
    </message>
    <message>
        <source>Take the terminal to the panel&apos;s folder</source>
        <translation>Перевести терминал в папку панели</translation>
    </message>
    <message>
        <source>Install the Command Line Tool…</source>
        <translation>Установить инструмент командной строки…</translation>
    </message>
    <message>
        <source>Work Like in a Commander</source>
        <translation>Работа как в коммандере</translation>
    </message>
    <message>
        <source>Marks are apart from the cursor, operations work on the marked items or the one under the cursor. Copies wait in a queue that can be paused, nothing is overwritten without asking, and operations can be undone.</source>
        <translation>Отметки отделены от курсора, операции работают с отмеченными элементами или с элементом под курсором. Копии ждут в очереди, которую можно приостановить, ничего не перезаписывается без вопроса, а операции можно отменить.</translation>
    </message>
    <message>
        <source>Go to the other panel</source>
        <translation>Перейти на другую панель</translation>
    </message>
    <message>
        <source>Copy or move to the other panel</source>
        <translation>Копировать или переместить на другую панель</translation>
    </message>
    <message>
        <source>Mark the item and go on</source>
        <translation>Отметить элемент и перейти дальше</translation>
    </message>
    <message>
        <source>Mark by a mask, like *.jpg</source>
        <translation>Отметить по маске, например *.jpg</translation>
    </message>
    <message>
        <source>Undo the last operation</source>
        <translation>Отменить последнюю операцию</translation>
    </message>
    <message>
        <source>Find Anything</source>
        <translation>Найти что угодно</translation>
    </message>
    <message>
        <source>A few letters are enough: the palette finds commands, folders and places, the jump goes to folders by parts of their paths.</source>
        <translation>Достаточно нескольких букв: палитра находит команды, папки и места, а переход ведёт к папкам по частям их путей.</translation>
    </message>
    <message>
        <source>Command palette</source>
        <translation>Палитра команд</translation>
    </message>
    <message>
        <source>Jump to a folder</source>
        <translation>Перейти к папке</translation>
    </message>
    <message>
        <source>Folders used before</source>
        <translation>Папки, открывавшиеся раньше</translation>
    </message>
    <message>
        <source>Type a path, Tab completes it</source>
        <translation>Введите путь, Tab дополнит его</translation>
    </message>
    <message>
        <source>Search files, also inside archives</source>
        <translation>Искать файлы, в том числе в архивах</translation>
    </message>
    <message>
        <source>Open the Command Palette</source>
        <translation>Открыть палитру команд</translation>
    </message>
    <message>
        <source>Big Files and Logs</source>
        <translation>Большие файлы и журналы</translation>
    </message>
    <message>
        <source>The viewer opens files of gigabytes at once, shows code, JSON and logs in colors, and follows a growing log like “tail -f”. Quick View previews the item under the cursor in a tile while you go through the folder.</source>
        <translation>Просмотрщик сразу открывает файлы в гигабайты, показывает код, JSON и журналы в цвете и следит за растущим журналом, как «tail -f». Быстрый просмотр показывает элемент под курсором в плитке, пока вы идёте по папке.</translation>
    </message>
    <message>
        <source>View the file</source>
        <translation>Просмотреть файл</translation>
    </message>
    <message>
        <source>View it in a tile next to the panel</source>
        <translation>Просмотреть в плитке рядом с панелью</translation>
    </message>
    <message>
        <source>Quick View, following the cursor</source>
        <translation>Быстрый просмотр, следующий за курсором</translation>
    </message>
    <message>
        <source>Edit the file</source>
        <translation>Редактировать файл</translation>
    </message>
    <message>
        <source>Archives Are Folders</source>
        <translation>Архивы — это папки</translation>
    </message>
    <message>
        <source>Zip, 7z, rar, tar, iso and more open like folders. Copy items out or drag files in, and a file edited inside an archive is saved back into it.</source>
        <translation>Zip, 7z, rar, tar, iso и другие открываются как папки. Копируйте элементы наружу или перетаскивайте файлы внутрь, а файл, отредактированный в архиве, сохраняется обратно в него.</translation>
    </message>
    <message>
        <source>Go into the archive</source>
        <translation>Войти в архив</translation>
    </message>
    <message>
        <source>Extract to the other panel</source>
        <translation>Извлечь на другую панель</translation>
    </message>
    <message>
        <source>Edit a file inside, saved back</source>
        <translation>Редактировать файл внутри с сохранением обратно</translation>
    </message>
    <message>
        <source>Open the archive in its application instead</source>
        <translation>Открыть архив в его программе</translation>
    </message>
    <message>
        <source>Tools at Hand</source>
        <translation>Инструменты под рукой</translation>
    </message>
    <message>
        <source>Checksums, comparing two files and the map of the space taken are in the File and View menus. Folders in Git show the branch and the status of each file.</source>
        <translation>Контрольные суммы, сравнение двух файлов и карта занятого места — в меню «Файл» и «Вид». Папки в Git показывают ветку и состояние каждого файла.</translation>
    </message>
    <message>
        <source>Rename many items with a pattern</source>
        <translation>Переименовать много элементов по шаблону</translation>
    </message>
    <message>
        <source>Compare and synchronize folders</source>
        <translation>Сравнить и синхронизировать папки</translation>
    </message>
    <message>
        <source>Permissions, owner and dates</source>
        <translation>Права, владелец и даты</translation>
    </message>
    <message>
        <source>Preview the item</source>
        <translation>Предпросмотр элемента</translation>
    </message>
    <message>
        <source>Servers and Disks</source>
        <translation>Серверы и диски</translation>
    </message>
    <message>
        <source>Connect to SMB, NFS, WebDAV, FTP and SFTP servers, kept in a list of your own. Favorites, volumes and servers are a key away.</source>
        <translation>Подключайтесь к серверам SMB, NFS, WebDAV, FTP и SFTP, хранящимся в вашем собственном списке. Избранное, тома и серверы — на расстоянии одной клавиши.</translation>
    </message>
    <message>
        <source>Connect to a server</source>
        <translation>Подключиться к серверу</translation>
    </message>
    <message>
        <source>Favorites, volumes and servers</source>
        <translation>Избранное, тома и серверы</translation>
    </message>
    <message>
        <source>Add the folder to the favorites</source>
        <translation>Добавить папку в избранное</translation>
    </message>
    <message>
        <source>Connect to a Server…</source>
        <translation>Подключиться к серверу…</translation>
    </message>
    <message>
        <source>Make It Yours</source>
        <translation>Настройте под себя</translation>
    </message>
    <message>
        <source>Choose a theme for the borders, the panels and the terminals. Every key can be changed in the settings, where keys used twice show in red. Commands of your own and the toolbar are set there too.</source>
        <translation>Выберите тему для рамок, панелей и терминалов. Любую клавишу можно изменить в настройках, где клавиши, назначенные дважды, показаны красным. Там же задаются собственные команды и панель инструментов.</translation>
    </message>
    <message>
        <source>Open Settings</source>
        <translation>Открыть настройки</translation>
    </message>
</context>
<context>
    <name>TourWindowController</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Skip Tour</source>
        <translation>Пропустить знакомство</translation>
    </message>
    <message>
        <source>Welcome Tour</source>
        <translation>Знакомство с программой</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>Start Using Vennadel</source>
        <translation>Начать работу с Vennadel</translation>
    </message>
</context>
<context>
    <name>TransferRow</name>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
</context>
<context>
    <name>TransferTexts</name>
    <message>
        <source>Paused: %@</source>
        <translation>Приостановлено: %@</translation>
    </message>
    <message>
        <source>%@ – %lld%%</source>
        <translation>%@ – %lld%%</translation>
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
        <translation>Папка</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Новее</translation>
    </message>
    <message>
        <source>Bigger</source>
        <translation>Больше</translation>
    </message>
</context>
<context>
    <name>TransfersIndicator</name>
    <message>
        <source>File operations</source>
        <translation>Файловые операции</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Передача файлов</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
</context>
<context>
    <name>TransfersViewController</name>
    <message>
        <source>No file operations</source>
        <translation>Нет файловых операций</translation>
    </message>
    <message>
        <source>File operations</source>
        <translation>Файловые операции</translation>
    </message>
</context>
<context>
    <name>TreemapView</name>
    <message>
        <source>Space map</source>
        <translation>Карта места</translation>
    </message>
    <message>
        <source>The folder is empty.</source>
        <translation>Папка пуста.</translation>
    </message>
</context>
<context>
    <name>UndoStack</name>
    <message>
        <source>Undone: %1</source>
        <translation>Отменено: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n items couldn&apos;t be put back.</source>
        <translation>
            <numerusform>%n объект не удалось вернуть на место.</numerusform>
            <numerusform>%n объекта не удалось вернуть на место.</numerusform>
            <numerusform>%n объектов не удалось вернуть на место.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UserCommandRunner</name>
    <message>
        <source>Commands work on files, not on items of archives.</source>
        <translation>Команды работают с файлами, а не с объектами в архивах.</translation>
    </message>
    <message>
        <source>“%1” can&apos;t be typed into a terminal.</source>
        <translation>«%1» нельзя ввести в терминал.</translation>
    </message>
    <message>
        <source>A name in it holds a control character, which the terminal would act on.</source>
        <translation>Одно из имён в ней содержит управляющий символ, на который отреагировал бы терминал.</translation>
    </message>
    <message>
        <source>Running “%1”…</source>
        <translation>Выполняется «%1»…</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be started.</source>
        <translation>Не удалось запустить «%1».</translation>
    </message>
    <message>
        <source>“%1” was stopped by signal %2.</source>
        <translation>Команда «%1» остановлена сигналом %2.</translation>
    </message>
    <message>
        <source>“%1” ended with error %2.</source>
        <translation>Команда «%1» завершилась с ошибкой %2.</translation>
    </message>
    <message>
        <source>“%1” is done.</source>
        <translation>Команда «%1» выполнена.</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t run.</source>
        <translation>«%1» не запущена.</translation>
    </message>
</context>
<context>
    <name>VennadelIntents</name>
    <message>
        <source>Only files and folders on this computer can be used.</source>
        <translation>Можно использовать только файлы и папки на этом компьютере.</translation>
    </message>
    <message>
        <source>The copy didn&apos;t finish: %1</source>
        <translation>Копирование не завершено: %1</translation>
    </message>
    <message>
        <source>Only programs of the same user may ask this.</source>
        <translation>Такой запрос могут отправлять только программы того же пользователя.</translation>
    </message>
    <message>
        <source>“%1” is not a folder.</source>
        <translation>«%1» не является папкой.</translation>
    </message>
    <message>
        <source>no Vennadel window is open</source>
        <translation>нет открытых окон Vennadel</translation>
    </message>
</context>
<context>
    <name>ViewerFindBar</name>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Previous (Shift+Return, Shift+Ctrl+G)</source>
        <translation>Предыдущее совпадение (Shift+Return, Shift+Ctrl+G)</translation>
    </message>
    <message>
        <source>Next (Return, Ctrl+G)</source>
        <translation>Следующее совпадение (Return, Ctrl+G)</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Find status</source>
        <translation>Состояние поиска</translation>
    </message>
    <message>
        <source>Close the search (Esc)</source>
        <translation>Закрыть поиск (Esc)</translation>
    </message>
</context>
<context>
    <name>ViewerTile</name>
    <message>
        <source>Viewer</source>
        <translation>Просмотрщик</translation>
    </message>
    <message>
        <source>File summary</source>
        <translation>Сведения о файле</translation>
    </message>
    <message>
        <source>Find in the file. Keys: Ctrl+F or /</source>
        <translation>Поиск в файле. Клавиши: Ctrl+F или /</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Keep the end of the file in view while it grows, like tail -f. Key: F</source>
        <translation>Показывать конец файла по мере его роста, как tail -f. Клавиша: F</translation>
    </message>
    <message>
        <source>Follow</source>
        <translation>Следить</translation>
    </message>
    <message>
        <source>Open in Window</source>
        <translation>Открыть в окне</translation>
    </message>
    <message>
        <source>Show as Tile</source>
        <translation>Показать в плитке</translation>
    </message>
    <message>
        <source>The file can&apos;t be read.</source>
        <translation>Не удаётся прочитать файл.</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Удалён</translation>
    </message>
    <message>
        <source>%1 lines · %2 · indexed %3%</source>
        <translation>Строк: %1 · %2 · проиндексировано %3%</translation>
    </message>
    <message>
        <source>%1 lines · %2</source>
        <translation>Строк: %1 · %2</translation>
    </message>
    <message>
        <source>1 line · %1 · indexed %2%</source>
        <translation>Строк: 1 · %1 · проиндексировано %2%</translation>
    </message>
    <message>
        <source>1 line · %1</source>
        <translation>Строк: 1 · %1</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Не найдено</translation>
    </message>
    <message>
        <source>Line %1, from the other end</source>
        <translation>Строка %1, поиск с другого конца</translation>
    </message>
    <message>
        <source>Line %1</source>
        <translation>Строка %1</translation>
    </message>
</context>
<context>
    <name>VolumeTable</name>
    <message>
        <source>%1 on %2</source>
        <translation>%1 на %2</translation>
    </message>
    <message>
        <source>File System</source>
        <translation>Файловая система</translation>
    </message>
</context>
<context>
    <name>WindowActions</name>
    <message>
        <source>Comparing needs two file panels.</source>
        <translation>Для сравнения нужны две файловые панели.</translation>
    </message>
    <message>
        <source>Open a second panel with %1 first.</source>
        <translation>Сначала откройте вторую панель клавишами %1.</translation>
    </message>
    <message>
        <source>Only folders can be compared, not archives or search results.</source>
        <translation>Сравнивать можно только папки, но не архивы или результаты поиска.</translation>
    </message>
    <message>
        <source>The folders couldn&apos;t be synchronized.</source>
        <translation>Не удалось синхронизировать папки.</translation>
    </message>
    <message>
        <source>%1 items changed since the comparison and were left alone.</source>
        <translation>Объекты, изменившиеся после сравнения, оставлены как есть: %1.</translation>
    </message>
</context>
<context>
    <name>WindowPalette</name>
    <message>
        <source>Commands</source>
        <translation>Команды</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Папки</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Рабочие области</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Рабочая область %1</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Места</translation>
    </message>
    <message>
        <source>Type a command, place, workspace or folder</source>
        <translation>Введите команду, место, рабочую область или папку</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Недавние</translation>
    </message>
    <message>
        <source>Type parts of a folder&apos;s path</source>
        <translation>Введите части пути к папке</translation>
    </message>
</context>
<context>
    <name>WindowPlaces</name>
    <message>
        <source>Connecting to %1…</source>
        <translation>Подключение к %1…</translation>
    </message>
    <message>
        <source>Couldn&apos;t connect to “%1”.</source>
        <translation>Не удалось подключиться к «%1».</translation>
    </message>
    <message>
        <source>Disconnect “%1”?</source>
        <translation>Отключить «%1»?</translation>
    </message>
    <message>
        <source>Panels, terminals or copies are still using it; they lose their folder when it is disconnected.</source>
        <translation>Его ещё используют панели, терминалы или копирования; после отключения они потеряют свою папку.</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Couldn&apos;t disconnect “%1”.</source>
        <translation>Не удалось отключить «%1».</translation>
    </message>
    <message>
        <source>“%1” wasn&apos;t found.</source>
        <translation>«%1» не найдено.</translation>
    </message>
    <message>
        <source>Change the app of the tool in the settings.</source>
        <translation>Измените приложение инструмента в настройках.</translation>
    </message>
    <message>
        <source>“%1” couldn&apos;t be started.</source>
        <translation>Не удалось запустить «%1».</translation>
    </message>
</context>
<context>
    <name>WorkspaceTabBar</name>
    <message>
        <source>Workspaces</source>
        <translation>Рабочие области</translation>
    </message>
    <message>
        <source>New Workspace</source>
        <translation>Новая рабочая область</translation>
    </message>
    <message>
        <source>Rename Workspace…</source>
        <translation>Переименовать рабочую область…</translation>
    </message>
    <message>
        <source>Move Workspace to New Window</source>
        <translation>Перенести рабочую область в новое окно</translation>
    </message>
    <message>
        <source>Close Workspace…</source>
        <translation>Закрыть рабочую область…</translation>
    </message>
</context>
<context>
    <name>WorkspaceTabView</name>
    <message>
        <source>Workspace %1</source>
        <translation>Рабочая область %1</translation>
    </message>
</context>
<context>
    <name>WorkspaceToolbar</name>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Перейти</translation>
    </message>
    <message>
        <source>Folder History</source>
        <translation>История папок</translation>
    </message>
    <message>
        <source>Find Files</source>
        <translation>Найти файлы</translation>
    </message>
    <message>
        <source>View File</source>
        <translation>Просмотреть файл</translation>
    </message>
    <message>
        <source>Edit File</source>
        <translation>Редактировать файл</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Переместить в корзину</translation>
    </message>
    <message>
        <source>Hidden Files</source>
        <translation>Скрытые файлы</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>New File Panel</source>
        <translation>Новая файловая панель</translation>
    </message>
    <message>
        <source>New Terminal</source>
        <translation>Новый терминал</translation>
    </message>
    <message>
        <source>Sync Terminal</source>
        <translation>Синхронизировать терминал</translation>
    </message>
    <message>
        <source>Toggle Split</source>
        <translation>Переключить разделение</translation>
    </message>
    <message>
        <source>Fullscreen Tile</source>
        <translation>Плитка на весь экран</translation>
    </message>
    <message>
        <source>Close Tile</source>
        <translation>Закрыть плитку</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Промежуток</translation>
    </message>
    <message>
        <source>Flexible Space</source>
        <translation>Гибкий промежуток</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there (%1).</source>
        <translation>Папка активной панели. Введите путь и нажмите Enter, чтобы перейти туда (%1).</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there.</source>
        <translation>Папка активной панели. Введите путь и нажмите Enter, чтобы перейти туда.</translation>
    </message>
    <message>
        <source>Open the selected items in %1</source>
        <translation>Открыть выделенные объекты в %1</translation>
    </message>
    <message>
        <source>Open the folder in %1</source>
        <translation>Открыть папку в %1</translation>
    </message>
    <message>
        <source>%1 (%2; %3 in a terminal)</source>
        <translation>%1 (%2; в терминале %3)</translation>
    </message>
    <message>
        <source>The folder of the active panel. Type a path and press Return to go there (%1; %2 in a terminal).</source>
        <translation>Папка активной панели. Введите путь и нажмите Enter, чтобы перейти туда (%1; в терминале %2).</translation>
    </message>
</context>
<context>
    <name>WorkspaceWindowController</name>
    <message>
        <source>There&apos;s no terminal to sync.</source>
        <translation>Нет терминала для синхронизации.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Press %1 to open a file panel.</source>
        <translation>Нажмите %1, чтобы открыть файловую панель.</translation>
    </message>
    <message>
        <source>Workspace %1</source>
        <translation>Рабочая область %1</translation>
    </message>
    <message>
        <source>Moved to workspace %1</source>
        <translation>Перемещено в рабочую область %1</translation>
    </message>
    <message>
        <source>Rename Workspace</source>
        <translation>Переименовать рабочую область</translation>
    </message>
    <message>
        <source>Name of workspace %1</source>
        <translation>Название рабочей области %1</translation>
    </message>
    <message>
        <source>Shown when switching to it and in the command palette. Empty for none.</source>
        <translation>Показывается при переключении на неё и в палитре команд. Оставьте пустым, если название не нужно.</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Название рабочей области</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Close workspace %1?</source>
        <translation>Закрыть рабочую область %1?</translation>
    </message>
    <message>
        <source>Its tiles close, and the terminals in it end.</source>
        <translation>Её плитки закроются, а терминалы в ней завершатся.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Open one with %1.</source>
        <translation>Откройте его сочетанием %1.</translation>
    </message>
    <message>
        <source>There&apos;s no file panel to sync.</source>
        <translation>Нет файловой панели для синхронизации.</translation>
    </message>
    <message>
        <source>The terminal is busy.</source>
        <translation>Терминал занят.</translation>
    </message>
    <message>
        <source>A program runs in it, its folder changes once it&apos;s back at the prompt.</source>
        <translation>В нём работает программа; папка сменится, когда снова появится приглашение командной строки.</translation>
    </message>
    <message>
        <source>Copies or moves are still in progress.</source>
        <translation>Ещё выполняется копирование или перемещение.</translation>
    </message>
    <message>
        <source>Closing the window cancels them. Items already copied stay, the item being copied is removed.</source>
        <translation>Закрытие окна прервёт их. Уже скопированные объекты останутся, а копируемый сейчас объект будет удалён.</translation>
    </message>
    <message>
        <source>Close Window</source>
        <translation>Закрыть окно</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
</context>
</TS>
