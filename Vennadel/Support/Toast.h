#pragma once

#include <QFrame>
#include <QPointer>
#include <QString>

class QGraphicsOpacityEffect;
class QLabel;
class QPropertyAnimation;
class QWidget;

// A short message over a window that needs no answer: it fades in, stays for the given time and fades out; a
// click closes it; a new toast replaces the one shown, in whichever window. It never takes the keyboard.
namespace Toast {

// A warning (something did not happen, with a warning sign) or a notice (what just happened, such as the
// workspace switched to, without one).
enum class Kind { Warning, Notice };

// Texts are translated by the caller. With no window nothing happens. Every caller passes 5 seconds.
void show(const QString &message, const QString &detail, QWidget *window, double duration = 5.0,
          Kind kind = Kind::Warning);

// The toast on screen, if any (for tests).
QWidget *current();

} // namespace Toast

// The toast itself: an overlay child of the window's top-level widget, centred 44 px below its top edge, with a
// warning sign ("toastIcon") for a warning, the message and an optional smaller detail line, each at most 420 px
// wide.
class ToastView : public QFrame
{
    Q_OBJECT

public:
    static constexpr int topOffset = 44;
    static constexpr int maximumTextWidth = 420;

    ToastView(const QString &message, const QString &detail, QWidget *window, Toast::Kind kind = Toast::Kind::Warning);

    // Shows itself above its siblings and fades in.
    void fadeIn();
    // Fades out and deletes itself; nothing when it is already fading out.
    void dismiss();
    bool isDismissing() const { return m_dismissing; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    QGraphicsOpacityEffect *m_opacity = nullptr;
    QPointer<QPropertyAnimation> m_fade;
    bool m_dismissing = false;
};
