#pragma once

#include "TourSteps.h"

#include "Config/VennadelConfig.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;
class ThemeChooser;

// The welcome tour: ten pages, each with an icon, a title, a paragraph, a card of keys and, as the page asks, the
// theme chooser and a button that tries the feature at once. Back and Next (Return, the arrow keys) page through;
// Escape, "Skip Tour", the close button and Next on the last page close it. However it closes, the user default
// "TourVersionSeen" becomes 2, so the tour opens by itself only until it was closed once.
class TourWindowController : public QWidget
{
    Q_OBJECT

public:
    // How the tour acts on the rest of the program. An empty `openConnections` leaves the servers page without
    // its button.
    struct Actions
    {
        std::function<void(TileAction)> perform;
        std::function<void(const QString &)> chooseTheme;
        std::function<void()> openSettings;
        std::function<void()> openConnections;
        std::function<void()> installCommandLineTool;
    };

    TourWindowController(const VennadelConfig &config, Actions actions, QWidget *parent = nullptr);

    // Page 1, shown centred over `over` (else where the desktop puts it), with the keyboard.
    void present(QWidget *over);
    // Shows page `step` (clamped), fading it in when `animated`.
    void show(int step, bool animated);
    // A new configuration: the pages are built again and the current one is shown again at once.
    void reload(const VennadelConfig &config);

    int index() const { return m_index; }
    const QList<TourSteps::Step> &steps() const { return m_steps; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *skipButton() const { return m_skip; }
    QLabel *counter() const { return m_counter; }
    // The current page's try-it button, if it has one.
    QPushButton *tryButton() const { return m_tryButton; }
    ThemeChooser *themeChooser() const { return m_chooser; }

    static const char *seenKey() { return "TourVersionSeen"; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *makePage(const TourSteps::Step &step);
    QWidget *keysCard(const QList<TourSteps::Key> &keys) const;
    void run(TourSteps::TryIt tryIt);
    void goNext();
    void goBack();

    VennadelConfig m_config;
    Actions m_actions;
    QList<TourSteps::Step> m_steps;
    int m_index = 0;
    QWidget *m_page = nullptr;
    QVBoxLayout *m_pageLayout = nullptr;
    QWidget *m_current = nullptr;
    QHBoxLayout *m_dots = nullptr;
    QLabel *m_counter = nullptr;
    QPushButton *m_back = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_skip = nullptr;
    QPushButton *m_tryButton = nullptr;
    ThemeChooser *m_chooser = nullptr;
};
