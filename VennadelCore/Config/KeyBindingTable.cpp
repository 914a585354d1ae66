/*
 * Takes a snapshot of the configuration's bindings, super modifiers and conflicts, and answers the
 * editor's questions from it. The constructor does the gathering; searches and captions afterwards
 * only read the stored rows, so a changed configuration needs a new table. Binding texts are
 * parsed again each time they are shown, using the stored super modifiers.
 */
#include "KeyBindingTable.h"

#include "Base/CoreText.h"

KeyBindingTable::KeyBindingTable(const VennadelConfig &config)
    : m_superModifiers(config.superModifiers())
    , m_conflicts(config.bindingConflicts())
{
    const KeyBindings keys = config.keyBindings();
    m_rows.reserve(TileAction::count + Command::count);
    for (TileAction action : TileAction::allCases())
        m_rows.append({ action.rawValue(), title(action.rawValue()), Group::Window, keys.bindings(action),
                        action.defaultBindings() });
    for (Command command : Command::allCases())
        m_rows.append({ command.rawValue(), title(command.rawValue()),
                        command.isPanelCommand() ? Group::Panel : Group::App, keys.bindings(command),
                        command.defaultBindings() });
}

const KeyBindingTable::Row *KeyBindingTable::row(const QString &name) const
{
    // The pointer returned refers into `m_rows`, so it must not outlive the table or be kept when
    // another table is assigned over it.
    for (const Row &row : m_rows) {
        if (row.name == name)
            return &row;
    }
    return nullptr;
}

QString KeyBindingTable::title(const QString &name)
{
    // These two titles differ from what splitting the name would give: "Unmark all" and "Invert
    // marks".
    if (name == u"unmarkAll")
        return QStringLiteral("Deselect all");
    if (name == u"invertMarks")
        return QStringLiteral("Invert selection");
    QStringList words;
    QString word;
    for (const QChar c : name) {
        // An upper-case letter starts a word, and so does the first digit of a run. In
        // "moveToWorkspace12" the "1" follows "e" and starts a word, while the "2" follows a digit
        // and stays with it, giving "Move to workspace 12".
        const bool startsWord = c.isUpper() || (c.isDigit() && !word.isEmpty() && !word.back().isDigit());
        if (startsWord && !word.isEmpty()) {
            words.append(word);
            word.clear();
        }
        word.append(startsWord ? c.toLower() : c);
    }
    if (!word.isEmpty())
        words.append(word);
    QString text = words.join(QLatin1Char(' '));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString KeyBindingTable::groupTitle(Group group)
{
    switch (group) {
    case Group::Window: return CoreText::tr("Window");
    case Group::Panel: return CoreText::tr("Panel");
    case Group::App: return CoreText::tr("App");
    }
    return {};
}

QString KeyBindingTable::shownKey(const QString &text) const
{
    const Result<KeyStroke> stroke = KeyStroke::parse(text, m_superModifiers);
    return stroke ? stroke->caption() : text;
}

QString KeyBindingTable::shownKeys(const Row &row) const
{
    if (row.keys.isEmpty())
        return QStringLiteral("—");
    QStringList shown;
    for (const QString &text : row.keys)
        shown.append(shownKey(text));
    return shown.join(QStringLiteral("   "));
}

QString KeyBindingTable::conflictTitles(const Row &row) const
{
    QStringList titles;
    // `value` gives an empty list for a name without conflicts, so the loop is skipped and the
    // result stays empty.
    for (const QString &other : m_conflicts.value(row.name))
        titles.append(title(other));
    return titles.join(QStringLiteral(", "));
}

QList<int> KeyBindingTable::filtered(const QString &query, bool onlyConflicts) const
{
    const QString needle = query.trimmed();
    QList<int> shown;
    for (qsizetype i = 0; i < m_rows.size(); ++i) {
        const Row &row = m_rows[i];
        if (onlyConflicts && !m_conflicts.contains(row.name))
            continue;
        bool found = needle.isEmpty() || row.title.contains(needle, Qt::CaseInsensitive)
            || row.name.contains(needle, Qt::CaseInsensitive);
        // Runs only while nothing has matched, which spares parsing the keys of rows already
        // found. Both forms are tried: with super set to option, "super" finds the written text
        // and "alt" the caption.
        for (qsizetype k = 0; !found && k < row.keys.size(); ++k)
            found = row.keys[k].contains(needle, Qt::CaseInsensitive)
                || shownKey(row.keys[k]).contains(needle, Qt::CaseInsensitive);
        if (found)
            shown.append(int(i));
    }
    return shown;
}

QStringList KeyBindingTable::recorded(const Row &row, const QString &binding, bool replacing)
{
    if (replacing)
        return { binding };
    QStringList keys = row.keys;
    // Compares the exact text, so another spelling of the same stroke stays in the list.
    keys.removeAll(binding);
    keys.append(binding);
    return keys;
}
