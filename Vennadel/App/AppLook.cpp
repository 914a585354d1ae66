/*
 * Switches the application between the desktop's own look and Fusion with a fixed light or dark
 * palette. apply() first has desktop() record the style name and palette in use, then sets the
 * style and after it the palette, which palette() builds from constants. That record is the only
 * state kept here, filled once and not changed afterwards.
 */
#include "AppLook.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace AppLook {

namespace {

// What "system" has to bring back. The style is kept by name, since QApplication owns its style
// object and may delete it when another is set.
struct Desktop
{
    QString style;
    QPalette palette;
};

const Desktop &desktop()
{
    // Initialised at the first call only, which therefore has to come before the first setStyle()
    // or setPalette(); made later, it would record Fusion as the desktop's style.
    static const Desktop look { QApplication::style()->name(), QApplication::palette() };
    return look;
}

} // namespace

QPalette palette(bool dark)
{
    QPalette p;
    if (dark) {
        // Base is darker than Window, so that lists and text fields look sunken, and AlternateBase
        // lies between them: red is 0x1f, 0x27 and 0x2b.
        const QColor window(0x2b, 0x2b, 0x2e), base(0x1f, 0x1f, 0x22), text(0xe6, 0xe6, 0xe6);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, base);
        p.setColor(QPalette::AlternateBase, QColor(0x27, 0x27, 0x2a));
        p.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8e));
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, QColor(0x35, 0x35, 0x39));
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::BrightText, Qt::white);
        p.setColor(QPalette::Light, QColor(0x45, 0x45, 0x4a));
        p.setColor(QPalette::Midlight, QColor(0x3a, 0x3a, 0x3e));
        p.setColor(QPalette::Mid, QColor(0x25, 0x25, 0x28));
        p.setColor(QPalette::Dark, QColor(0x18, 0x18, 0x1a));
        p.setColor(QPalette::Shadow, Qt::black);
        p.setColor(QPalette::Highlight, QColor(0x3d, 0x7a, 0xd6));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Link, QColor(0x6c, 0xa8, 0xf0));
        p.setColor(QPalette::LinkVisited, QColor(0xa0, 0x8c, 0xe8));
        // setColor() without a group sets the disabled colour too, so the grey has to come after
        // the calls above, which would overwrite it.
        for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            p.setColor(QPalette::Disabled, role, QColor(0x7a, 0x7a, 0x7e));
    } else {
        const QColor window(0xef, 0xef, 0xf1), text(0x1d, 0x1d, 0x1f);
        p.setColor(QPalette::Window, window);
        p.setColor(QPalette::WindowText, text);
        p.setColor(QPalette::Base, Qt::white);
        p.setColor(QPalette::AlternateBase, QColor(0xf5, 0xf5, 0xf7));
        p.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe6));
        p.setColor(QPalette::ToolTipText, text);
        p.setColor(QPalette::PlaceholderText, QColor(0x8a, 0x8a, 0x8e));
        p.setColor(QPalette::Text, text);
        p.setColor(QPalette::Button, QColor(0xe4, 0xe4, 0xe7));
        p.setColor(QPalette::ButtonText, text);
        p.setColor(QPalette::BrightText, Qt::white);
        p.setColor(QPalette::Light, Qt::white);
        p.setColor(QPalette::Midlight, QColor(0xf0, 0xf0, 0xf2));
        p.setColor(QPalette::Mid, QColor(0xb8, 0xb8, 0xbc));
        p.setColor(QPalette::Dark, QColor(0x9a, 0x9a, 0x9e));
        p.setColor(QPalette::Shadow, QColor(0x50, 0x50, 0x54));
        p.setColor(QPalette::Highlight, QColor(0x30, 0x7c, 0xe0));
        p.setColor(QPalette::HighlightedText, Qt::white);
        p.setColor(QPalette::Link, QColor(0x1a, 0x5f, 0xb4));
        p.setColor(QPalette::LinkVisited, QColor(0x6a, 0x3d, 0xb8));
        for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
            p.setColor(QPalette::Disabled, role, QColor(0x9a, 0x9a, 0x9e));
    }
    return p;
}

void apply(Appearance appearance)
{
    // Needed for light and dark as well, though only "system" uses the result: this call records
    // the desktop's look before it is replaced.
    const Desktop &system = desktop();
    if (appearance == Appearance::System) {
        if (QApplication::style()->name() != system.style)
            QApplication::setStyle(QStyleFactory::create(system.style));
        QApplication::setPalette(system.palette);
        return;
    }
    // Style names come in lower case. Going from dark to light finds Fusion in place and changes
    // only the palette.
    if (QApplication::style()->name() != u"fusion")
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(palette(appearance == Appearance::Dark));
}

QString styleName()
{
    return QApplication::style()->name();
}

} // namespace AppLook
