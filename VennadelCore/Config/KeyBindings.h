#pragma once

#include "Command.h"
#include "KeyStroke.h"
#include "Modifiers.h"
#include "TileAction.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// The key bindings in effect: the default bindings of every window action and panel command, replaced by the
// configuration's overrides, read with the configured super modifiers, and the key maps built from them.
//
// Overrides come from the configuration's "bindings" object: a map from a binding name (a TileAction or Command
// raw value) to the list of binding texts that replaces that name's defaults. A name that is absent keeps its
// defaults; an empty list unbinds it. Everything is worked out once, when the object is made; it never fails and
// reports what it could not use as problem lines (English, through the core translation hook):
//
// - a "super" setting that is no set of modifiers: "The super key “hyper” isn't made of cmd, option, ctrl and
//   shift; option (Alt) is used instead." (only with the constructor that takes the setting's text);
// - a name that is neither an action nor a command: "“fooBar” in “bindings” is neither a window action nor a panel
//   command.";
// - a text that does not parse: "The key “super+retrun” of “newPanel” was ignored: “retrun” isn't a key.";
// - a stroke bound to two or more names: "Alt+F is bound to more than one action (“toggleFullscreen”,
//   “findFiles”); only “toggleFullscreen” gets it." The name that gets it is the one the key path reaches first:
//   window actions before panel commands, each in declaration order.
//
// The configuration's key-map members are one-liners over this type:
//
//     KeyBindings keys(bindingOverrides, superSetting);
//     keys.keymap(), keys.problems()     // VennadelConfig::keymap(): the map and its problem lines
//     keys.commandKeymap()               // VennadelConfig::commandKeymap()
//     keys.bindings(actionOrCommand)     // VennadelConfig::bindings(…)
//     keys.keyStroke(actionOrCommand)    // VennadelConfig::keyStroke(…)
//     keys.conflicts()                   // VennadelConfig::bindingConflicts()
//     keys.isBound(stroke)               // userCommandKeymap(): leave out strokes taken by actions or commands
//     keys.superModifiers()              // VennadelConfig::superModifiers()
//     KeyBindings::defaultBindings(name) // changing(): the list written for a name given without one
class KeyBindings
{
public:
    using Overrides = QMap<QString, QStringList>;

    // The default bindings with super standing for option.
    KeyBindings();
    // `superSetting` is the text of the "super" setting ("option", "option+cmd"); one that does not read as
    // modifiers stands for option and gives a problem line.
    KeyBindings(const Overrides &overrides, const QString &superSetting);
    KeyBindings(const Overrides &overrides, Modifiers superModifiers);

    Modifiers superModifiers() const { return m_superModifiers; }

    // The binding texts in effect, in their order: the override when there is one (possibly empty), else the
    // defaults.
    QStringList bindings(TileAction action) const { return m_entries[index(action)].texts; }
    QStringList bindings(Command command) const { return m_entries[index(command)].texts; }
    // The same by raw name; none for a name that is neither an action nor a command.
    std::optional<QStringList> bindings(const QString &name) const;

    // The default binding texts of a raw name (`TileAction::defaultBindings` or `Command::defaultBindings`); none
    // for a name that is neither an action nor a command.
    static std::optional<QStringList> defaultBindings(const QString &name);

    // The strokes of the texts in effect that parse, in their order, each once.
    QList<KeyStroke> keyStrokes(TileAction action) const { return m_entries[index(action)].strokes; }
    QList<KeyStroke> keyStrokes(Command command) const { return m_entries[index(command)].strokes; }

    // The stroke of the first text in effect that parses; none when none does or the name is unbound. This reads
    // the bindings, not the key maps: a name whose stroke another name took still reports it.
    std::optional<KeyStroke> keyStroke(TileAction action) const { return first(index(action)); }
    std::optional<KeyStroke> keyStroke(Command command) const { return first(index(command)); }

    // Stroke to window action. A stroke of several actions goes to the first in declaration order.
    const QHash<KeyStroke, TileAction> &keymap() const { return m_keymap; }
    // Stroke to panel or application command. A stroke of several commands goes to the first in declaration
    // order. Strokes that a window action also holds are kept here (the window's key path reaches them first).
    const QHash<KeyStroke, Command> &commandKeymap() const { return m_commandKeymap; }
    // Whether a window action or a command holds the stroke.
    bool isBound(const KeyStroke &stroke) const
    {
        return m_keymap.contains(stroke) || m_commandKeymap.contains(stroke);
    }

    // The problem lines, in a stable order: the super setting, unknown names, unreadable texts, shared strokes.
    const QStringList &problems() const { return m_problems; }

    // For every name (action or command raw value) that shares at least one stroke with others, the raw names of
    // those others, each once (window actions first, then commands, in declaration order). A name that shares
    // nothing has no entry.
    const QHash<QString, QStringList> &conflicts() const { return m_conflicts; }

private:
    struct Entry
    {
        QString name;
        QStringList texts;
        QList<KeyStroke> strokes;
        std::optional<KeyStroke> first;
    };

    static int index(TileAction action) { return int(action); }
    static int index(Command command) { return TileAction::count + int(command); }
    std::optional<KeyStroke> first(int i) const { return m_entries[i].first; }
    void build(const Overrides &overrides);

    Modifiers m_superModifiers;
    QList<Entry> m_entries; // the actions in declaration order, then the commands
    QHash<KeyStroke, TileAction> m_keymap;
    QHash<KeyStroke, Command> m_commandKeymap;
    QStringList m_problems;
    QHash<QString, QStringList> m_conflicts;
};
