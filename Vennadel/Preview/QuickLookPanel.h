#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class Previewer;
class QKeyEvent;
class QLabel;
class QToolButton;

// The floating preview window a file panel opens over its window: a tool window of our own holding a
// Previewer, shown without taking the keyboard. The panel feeds it the files it should show as its cursor moves
// (`setFiles`, or `setTarget` for a single item or a note); keys pressed while the window has the keyboard go
// to the panel's key handler first, so the cursor keys, marks and bound commands keep working. Escape closes it,
// and so does Space when the handler leaves it. The window's size is kept in the user defaults.
class QuickLookPanel : public QWidget
{
    Q_OBJECT

public:
    // Gets every key pressed in the window; true when the key was used.
    using KeyHandler = std::function<bool(QKeyEvent *)>;

    // `parent` is the window it floats over.
    explicit QuickLookPanel(QWidget *parent = nullptr);
    ~QuickLookPanel() override;

    Previewer *previewer() const { return m_previewer; }

    // The files to show: the first one, with buttons to step through several. None shows "Nothing under the
    // cursor".
    void setFiles(const QStringList &paths);
    QStringList files() const { return m_files; }
    int currentIndex() const { return m_index; }
    void setCurrentIndex(int index);
    // One item as a quick view gets it (no path and a note for an item inside an archive).
    void setTarget(const std::optional<QString> &path, const std::optional<QString> &title = {},
                   const std::optional<QString> &note = {});

    void setKeyHandler(KeyHandler handler) { m_keyHandler = std::move(handler); }

    // Shows the window at its remembered size without taking the keyboard from the panel.
    void open();

    // The user-defaults key of the window's size.
    static QString sizeKey();

signals:
    void closed();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showCurrent();
    void saveSize() const;

    Previewer *m_previewer = nullptr;
    QWidget *m_stepper = nullptr;
    QToolButton *m_previous = nullptr;
    QToolButton *m_next = nullptr;
    QLabel *m_counter = nullptr;
    QStringList m_files;
    int m_index = 0;
    KeyHandler m_keyHandler;
    bool m_placed = false;
};
