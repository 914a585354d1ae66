/*
 * Shows the permissions, flags, owner, group and times of one or more items in a dialog and turns
 * the controls into one AttributeChange. The constructor builds the sections from m_summary; they
 * fill the maps and pointers that change() later reads back. OK runs accept, which may refuse and
 * keep the dialog open, or hands the change to onFinish. Every other way out passes through done,
 * which reports no change. m_finished is shared by the two so that onFinish is called once.
 */
#include "AttributesDialog.h"

#include "Base/NativePath.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <unistd.h>

namespace {

QFrame *separator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Mixed, the state of items that differ, becomes the partial check mark. attributeState is the
// inverse, so a box nobody touched reads back as the state it was given.
Qt::CheckState checkState(AttributeState state)
{
    switch (state) {
    case AttributeState::On:
        return Qt::Checked;
    case AttributeState::Off:
        return Qt::Unchecked;
    case AttributeState::Mixed:
        break;
    }
    return Qt::PartiallyChecked;
}

AttributeState attributeState(Qt::CheckState state)
{
    switch (state) {
    case Qt::Checked:
        return AttributeState::On;
    case Qt::Unchecked:
        return AttributeState::Off;
    default:
        return AttributeState::Mixed;
    }
}

// The label of a flag's check box; a flag without a case here gets an empty one.
QString flagTitle(FileFlag flag)
{
    switch (flag) {
    case FileFlag::SystemAppend:
        return AttributesDialog::tr("Append-only");
    case FileFlag::SystemImmutable:
        return AttributesDialog::tr("Immutable");
    case FileFlag::NoDump:
        return AttributesDialog::tr("No dump");
    case FileFlag::Compressed:
        return AttributesDialog::tr("Compressed");
    case FileFlag::NoAccessTime:
        return AttributesDialog::tr("No access time");
    case FileFlag::Synchronous:
        return AttributesDialog::tr("Synchronous");
    case FileFlag::DirectorySynchronous:
        return AttributesDialog::tr("Synchronous folder");
    case FileFlag::NoCopyOnWrite:
        return AttributesDialog::tr("No copy on write");
    default:
        return {};
    }
}

QDateTimeEdit *picker(const FileAttributes::Time &time, QWidget *parent)
{
    auto *edit = new QDateTimeEdit(time.toDateTime(), parent);
    edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return edit;
}

QLabel *note(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont small = label->font();
    // Relative to the label's own font, so the note follows the user's font size: 10 points become
    // 9.
    small.setPointSizeF(small.pointSizeF() * 0.9);
    label->setFont(small);
    label->setForegroundRole(QPalette::PlaceholderText);
    label->setWordWrap(true);
    return label;
}

// The item that stands for "the items differ" in an owner or group pop-up.
const int mixedData = -1;

} // namespace

// The pointers stay null until their section is built, and the order of the sections matters
// beyond the layout: timesSection starts its Tab chain at m_group, which ownerSection creates.
AttributesDialog::AttributesDialog(const QStringList &paths, const QList<FileAttributes> &attributes,
                                   const QList<AttributeForm::Account> &users,
                                   const QList<AttributeForm::Account> &groups, QWidget *parent)
    : QDialog(parent)
    , m_paths(paths)
    , m_summary(attributes)
    , m_owner(nullptr)
    , m_group(nullptr)
    , m_accessedBox(nullptr)
    , m_modifiedBox(nullptr)
    , m_accessedPicker(nullptr)
    , m_modifiedPicker(nullptr)
    , m_subfolders(nullptr)
{
    // The controls are made in the order they are shown, which is the order Tab goes through them.
    setObjectName(QStringLiteral("attributesDialog"));
    setWindowTitle(tr("Attributes"));
    // Blocks the parent window but leaves the application's other windows usable.
    setWindowModality(Qt::WindowModal);
    setMinimumWidth(520);

    // The part after the last "/": "/home/a/notes.txt" is shown as "notes.txt". For several items
    // the title gives their number instead, so the name stays empty.
    const QString name = paths.size() == 1 ? NativePath::displayText(paths.first().mid(paths.first().lastIndexOf(u'/') + 1))
                                           : QString();
    auto *title = SheetTitle::make(paths.size() == 1
                                 ? tr("Change file attributes for “%1”").arg(name)
                                 : tr("Change file attributes for %1 items")
                                       .arg(Localization::locale().toString(qsizetype(paths.size()))), this);

    auto *column = new QVBoxLayout;
    column->setSpacing(14);
    column->addWidget(title);
    column->addWidget(separator(this));
    column->addWidget(permissionsSection());
    column->addWidget(separator(this));
    column->addWidget(flagsSection());
    column->addWidget(separator(this));
    column->addWidget(ownerSection(users, groups));
    column->addWidget(separator(this));
    column->addWidget(timesSection());
    m_subfolders = new QCheckBox(tr("Process subfolders"), this);
    const bool anyFolder = std::any_of(attributes.cbegin(), attributes.cend(),
                                       [](const FileAttributes &item) { return item.isDirectory; });
    m_subfolders->setToolTip(tr("Changes what's inside the folders too, everything in all their subfolders."));
    // The box is made even when no folder is among the items, because accept reads it without a
    // null check. Hiding it explicitly is what accept tests with isHidden.
    m_subfolders->setVisible(anyFolder);
    if (anyFolder) {
        column->addWidget(separator(this));
        column->addWidget(m_subfolders);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Ok)->setMinimumWidth(90);
    // accept and reject are virtual, so naming the QDialog methods here still reaches the override
    // of accept below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Needs permissionsSection to have run: the map would give a null pointer for a bit that is
    // not in it.
    m_permissions.value(PermissionBit::OwnerRead)->setFocus(Qt::OtherFocusReason);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 18);
    layout->addLayout(column);
    layout->addSpacing(18);
    layout->addWidget(buttons);
}

