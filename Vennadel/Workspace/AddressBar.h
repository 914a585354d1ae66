#pragma once

#include "Layout/Address.h"

#include <QColor>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>

class QToolButton;
class QVariantAnimation;

// The address field: a line without frame that shows a long address shortened at its head ("…/deep/folder")
// while it does not have the keyboard, and hands Return, Escape, Tab and the down arrow to its bar.
class AddressField : public QLineEdit
{
    Q_OBJECT

public:
    explicit AddressField(QWidget *parent = nullptr);

    std::function<void()> onReturn;
    std::function<void()> onEscape;
    std::function<void()> onTab;
    std::function<void()> onDown;
    std::function<void()> onFocus;
    std::function<void(Qt::FocusReason)> onFocusLost;

    // The whole text (the shown one may be shortened).
    QString address() const;
    // Replaces the text; shown shortened while the field does not have the keyboard.
    void setAddress(const QString &text);
    // Shows the whole text for editing (done when the field takes the keyboard).
    void beginEditing();
    // Whether the field has the keyboard (a menu of its own on screen included).
    bool isEditing() const { return m_editing; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showShortened();

    QString m_address;
    bool m_editing = false;
};

// The address bar of a window's toolbar: the target panel's address in a rounded frame with the recent-addresses
// button. Typing a path and pressing Return opens it in the target panel (through `onOpen`); Tab completes folder
// names (read off the main thread), the down arrow or the button shows the recent addresses, Escape gives the
// keyboard back to the focused tile.
class AddressBar : public QWidget
{
    Q_OBJECT

public:
    // The frame's look (the window's tile style).
    struct Style
    {
        QColor activeColor;
        QColor inactiveColor;
        qreal borderWidth = 2;
        qreal activeBorderWidth = 3;
        qreal cornerRadius = 8;
        bool glow = true;
        bool focusAnimation = true;
        friend bool operator==(const Style &, const Style &) = default;
    };
    // The look before a configuration is applied: the palette's highlight and mid colours.
    static Style defaultStyle();

    static constexpr int minimumFieldWidth = 120;
    static constexpr int maximumFieldWidth = 900;

    explicit AddressBar(QWidget *parent = nullptr);
    ~AddressBar() override;

    // Opens a resolved path in the target panel; true when the panel could show it.
    std::function<bool(const QString &path)> onOpen;
    // Gives the keyboard back to the focused tile.
    std::function<void()> onFocusActiveTile;

    // Shows a location: `text` (the address written with "~") for `folder`, where relative addresses and
    // completions start. While the field is being edited the typed text is left alone.
    void showAddress(const QString &text, const QString &folder);
    // Puts the keyboard into the field with its whole text selected.
    void focusAddress();
    // The home folder that "~" stands for (the user's by default).
    void setHome(const QString &home) { m_home = home; }

    AddressField *field() const { return m_field; }
    QToolButton *historyButton() const { return m_historyButton; }
    const QString &shownText() const { return m_shownText; }
    const QString &folder() const { return m_folder; }
    bool isEditing() const;

    // The menu on screen (completions or recent addresses), if any.
    QMenu *openMenu() const { return m_menu; }
    // The recent-addresses menu (the caller owns it).
    QMenu *historyMenu(QWidget *parent = nullptr);
    void showHistory();

    const Style &frameStyle() const { return m_style; }
    void setFrameStyle(const Style &style);
    bool isActive() const { return m_active; }
    void setActive(bool active);

    // The width the field would like (set from the window's width by the toolbar); clamped to 120..900.
    void setPreferredFieldWidth(int width);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void go();
    void complete();
    void revert();
    void chooseHistory(const QString &path);
    void popUp(QMenu *menu, QPoint at);
    void fieldLostFocus(Qt::FocusReason reason);
    void updateTint();

    AddressField *m_field = nullptr;
    QToolButton *m_historyButton = nullptr;
    QIcon m_clock;
    bool m_tintable = false;
    QPointer<QMenu> m_menu;
    QVariantAnimation *m_animation = nullptr;
    Style m_style;
    QString m_shownText;
    QString m_folder;
    QString m_home;
    bool m_active = false;
    qreal m_activeAmount = 0; // 0 inactive look to 1 active look, animated between
    int m_preferredFieldWidth = maximumFieldWidth;
    quint64 m_generation = 0;
};
