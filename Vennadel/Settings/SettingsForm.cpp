/*
 * Lays out a settings pane as a two-column grid and ties its controls to the configuration in both
 * directions. An edit leaves through write(), which records the keys in m_written and passes them
 * to the callback, while m_config keeps its old values. New values arrive through update(), which
 * replaces m_config, empties m_written and runs the refreshers in the order their rows were added.
 * A refresh must not count as an edit, so controls either listen to signals that setters do not
 * emit or are refreshed behind a QSignalBlocker. The widgets belong to whoever shows the pane, so
 * callbacks that can run late reach the form through a QPointer.
 */
#include "SettingsForm.h"

#include "Config/HexColor.h"
#include "Config/SettingsEdits.h"
#include "Config/Theme.h"
#include "Desktop/AppCatalog.h"
#include "Base/Background.h"
#include "Terminal/TerminalFont.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <cmath>

namespace {

// The layout makes the returned box the parent of the widgets, so they live and die with it. The
// box itself has no parent until addRow() puts it into the grid.
QWidget *row(std::initializer_list<QWidget *> widgets, int spacing)
{
    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (QWidget *widget : widgets)
        layout->addWidget(widget);
    // Takes up the spare width, so that the widgets stay together at the left edge.
    layout->addStretch(1);
    return box;
}

// A colour text as the well shows it: its colour with its alpha; the accent colour for a text that is no colour.
QColor parsedColor(const QString &text)
{
    const std::optional<HexColor> hex = HexColor::parse(text);
    if (!hex)
        return QApplication::palette().color(QPalette::Highlight);
    return QColor::fromRgbF(float(hex->red), float(hex->green), float(hex->blue), float(hex->alpha));
}

// Keeps the well's icon and its "color" property in step: color() opens the dialog with the
// property, so a swatch painted without it would start the dialog at an old colour. The pixmap has
// the icon size that color() sets, 28 by 14.
void paintWell(QToolButton *well, const QColor &color)
{
    QPixmap swatch(28, 14);
    swatch.fill(color);
    well->setIcon(QIcon(swatch));
    well->setProperty("color", color);
}

} // namespace

// The pane is created without a parent and the form does not delete it; m_widget turns null by
// itself if the pane's owner destroys it first. No rows exist yet: they come from the builder
// calls made afterwards.
SettingsForm::SettingsForm(const VennadelConfig &config, Write write, Services services, QObject *parent)
    : QObject(parent)
    , m_config(config)
    , m_write(std::move(write))
    , m_services(std::move(services))
    , m_widget(new QWidget)
{
    auto *outer = new QVBoxLayout(m_widget);
    outer->setContentsMargins(30, 22, 30, 22);
    m_grid = new QGridLayout;
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(10);
    // The control column gets the spare width and the label column stays as wide as its widest
    // label. The stretch below the grid keeps the rows at the top of a tall pane.
    m_grid->setColumnStretch(1, 1);
    outer->addLayout(m_grid);
    outer->addStretch(1);
}

SettingsForm::~SettingsForm() = default;

// Clearing m_written makes latest() fall back to the configured values again, now that `config` is
// the newest state. m_config has to be set before the loop, since the refreshers are run with it.
void SettingsForm::update(const VennadelConfig &config)
{
    m_config = config;
    m_written = {};
    for (const auto &refresh : std::as_const(m_refreshers))
        refresh(m_config);
}

void SettingsForm::write(const QJsonObject &values)
{
    // Recorded before the callback runs: if the callback came back into update() at once,
    // recording afterwards would leave entries that update() had just cleared. A second edit of
    // the same key replaces the first.
    for (auto it = values.begin(); it != values.end(); ++it)
        m_written.insert(it.key(), it.value());
    // Calling an empty std::function throws, so a form built without a callback just records its
    // edits.
    if (m_write)
        m_write(values);
}

// Tests for the key and not for the value, so a key written as null or as an empty list still wins
// over `configured`.
QJsonValue SettingsForm::latest(const QString &key, const QJsonValue &configured) const
{
    return m_written.contains(key) ? m_written.value(key) : configured;
}

QLabel *SettingsForm::label(const QString &text) const
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

