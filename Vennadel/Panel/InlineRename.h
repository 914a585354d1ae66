#pragma once

#include <QLineEdit>

#include <functional>

// The editor of an item's name in place: a line edit laid over the name of a row (`text`: where the table's name
// column or the grid's cell draws the name, in the viewport's coordinates, its text starting where the name does),
// holding the name in its shown form with the base name selected (the whole name of a folder).
// Return, Tab or a click elsewhere ends it with the typed text; Escape ends it without. It reports once and then
// deletes itself.
class InlineRename : public QLineEdit
{
    Q_OBJECT

public:
    InlineRename(QWidget *viewport, const QRect &text, const QString &name, bool isFolder);

    // The typed name (in the path form: shown escapes of bytes become the bytes), or none when cancelled.
    std::function<void(const std::optional<QString> &name)> onFinish;

    // The length of the part that is selected at the start, in UTF-16 units: the whole name of a folder, else the
    // name before its last "." (the whole name when that "." is its first character).
    static qsizetype selectedLength(const QString &shownName, bool isFolder);

    // Lays the field over the name again (after the view scrolled).
    void place(const QRect &text);

    // Ends the editing as if Return (true) or Escape (false) had been pressed.
    void finish(bool keeping);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool event(QEvent *event) override;

private:
    bool m_finished = false;
    QString m_name; // the item's name, and the text it was shown as: Return without an edit keeps the name as it is
    QString m_shown;
};
