<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
        <translation>Под Linux такого флага файла нет.</translation>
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
        <translation>Индекс файлов недоступен: plocate не установлен. Ищите без индекса.</translation>
    </message>
    <message>
        <source>No file index is available: the index could not be asked.</source>
        <translation>Индекс файлов недоступен: не удалось обратиться к индексу.</translation>
    </message>
    <message>
        <source>No file index is available: the index has not been built (run updatedb). Search without the index.</source>
        <translation>Индекс файлов недоступен: индекс ещё не построен (запустите updatedb). Ищите без индекса.</translation>
    </message>
    <message>
        <source>The file “%@” couldn’t be opened because there is no such file.</source>
        <translation>Не удалось открыть файл «%@»: такого файла нет.</translation>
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
</context>
<context>
    <name>SessionBus</name>
    <message>
        <source>The running Vennadel ended before it took the folders.</source>
        <translation>Запущенный Vennadel завершился, не успев принять папки.</translation>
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
</context>
</TS>