// Makes a check box for a state that the items share or differ in. The third state is offered only
// when they differ; clicking can then bring the box back to partial. Where they agree, a click
// goes between on and off.
QCheckBox *AttributesDialog::box(const QString &title, AttributeState state, bool enabled)
{
    auto *check = new QCheckBox(title, this);
    check->setTristate(state == AttributeState::Mixed);
    check->setCheckState(checkState(state));
    check->setEnabled(enabled);
    return check;
}

QWidget *AttributesDialog::permissionsSection()
{
    auto *section = new QWidget(this);
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    const QString heads[] = { tr("Read"), tr("Write"), tr("Exec") };
    for (int c = 0; c < 3; ++c)
        grid->addWidget(new QLabel(heads[c], section), 0, c + 1, Qt::AlignHCenter);
    const QString rows[] = { tr("Owner:"), tr("Group:"), tr("Others:") };
    const QList<PermissionBit> bits = allPermissionBits();
    for (int r = 0; r < 3; ++r) {
        grid->addWidget(new QLabel(rows[r], section), r + 1, 0, Qt::AlignRight);
        for (int c = 0; c < 3; ++c) {
            // Relies on the bits coming row by row, three for the owner, three for the group,
            // three for the others. Group and Write are r = 1 and c = 1, which gives index 4.
            const PermissionBit bit = bits[r * 3 + c];
            QCheckBox *check = box(QString(), m_summary.state(bit), true);
            // The boxes of the grid have no text of their own, so a screen reader gets the row and
            // column heads, such as "Group: Write".
            check->setAccessibleName(rows[r] + u' ' + heads[c]);
            m_permissions.insert(bit, check);
            grid->addWidget(check, r + 1, c + 1, Qt::AlignHCenter);
        }
    }
    auto *extra = new QVBoxLayout;
    extra->setSpacing(8);
    extra->addWidget(new QLabel(tr("Additional access rights"), section));
    const std::pair<PermissionBit, QString> special[] = {
        { PermissionBit::SetUID, tr("Set UID on execution") },
        { PermissionBit::SetGID, tr("Set GID on execution") },
        { PermissionBit::Sticky, tr("Sticky bit") },
    };
    for (const auto &[bit, text] : special) {
        QCheckBox *check = box(text, m_summary.state(bit), true);
        // These bits go into the same map as the nine of the grid, so change() reads all of them
        // in one loop.
        m_permissions.insert(bit, check);
        extra->addWidget(check);
    }
    extra->addStretch(1);
    auto *row = new QHBoxLayout(section);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(40);
    row->addLayout(grid, 1);
    row->addLayout(extra, 1);
    return section;
}

QWidget *AttributesDialog::flagsSection()
{
    auto *section = new QWidget(this);
    auto *row = new QHBoxLayout(section);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(40);
    // One item whose flags are not available is enough to disable every flag box, since there is
    // then no common state to start from.
    const bool flagsReadable = std::all_of(m_summary.items.cbegin(), m_summary.items.cend(),
                                           [](const FileAttributes &item) { return item.flagsAvailable; });
    auto addColumn = [&](const QString &heading, const QList<FileFlag> &flags) {
        auto *column = new QVBoxLayout;
        column->setSpacing(6);
        column->addWidget(new QLabel(heading, section));
        for (FileFlag flag : flags) {
            // Being enabled has a second meaning here: change() passes over disabled boxes, so
            // flags that cannot be read or set never enter the request.
            QCheckBox *check = box(flagTitle(flag), m_summary.state(flag), flagsReadable && !isReadOnlyFlag(flag));
            if (isSystemFlag(flag))
                check->setToolTip(tr("Only an administrator can change the system flags."));
            m_flags.insert(flag, check);
            column->addWidget(check);
        }
        column->addStretch(1);
        row->addLayout(column, 1);
    };
    addColumn(tr("User flags"), AttributeForm::userFlags());
    addColumn(tr("System flags"), AttributeForm::systemFlags());
    return section;
}

