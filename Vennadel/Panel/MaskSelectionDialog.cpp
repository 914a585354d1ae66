#include "MaskSelectionDialog.h"

#include "PanelDefaults.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

MaskSelectionDialog::MaskSelectionDialog(bool selecting, Counter count, QWidget *parent)
    : QDialog(parent)
    , m_counter(std::move(count))
    , m_field(new QComboBox(this))
    , m_expression(new QCheckBox(tr("Regular expression"), this))
    , m_count(new QLabel(this))
    , m_apply(nullptr)
{
    setWindowTitle(selecting ? tr("Select by Mask") : tr("Deselect by Mask"));
    setWindowModality(Qt::WindowModal);
    auto *prompt = new QLabel(selecting ? tr("Mark the items whose names match:")
                                        : tr("Unmark the items whose names match:"), this);
    m_field->setEditable(true);
    m_field->setInsertPolicy(QComboBox::NoInsert);
    m_field->setAccessibleName(tr("Mask"));
    m_field->lineEdit()->setPlaceholderText(tr("*.txt; *.md"));
    PanelDefaults *defaults = PanelDefaults::instance();
    m_field->addItems(defaults->maskHistory());
    m_field->setCurrentText(QString());
    m_expression->setChecked(defaults->maskIsRegularExpression());
    if (!defaults->isLoaded()) {
        // The kept masks are read off the main thread: they join the sheet when they come.
        connect(defaults, &PanelDefaults::loaded, this, [this, defaults] {
            const QString typed = m_field->currentText();
            m_field->clear();
            m_field->addItems(defaults->maskHistory());
            m_field->setCurrentText(typed);
            const QSignalBlocker blocker(m_expression);
            m_expression->setChecked(defaults->maskIsRegularExpression());
            changed();
        }, Qt::SingleShotConnection);
        defaults->load();
    }
    m_count->setAccessibleName(tr("Matches"));
    auto *buttons = new QDialogButtonBox(this);
    m_apply = buttons->addButton(selecting ? tr("Select") : tr("Deselect"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    m_apply->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        if (!currentMask()) {
            QApplication::beep();
            return;
        }
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_field, &QComboBox::currentTextChanged, this, &MaskSelectionDialog::changed);
    connect(m_expression, &QCheckBox::toggled, this, [this](bool on) {
        PanelDefaults::instance()->setMaskIsRegularExpression(on);
        changed();
    });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(prompt);
    layout->addWidget(m_field);
    layout->addWidget(m_expression);
    layout->addWidget(m_count);
    layout->addWidget(buttons);
    changed();
}

std::optional<SelectionMask> MaskSelectionDialog::currentMask() const
{
    return SelectionMask::make(m_field->currentText(), m_expression->isChecked());
}

void MaskSelectionDialog::changed()
{
    const auto mask = currentMask();
    if (mask) {
        const auto [matching, total] = m_counter ? m_counter(*mask) : std::pair(0, 0);
        m_count->setText(tr("Matching: %1 of %2").arg(matching).arg(total));
    } else if (m_expression->isChecked() && !m_field->currentText().trimmed().isEmpty()) {
        m_count->setText(tr("Not a valid regular expression"));
    } else {
        m_count->clear();
    }
    m_apply->setEnabled(mask.has_value());
    if (onPreview)
        onPreview(mask);
}

void MaskSelectionDialog::done(int result)
{
    if (!m_finished) {
        m_finished = true;
        std::optional<SelectionMask> mask;
        if (result == QDialog::Accepted) {
            mask = currentMask();
            PanelDefaults::instance()->rememberMask(m_field->currentText());
        }
        if (onFinish)
            onFinish(mask);
    }
    QDialog::done(result);
}
