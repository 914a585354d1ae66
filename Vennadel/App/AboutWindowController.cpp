/*
 * Builds the About dialog from top to bottom in its constructor and copies a one-line version
 * report when the version button is clicked. The button's text and the report both come from
 * versionText(), which reads the application's version from Qt, so that version has to be set
 * before the dialog is built. The button keeps the text it was built with, while the report is put
 * together anew at each click.
 */
#include "AboutWindowController.h"

#include "Support/Toast.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// The scale multiplies the label's default font, so the text follows the desktop's font size: at
// 10 points, 0.85 gives 8.5. Plain text keeps a translated string from being read as markup.
QLabel *wrappingLabel(const QString &text, qreal scale, QPalette::ColorRole role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    label->setFixedWidth(360); // wraps at this width; the window is as wide as the widest line needs
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * scale);
    label->setFont(font);
    label->setForegroundRole(role);
    return label;
}

} // namespace

AboutWindowController::AboutWindowController(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("aboutWindow"));
    setWindowTitle(tr("About Vennadel"));
    auto *stack = new QVBoxLayout(this);
    stack->setContentsMargins(40, 40, 40, 26);
    stack->setSpacing(4);
    // The layout holds the dialog at its size hint, so the user can't resize it and a longer
    // translation makes it grow.
    stack->setSizeConstraint(QLayout::SetFixedSize);

    auto *icon = new QLabel(this);
    icon->setFixedSize(128, 128);
    icon->setAlignment(Qt::AlignCenter);
    const QIcon appIcon = QApplication::windowIcon();
    if (!appIcon.isNull())
        icon->setPixmap(appIcon.pixmap(128, 128));
    stack->addWidget(icon, 0, Qt::AlignHCenter);
    // The layout already puts its spacing of 4 between two widgets, so adding 12 - 4 = 8 makes the
    // whole gap 12.
    stack->addSpacing(12 - stack->spacing());

    auto *name = new QLabel(QStringLiteral("Vennadel"), this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 2.2);
    nameFont.setBold(true);
    name->setFont(nameFont);
    stack->addWidget(name, 0, Qt::AlignHCenter);
    stack->addSpacing(2 - stack->spacing());

    m_version = new QPushButton(versionText(), this);
    m_version->setObjectName(QStringLiteral("versionButton"));
    m_version->setFlat(true);
    m_version->setFocusPolicy(Qt::NoFocus);
    // A push button inside a QDialog is auto-default unless told otherwise, and Enter would then
    // copy the version.
    m_version->setAutoDefault(false);
    m_version->setToolTip(tr("Copy the version"));
    m_version->setAccessibleName(tr("Copy the version"));
    m_version->setCursor(Qt::PointingHandCursor);
    QPalette secondary = m_version->palette();
    // The button draws its label in the ButtonText role, so the muted colour has to be put there.
    secondary.setColor(QPalette::ButtonText, secondary.color(QPalette::PlaceholderText));
    m_version->setPalette(secondary);
    connect(m_version, &QPushButton::clicked, this, &AboutWindowController::copyVersion);
    stack->addWidget(m_version, 0, Qt::AlignHCenter);
    stack->addSpacing(16 - stack->spacing());

    stack->addWidget(
        wrappingLabel(tr("A keyboard-driven file manager with tiling panels."), 1.08, QPalette::WindowText, this), 0,
        Qt::AlignHCenter);
    stack->addSpacing(20 - stack->spacing());

    auto *separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setFixedWidth(220);
    stack->addWidget(separator, 0, Qt::AlignHCenter);
    stack->addSpacing(16 - stack->spacing());

    stack->addWidget(wrappingLabel(tr("The terminal uses libvterm by Paul Evans, under the MIT licence."), 0.85,
                                   QPalette::PlaceholderText, this),
                     0, Qt::AlignHCenter);
    stack->addWidget(wrappingLabel(tr("© 2026 the Vennadel authors"), 0.85, QPalette::PlaceholderText, this), 0,
                     Qt::AlignHCenter);
}

QString AboutWindowController::versionText()
{
    const QString version = QCoreApplication::applicationVersion();
    if (version.isEmpty())
        return tr("Development build");
    return tr("Version %1").arg(version);
}

QString AboutWindowController::versionReport()
{
    // With version 0.1.0 and kernel 6.1.0 the line starts "Vennadel Version 0.1.0, Linux " and
    // ends "(6.1.0)". The version part is translated, the words around it aren't.
    return QStringLiteral("Vennadel ") + versionText() + QStringLiteral(", Linux ") + QSysInfo::prettyProductName()
        + QStringLiteral(" (") + QSysInfo::kernelVersion() + u')';
}

void AboutWindowController::copyVersion()
{
    QGuiApplication::clipboard()->setText(versionReport());
    Toast::show(tr("The version is copied."), {}, this);
}