// Fills an owner or group pop-up and selects the current account. No selected ID means that the
// items differ: "Mixed" then stands at index 0, a separator at 1, and the accounts follow from 2.
void AttributesDialog::fill(QComboBox *popup, const QList<AttributeForm::Account> &accounts,
                            std::optional<uint32_t> selected)
{
    popup->clear();
    if (!selected) {
        popup->addItem(tr("Mixed"), mixedData);
        popup->insertSeparator(1);
    }
    for (const AttributeForm::Account &account : accounts)
        popup->addItem(account.title, qlonglong(account.id));
    if (!selected) {
        popup->setCurrentIndex(0);
        return;
    }
    // An ID that is not among the accounts, say 1500 of a deleted user, is added as a bare number.
    // Without it the pop-up would have no item to select for the present owner.
    int index = popup->findData(qlonglong(*selected));
    if (index < 0) {
        popup->addItem(QString::number(*selected), qlonglong(*selected));
        index = popup->count() - 1;
    }
    popup->setCurrentIndex(index);
}

// The inverse of fill: the chosen ID, or none for "Mixed", for an empty pop-up and for an item
// without data, such as the separator.
std::optional<uint32_t> AttributesDialog::selectedID(const QComboBox *popup)
{
    const QVariant data = popup->currentData();
    if (popup->currentIndex() < 0 || !data.isValid() || data.toLongLong() == mixedData)
        return std::nullopt;
    return uint32_t(data.toLongLong());
}

QWidget *AttributesDialog::ownerSection(const QList<AttributeForm::Account> &users,
                                        const QList<AttributeForm::Account> &groups)
{
    auto *section = new QWidget(this);
    m_owner = new QComboBox(section);
    m_group = new QComboBox(section);
    fill(m_owner, users, m_summary.owner());
    fill(m_group, groups, m_summary.group());
    m_owner->setMinimumWidth(320);
    m_owner->setAccessibleName(tr("Owner"));
    m_group->setAccessibleName(tr("Group"));
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(8);
    grid->addWidget(new QLabel(tr("Owner:"), section), 0, 0, Qt::AlignRight);
    grid->addWidget(m_owner, 0, 1);
    grid->addWidget(new QLabel(tr("Group:"), section), 1, 0, Qt::AlignRight);
    grid->addWidget(m_group, 1, 1);
    grid->setColumnStretch(2, 1);
    return section;
}

QWidget *AttributesDialog::timesSection()
{
    auto *section = new QWidget(this);
    m_accessedBox = new QCheckBox(section);
    m_modifiedBox = new QCheckBox(section);
    // One picker can show one time, so the first item's times stand for all; an empty list falls
    // back to default attributes.
    const FileAttributes first = m_summary.items.isEmpty() ? FileAttributes() : m_summary.items.first();
    m_accessedPicker = picker(first.accessed, section);
    m_modifiedPicker = picker(first.modified, section);
    QDateTimeEdit *changed = picker(first.changed, section);
    changed->setEnabled(false);
    QDateTimeEdit *created = picker(first.created.value_or(FileAttributes::Time()), section);
    created->setEnabled(false);
    if (!first.created)
        created->setSpecialValueText(QStringLiteral("—"));
    auto *grid = new QGridLayout(section);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setVerticalSpacing(6);
    grid->setHorizontalSpacing(8);
    // The Tab order is set by hand from the group pop-up on, because both check boxes are created
    // before both pickers. Creation order would visit the boxes first; the chain goes box, picker,
    // "Now" button, row by row.
    QWidget *previous = m_group;
    auto chain = [&previous](QWidget *next) {
        QWidget::setTabOrder(previous, next);
        previous = next;
    };
    // Lays out one row. With a check box the time can be set and gets a "Now" button; with a null
    // one the row only shows the time and joins no Tab chain.
    auto row = [&](int r, const QString &label, QCheckBox *check, QDateTimeEdit *edit) {
        grid->addWidget(new QLabel(label, section), r, 0, Qt::AlignRight);
        if (check) {
            chain(check);
            chain(edit);
            check->setToolTip(tr("Set this time"));
            check->setAccessibleName(label);
            grid->addWidget(check, r, 1);
            // Editing a time ticks its box, so a changed time is not left out by mistake. The
            // picker got its first value before this connection, which is why the boxes are still
            // clear when the dialog opens.
            connect(edit, &QDateTimeEdit::dateTimeChanged, check, [check] { check->setChecked(true); });
            auto *now = new QToolButton(section);
            now->setText(QStringLiteral("←"));
            now->setToolTip(tr("Now"));
            // Setting the picker raises dateTimeChanged, which ticks the box; the button need not
            // do it.
            connect(now, &QToolButton::clicked, edit, [edit] { edit->setDateTime(QDateTime::currentDateTime()); });
            chain(now);
            grid->addWidget(now, r, 3);
        }
        grid->addWidget(edit, r, 2);
    };
    row(0, tr("Access time:"), m_accessedBox, m_accessedPicker);
    row(1, tr("Modify time:"), m_modifiedBox, m_modifiedPicker);
    row(2, tr("Change time:"), nullptr, changed);
    row(3, tr("Create time:"), nullptr, created);
    grid->addWidget(note(tr("The system keeps the change and creation times itself."), section), 4, 2);
    if (m_paths.size() > 1)
        grid->addWidget(note(tr("The times shown are those of the first item."), section), 5, 2);
    // Column 4 is empty and takes the spare width, keeping the controls together on the left.
    grid->setColumnStretch(4, 1);
    return section;
}