// Appends one row and returns its grid index. `first` may be null for rows without a label, such
// as notes and checkboxes; their control still goes into column 1 and lines up with the others.
int SettingsForm::addRow(QWidget *first, QWidget *control, int extraSpacing)
{
    // QGridLayout counts one row even when it is empty, so the first row added gets index 1 and
    // row 0 stays unused.
    const int index = m_grid->rowCount();
    if (first)
        m_grid->addWidget(first, index, 0, Qt::AlignRight | Qt::AlignVCenter);
    m_grid->addWidget(control, index, 1, Qt::AlignLeft | Qt::AlignVCenter);
    // The control is centred in its cell, so the extra height is split above and below it: a
    // control 24 high with 12 extra gets a row at least 36 high, with 6 free on either side.
    if (extraSpacing > 0)
        m_grid->setRowMinimumHeight(index, control->sizeHint().height() + extraSpacing);
    // The cast gives null for a null `first`, so unlabelled rows skip this. A plain container
    // takes no focus, so it passes focus on to a child; builders that want a certain child, such
    // as the field beside a "Choose…" button, set the proxy before they get here.
    if (auto *buddy = qobject_cast<QLabel *>(first)) {
        if (!control->focusProxy() && control->focusPolicy() == Qt::NoFocus)
            control->setFocusProxy(control->findChild<QWidget *>());
        buddy->setBuddy(control);
    }
    return index;
}

// Used by the labelled builders and for controls made elsewhere. An empty text still makes a
// label, which leaves column 0 blank, but sets no accessible name.
void SettingsForm::add(const QString &text, QWidget *control, Getter<void> refresh)
{
    QLabel *first = label(text);
    // A screen reader gets the label without its colon: "Theme:" becomes "Theme".
    if (!text.isEmpty())
        control->setAccessibleName(QString(text).remove(u':'));
    addRow(first, control);
    // Running the refresher right away gives the control its first value by the same path as later
    // updates. An empty one is not stored, because update() calls the entries without checking
    // them.
    if (refresh) {
        refresh(m_config);
        m_refreshers.append(std::move(refresh));
    }
}

void SettingsForm::note(const QString &text)
{
    auto *note = new QLabel(text);
    note->setWordWrap(true);
    QFont small = note->font();
    // The smaller font must be set before the height is computed below, as heightForWidth()
    // measures with the label's current font. A 10 pt font becomes 8.5 pt.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    note->setFont(small);
    // A wrapping label in a grid cell is as tall as its text at the width it gets.
    note->setFixedWidth(380);
    note->setMinimumHeight(note->heightForWidth(380));
    QPalette palette = note->palette();
    QColor secondary = palette.color(QPalette::WindowText);
    secondary.setAlphaF(0.6);
    palette.setColor(QPalette::WindowText, secondary);
    note->setPalette(palette);
    addRow(nullptr, note);
}

// Shows the messages that come as the second part of keymap(), one per line under a heading, and
// hides the label when there are none. Panes can each have such a row, since the text is worked
// out anew from the configuration.
void SettingsForm::problems()
{
    auto *text = new QLabel;
    text->setObjectName(QStringLiteral("problems"));
    text->setWordWrap(true);
    text->setFixedWidth(380);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, QColor(0xd9, 0x77, 0x06));
    text->setPalette(palette);
    // Must come before the first refresh: the grid gives the label its parent, and
    // setVisible(true) on a label without one would open it as a window of its own.
    addRow(nullptr, text);
    const Getter<void> refresh = [text](const VennadelConfig &config) {
        const QStringList lines = config.keymap().second;
        text->setText(lines.isEmpty() ? QString() : tr("Not applied:") + u'\n' + lines.join(u'\n'));
        // Measured again after each change of text, because the number of lines differs from one
        // configuration to the next.
        text->setMinimumHeight(text->heightForWidth(380));
        text->setVisible(!lines.isEmpty());
    };
    refresh(m_config);
    m_refreshers.append(refresh);
}

// Listens to clicked, which setChecked() does not emit, so the refresher needs no signal blocker.
// With toggled instead, each update that changed the box would be written back as an edit.
QCheckBox *SettingsForm::checkbox(const QString &title, const QString &key, Getter<bool> value)
{
    auto *box = new QCheckBox(title);
    QPointer<SettingsForm> self(this);
    connect(box, &QCheckBox::clicked, this, [self, key](bool on) {
        if (self)
            self->write({ { key, on } });
    });
    addRow(nullptr, box);
    const Getter<void> refresh = [box, value](const VennadelConfig &config) { box->setChecked(value(config)); };
    refresh(m_config);
    m_refreshers.append(refresh);
    return box;
}

