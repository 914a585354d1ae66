#pragma once

#include "Config/VennadelConfig.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// The rows of the key-bindings editor: every window action (in declaration order), then every panel and
// application command, each with the binding texts in effect, its defaults and the names it shares a key with.
// The editor shows and forwards; the table answers what a row shows, which rows a search finds and what an edit
// hands over.
class KeyBindingTable
{
public:
    enum class Group { Window, Panel, App };

    struct Row
    {
        QString name; // the raw name: the key of its entry in "bindings"
        QString title; // title(name)
        Group group = Group::Window;
        QStringList keys; // in effect
        QStringList defaults;
        bool isChanged() const { return keys != defaults; } // order counts
    };

    explicit KeyBindingTable(const VennadelConfig &config = {});

    const QList<Row> &rows() const { return m_rows; }
    // The row of a name; none for an unknown name.
    const Row *row(const QString &name) const;
    // Name to the names it shares a stroke with (VennadelConfig::bindingConflicts()).
    const QHash<QString, QStringList> &conflicts() const { return m_conflicts; }
    bool isConflicting(const QString &name) const { return m_conflicts.contains(name); }

    // The readable title of a name: "moveToWorkspace1" is "Move to workspace 1", "newFolderWithSelection" is "New
    // folder with selection"; "unmarkAll" and "invertMarks" are "Deselect all" and "Invert selection".
    static QString title(const QString &name);
    // The group's word, translated: "Window", "Panel" or "App".
    static QString groupTitle(Group group);

    // How a binding text is shown: the stroke's caption ("Alt+Shift+Left", super standing for its modifiers),
    // or the text as written when it does not parse.
    QString shownKey(const QString &text) const;
    // The row's keys as shown, joined by three blanks; "—" for none.
    QString shownKeys(const Row &row) const;
    // The titles of the names the row shares a key with, joined by ", "; empty when none.
    QString conflictTitles(const Row &row) const;

    // The indexes of the rows a search shows, in order: the query (blanks around it ignored) is empty or found,
    // without regard to case, in the title, the name, a binding text or a shown key; with `onlyConflicts`, only
    // rows that share a key.
    QList<int> filtered(const QString &query, bool onlyConflicts) const;

    // The list a recorded binding hands over: the binding alone when it replaces the keys; added, the row's keys
    // without it, then it (a key the row has already moves to the end).
    static QStringList recorded(const Row &row, const QString &binding, bool replacing);

private:
    Modifiers m_superModifiers;
    QList<Row> m_rows;
    QHash<QString, QStringList> m_conflicts;
};
