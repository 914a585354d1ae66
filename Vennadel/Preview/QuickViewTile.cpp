#include "QuickViewTile.h"

#include "Previewer.h"

#include <QDir>
#include <QTimer>
#include <QVBoxLayout>

QuickViewTile::QuickViewTile(const TileID &id, QWidget *parent)
    : Tile(parent)
    , m_id(id)
    , m_directory(QDir::homePath())
{
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Quick View"));
    m_previewer = new Previewer(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_previewer);
    // The media player is made with the tile, a turn later, rather than when the cursor first reaches a sound
    // or a film: setting up the media framework takes the main thread for a moment.
    QTimer::singleShot(0, m_previewer, [previewer = m_previewer] { previewer->preparePlayer(); });
}

QuickViewTile::~QuickViewTile() = default;

void QuickViewTile::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_previewer->stop();
}

void QuickViewTile::showTarget(const std::optional<QString> &path, const std::optional<QString> &title,
                               const std::optional<QString> &note)
{
    if (m_closed)
        return;
    if (path && !path->isEmpty()) {
        const qsizetype slash = path->lastIndexOf(u'/');
        m_directory = slash <= 0 ? QStringLiteral("/") : path->left(slash);
    }
    m_previewer->setTarget(path, title, note);
}