// Each choice is a pair of stored value and shown title; the value travels as item data, so titles
// can be translated freely. activated comes from the user's choice and not from setCurrentIndex().
QComboBox *SettingsForm::popup(const QString &text, const QString &key, Getter<QString> value,
                               const QList<std::pair<QString, QString>> &choices)
{
    auto *box = new QComboBox;
    for (const auto &[data, title] : choices)
        box->addItem(title, data);
    QPointer<SettingsForm> self(this);
    connect(box, &QComboBox::activated, this, [self, box, key](int index) {
        const QVariant data = box->itemData(index);
        if (self && data.typeId() == QMetaType::QString)
            self->write({ { key, data.toString() } });
    });
    add(text, box, [box, value](const VennadelConfig &config) {
        const QString shown = value(config);
        int index = box->findData(shown);
        // findData() gives -1 for a value outside the choices. The entry added for it stays in the
        // list, so the next refresh with the same value finds it and adds no second one.
        if (index < 0) {
            box->addItem(shown, shown); // a value written by hand: shown as it stands
            index = box->count() - 1;
        }
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(index);
    });
    return box;
}

// `value` must return the number in the shown unit, the inverse of `divisor`. With a divisor of
// 100, a configured 0.05 has to come from the getter as 5, and an edit to 7 is stored as 0.07.
QDoubleSpinBox *SettingsForm::number(const QString &text, const QString &key, Getter<double> value, double low,
                                     double high, double step, const QString &unit, bool integer, double divisor,
                                     std::function<QJsonObject(double)> changes)
{
    auto *field = new QDoubleSpinBox;
    field->setRange(low, high);
    field->setSingleStep(step);
    field->setDecimals(integer ? 0 : 1);
    field->setWrapping(false);
    // Without keyboard tracking, typing 120 reports one change when the entry is finished, and not
    // 1, 12 and 120 as three edits.
    field->setKeyboardTracking(false);
    field->setAlignment(Qt::AlignRight);
    field->setMinimumWidth(80);
    if (!unit.isEmpty())
        field->setSuffix(u' ' + unit);
    QPointer<SettingsForm> self(this);
    connect(field, &QDoubleSpinBox::valueChanged, this, [self, key, low, high, integer, divisor, changes](double shown) {
        if (!self)
            return;
        const QJsonValue stored = SettingsEdits::number(shown, low, high, integer, divisor);
        // When `changes` is given, its map is the whole edit and `key` goes unused. This lets a
        // field write a value that is made up of more than its own number.
        self->write(changes ? changes(stored.toDouble()) : QJsonObject{ { key, stored } });
    });
    add(text, field, [field, value](const VennadelConfig &config) {
        // setValue() emits valueChanged, which would send the refreshed value out as an edit. It
        // also fits the value to the range, so a configured 60 in a field up to 48 shows as 48,
        // and the blocker keeps that 48 from being written.
        const QSignalBlocker blocker(field);
        field->setValue(value(config));
    });
    return field;
}

QSlider *SettingsForm::slider(const QString &text, const QString &key, Getter<double> value, double low, double high)
{
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(int(std::round(low * 100)), int(std::round(high * 100)));
    slider->setTracking(true);
    slider->setFixedWidth(200);
    QPointer<SettingsForm> self(this);
    connect(slider, &QSlider::valueChanged, this, [self, key](int hundredths) {
        if (self)
            self->write({ { key, SettingsEdits::sliderValue(hundredths / 100.0) } });
    });
    add(text, slider, [slider, value](const VennadelConfig &config) {
        const QSignalBlocker blocker(slider);
        // Rounded, because a product such as 0.29 * 100 comes out just below 29 and plain
        // truncation would show 28.
        slider->setValue(int(std::round(value(config) * 100)));
    });
    return slider;
}

QToolButton *SettingsForm::color(const QString &text, const QString &key, Getter<QString> value)
{
    auto *well = new QToolButton;
    well->setIconSize(QSize(28, 14));
    well->setFocusPolicy(Qt::StrongFocus);
    QPointer<SettingsForm> self(this);
    // The start colour is read at the time of the click, so the dialog opens with what the last
    // refresh painted.
    connect(well, &QToolButton::clicked, this, [self, well, key] {
        auto *dialog = new QColorDialog(well->property("color").value<QColor>(), well->window());
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(Qt::WindowModal);
        // Colours are written while the user tries them out, without waiting for the dialog to be
        // accepted. The connection is tied to the well and not to the form, which is why `self` is
        // checked inside.
        QObject::connect(dialog, &QColorDialog::currentColorChanged, well, [self, key](const QColor &chosen) {
            const QColor rgb = chosen.toRgb();
            if (self && rgb.isValid())
                self->write({ { key, SettingsEdits::colorText(rgb.redF(), rgb.greenF(), rgb.blueF()) } });
        });
        dialog->open();
    });
    add(text, well, [well, value](const VennadelConfig &config) { paintWell(well, parsedColor(value(config))); });
    return well;
}

