/*
 * Asks for a mask and reports it live. An edit of the text or a switch of the expression box leads
 * to changed(), which parses the text, shows the match count, enables the apply button and calls
 * onPreview. Accepting and cancelling both end in done(), which calls onFinish once, with the mask
 * or with none. The last masks and the expression setting come from PanelDefaults, which may still
 * be loading when the dialog opens.
 */
#include "MaskSelectionDialog.h"

#include "PanelDefaults.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

MaskSelectionDialog::MaskSelectionDialog(bool selecting, Counter count, QWidget *parent)
    : QDialog(parent)
    , m_counter(std::move(count))
    , m_field(new QComboBox(this))
    , m_options(new QToolButton(this))
    , m_expression(new QCheckBox(tr("Regular expression"), this))
    , m_count(new QLabel(this))
    , m_apply(nullptr)
{
    setWindowTitle(selecting ? tr("Select by Mask") : tr("Deselect by Mask"));
    setWindowModality(Qt::WindowModal);
    auto *title = SheetTitle::make(selecting ? tr("Select Files by Mask") : tr("Deselect Files by Mask"), this);
    auto *prompt = new QLabel(selecting ? tr("Mark the items whose names match:")
                                        : tr("Unmark the items whose names match:"), this);
    m_field->setEditable(true);
    m_field->setInsertPolicy(QComboBox::NoInsert);
    m_field->setAccessibleName(tr("Mask"));
    m_field->setFixedWidth(340);
    PanelDefaults *defaults = PanelDefaults::instance();
    // History and setting are filled in before the signals are connected, so that opening the
    // dialog does not write the setting back.
    fillHistory(defaults->maskHistory());
    m_expression->setChecked(defaults->maskIsRegularExpression());
    // Connected before load() is called, so the signal cannot be missed; as a single shot it fills
    // the dialog once.
    if (!defaults->isLoaded()) {
        // The kept masks are read off the main thread: they join the sheet when they come.
        connect(defaults, &PanelDefaults::loaded, this, [this, defaults] {
            // fillHistory() replaces the text, so anything typed while loading is kept here and
            // put back. An empty field takes the newest mask instead.
            const QString typed = m_field->currentText();
            {
                // Unblocked, the toggled handler would save the value just read and refresh the
                // dialog before the history is in place. The refresh follows explicitly below.
                const QSignalBlocker blocker(m_expression);
                m_expression->setChecked(defaults->maskIsRegularExpression());
            }
            fillHistory(defaults->maskHistory());
            if (!typed.isEmpty())
                m_field->setCurrentText(typed);
            updateField();
            changed();
        }, Qt::SingleShotConnection);
        defaults->load();
    }
    m_options->setText(tr("Options"));
    m_options->setAccessibleName(tr("Options"));
    m_options->setPopupMode(QToolButton::InstantPopup);
    m_options->setMenu(new QMenu(m_options));
    m_count->setAccessibleName(tr("Matches"));
    QFont small = m_count->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    m_count->setFont(small);
    auto *buttons = new QDialogButtonBox(this);
    // The button has to exist before the first changed(), which enables or disables it.
    m_apply = buttons->addButton(selecting ? tr("Select") : tr("Deselect"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_field, &QComboBox::currentTextChanged, this, &MaskSelectionDialog::changed);
    connect(m_expression, &QCheckBox::toggled, this, [this](bool on) {
        PanelDefaults::instance()->setMaskIsRegularExpression(on);
        updateField();
        changed();
    });
    auto *fieldRow = new QHBoxLayout;
    fieldRow->addWidget(m_field);
    fieldRow->addWidget(m_options);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(prompt);
    layout->addLayout(fieldRow);
    layout->addWidget(m_expression);
    layout->addWidget(m_count);
    layout->addSpacing(6);
    layout->addWidget(buttons);
    updateField();
    // onPreview cannot be set yet during construction, so this first call fills in the count and
    // the button state but leaves the caller's marks alone.
    changed();
    m_field->setFocus(Qt::OtherFocusReason);
    m_field->lineEdit()->selectAll();
}

QMenu *MaskSelectionDialog::optionsMenu() const
{
    return m_options->menu();
}

void MaskSelectionDialog::fillHistory(const QStringList &history)
{
    // Clearing and refilling would each report a changed text, and previews would flicker through
    // the steps. Callers refresh afterwards.
    const QSignalBlocker blocker(m_field);
    m_field->clear();
    m_field->addItems(history);
    // The newest mask is offered at once, wholly selected so that typing replaces it.
    m_field->setCurrentText(history.value(0));
    m_field->lineEdit()->selectAll();
}

// Rebuilds the hints and the whole menu from the check box and the history, so it has to run after
// either of them changes.
void MaskSelectionDialog::updateField()
{
    const bool expression = m_expression->isChecked();
    m_field->lineEdit()->setPlaceholderText(expression ? tr("Regular expression, e.g. ^IMG_[0-9]+")
                                                       : tr("Masks, e.g. *.jpg; *.png or txt"));
    m_field->setToolTip(expression
                            ? tr("A regular expression found anywhere in the names, ignoring case.")
                            : tr("Masks with * and ?, separated by “;”. A word without them is an extension: “txt” "
                                 "selects *.txt."));
    QMenu *menu = m_options->menu();
    menu->clear();
    menu->addSection(tr("Options"));
    QAction *toggle = menu->addAction(tr("Regular Expression"));
    toggle->setCheckable(true);
    toggle->setChecked(expression);
    // The menu entry does not keep the state itself: it toggles the check box, whose handler saves
    // the setting and rebuilds this menu.
    connect(toggle, &QAction::triggered, m_expression, &QCheckBox::toggle);
    const QStringList history = PanelDefaults::instance()->maskHistory();
    if (history.isEmpty())
        return;
    menu->addSection(tr("Recent Masks"));
    for (const QString &mask : history) {
        QAction *recent = menu->addAction(mask);
        // Setting the text emits currentTextChanged, so a chosen mask is counted and previewed
        // like a typed one.
        connect(recent, &QAction::triggered, this, [this, mask] { m_field->setCurrentText(mask); });
    }
    menu->addSeparator();
    QAction *clear = menu->addAction(tr("Clear Recent Masks"));
    connect(clear, &QAction::triggered, this, [this] {
        PanelDefaults::instance()->clearMaskHistory();
        // Clearing the combo box empties its edit line too, so the text is saved and put back.
        // With signals blocked the preview stays as it is, which fits, as the mask is the same.
        const QString typed = m_field->currentText();
        {
            const QSignalBlocker blocker(m_field);
            m_field->clear();
            m_field->setCurrentText(typed);
        }
        updateField();
    });
}

std::optional<SelectionMask> MaskSelectionDialog::currentMask() const
{
    return SelectionMask::make(m_field->currentText(), m_expression->isChecked());
}

void MaskSelectionDialog::changed()
{
    const auto mask = currentMask();
    QPalette palette = m_count->palette();
    // Starts from the normal colour on each call, so orange or red from the text before does not
    // stay.
    QColor colour = QApplication::palette().color(QPalette::PlaceholderText);
    const QString trimmed = m_field->currentText().trimmed();
    if (mask) {
        const auto [matching, total] = m_counter ? m_counter(*mask) : std::pair(0, 0);
        const QLocale locale = Localization::locale();
        m_count->setText(tr("Matching: %1 of %2").arg(locale.toString(matching), locale.toString(total)));
        // A valid mask that matches nothing is shown in orange but can still be applied; red is
        // for text that gives no mask.
        if (matching == 0)
            colour = QColor(0xe0, 0x7b, 0x00);
    } else if (trimmed.isEmpty()) {
        m_count->setText(QStringLiteral(" "));
    } else {
        m_count->setText(m_expression->isChecked() ? tr("Not a valid regular expression") : tr("Not a valid mask"));
        colour = Qt::red;
    }
    palette.setColor(QPalette::WindowText, colour);
    m_count->setPalette(palette);
    m_apply->setEnabled(mask.has_value());
    // Called without a mask too: the caller then takes back the marks of the last preview.
    if (onPreview)
        onPreview(mask);
}

void MaskSelectionDialog::keyPressEvent(QKeyEvent *event)
{
    // Return applies, or beeps while the text gives no mask.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !m_options->menu()->isVisible()) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void MaskSelectionDialog::accept()
{
    // Refusing here means that done() finds a valid mask when it is reached by accepting.
    if (!currentMask()) {
        QApplication::beep();
        return;
    }
    QDialog::accept();
}

void MaskSelectionDialog::done(int result)
{
    // The flag is set before onFinish runs, so a second call, even from within the callback, does
    // not report again.
    if (!m_finished) {
        m_finished = true;
        std::optional<SelectionMask> mask;
        if (result == QDialog::Accepted) {
            mask = currentMask();
            // The mask is remembered on accepting only; masks tried in the preview and then
            // cancelled stay out of the history.
            PanelDefaults::instance()->rememberMask(m_field->currentText().trimmed());
        }
        if (onFinish)
            onFinish(mask);
    }
    QDialog::done(result);
}
