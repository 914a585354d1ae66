#pragma once

#include "Tools/AttributeForm.h"

#include <QDialog>
#include <QHash>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;

// The sheet that changes the permissions, inode flags, owner, group and times of the chosen items. It shows
// their combined state (a box of a bit that differs between them is mixed) and hands back only what the user
// changed, with whether folders are changed with everything inside them; it changes nothing on disk itself.
// Opened window-modal with `open()`.
class AttributesDialog : public QDialog
{
    Q_OBJECT

public:
    // `users` and `groups` as AttributeForm::users() and groups() give them (read off the main thread).
    AttributesDialog(const QStringList &paths, const QList<FileAttributes> &attributes,
                     const QList<AttributeForm::Account> &users, const QList<AttributeForm::Account> &groups,
                     QWidget *parent = nullptr);

    // Called once: with the change and the subfolders choice on OK, with none on Cancel.
    std::function<void(const std::optional<AttributeChange> &, bool recursive)> onFinish;

    AttributeChange change() const;
    QCheckBox *permissionBox(PermissionBit bit) const { return m_permissions.value(bit); }
    QCheckBox *flagBox(FileFlag flag) const { return m_flags.value(flag); }
    QComboBox *ownerPopup() const { return m_owner; }
    QComboBox *groupPopup() const { return m_group; }
    QCheckBox *subfoldersBox() const { return m_subfolders; }
    QCheckBox *modifiedBox() const { return m_modifiedBox; }
    QDateTimeEdit *modifiedPicker() const { return m_modifiedPicker; }

    void accept() override;
    void done(int result) override;

private:
    QWidget *permissionsSection();
    QWidget *flagsSection();
    QWidget *ownerSection(const QList<AttributeForm::Account> &users, const QList<AttributeForm::Account> &groups);
    QWidget *timesSection();
    QCheckBox *box(const QString &title, AttributeState state, bool enabled);
    static void fill(QComboBox *popup, const QList<AttributeForm::Account> &accounts, std::optional<uint32_t> selected);
    static std::optional<uint32_t> selectedID(const QComboBox *popup);

    QStringList m_paths;
    AttributeSummary m_summary;
    QHash<PermissionBit, QCheckBox *> m_permissions;
    QHash<FileFlag, QCheckBox *> m_flags;
    QComboBox *m_owner;
    QComboBox *m_group;
    QCheckBox *m_accessedBox;
    QCheckBox *m_modifiedBox;
    QDateTimeEdit *m_accessedPicker;
    QDateTimeEdit *m_modifiedPicker;
    QCheckBox *m_subfolders;
    bool m_finished = false;
};