// `changes` is copied when the row is built, so the button writes the same values at each click.
// It shows no value and therefore has no refresher.
QPushButton *SettingsForm::button(const QString &title, const QJsonObject &changes)
{
    auto *button = new QPushButton(title);
    // In a dialog, an auto-default button could be pressed by the Return that ends the typing in a
    // field.
    button->setAutoDefault(false);
    QPointer<SettingsForm> self(this);
    connect(button, &QPushButton::clicked, this, [self, changes] {
        if (self)
            self->write(changes);
    });
    addRow(nullptr, button);
    return button;
}

QLineEdit *SettingsForm::app(const QString &text, const QString &key, Getter<QString> value,
                             const QString &placeholder)
{
    auto *field = new QLineEdit;
    field->setPlaceholderText(placeholder);
    field->setMinimumWidth(220);
    auto *choose = new QPushButton(tr("Choose…"));
    choose->setAutoDefault(false);
    QPointer<SettingsForm> self(this);
    // Return fires this signal on an unedited field too, so text equal to the configured value is
    // dropped. Spaces around the entry are cut off before the comparison. setText() does not emit
    // the signal, so the refresher needs no blocker.
    connect(field, &QLineEdit::editingFinished, this, [self, field, key, value] {
        const QString trimmed = field->text().trimmed();
        if (self && trimmed != value(self->m_config))
            self->write({ { key, trimmed } });
    });
    connect(choose, &QPushButton::clicked, this, [self, field, choose, key] {
        if (self)
            self->chooseApplication(field, choose, key);
    });
    QWidget *box = row({ field, choose }, 6);
    box->setFocusProxy(field);
    add(text, box, [field, value](const VennadelConfig &config) { field->setText(value(config)); });
    return field;
}

// The applications of the desktop that open plain text, read off the main thread, in a menu below the button;
// choosing one writes its desktop-file ID.
void SettingsForm::chooseApplication(QLineEdit *field, QPushButton *button, const QString &key)
{
    // The list arrives later, when the pane may have been closed, so form and button are held by
    // QPointer and checked before the menu is built. The field sits in the same row box as the
    // button. The work function captures nothing and touches no widget, as it must off the main
    // thread.
    QPointer<SettingsForm> self(this);
    QPointer<QPushButton> target = button;
    Background::run(
        this,
        [] {
            QList<std::pair<QString, QString>> apps; // name, id
            for (const AppEntry &entry : AppCatalog::current()->associatedApplications(QStringLiteral("text/plain")))
                apps.append({ entry.name, entry.desktopId });
            return apps;
        },
        [self, target, field, key](QList<std::pair<QString, QString>> apps) {
            if (!self || !target)
                return;
            auto *menu = new QMenu(target);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            if (apps.isEmpty())
                menu->addAction(tr("No application for plain text was found."))->setEnabled(false);
            for (const auto &[name, id] : apps) {
                QString stored = id;
                // The suffix has 8 characters: "org.example.Editor.desktop" is stored as
                // "org.example.Editor".
                if (stored.endsWith(QLatin1String(".desktop")))
                    stored.chop(8);
                connect(menu->addAction(name), &QAction::triggered, self, [self, field, key, stored] {
                    field->setText(stored);
                    self->write({ { key, stored } });
                });
            }
            // popup() returns at once, so the menu has to live on the heap; it deletes itself when
            // it closes.
            menu->popup(target->mapToGlobal(QPoint(0, target->height() + 4)));
        });
}

// Letter case is ignored in finding the family, but the pitch is looked up under the installed
// spelling. An empty name matches no family, so callers that accept an empty entry must test for
// it first.
bool SettingsForm::isFixedPitchFamily(const QString &family)
{
    const QStringList families = QFontDatabase::families();
    return std::any_of(families.cbegin(), families.cend(), [&family](const QString &known) {
        return known.compare(family, Qt::CaseInsensitive) == 0 && QFontDatabase::isFixedPitch(known);
    });
}

