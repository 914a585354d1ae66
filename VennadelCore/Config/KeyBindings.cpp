/*
 * Works out the bindings once, during construction, and keeps the results for the getters. `build`
 * lists the names with their defaults, lays the overrides over them, parses the texts into
 * strokes, and then settles who gets each stroke and who shares it. An entry's position in
 * `m_entries` serves as its identity and its priority throughout: actions come first, then
 * commands. The super modifiers must be set before `build` runs, because parsing depends on them.
 */
#include "KeyBindings.h"

#include "Base/CoreText.h"

#include <algorithm>

namespace {

QString quoted(const QString &text)
{
    return QChar(0x201C) + text + QChar(0x201D);
}

} // namespace

KeyBindings::KeyBindings()
    : KeyBindings(Overrides(), Modifiers(Modifiers::Option))
{
}

KeyBindings::KeyBindings(const Overrides &overrides, const QString &superSetting)
    : m_superModifiers(Modifiers::superModifiers(superSetting))
{
    // Reported before `build` adds its own lines, which keeps the super setting first among the
    // problems.
    if (!Modifiers::fromNames(superSetting)) {
        m_problems << CoreText::format(CoreText::tr(
                "The super key “%@” isn't made of cmd, option, ctrl and shift; option (%@) is used instead."),
            { superSetting, Modifiers(Modifiers::Option).caption() });
    }
    build(overrides);
}

KeyBindings::KeyBindings(const Overrides &overrides, Modifiers superModifiers)
    : m_superModifiers(superModifiers)
{
    build(overrides);
}

std::optional<QStringList> KeyBindings::bindings(const QString &name) const
{
    if (const auto action = TileAction::fromRawValue(name))
        return bindings(*action);
    if (const auto command = Command::fromRawValue(name))
        return bindings(*command);
    return std::nullopt;
}

std::optional<QStringList> KeyBindings::defaultBindings(const QString &name)
{
    if (const auto action = TileAction::fromRawValue(name))
        return action->defaultBindings();
    if (const auto command = Command::fromRawValue(name))
        return command->defaultBindings();
    return std::nullopt;
}

void KeyBindings::build(const Overrides &overrides)
{
    m_entries.reserve(TileAction::count + Command::count);
    // `index` and the key maps below convert between position and enum value, so both lists must
    // be added in value order with the actions first.
    for (TileAction action : TileAction::allCases())
        m_entries.append({ action.rawValue(), action.defaultBindings(), {}, {} });
    for (Command command : Command::allCases())
        m_entries.append({ command.rawValue(), command.defaultBindings(), {}, {} });

    QHash<QString, int> byName;
    for (int i = 0; i < m_entries.size(); ++i)
        byName.insert(m_entries[i].name, i);
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it) {
        const auto found = byName.constFind(it.key());
        if (found == byName.constEnd()) {
            m_problems << CoreText::format(CoreText::tr("“%@” in “bindings” is neither a window action nor a panel command."), { it.key() });
            continue;
        }
        // Replaces the defaults as a whole, so an empty list leaves the name without keys.
        m_entries[*found].texts = it.value();
    }

    // Parse every text; remember, per stroke, the names holding it in key-path order.
    QList<KeyStroke> strokeOrder;
    // Entries are visited by rising position, so each list is ascending and its front has
    // priority. The hash has no dependable order; `strokeOrder` keeps the order of first meeting,
    // so that the problem lines come out stable.
    QHash<KeyStroke, QList<int>> holders;
    for (int i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        for (const QString &text : std::as_const(entry.texts)) {
            const Result<KeyStroke> stroke = KeyStroke::parse(text, m_superModifiers);
            if (!stroke) {
                m_problems << CoreText::format(CoreText::tr("The key “%@” of “%@” was ignored: %@."),
                                               { text, entry.name, stroke.error().text() });
                continue;
            }
            if (!entry.first)
                entry.first = *stroke;
            // A stroke written twice under one name counts once; otherwise the name would be
            // listed as sharing it with itself.
            if (entry.strokes.contains(*stroke))
                continue;
            entry.strokes << *stroke;
            QList<int> &names = holders[*stroke];
            if (names.isEmpty())
                strokeOrder << *stroke;
            names << i;
        }
    }

    for (const KeyStroke &stroke : std::as_const(strokeOrder)) {
        const QList<int> &names = holders[stroke];
        // Actions and commands are searched separately, so a stroke held by both kinds enters both
        // maps, each time for the first holder of that kind.
        for (int i : names) {
            if (i < TileAction::count) {
                m_keymap.insert(stroke, TileAction(TileAction::Value(i)));
                break;
            }
        }
        for (int i : names) {
            if (i >= TileAction::count) {
                // Takes the position back to the command's own value: the first command sits at
                // `TileAction::count` and becomes 0.
                m_commandKeymap.insert(stroke, Command(Command::Value(i - TileAction::count)));
                break;
            }
        }
        if (names.size() < 2)
            continue;

        QStringList quotedNames;
        for (int i : names)
            quotedNames << quoted(m_entries[i].name);
        m_problems << CoreText::format(CoreText::tr("%@ is bound to more than one action (%@); only “%@” gets it."),
            { stroke.caption(), quotedNames.join(QStringLiteral(", ")), m_entries[names.first()].name });
        for (int i : names) {
            QStringList &others = m_conflicts[m_entries[i].name];
            for (int j : names) {
                // Two names can share several strokes, and the check keeps each from being listed
                // again for the second one.
                if (j != i && !others.contains(m_entries[j].name))
                    others << m_entries[j].name;
            }
        }
    }
    // Keep each list in declaration order, whatever order the strokes were met in.
    for (auto it = m_conflicts.begin(); it != m_conflicts.end(); ++it) {
        // A name that shares its first stroke with entry 9 and its second with entry 3 has
        // gathered 9, 3 and is sorted to 3, 9.
        std::sort(it->begin(), it->end(),
                  [&byName](const QString &a, const QString &b) { return byName.value(a) < byName.value(b); });
    }
}
