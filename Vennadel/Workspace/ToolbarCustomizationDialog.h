#pragma once

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

// The toolbar's customisation: the items that can be added beside the items of the toolbar in their order, with
// buttons to add, remove, reorder and go back to the defaults.
class ToolbarCustomizationDialog : public QDialog
{
    Q_OBJECT

public:
    struct Item
    {
        QString identifier;
        QString title;
        QIcon icon;
        bool repeatable = false; // the spaces: offered again after being added
    };

    ToolbarCustomizationDialog(const QList<Item> &allowed, const QStringList &chosen, const QStringList &defaults,
                               QWidget *parent = nullptr);

    // The chosen item identifiers in order.
    QStringList items() const;

    QListWidget *availableList() const { return m_available; }
    QListWidget *chosenList() const { return m_chosen; }
    void addCurrent();
    void removeCurrent();
    void moveCurrent(int by);
    void resetToDefaults();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fill(const QStringList &chosen);
    const Item *find(const QString &identifier) const;
    QListWidgetItem *makeItem(const Item &item) const;
    void updateButtons();

    QList<Item> m_allowed;
    QStringList m_defaults;
    QListWidget *m_available = nullptr;
    QListWidget *m_chosen = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_remove = nullptr;
    QPushButton *m_up = nullptr;
    QPushButton *m_down = nullptr;
};