// Collects what the controls say now and lets AttributeForm work out the change against m_summary.
// It alters nothing, so accept can call it again after a refusal.
AttributeChange AttributesDialog::change() const
{
    AttributeForm::Controls controls;
    for (auto it = m_permissions.cbegin(); it != m_permissions.cend(); ++it)
        controls.permissions.insert(it.key(), attributeState(it.value()->checkState()));
    for (auto it = m_flags.cbegin(); it != m_flags.cend(); ++it) {
        // A disabled box shows a state the user had no say in, so it is left out instead of being
        // sent as a wish.
        if (it.value()->isEnabled())
            controls.flags.insert(it.key(), attributeState(it.value()->checkState()));
    }
    controls.owner = selectedID(m_owner);
    controls.group = selectedID(m_group);
    // An unticked box leaves the time unset in the controls, whatever its picker shows.
    if (m_accessedBox->isChecked())
        controls.accessed = FileAttributes::Time::fromDateTime(m_accessedPicker->dateTime());
    if (m_modifiedBox->isChecked())
        controls.modified = FileAttributes::Time::fromDateTime(m_modifiedPicker->dateTime());
    return AttributeForm::change(m_summary, controls);
}

// Checks the request before closing. If set-ID bits are refused for some items, a message names
// them and the method returns without QDialog::accept, so the dialog stays open with its settings
// for another try.
void AttributesDialog::accept()
{
    const AttributeChange asked = change();
    const QList<int> refused = AttributeForm::refusedSetID(asked, m_summary.items, uint32_t(::geteuid()));
    if (!refused.isEmpty()) {
        QStringList names;
        // The numbers come from m_summary.items but index m_paths, so both lists must keep the
        // same length and order.
        for (int i : refused)
            names.append(NativePath::displayText(m_paths[i].mid(m_paths[i].lastIndexOf(u'/') + 1)));
        auto *box = new QMessageBox(QMessageBox::Warning, QString(),
                                    tr("Set UID and Set GID can only be set on your own items."),
                                    QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("attributesRefusal"));
        // At most eight names are listed, to keep the message short: of twelve refused items the
        // first eight appear.
        box->setInformativeText(names.mid(0, 8).join(u'\n'));
        // open() returns at once and no pointer to the message is kept, so it has to delete itself
        // when closed.
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::WindowModal);
        box->open();
        return;
    }
    // Must be set before QDialog::accept, which ends in the done override: with the flag still
    // clear, done would call onFinish a second time, with no change.
    m_finished = true;
    if (onFinish)
        onFinish(asked, !m_subfolders->isHidden() && m_subfolders->isChecked());
    QDialog::accept();
}

// The common end of OK, Cancel, Escape and closing the window. Coming from accept the flag is
// already set and the dialog just closes; otherwise the caller is told here that nothing is to be
// changed.
void AttributesDialog::done(int result)
{
    if (!m_finished) {
        // Set before the callback, so that a callback which closes the dialog again does not get a
        // second report.
        m_finished = true;
        if (onFinish)
            onFinish(std::nullopt, false);
    }
    QDialog::done(result);
}
