#pragma once

#include "Config/Command.h"
#include "Config/KeyStroke.h"
#include "Config/TileAction.h"
#include "Config/ToolbarTool.h"
#include "Config/VennadelConfig.h"

#include <QIcon>
#include <QPointer>
#include <QStringList>
#include <QToolBar>

#include <functional>
#include <optional>

class AddressBar;
class QToolButton;
class QWidgetAction;

// A window's toolbar: the built-in buttons for common panel and tile commands, the address bar as a centred
// item, and a button per configured tool. Which items it shows, and in which order, is the user's choice, made
// in the customisation dialog and kept in the user defaults for every window. Clicks are handed to the window
// through the callbacks.
class WorkspaceToolbar : public QToolBar
{
    Q_OBJECT

public:
    enum class Button {
        Back,
        Forward,
        GoTo,
        FolderHistory,
        FindFiles,
        Viewer,
        Edit,
        Copy,
        Move,
        NewFolder,
        Trash,
        HiddenFiles,
        Refresh,
        NewPanel,
        NewTerminal,
        SyncTerminal,
        ToggleSplit,
        FullscreenTile,
        CloseTile,
    };
    struct ButtonInfo
    {
        Button button;
        QString identifier;
        const char *title; // English, translated when shown
        QStringList iconNames; // freedesktop names, the first the theme has is used
        std::optional<Command> command;
        std::optional<TileAction> action;
    };
    // The 19 buttons in their order.
    static const QList<ButtonInfo> &buttons();
    static const ButtonInfo *buttonInfo(const QString &identifier);
    static QString title(const ButtonInfo &info);

    static const QString addressIdentifier; // "address"
    static const QString fixedSpaceIdentifier; // "fixedSpace"
    static const QString flexibleSpaceIdentifier; // "flexibleSpace"
    static const QString toolPrefix; // "tool."
    // The items of a toolbar the user has not customised: the go-to button and the address.
    static QStringList defaultItems();

    // Where the chosen items are kept: the user defaults' "ZalboToolbar/items".
    static QStringList savedItems();
    // Keeps `items` and shows them in every window's toolbar.
    static void saveItems(const QStringList &items);

    // The width of the address field for a window `windowWidth` wide whose toolbar holds `itemCount` items,
    // the address at `addressIndex`, with `rightExtra` taken at the right end (16 when nothing is there):
    // the field keeps 44 per item and 84 on its left, the same on its right, clamped to 120..900.
    static int fitAddressWidth(int windowWidth, int addressIndex, int itemCount, int rightExtra = 16);
    // "Refresh (Ctrl+R)", or the title alone without a key; with the key that reaches it from a terminal when
    // that differs: "Find Files (Ctrl+F; Ctrl+Shift+F in a terminal)".
    static QString tooltip(const QString &title, const std::optional<KeyStroke> &key,
                           const std::optional<KeyStroke> &terminalKey = std::nullopt);

    explicit WorkspaceToolbar(const VennadelConfig &config, QWidget *parent = nullptr);
    ~WorkspaceToolbar() override;

    // A panel command button was clicked (the window hands it to the target panel).
    std::function<void(Command)> onCommand;
    // A tile action button was clicked (the window performs it).
    std::function<void(TileAction)> onAction;
    // The go-to and folder-history buttons, with the button to anchor the popover to.
    std::function<void(QWidget *anchor)> onGoTo;
    std::function<void(QWidget *anchor)> onFolderHistory;
    // A tool's button was clicked.
    std::function<void(const ToolbarTool &)> onTool;
    // Whether an item's button is enabled; when unset, the items of features not built yet are disabled.
    std::function<bool(const QString &identifier)> isEnabled;

    // Takes new tools and key bindings: the items are made again with them.
    void applyConfig(const VennadelConfig &config);
    const QList<ToolbarTool> &tools() const { return m_tools; }
    // The tool an item identifier names: the first configured tool of that name.
    std::optional<ToolbarTool> tool(const QString &identifier) const;

    // Every item the user can choose, in order: the address, the buttons, the tools, the two spaces.
    QStringList allowedItems() const;
    // The item identifiers shown, in order.
    QStringList items() const { return m_shown; }
    // What the customisation dialog shows for an item.
    QString itemTitle(const QString &identifier) const;
    QIcon itemIcon(const QString &identifier) const;

    AddressBar *address() const { return m_address; }
    bool showsAddress() const { return m_shown.contains(addressIdentifier); }
    // Puts the address item back when the user removed it (at the second place, or the first of none).
    void ensureAddress();
    // The button of a button or tool item, if shown.
    QToolButton *buttonFor(const QString &identifier) const;
    // Fits the address field to a window of `windowWidth` with `rightExtra` at the right end.
    void fitAddress(int windowWidth, int rightExtra = 16);
    // Enables the buttons again as `isEnabled` says.
    void updateEnabled();
    // A widget of the window's own at the toolbar's right end, after every item (the transfers indicator); it
    // stays through rebuilds, and the address leaves room for it.
    void setTrailingWidget(QWidget *widget);
    // Fits the address again after the trailing widget changed its width.
    void trailingWidgetResized();

    // Opens the customisation dialog over the window.
    void showCustomization();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadItems();
    void rebuild();
    void clicked(const QString &identifier);
    bool enabled(const QString &identifier) const;

    QList<ToolbarTool> m_tools;
    VennadelConfig m_config;
    QStringList m_items; // as saved
    QStringList m_shown; // the items that name something, as shown
    AddressBar *m_address = nullptr;
    QWidgetAction *m_addressAction = nullptr;
    QHash<QString, QAction *> m_buttons;
    int m_rightExtra = 16;
    QWidget *m_trailing = nullptr;
    QAction *m_trailingAction = nullptr;
};
