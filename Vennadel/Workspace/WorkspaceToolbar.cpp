/*
 * Turns a saved, ordered list of string identifiers into the actions of a QToolBar and passes
 * clicks out through callbacks. An identifier names the address field, a space, a row of the
 * static button table or, with the "tool." prefix, a configured tool. Changes of items,
 * configuration or trailing widget end in rebuild(), which makes the actions again from m_items
 * and records in m_shown the identifiers that named something. The saved list is shared:
 * saveItems() writes it and has each registered toolbar read it again.
 */
#include "WorkspaceToolbar.h"

#include "AddressBar.h"
#include "Config/SupportFiles.h"
#include "Config/TerminalKeys.h"
#include "ToolbarCustomizationDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QResizeEvent>
#include <QSettings>
#include <QStyle>
#include <QToolButton>
#include <QWidgetAction>

#include <algorithm>

const QString WorkspaceToolbar::addressIdentifier = QStringLiteral("address");
const QString WorkspaceToolbar::fixedSpaceIdentifier = QStringLiteral("fixedSpace");
const QString WorkspaceToolbar::flexibleSpaceIdentifier = QStringLiteral("flexibleSpace");
const QString WorkspaceToolbar::toolPrefix = QStringLiteral("tool.");

namespace {

const QString itemsKey = QStringLiteral("ZalboToolbar/items");

// Built on first use, so it does not depend on the order in which globals are initialised. A
// QPointer turns null when its toolbar is destroyed, which is why saveItems() tests each one.
QList<QPointer<WorkspaceToolbar>> &liveToolbars()
{
    static QList<QPointer<WorkspaceToolbar>> toolbars;
    return toolbars;
}

// Buttons whose features are not built yet.
bool isBuiltIn(WorkspaceToolbar::Button button)
{
    using B = WorkspaceToolbar::Button;
    // Consulted by enabled() while no isEnabled callback is set. A button not listed counts as
    // built, so a new enumerator starts out enabled.
    switch (button) {
    case B::GoTo:
    case B::FolderHistory:
    case B::FindFiles:
    case B::Viewer:
    case B::NewTerminal:
    case B::SyncTerminal:
        return false;
    default:
        return true;
    }
}

QStyle::StandardPixmap fallbackPixmap(WorkspaceToolbar::Button button)
{
    using B = WorkspaceToolbar::Button;
    // There is no default label, so a compiler with switch warnings on reports an enumerator
    // without a picture.
    switch (button) {
    case B::Back: return QStyle::SP_ArrowBack;
    case B::Forward: return QStyle::SP_ArrowForward;
    case B::GoTo: return QStyle::SP_DirLinkIcon;
    case B::FolderHistory: return QStyle::SP_FileDialogDetailedView;
    case B::FindFiles: return QStyle::SP_FileDialogContentsView;
    case B::Viewer: return QStyle::SP_FileIcon;
    case B::Edit: return QStyle::SP_FileIcon;
    case B::Copy: return QStyle::SP_DialogSaveButton;
    case B::Move: return QStyle::SP_ArrowRight;
    case B::NewFolder: return QStyle::SP_FileDialogNewFolder;
    case B::Trash: return QStyle::SP_TrashIcon;
    case B::HiddenFiles: return QStyle::SP_FileDialogListView;
    case B::Refresh: return QStyle::SP_BrowserReload;
    case B::NewPanel: return QStyle::SP_DirOpenIcon;
    case B::NewTerminal: return QStyle::SP_ComputerIcon;
    case B::SyncTerminal: return QStyle::SP_BrowserReload;
    case B::ToggleSplit: return QStyle::SP_TitleBarNormalButton;
    case B::FullscreenTile: return QStyle::SP_TitleBarMaxButton;
    case B::CloseTile: return QStyle::SP_TitleBarCloseButton;
    }
    return QStyle::SP_FileIcon;
}

QIcon themeIcon(const QStringList &names)
{
    // The first name the theme has wins: of "edit-find" and "system-search", the second is tried
    // when the first is missing. A null icon tells the caller to take a picture from the style
    // instead.
    for (const QString &name : names)
        if (QIcon::hasThemeIcon(name))
            return QIcon::fromTheme(name);
    return QIcon();
}

QWidget *spacer(bool flexible, QWidget *parent)
{
    // A flexible space takes a share of the spare width; a fixed one stays 16 pixels wide however
    // wide the window is.
    auto *space = new QWidget(parent);
    if (flexible)
        space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    else
        space->setFixedWidth(16);
    return space;
}

} // namespace

