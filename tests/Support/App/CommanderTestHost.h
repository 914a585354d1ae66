/*
 * Puts real panels side by side in one shown window and answers their TileHost calls from public
 * members that a test reads directly. A test adds its panels first, lets them work through the one
 * shared queue, then reads undos and viewed, or passes what box() finds to answer(). Several
 * requests, such as closing or focusing a tile, do nothing here.
 */
#pragma once

#include "Operations/TransferQueue.h"
#include "Panel/FilePanelTile.h"
#include "Panel/ItemActions/PanelItemActions.h"
#include "Tiles/TileHost.h"

#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace CommanderTest {

// A window holding file panels, with the host requests a panel's file work makes: the transfer queue, the other
// panel (the next one in the window), the undo stack and the viewer, recorded.
class Host : public QObject, public TileHost
{
public:
    Host()
        : m_commands(m_config.commandKeymap())
    {
        window.resize(1200, 500);
        new QHBoxLayout(&window);
    }
    ~Host() override
    {
        // This body runs before the members are destroyed, so the panels go while undos and viewed
        // still exist. Left to member order, those two would be gone before the panels.
        queue.shutdown();
        panels.clear();
    }

    FilePanelTile *addPanel(const QString &folder, std::optional<PanelView> view = {})
    {
        auto panel = std::make_unique<FilePanelTile>(TileID::make(), folder, std::nullopt, view, this, &window);
        PanelItemActions::install(panel.get());
        window.layout()->addWidget(panel.get());
        panels.push_back(std::move(panel));
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The local panel was moved from and is null by now, so the wait uses this pointer. The
        // vector keeps ownership, and the pointer stays valid as more panels are added. A failed
        // expectation does not end the call: a panel still loading after 30 seconds is returned
        // too.
        FilePanelTile *added = panels.back().get();
        EXPECT_TRUE(QTest::qWaitFor([added] { return !added->isLoading(); }, 30000));
        return added;
    }

    QObject *hostObject() override { return this; }
    const VennadelConfig &config() const override { return m_config; }
    const QHash<KeyStroke, Command> &commandKeymap() const override { return m_commands; }
    const QHash<KeyStroke, UserCommand> &userCommandKeymap() const override { return m_users; }
    TransferQueue *transfers() override { return &queue; }
    void run(const UserCommand &, FilePanelTile *) override {}
    void perform(TileAction) override {}
    FilePanelTile *previousFilePanel(const TileID &tile) override
    {
        // Takes the first panel with another id, in the order of adding: with A, B and C, asking
        // for A gives B, and asking for B or C gives A. A lone panel gets null.
        for (const auto &panel : panels) {
            if (panel->id() != tile)
                return panel.get();
        }
        return nullptr;
    }
    void openViewer(const QString &path, std::optional<ViewerPlacement> placement, const QString &) override
    {
        viewed.append({ path, placement });
    }
    void registerUndo(const UndoableOperation &operation) override { undos.append(operation); }
    void showGoTo(QWidget *) override {}
    void tileDidShowLocation(const TileID &) override {}
    void cursorDidMove(FilePanelTile *) override {}
    void tileDidChange(const TileID &) override {}
    void closeTile(TileID) override {}
    void focusTile(const TileID &) override {}
    void changeSettings(const QJsonObject &, std::function<void(const Result<void> &)> done) override
    {
        // Nothing is recorded and m_config stays as it is; the callback runs before this call
        // returns. An empty std::function would throw when called, hence the test.
        if (done)
            done({});
    }

    // The open box of that object name, once it is shown.
    QMessageBox *box(const char *name)
    {
        QMessageBox *found = nullptr;
        (void)QTest::qWaitFor([&] {
            found = window.findChild<QMessageBox *>(QLatin1String(name));
            return found && found->isVisible();
        }, 10000);
        return found && found->isVisible() ? found : nullptr;
    }
    // Clicks the box's button with that text and waits until the box is gone.
    static void answer(QMessageBox *box, const QString &button)
    {
        ASSERT_TRUE(box);
        // Closing may delete the box, so the wait below watches a QPointer, which turns null then,
        // and never a dangling pointer.
        QPointer<QMessageBox> open(box);
        for (QAbstractButton *candidate : box->buttons()) {
            // Button texts can carry a mnemonic mark: "&Skip" is matched by "Skip".
            if (candidate->text().remove(u'&') == button) {
                candidate->click();
                EXPECT_TRUE(QTest::qWaitFor([&] { return !open || !open->isVisible(); }, 10000));
                return;
            }
        }
        FAIL() << "no button " << button.toStdString();
    }

    VennadelConfig m_config;
    QHash<KeyStroke, Command> m_commands;
    QHash<KeyStroke, UserCommand> m_users;
    QWidget window;
    TransferQueue queue;
    std::vector<std::unique_ptr<FilePanelTile>> panels;
    QList<UndoableOperation> undos;
    QList<std::pair<QString, std::optional<ViewerPlacement>>> viewed;
};

} // namespace CommanderTest
