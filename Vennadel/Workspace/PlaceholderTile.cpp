/*
 * Shows one centred message chosen by the tile's kind, and holds the id, state and directory it
 * was given for its getters to return.
 */
#include "PlaceholderTile.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderTile::PlaceholderTile(const TileID &id, const TileState &state, const QString &directory,
                                 QWidget *parent)
    : Tile(parent)
    , m_id(id)
    , m_state(state)
    , m_directory(directory)
    , m_label(new QLabel(message(state.kind), this))
{
    setObjectName(QStringLiteral("placeholderTile"));
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    m_label->setForegroundRole(QPalette::PlaceholderText);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    // A plain child widget paints no background of its own; this fills it with the Base colour set
    // next.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    // Lets a click or Tab focus the tile, not only focus().
    setFocusPolicy(Qt::StrongFocus);
    // Screen readers get the same text as the label shows.
    setAccessibleName(m_label->text());
}

void PlaceholderTile::focus()
{
    // A quick view never takes the keyboard.
    if (m_state.kind != TileState::Kind::QuickView)
        setFocus(Qt::OtherFocusReason);
}

QString PlaceholderTile::message(TileState::Kind kind)
{
    switch (kind) {
    case TileState::Kind::Terminal:
        return tr("This version cannot show terminals yet. The tile is kept as it was saved.");
    case TileState::Kind::Viewer:
        return tr("This version cannot show viewer tiles yet. The tile is kept as it was saved.");
    case TileState::Kind::QuickView:
        return tr("This version cannot show the quick view yet. The tile is kept as it was saved.");
    // Leaves the switch for the general text below, which also serves a value that matches no
    // case.
    case TileState::Kind::FilePanel:
        break;
    }
    return tr("This tile is kept as it was saved.");
}