void SettingsForm::terminalFont()
{
    auto *field = new QLineEdit;
    field->setMinimumWidth(220);
    auto *choose = new QPushButton(tr("Choose…"));
    choose->setAutoDefault(false);
    QPointer<SettingsForm> self(this);
    connect(field, &QLineEdit::editingFinished, this, [self, field] {
        if (!self)
            return;
        const QString trimmed = field->text().trimmed();
        // Comes before the font check, so that a configured family that is not installed here does
        // not beep when the field is left unedited.
        if (trimmed == self->m_config.terminalFont)
            return;
        // An empty entry is valid and leaves the font to the system, as the placeholder says. A
        // name that is not an installed fixed-pitch family is refused with a beep, and the
        // configured one is put back.
        if (!trimmed.isEmpty() && !isFixedPitchFamily(trimmed)) {
            QApplication::beep();
            field->setText(self->m_config.terminalFont);
            return;
        }
        self->write({ { QStringLiteral("terminalFont"), trimmed } });
    });
    connect(choose, &QPushButton::clicked, this, [self, field, choose] {
        QStringList families;
        for (const QString &family : QFontDatabase::families()) {
            // Families are listed once even if the database names them repeatedly, and
            // proportional ones are left out, so a choice from the menu needs no further check.
            if (QFontDatabase::isFixedPitch(family) && !families.contains(family))
                families.append(family);
        }
        std::sort(families.begin(), families.end());
        auto *menu = new QMenu(choose);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (const QString &family : std::as_const(families)) {
            // setText() does not end an edit, so the choice is written here explicitly. The
            // connection belongs to the button, hence the check of `self`.
            connect(menu->addAction(family), &QAction::triggered, choose, [self, field, family] {
                field->setText(family);
                if (self)
                    self->write({ { QStringLiteral("terminalFont"), family } });
            });
        }
        menu->popup(choose->mapToGlobal(QPoint(0, choose->height() + 4)));
    });
    QWidget *box = row({ field, choose }, 6);
    box->setFocusProxy(field);
    add(tr("Terminal font:"), box, [field](const VennadelConfig &config) {
        field->setText(config.terminalFont);
        // A default configuration gives the font used when nothing is set. QFontInfo names the
        // family that is really in use, which can differ from the one asked for; the size is cut
        // to a whole number, 10.5 to 10.
        const QFont font = TerminalFont::font(VennadelConfig());
        field->setPlaceholderText(tr("As in the system: %1 %2").arg(QFontInfo(font).family()).arg(int(font.pointSizeF())));
    });
    number(tr("Font size:"), QStringLiteral("terminalFontSize"),
           [](const VennadelConfig &config) { return config.terminalFontSize; }, 0, 48, 1,
           tr("pt, 0 as in the system"), false);
}

void SettingsForm::defaultFileViewer()
{
    auto *status = new QLabel;
    auto *button = new QPushButton;
    button->setAutoDefault(false);
    QWidget *box = row({ status, button }, 10);
    box->setFocusProxy(button);
    const Services services = m_services;
    // The state comes from the services and not from the configuration, so the argument is
    // ignored. A missing callback counts as "no". The button stays enabled while Vennadel is the
    // default, even if it could not become it again, so that the user can switch back.
    const auto refresh = [status, button, services](const VennadelConfig &) {
        const bool isDefault = services.isDefaultFileManager && services.isDefaultFileManager();
        status->setText(isDefault ? QStringLiteral("Vennadel") : tr("Another file manager"));
        button->setText(isDefault ? tr("Use the Other File Manager Again") : tr("Use Vennadel for Folders"));
        button->setEnabled(isDefault || (services.canBeDefaultFileManager && services.canBeDefaultFileManager()));
    };
    QPointer<SettingsForm> self(this);
    connect(button, &QPushButton::clicked, this, [self, button, services, refresh] {
        if (!self || !services.setDefaultFileManager)
            return;
        // Asked again at the click, because the default can change outside the application after
        // the last refresh. The switch writes no key of the settings file; the row is refreshed
        // from the completion callback, if the form still exists then.
        const bool isDefault = services.isDefaultFileManager && services.isDefaultFileManager();
        QPointer<SettingsForm> form = self;
        services.setDefaultFileManager(!isDefault, button->window(), [form, refresh] {
            if (form)
                refresh(form->m_config);
        });
    });
    add(tr("Folders open in:"), box, refresh);
    // Decided once, when the row is built; unlike the button, the note does not change with later
    // updates.
    const bool can = m_services.canBeDefaultFileManager && m_services.canBeDefaultFileManager();
    note(can ? tr("Folders opened in other applications and the desktop's “show in folder” requests come to "
                  "Vennadel.")
             : tr("Only an installed Vennadel can open folders for the desktop, not one run from its build folder."));
}

