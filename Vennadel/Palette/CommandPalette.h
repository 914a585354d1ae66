#pragma once

#include "PaletteItem.h"

#include <QFrame>
#include <QList>
#include <QPointer>
#include <QSet>

#include <functional>

class QLineEdit;
class QTreeWidget;

// The palette overlay: a field over a list of rows under their section headings. Typing asks the source for the
// rows of the text; Up and Down move, Return runs the current row (a disabled row is shown dimmed and never
// runs), Escape or a click elsewhere closes it. It closes itself before it runs a row.
class CommandPalette : public QFrame
{
    Q_OBJECT

public:
    using Source = std::function<QList<PaletteItem>(const QString &query)>;

    CommandPalette(QWidget *host, const QString &placeholder, Source source);

    // Called with the row about to run (to count its use).
    std::function<void(const PaletteItem &)> onUsed;

    void open();
    QLineEdit *field() const { return m_field; }
    QTreeWidget *list() const { return m_list; }
    // The rows shown now (headings excluded).
    const QList<PaletteItem> &rows() const { return m_rows; }
    // Leaves out the rows of these usage keys from now on (folders found gone).
    void drop(const QSet<QString> &keys);
    // Runs the current row; false when there is none or it is disabled.
    bool runCurrent();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refill();
    void place();
    void moveCurrent(int step);
    void close();

    QWidget *m_host;
    Source m_source;
    QLineEdit *m_field;
    QTreeWidget *m_list;
    QList<PaletteItem> m_rows;
    QSet<QString> m_dropped;
    QPointer<QWidget> m_previousFocus; // given the keyboard back on closing
};