const QList<WorkspaceToolbar::ButtonInfo> &WorkspaceToolbar::buttons()
{
    // Row order is the order allowedItems() offers. The identifiers are stored in the user's
    // settings, so if one is renamed, rebuild() no longer recognises it in a saved list and leaves
    // that item out. QT_TRANSLATE_NOOP just marks a title for extraction; title() translates it,
    // and must use the same context. Each row sets either a command or an action, not both.
    static const QList<ButtonInfo> table = {
        {Button::Back, QStringLiteral("back"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Back"),
         {QStringLiteral("go-previous")}, Command::GoBack, {}},
        {Button::Forward, QStringLiteral("forward"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Forward"),
         {QStringLiteral("go-next")}, Command::GoForward, {}},
        {Button::GoTo, QStringLiteral("goTo"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Go to"),
         {QStringLiteral("go-jump"), QStringLiteral("view-list")}, Command::GoTo, {}},
        {Button::FolderHistory, QStringLiteral("folderHistory"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Folder History"),
         {QStringLiteral("document-open-recent")}, Command::FolderHistory, {}},
        {Button::FindFiles, QStringLiteral("findFiles"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Find Files"),
         {QStringLiteral("edit-find"), QStringLiteral("system-search")}, {}, TileAction::FindFiles},
        {Button::Viewer, QStringLiteral("viewer"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "View File"),
         {QStringLiteral("document-print-preview"), QStringLiteral("document-open")}, Command::Viewer, {}},
        {Button::Edit, QStringLiteral("edit"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Edit File"),
         {QStringLiteral("document-edit"), QStringLiteral("accessories-text-editor")}, Command::Edit, {}},
        {Button::Copy, QStringLiteral("copy"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Copy"),
         {QStringLiteral("edit-copy")}, Command::CopyToOtherPanel, {}},
        {Button::Move, QStringLiteral("move"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Move"),
         {QStringLiteral("edit-cut")}, Command::MoveToOtherPanel, {}},
        {Button::NewFolder, QStringLiteral("newFolder"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "New Folder"),
         {QStringLiteral("folder-new")}, Command::NewFolder, {}},
        {Button::Trash, QStringLiteral("trash"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Move to Trash"),
         {QStringLiteral("user-trash"), QStringLiteral("edit-delete")}, Command::MoveToTrash, {}},
        {Button::HiddenFiles, QStringLiteral("hiddenFiles"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Hidden Files"),
         {QStringLiteral("view-hidden"), QStringLiteral("view-reveal-symbolic"), QStringLiteral("view-conceal-symbolic")},
         Command::ToggleHiddenFiles, {}},
        {Button::Refresh, QStringLiteral("refresh"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Refresh"),
         {QStringLiteral("view-refresh")}, Command::Refresh, {}},
        {Button::NewPanel, QStringLiteral("newPanel"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "New File Panel"),
         {QStringLiteral("view-split-left-right"), QStringLiteral("window-new")}, {}, TileAction::NewPanel},
        {Button::NewTerminal, QStringLiteral("newTerminal"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "New Terminal"),
         {QStringLiteral("utilities-terminal")}, {}, TileAction::NewTerminal},
        {Button::SyncTerminal, QStringLiteral("syncTerminal"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Sync Terminal"),
         {QStringLiteral("emblem-synchronizing"), QStringLiteral("view-refresh")}, {}, TileAction::SyncTerminal},
        {Button::ToggleSplit, QStringLiteral("toggleSplit"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Toggle Split"),
         {QStringLiteral("view-split-top-bottom"), QStringLiteral("object-rotate-right")}, {}, TileAction::ToggleSplit},
        {Button::FullscreenTile, QStringLiteral("fullscreenTile"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Fullscreen Tile"),
         {QStringLiteral("view-fullscreen")}, {}, TileAction::ToggleFullscreen},
        {Button::CloseTile, QStringLiteral("closeTile"), QT_TRANSLATE_NOOP("WorkspaceToolbar", "Close Tile"),
         {QStringLiteral("window-close")}, {}, TileAction::CloseTile},
    };
    return table;
}

const WorkspaceToolbar::ButtonInfo *WorkspaceToolbar::buttonInfo(const QString &identifier)
{
    // The result points into the static table, so it stays valid while the program runs. Matching
    // is exact and case-sensitive; the address, the spaces and the tools have no row and give
    // nullptr.
    for (const ButtonInfo &info : buttons())
        if (info.identifier == identifier)
            return &info;
    return nullptr;
}

QString WorkspaceToolbar::title(const ButtonInfo &info)
{
    return QCoreApplication::translate("WorkspaceToolbar", info.title);
}

QStringList WorkspaceToolbar::defaultItems()
{
    // "goTo" has to match the identifier in the button table, since rebuild() skips a name it
    // cannot resolve.
    return {QStringLiteral("goTo"), addressIdentifier};
}

QStringList WorkspaceToolbar::savedItems()
{
    const QString path = SupportFiles::userDefaultsPath();
    if (!SupportFiles::checkReadable(path))
        return defaultItems();
    const QSettings settings(path, QSettings::IniFormat);
    // Testing for the key keeps a toolbar the user has emptied apart from one never customised. A
    // stored list is returned as it stands, even with names that no longer mean anything;
    // rebuild() passes over those.
    if (!settings.contains(itemsKey))
        return defaultItems();
    return settings.value(itemsKey).toStringList();
}

void WorkspaceToolbar::saveItems(const QStringList &items)
{
    const QString path = SupportFiles::userDefaultsPath();
    // Nothing is written when the file fails this check. The toolbars read the list again either
    // way, and savedItems() makes the same check, so they show what it returns and not `items`
    // itself.
    if (SupportFiles::checkReadable(path)) {
        QSettings settings(path, QSettings::IniFormat);
        settings.setValue(itemsKey, items);
        settings.sync();
    }
    // This reaches the calling toolbar too. Its actions are replaced during the call, so a pointer
    // got earlier from buttonFor() must not be used afterwards.
    for (const QPointer<WorkspaceToolbar> &toolbar : std::as_const(liveToolbars()))
        if (toolbar)
            toolbar->reloadItems();
}

int WorkspaceToolbar::fitAddressWidth(int windowWidth, int addressIndex, int itemCount, int rightExtra)
{
    // The wider side is taken twice, which keeps the field in the middle. For a window 1000 wide
    // with the items goTo and address and 16 at the right, left is 44 + 84 = 128, right is 16, and
    // the width is 1000 - 256 - 34 - 40 = 670. With 200 at the right, that side is the wider one:
    // 1000 - 400 - 74 = 526.
    const int left = addressIndex * 44 + 84;
    const int right = rightExtra + (itemCount - addressIndex - 1) * 44;
    const int width = windowWidth - 2 * std::max(left, right) - 34 - 40;
    // With the same two items, a window of 1280 gives 950, cut to 900, and one of 400 gives 70,
    // raised to 120.
    return std::clamp(width, 120, 900);
}

QString WorkspaceToolbar::tooltip(const QString &title, const std::optional<KeyStroke> &key,
                                  const std::optional<KeyStroke> &terminalKey)
{
    // This arg() overload replaces its markers in one pass, so a "%2" inside a title is not taken
    // for a marker.
    if (key && terminalKey && *terminalKey != *key)
        return tr("%1 (%2; %3 in a terminal)").arg(title, key->caption(), terminalKey->caption());
    return key ? QStringLiteral("%1 (%2)").arg(title, key->caption()) : title;
}

WorkspaceToolbar::WorkspaceToolbar(const VennadelConfig &config, QWidget *parent)
    : QToolBar(parent)
    , m_tools(config.toolbarTools)
    , m_config(config)
{
    setObjectName(QStringLiteral("ZalboToolbar"));
    setWindowTitle(tr("Toolbar"));
    setAccessibleName(tr("Toolbar"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setIconSize(QSize(18, 18));

    // No parent is needed: setDefaultWidget() passes ownership to the action. rebuild() spares
    // that action, so address() returns the same widget for the toolbar's whole life.
    m_address = new AddressBar;
    m_addressAction = new QWidgetAction(this);
    m_addressAction->setDefaultWidget(m_address);
    m_addressAction->setText(tr("Address"));

    liveToolbars().removeAll(nullptr);
    liveToolbars().append(this);
    m_items = savedItems();
    // No callback is set yet, so this first pass takes the enabled states from isBuiltIn(). An
    // isEnabled set later takes effect at the next updateEnabled().
    rebuild();
}

WorkspaceToolbar::~WorkspaceToolbar()
{
    // The QPointer to this object still holds here, as QObject's destructor clears it later, so
    // the comparison finds the entry.
    liveToolbars().removeAll(this);
}

void WorkspaceToolbar::applyConfig(const VennadelConfig &config)
{
    m_config = config;
    m_tools = config.toolbarTools;
    // m_items is left alone: the identifier of a tool that is gone stays in it, and the button
    // returns if the tool does, unless a list made from m_shown has been saved meanwhile.
    rebuild();
}

std::optional<ToolbarTool> WorkspaceToolbar::tool(const QString &identifier) const
{
    if (!identifier.startsWith(toolPrefix))
        return std::nullopt;
    // "tool.Editor" is looked up as "Editor". The tool is returned as a copy, so it outlasts a
    // later change of m_tools.
    const QString name = identifier.mid(toolPrefix.size());
    for (const ToolbarTool &tool : m_tools)
        if (tool.name == name)
            return tool;
    return std::nullopt;
}

QStringList WorkspaceToolbar::allowedItems() const
{
    QStringList items{addressIdentifier};
    for (const ButtonInfo &info : buttons())
        items.append(info.identifier);
    // Tools with the same name share one identifier, which tool() resolves to the first of them,
    // so the name is offered once.
    for (const ToolbarTool &tool : m_tools)
        if (!items.contains(toolPrefix + tool.name))
            items.append(toolPrefix + tool.name);
    items << fixedSpaceIdentifier << flexibleSpaceIdentifier;
    return items;
}

QString WorkspaceToolbar::itemTitle(const QString &identifier) const
{
    if (identifier == addressIdentifier)
        return tr("Address");
    if (identifier == fixedSpaceIdentifier)
        return tr("Space");
    if (identifier == flexibleSpaceIdentifier)
        return tr("Flexible Space");
    if (const ButtonInfo *info = buttonInfo(identifier))
        return title(*info);
    if (const auto found = tool(identifier))
        return found->name;
    return identifier;
}

QIcon WorkspaceToolbar::itemIcon(const QString &identifier) const
{
    if (const ButtonInfo *info = buttonInfo(identifier)) {
        const QIcon icon = themeIcon(info->iconNames);
        return icon.isNull() ? style()->standardIcon(fallbackPixmap(info->button)) : icon;
    }
    if (const auto found = tool(identifier)) {
        QStringList names;
        // The names tried are the configured symbol, if there is one, and then a generic program
        // icon. The style's desktop icon comes last.
        if (found->symbol)
            names.append(*found->symbol);
        names.append(QStringLiteral("application-x-executable"));
        const QIcon icon = themeIcon(names);
        return icon.isNull() ? style()->standardIcon(QStyle::SP_DesktopIcon) : icon;
    }
    return QIcon();
}

void WorkspaceToolbar::ensureAddress()
{
    if (showsAddress())
        return;
    // Starting from m_shown drops identifiers that name nothing from the saved list too. The items
    // goTo, edit become goTo, address, edit. As this goes through saveItems(), the address comes
    // back in the other windows as well.
    QStringList items = m_shown;
    items.insert(items.isEmpty() ? 0 : 1, addressIdentifier);
    saveItems(items);
}

QToolButton *WorkspaceToolbar::buttonFor(const QString &identifier) const
{
    // value() gives null for an item that is not shown. The button lasts until the next rebuild().
    QAction *action = m_buttons.value(identifier);
    return action ? qobject_cast<QToolButton *>(widgetForAction(action)) : nullptr;
}

void WorkspaceToolbar::reloadItems()
{
    m_items = savedItems();
    rebuild();
}

void WorkspaceToolbar::rebuild()
{
    // actions() returns a copy, so removing entries does not disturb the loop. Deleting a
    // QWidgetAction deletes its widget with it: that disposes of the spacers, and is why the
    // address and trailing actions are removed but not deleted.
    for (QAction *action : actions()) {
        removeAction(action);
        if (action != m_addressAction && action != m_trailingAction)
            delete action;
    }
    // The hash must be emptied along with the actions, or it would hold dangling pointers.
    m_buttons.clear();

    const KeyBindings keys = m_config.keyBindings();
    QStringList shown;
    for (const QString &identifier : std::as_const(m_items)) {
        if (identifier == addressIdentifier) {
            // There is one AddressBar widget, so a second "address" in the list is passed over.
            if (shown.contains(addressIdentifier))
                continue;
            // The address stands centred between the items before and after it.
            addWidget(spacer(true, this));
            addAction(m_addressAction);
            m_address->setVisible(true); // taken out of an earlier list, it was hidden
            addWidget(spacer(true, this));
            const std::optional<KeyStroke> key = m_config.keyStroke(TileAction::FocusAddress);
            const std::optional<KeyStroke> terminalKey =
                key ? TerminalKeys::key(*key, keys.keymap(), keys.commandKeymap()) : std::nullopt;
            if (key && terminalKey && *terminalKey != *key)
                m_address->setToolTip(tr("The folder of the active panel. Type a path and press Return to go there "
                                         "(%1; %2 in a terminal).")
                                          .arg(key->caption(), terminalKey->caption()));
            else if (key)
                m_address->setToolTip(tr("The folder of the active panel. Type a path and press Return to go there (%1).")
                                          .arg(key->caption()));
            else
                m_address->setToolTip(tr("The folder of the active panel. Type a path and press Return to go there."));
        } else if (identifier == fixedSpaceIdentifier || identifier == flexibleSpaceIdentifier) {
            addWidget(spacer(identifier == flexibleSpaceIdentifier, this));
        } else if (const ButtonInfo *info = buttonInfo(identifier)) {
            // The command's key comes first; the action's is looked up when the row has no command
            // or its command has no key.
            std::optional<KeyStroke> key;
            if (info->command)
                key = m_config.keyStroke(*info->command);
            if (!key && info->action)
                key = m_config.keyStroke(*info->action);
            QAction *action = addAction(itemIcon(identifier), title(*info));
            action->setToolTip(tooltip(title(*info), key,
                                       key ? TerminalKeys::key(*key, keys.keymap(), keys.commandKeymap()) : std::nullopt));
            m_buttons.insert(identifier, action);
        } else if (const auto found = tool(identifier)) {
            if (m_buttons.contains(identifier))
                continue;
            QAction *action = addAction(itemIcon(identifier), found->name);
            action->setToolTip(found->opens == ToolbarTool::Target::Selection
                                   ? tr("Open the selected items in %1").arg(found->app)
                                   : tr("Open the folder in %1").arg(found->app));
            m_buttons.insert(identifier, action);
        } else {
            continue; // names nothing (a tool since removed from the configuration)
        }
        // Reached by items that put something on the toolbar, while those passed over use
        // continue. fitAddress() relies on this for its index and count.
        shown.append(identifier);
    }
    m_shown = shown;
    if (m_trailingAction) {
        // Added after the loop, so that it ends up rightmost. Removing its action at the top hid
        // the widget, hence setVisible().
        addAction(m_trailingAction);
        m_trailing->setVisible(true);
    }

    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it) {
        const QString identifier = it.key();
        QAction *action = it.value();
        if (QWidget *button = widgetForAction(action))
            button->setAccessibleName(action->text());
        // The identifier is captured by value because it must outlive the loop. The connection
        // ends with the action, which the next rebuild() deletes.
        connect(action, &QAction::triggered, this, [this, identifier] { clicked(identifier); });
    }
    updateEnabled();
    // The address may have moved and the count changed, so the width is worked out again with the
    // space last reserved at the right. A toolbar without a parent is its own window and is
    // skipped.
    if (QWidget *top = window(); top && top != this)
        fitAddress(top->width(), m_rightExtra);
}

void WorkspaceToolbar::clicked(const QString &identifier)
{
    if (const auto found = tool(identifier)) {
        if (onTool)
            onTool(*found);
        return;
    }
    const ButtonInfo *info = buttonInfo(identifier);
    if (!info)
        return;
    QWidget *anchor = widgetForAction(m_buttons.value(identifier));
    // These two rows also carry a command, so they are tested before the general branches.
    // Otherwise the click would go to onCommand and the anchor would be lost.
    if (info->button == Button::FolderHistory) {
        if (onFolderHistory)
            onFolderHistory(anchor);
    } else if (info->button == Button::GoTo) {
        if (onGoTo)
            onGoTo(anchor);
    } else if (info->action) {
        if (onAction)
            onAction(*info->action);
    } else if (info->command && onCommand) {
        onCommand(*info->command);
    }
}

bool WorkspaceToolbar::enabled(const QString &identifier) const
{
    // Once set, the callback decides alone and isBuiltIn() is not asked.
    if (isEnabled)
        return isEnabled(identifier);
    if (const ButtonInfo *info = buttonInfo(identifier))
        return isBuiltIn(info->button);
    return false; // tools open applications, which comes later
}

void WorkspaceToolbar::updateEnabled()
{
    for (auto it = m_buttons.cbegin(); it != m_buttons.cend(); ++it)
        it.value()->setEnabled(enabled(it.key()));
}

void WorkspaceToolbar::fitAddress(int windowWidth, int rightExtra)
{
    // Stored before the early return, so the reserved space is known when the address is put back
    // later.
    m_rightExtra = rightExtra;
    // Indices count the items as the user chose them (the centring spaces are not items).
    const qsizetype index = m_shown.indexOf(addressIdentifier);
    if (index < 0)
        return;
    m_address->setPreferredFieldWidth(fitAddressWidth(windowWidth, int(index), int(m_shown.size()), rightExtra));
}

void WorkspaceToolbar::setTrailingWidget(QWidget *widget)
{
    m_trailing = widget;
    // Both members must be set before rebuild(), which spares this action, adds it again at the
    // end and shows the widget.
    m_trailingAction = addWidget(widget);
    rebuild();
    trailingWidgetResized();
}

void WorkspaceToolbar::trailingWidgetResized()
{
    // A widget with a size hint 60 wide reserves 76; without a widget the plain 16 remain.
    const int extra = 16 + (m_trailing ? m_trailing->sizeHint().width() : 0);
    QWidget *top = window();
    fitAddress(top && top != this ? top->width() : width(), extra);
}

void WorkspaceToolbar::showCustomization()
{
    QList<ToolbarCustomizationDialog::Item> allowed;
    for (const QString &identifier : allowedItems())
        allowed.append({identifier, itemTitle(identifier), itemIcon(identifier),
                        identifier == fixedSpaceIdentifier || identifier == flexibleSpaceIdentifier});
    // The dialog starts from m_shown, so identifiers that name nothing leave the saved list once
    // the user accepts. Cancelling saves nothing, since just accepted() is connected.
    auto *dialog = new ToolbarCustomizationDialog(allowed, m_shown, defaultItems(), window());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [dialog] { saveItems(dialog->items()); });
    dialog->open();
}

void WorkspaceToolbar::resizeEvent(QResizeEvent *event)
{
    QToolBar::resizeEvent(event);
    // The width formula counts from the window's width. The event's own size serves when the
    // toolbar is itself the window.
    if (QWidget *top = window(); top && top != this)
        fitAddress(top->width(), m_rightExtra);
    else
        fitAddress(event->size().width(), m_rightExtra);
}