void SettingsForm::fileButton()
{
    auto *button = new QPushButton(tr("Open Settings File"));
    button->setAutoDefault(false);
    const Services services = m_services;
    connect(button, &QPushButton::clicked, this, [services] {
        if (services.openConfiguration)
            services.openConfiguration();
    });
    addRow(nullptr, button, 12);
    note(tr("The tools of the toolbar and the rest are set in the file, config.json."));
}

// Two number fields share the one key "gaps", whose value holds both sides, so an edit of either
// must supply the other.
void SettingsForm::gaps()
{
    // Each side writes both, the other side as it stands in its own field: two quick edits both count.
    auto inner = std::make_shared<QPointer<QDoubleSpinBox>>();
    // Each callback needs the other field, and the second does not exist when the first is built,
    // so both go through shared holders that are filled once number() returns. With gaps of 8 and
    // 12, setting the inner one to 10 writes 10 and 12; setting the outer one to 14 right after
    // reads the 10 from its field and writes 10 and 14.
    auto outer = std::make_shared<QPointer<QDoubleSpinBox>>();
    const auto both = [inner, outer](double innerValue, double outerValue) {
        return QJsonObject{ { QStringLiteral("gaps"), SettingsEdits::gapsValue(innerValue, outerValue) } };
    };
    *inner = number(tr("Gaps between tiles:"), QStringLiteral("gaps"),
                    [](const VennadelConfig &config) { return config.gaps.inner; }, 0, 40, 1, QStringLiteral("pt"),
                    false, 1, [both, outer](double value) { return both(value, *outer ? (*outer)->value() : 0); });
    *outer = number(tr("Gaps around them:"), QStringLiteral("gaps"),
                    [](const VennadelConfig &config) { return config.gaps.outer; }, 0, 40, 1, QStringLiteral("pt"),
                    false, 1, [both, inner](double value) { return both(*inner ? (*inner)->value() : 0, value); });
}

void SettingsForm::columns()
{
    const QList<std::pair<PanelColumn, QString>> titles = {
        { PanelColumn::Kind, tr("Kind") },       { PanelColumn::Modified, tr("Modified") },
        { PanelColumn::Permissions, tr("Permissions") }, { PanelColumn::Size, tr("Size") },
        { PanelColumn::Created, tr("Created") }, { PanelColumn::Tags, tr("Tags") },
    };
    auto *box = new QWidget;
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(6);
    QList<std::pair<PanelColumn, QCheckBox *>> boxes;
    QPointer<SettingsForm> self(this);
    // Three boxes to a row: index 4 goes to row 1, column 1. The order of `titles` is the order on
    // screen.
    for (qsizetype i = 0; i < titles.size(); ++i) {
        auto *check = new QCheckBox(titles[i].second);
        check->setObjectName(QStringLiteral("column-") + rawValue(titles[i].first));
        grid->addWidget(check, int(i / 3), int(i % 3));
        boxes.append({ titles[i].first, check });
        const PanelColumn column = titles[i].first;
        connect(check, &QCheckBox::clicked, this, [self, column](bool on) {
            if (!self)
                return;
            // From the list written last, so that a second click within the batch keeps the first.
            QList<PanelColumn> current;
            // With Kind and Size configured, a click on Modified writes a list of three. A click
            // on Tags before the file is read back starts from those three; starting from m_config
            // would lose Modified. columnsValue() brings the configured list into the same JSON
            // form as the written one.
            const QJsonValue latest = self->latest(QStringLiteral("columns"),
                                                   SettingsEdits::columnsValue(self->m_config.columns));
            for (const QJsonValue &name : latest.toArray()) {
                if (const auto known = panelColumnFromRawValue(name.toString()))
                    current.append(*known);
            }
            self->write({ { QStringLiteral("columns"),
                            SettingsEdits::columnsValue(SettingsEdits::toggledColumns(current, column, on)) } });
        });
    }
    // Set here so that focus from the label goes to the first box; `titles` is a fixed, non-empty
    // list, so first() is valid.
    box->setFocusProxy(boxes.first().second);
    add(tr("Columns:"), box, [boxes](const VennadelConfig &config) {
        for (const auto &[column, check] : boxes)
            check->setChecked(config.columns.contains(column));
    });
    note(tr("Also in the menu of the column headers. Each panel's view is chosen in the View menu."));
}
