/*
 * Runs a list pop-up for choosing an application. The constructor starts a background read of the
 * recent and matching applications, which become the rows shown while the field is empty; text in
 * the field makes rebuild() search the installed ones instead, read once on first need.
 * AppPickerRows works out the rows, m_rows holds them and fill() makes one list item for each, so
 * a row number means the same entry in both. A picked row and a typed digit both end in choose().
 */
#include "AppPicker.h"

#include "Base/Background.h"

#include "Desktop/AppSearch.h"
#include "Desktop/ItemOpener.h"
#include "Desktop/RecentApps.h"
#include "Navigation/PopoverRowDelegate.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>

namespace {

// An absolute path is loaded as an image file. Anything else is taken as a theme icon name, with
// the generic executable icon where the theme lacks it.
QIcon applicationIcon(const AppEntry &entry)
{
    if (entry.icon.startsWith(u'/'))
        return QIcon(entry.icon);
    return QIcon::fromTheme(entry.icon, QIcon::fromTheme(QStringLiteral("application-x-executable")));
}

} // namespace

AppPicker::Sources AppPicker::Sources::system()
{
    Sources sources;
    sources.recent = [] {
        QList<AppEntry> entries;
        // Recent paths whose entry can't be read or launched are passed over, so an application
        // removed since leaves no row.
        for (const QString &path : RecentApps::all())
            if (Result<AppEntry> entry = AppEntry::read(path); entry && entry->isLaunchable())
                entries.append(*entry);
        return entries;
    };
    sources.defaultApp = [](const QString &type) { return ItemOpener::defaultApplication(type); };
    sources.associated = [](const QString &type) { return ItemOpener::applications(type); };
    sources.installed = [] { return AppSearch::installedApplications(); };
    sources.remember = [](const QString &path) { RecentApps::add(path); };
    return sources;
}

AppPicker::AppPicker(const QString &mimeType, QWidget *parent, Sources sources)
    : ListPopover(320, parent)
    , m_type(mimeType)
    , m_sources(std::move(sources))
{
    setObjectName(QStringLiteral("appPicker"));
    field()->setPlaceholderText(tr("Open With"));
    list()->setObjectName(QStringLiteral("appPickerList"));
    // Placeholder rows stand in until the background read ends.
    m_rows = AppPickerRows::looking();
    fill();
    struct Browse
    {
        QList<AppEntry> recent;
        QList<AppEntry> forType;
    };
    // The job works on copies of the sources and the type, not on the pop-up's members; those are
    // set in the second function. m_ready must be set before rebuild(), which goes by it.
    Background::run(
        this,
        [sources = m_sources, type = m_type] {
            Browse browse;
            browse.recent = sources.recent();
            browse.forType = AppPickerRows::forType(sources.defaultApp(type), sources.associated(type));
            return browse;
        },
        [this](const Browse &browse) {
            m_recent = browse.recent;
            m_recentPaths.clear();
            for (const AppEntry &entry : m_recent)
                m_recentPaths.append(entry.path);
            m_forType = browse.forType;
            m_ready = true;
            rebuild();
        });
}

AppPicker::~AppPicker() = default;

void AppPicker::popUpAt(const QPoint &global)
{
    // The height comes first, because the clamping below uses it.
    fitHeight(PopoverRowDelegate::rowHeight(font()) * 4);
    QPoint at = global;
    if (const QScreen *screen = QGuiApplication::screenAt(global)) {
        const QRect room = screen->availableGeometry();
        // With a right edge of 1919 and a width of 320, x 1800 becomes 1599. The inner max keeps
        // the upper bound from falling below the lower one on a narrow screen, which std::clamp
        // doesn't allow.
        at.setX(std::clamp(at.x(), room.left(), std::max(room.left(), room.right() - width())));
        at.setY(std::clamp(at.y(), room.top(), std::max(room.top(), room.bottom() - height())));
    }
    move(at);
    show();
    raise();
    activateWindow();
    field()->setFocus(Qt::PopupFocusReason);
}

void AppPicker::rebuild()
{
    const QString query = field()->text();
    if (!query.isEmpty()) {
        if (m_installed) {
            m_rows = AppPickerRows::search(*m_installed, query, m_recentPaths);
        } else {
            m_rows = AppPickerRows::looking();
            // Each typed character comes through here: the flag keeps a second read from starting
            // while the first is under way.
            if (!m_readingInstalled) {
                m_readingInstalled = true;
                Background::run(
                    this, [installed = m_sources.installed] { return installed(); },
                    [this](const QList<AppEntry> &installed) {
                        m_installed = installed;
                        // Reads the field again, so the rows fit what is typed by now and not the
                        // text that started the read.
                        rebuild();
                    });
            }
        }
    } else {
        m_rows = m_ready ? AppPickerRows::browse(m_recent, m_forType) : AppPickerRows::looking();
    }
    fill();
}

void AppPicker::fill()
{
    QListWidget *view = list();
    view->clear();
    for (const AppPickerRows::Row &row : std::as_const(m_rows)) {
        if (!row.isApp()) {
            auto *header = new QListWidgetItem(row.header, view);
            header->setData(PopoverRowDelegate::HeaderRole, true);
            // Without flags a header can be neither selected nor activated.
            header->setFlags(Qt::NoItemFlags);
            continue;
        }
        auto *item = new QListWidgetItem(applicationIcon(*row.app), row.app->name, view);
        item->setData(PopoverRowDelegate::ShortcutRole, row.shortcut);
        item->setData(Qt::AccessibleTextRole, row.app->name);
    }
    // Starting at -1 and going down finds the first row that can be chosen; with none, -1 clears
    // the selection.
    const std::optional<int> first = AppPickerRows::next(m_rows, -1, 1);
    selectRow(first.value_or(-1));
    if (isVisible())
        fitHeight(PopoverRowDelegate::rowHeight(font()) * 4);
}

void AppPicker::activate(int row)
{
    if (row >= 0 && row < m_rows.size() && m_rows[row].isApp())
        choose(*m_rows[row].app);
}

bool AppPicker::takeShortcut(const PopoverList::Shortcut &shortcut)
{
    // A digit typed into the empty field chooses the application of that number; anything else is typed.
    if (!shortcut.plain || !field()->text().isEmpty())
        return false;
    const std::optional<int> row = AppPickerRows::numbered(m_rows, shortcut.text);
    if (!row)
        return false;
    choose(*m_rows[*row].app);
    return true;
}

void AppPicker::choose(const AppEntry &application)
{
    // The path is copied into the job, so remembering doesn't depend on the pop-up, which is
    // dismissed next.
    if (m_sources.remember)
        Background::start([remember = m_sources.remember, path = application.path] { remember(path); });
    const auto chosen = onChoose;
    dismiss();
    if (chosen)
        chosen(application);
}
