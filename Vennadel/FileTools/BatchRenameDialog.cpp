/*
 * Builds the batch rename sheet and runs its preview cycle. An edit of a field ends in update(),
 * which numbers the request, computes the names in the background from a copy of the settings and
 * gives the newest result to the model, then to showPreview() for the status line and the Rename
 * button. A preview is current when m_shownGeneration equals m_generation; confirm() hands over
 * names from a current preview, or waits for one. Nothing is computed before the batch requested
 * in the constructor has arrived in m_batch.
 */
#include "BatchRenameDialog.h"

#include "Base/Background.h"
#include "BatchRenamePreviewModel.h"
#include "Panel/PanelDefaults.h"
#include "Support/Localization.h"
#include "Support/SheetTitle.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The position here is the index in the Case popup: the constructor adds the titles in the same
// order, showSettings() looks a value up here and settings() reads it back. Lower, for example, is
// index 2, the item “lowercase”. A new case needs an entry at the same place in both lists and a
// higher upper bound in settings().
const BatchRename::CaseChange caseChanges[] = { BatchRename::CaseChange::Unchanged, BatchRename::CaseChange::Upper,
                                                BatchRename::CaseChange::Lower,
                                                BatchRename::CaseChange::Capitalized };

QLineEdit *textField(QWidget *parent, const QString &placeholder, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    field->setPlaceholderText(placeholder);
    field->setAccessibleName(name);
    return field;
}

QLineEdit *numberField(QWidget *parent, const QString &name)
{
    auto *field = new QLineEdit(parent);
    field->setAlignment(Qt::AlignRight);
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
    field->setAccessibleName(name);
    return field;
}

} // namespace

// Built once, on the first call. QT_TR_NOOP marks the descriptions for translation but leaves them
// as they are; the constructor passes them through tr() when it fills the menu.
const QList<std::pair<const char *, const char *>> &BatchRenameDialog::placeholders()
{
    static const QList<std::pair<const char *, const char *>> list = {
        { "[N]", QT_TR_NOOP("Name") },
        { "[E]", QT_TR_NOOP("Extension") },
        { "[A]", QT_TR_NOOP("Whole name") },
        { "[N1-3]", QT_TR_NOOP("First three characters") },
        { "", "" },
        { "[C]", QT_TR_NOOP("Counter") },
        { "[C1:3]", QT_TR_NOOP("Counter from 1 with 3 digits") },
        { "", "" },
        { "[P]", QT_TR_NOOP("Folder") },
        { "[G]", QT_TR_NOOP("Folder of the folder") },
        { "", "" },
        { "[Y]-[M]-[D]", QT_TR_NOOP("Date") },
        { "[h].[m].[s]", QT_TR_NOOP("Time") },
        { "", "" },
        { "[U]", QT_TR_NOOP("UPPERCASE from here") },
        { "[L]", QT_TR_NOOP("lowercase from here") },
        { "[F]", QT_TR_NOOP("Capitals from here") },
        { "[n]", QT_TR_NOOP("Unchanged from here") },
    };
    return list;
}

BatchRenameDialog::BatchRenameDialog(const QList<BatchRenameForm::Item> &items, QWidget *parent)
    : QDialog(parent)
    , m_items(items)
    , m_pattern(textField(this, QStringLiteral("[N].[E]"), tr("Pattern")))
    , m_insert(new QToolButton(this))
    , m_search(textField(this, tr("Text to find"), tr("Search for")))
    , m_replace(textField(this, tr("Replace with"), tr("Replace with")))
    , m_regex(new QCheckBox(tr("Regular Expression"), this))
    , m_matchCase(new QCheckBox(tr("Match Case"), this))
    , m_firstOnly(new QCheckBox(tr("First Only"), this))
    , m_inExtension(new QCheckBox(tr("In the Extension Too"), this))
    , m_case(new QComboBox(this))
    , m_extensionCase(new QCheckBox(tr("Extension Too"), this))
    , m_start(numberField(this, tr("Start")))
    , m_step(numberField(this, tr("Step")))
    , m_width(numberField(this, tr("Digits")))
    , m_table(new QTableView(this))
    , m_model(nullptr)
    , m_status(new QLabel(this))
    , m_rename(new QPushButton(tr("Rename"), this))
{
    setObjectName(QStringLiteral("batchRenameDialog"));
    setWindowTitle(tr("Batch Rename"));
    setWindowModality(Qt::WindowModal);
    setSizeGripEnabled(true);

    QStringList names;
    QStringList paths;
    for (const BatchRenameForm::Item &item : m_items) {
        names.append(item.name());
        paths.append(item.path);
    }
    // The row count of the model comes from the names it is given, so it is made here, after the
    // loop, and not in the initializer list.
    m_model = new BatchRenamePreviewModel(names, this);

    auto *title = SheetTitle::make(tr("Rename %1 items").arg(Localization::locale().toString(qsizetype(m_items.size()))), this);

    m_insert->setText(tr("Insert"));
    m_insert->setToolTip(tr("Inserts a placeholder at the cursor of the pattern."));
    m_insert->setPopupMode(QToolButton::InstantPopup);
    auto *menu = new QMenu(m_insert);
    for (const auto &[token, description] : placeholders()) {
        if (!*token) {
            menu->addSeparator();
            continue;
        }
        QAction *action = menu->addAction(QStringLiteral("%1  %2").arg(QLatin1String(token), tr(description)));
        action->setData(QString::fromLatin1(token));
    }
    connect(menu, &QMenu::triggered, this, [this](QAction *action) {
        const QString token = action->data().toString();
        if (token.isEmpty())
            return;
        // This focus reason leaves the cursor and selection alone, where a Tab reason would select
        // the whole pattern and insert() would then replace it. With “[N].[E]” and the cursor at
        // 3, picking “[C]” gives “[N][C].[E]”.
        m_pattern->setFocus(Qt::OtherFocusReason);
        m_pattern->insert(token);
    });
    m_insert->setMenu(menu);

    for (const char *name : { QT_TR_NOOP("Unchanged"), QT_TR_NOOP("UPPERCASE"), QT_TR_NOOP("lowercase"),
                              QT_TR_NOOP("Capitalize Each Word") })
        m_case->addItem(tr(name));
    m_case->setAccessibleName(tr("Case"));

    auto *help = new QLabel(tr("[N] name, [E] extension, [A] whole name, [N1-3] its first three characters, [C] "
                               "counter, [P] folder, [Y][M][D] date, [U] [L] [F] case from there on."),
                            this);
    help->setWordWrap(true);
    QFont small = help->font();
    small.setPointSizeF(small.pointSizeF() * 0.9);
    help->setFont(small);
    help->setForegroundRole(QPalette::PlaceholderText);

    auto row = [this](std::initializer_list<QWidget *> widgets, int spacing) {
        auto *box = new QHBoxLayout;
        box->setSpacing(spacing);
        for (QWidget *widget : widgets)
            box->addWidget(widget);
        box->addStretch(1);
        return box;
    };
    auto *patternRow = new QHBoxLayout;
    patternRow->addWidget(m_pattern, 1);
    patternRow->addWidget(m_insert);

    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    form->addRow(tr("Pattern:"), patternRow);
    form->addRow(QString(), help);
    form->addRow(tr("Search for:"), m_search);
    form->addRow(tr("Replace with:"), m_replace);
    form->addRow(QString(), row({ m_regex, m_matchCase, m_firstOnly, m_inExtension }, 14));
    form->addRow(tr("Case:"), row({ m_case, m_extensionCase }, 10));
    auto *startLabel = new QLabel(tr("Start"), this);
    auto *stepLabel = new QLabel(tr("Step"), this);
    auto *digitsLabel = new QLabel(tr("Digits"), this);
    form->addRow(tr("Counter:"), row({ startLabel, m_start, stepLabel, m_step, digitsLabel, m_width }, 6));

    m_table->setModel(m_model);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(BatchRenamePreviewModel::Old, 330);
    m_table->setTextElideMode(Qt::ElideMiddle);
    m_table->setMinimumHeight(220);
    m_table->setAccessibleName(tr("Preview"));

    m_status->setTextFormat(Qt::PlainText);
    m_status->setFont(small);
    m_status->setAccessibleName(tr("Status"));
    auto *cancel = new QPushButton(tr("Cancel"), this);
    // Otherwise Return on a focused Cancel would press it; this way the key goes on to
    // keyPressEvent().
    cancel->setAutoDefault(false);
    m_insert->setAutoRaise(false);
    m_rename->setDefault(true);
    m_rename->setMinimumWidth(90);
    m_rename->setEnabled(false);
    connect(m_rename, &QPushButton::clicked, this, &BatchRenameDialog::confirm);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_status, 1);
    buttons->addSpacing(12);
    buttons->addWidget(cancel);
    buttons->addWidget(m_rename);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->addWidget(title);
    layout->addSpacing(6);
    layout->addLayout(form);
    layout->addSpacing(6);
    layout->addWidget(m_table, 1);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    setMinimumWidth(760);

    PanelDefaults *defaults = PanelDefaults::instance();
    // The fields are filled before their signals are connected and before m_batch exists, so this
    // raises m_generation to 1 and computes nothing.
    showSettings(BatchRenameForm::settings(defaults->batchRenameSettings()));
    if (!defaults->isLoaded()) {
        // The kept settings are read off the main thread: they are shown when they come, unless edited first.
        connect(defaults, &PanelDefaults::loaded, this, [this, defaults] {
            // Fields that still equal a default BatchRename count as untouched. If the user has
            // typed something, the kept settings are dropped for this sheet instead of overwriting
            // it.
            if (settings() == BatchRename())
                showSettings(BatchRenameForm::settings(defaults->batchRenameSettings()));
        }, Qt::SingleShotConnection);
        // Started after the connection is made, so a loaded() that came during the call would be
        // received too.
        defaults->load();
    }

    for (QLineEdit *field : { m_pattern, m_search, m_replace, m_start, m_step, m_width })
        connect(field, &QLineEdit::textChanged, this, &BatchRenameDialog::update);
    for (QCheckBox *box : { m_regex, m_matchCase, m_firstOnly, m_inExtension, m_extensionCase })
        connect(box, &QCheckBox::toggled, this, &BatchRenameDialog::update);
    connect(m_case, &QComboBox::currentIndexChanged, this, &BatchRenameDialog::update);

    // What is already in the items' folders is read once, off the main thread.
    Background::run(this, [paths] { return std::make_shared<const BatchRename::Batch>(paths, true); },
                    [this](std::shared_ptr<const BatchRename::Batch> batch) {
                        // Until now update() returned early, so this call picks up whatever was
                        // typed meanwhile. The batch is const and shared: a preview in the
                        // background reads it through its own pointer.
                        m_batch = std::move(batch);
                        update();
                    });
    update();
    m_pattern->setFocus(Qt::OtherFocusReason);
}

BatchRenameDialog::~BatchRenameDialog()
{
    m_preview.cancel();
}

// Puts a whole set of settings into the fields as one change. With the signals blocked, the twelve
// fields don't start previews of a half-filled form; the one update() at the end takes them
// together.
void BatchRenameDialog::showSettings(const BatchRename &rename)
{
    const QSignalBlocker blockers[] = { QSignalBlocker(m_pattern), QSignalBlocker(m_search), QSignalBlocker(m_replace),
                                        QSignalBlocker(m_regex), QSignalBlocker(m_matchCase),
                                        QSignalBlocker(m_firstOnly), QSignalBlocker(m_inExtension),
                                        QSignalBlocker(m_case), QSignalBlocker(m_extensionCase),
                                        QSignalBlocker(m_start), QSignalBlocker(m_step), QSignalBlocker(m_width) };
    m_pattern->setText(rename.pattern);
    m_search->setText(rename.search);
    m_replace->setText(rename.replacement);
    m_regex->setChecked(rename.isRegularExpression);
    m_matchCase->setChecked(rename.matchCase);
    m_firstOnly->setChecked(rename.firstOnly);
    m_inExtension->setChecked(rename.replacesInExtension);
    m_case->setCurrentIndex(int(std::find(std::begin(caseChanges), std::end(caseChanges), rename.caseChange)
                                - std::begin(caseChanges)));
    m_extensionCase->setChecked(rename.changesExtensionCase);
    m_start->setText(QString::number(rename.counterStart));
    m_step->setText(QString::number(rename.counterStep));
    m_width->setText(QString::number(rename.counterWidth));
    update();
}

// Reads the fields afresh on each call, so it belongs on the main thread; update() gives the
// worker the result as a copy.
BatchRename BatchRenameDialog::settings() const
{
    BatchRename rename;
    rename.pattern = m_pattern->text();
    rename.search = m_search->text();
    rename.replacement = m_replace->text();
    rename.isRegularExpression = m_regex->isChecked();
    rename.matchCase = m_matchCase->isChecked();
    rename.firstOnly = m_firstOnly->isChecked();
    rename.replacesInExtension = m_inExtension->isChecked();
    // A popup with nothing selected reports -1, which becomes 0 and so Unchanged, instead of an
    // index outside the array.
    rename.caseChange = caseChanges[std::clamp(m_case->currentIndex(), 0, 3)];
    rename.changesExtensionCase = m_extensionCase->isChecked();
    rename.counterStart = BatchRenameForm::counterValue(m_start->text());
    rename.counterStep = BatchRenameForm::counterValue(m_step->text());
    rename.counterWidth = BatchRenameForm::digitsValue(m_width->text());
    return rename;
}

bool BatchRenameDialog::isPreviewCurrent() const
{
    return m_batch && m_shownGeneration == m_generation;
}

// Hides QWidget::update(): within this class the name recomputes the preview and doesn't schedule
// a repaint. A call outdates the preview shown even when it returns early for lack of a batch, so
// isPreviewCurrent() turns false at once.
void BatchRenameDialog::update()
{
    // The button keeps showing the last preview until the next one comes; Rename waits for it.
    const quint64 generation = ++m_generation;
    if (!m_batch)
        return;
    // A preview that an edit overtook is not waited for.
    m_preview.cancel();
    // Settings, items and batch are captured before the work starts, so the worker touches no
    // widget and a later keystroke can't change its input.
    m_preview = Background::run(
        this,
        [rename = settings(), items = m_items, batch = m_batch] {
            return BatchRenameForm::preview(rename, items, *batch);
        },
        [this, generation](BatchRenameForm::Preview preview) {
            // The number decides, not the cancel alone: if edit 6 is made while the result of 5 is
            // on its way, 5 is dropped here and the reply to 6 fills the table.
            if (generation != m_generation)
                return;
            // The order matters: confirm() needs the shown generation for isPreviewCurrent(), and
            // both showPreview() and confirm() read the preview out of the model.
            m_shownGeneration = generation;
            m_model->show(preview);
            showPreview();
            // The flag is cleared before confirm() runs, so one Return is good for one attempt and
            // later previews don't rename by themselves.
            if (std::exchange(m_confirmWhenReady, false))
                confirm();
        });
}

// Derives the status line and the Rename button from the preview the model holds. A pattern error
// hides the number of clashes, and either hides the count of changes. With 3 of 10 names changing
// and no problem, the line reads “3 of 10 names change”.
void BatchRenameDialog::showPreview()
{
    const BatchRenameForm::Preview &preview = m_model->preview();
    const QLocale locale = Localization::locale();
    QPalette palette = m_status->palette();
    // Taken from the application's palette, not the label's, whose text colour may still be the
    // red of an earlier preview.
    QColor colour = QApplication::palette().color(QPalette::PlaceholderText);
    if (preview.patternError) {
        m_status->setText(*preview.patternError);
        colour = Qt::red;
    } else if (!preview.problems.isEmpty()) {
        m_status->setText(tr("%1 names clash, change the pattern").arg(locale.toString(preview.problems.size())));
        colour = Qt::red;
    } else {
        m_status->setText(
            tr("%1 of %2 names change").arg(locale.toString(preview.changed), locale.toString(preview.total)));
    }
    palette.setColor(QPalette::WindowText, colour);
    m_status->setPalette(palette);
    m_rename->setEnabled(preview.canRename());
}

// Reached by the Rename button, by Return and by update() when a request was waiting. They all
// pass the same two tests, so the names handed over belong to the fields as they read now.
void BatchRenameDialog::confirm()
{
    if (!isPreviewCurrent()) {
        // Return came before the preview of the last keystroke: rename once it is there.
        m_confirmWhenReady = true;
        return;
    }
    const BatchRenameForm::Preview &preview = m_model->preview();
    if (!preview.canRename()) {
        QApplication::beep();
        return;
    }
    // The preview is current, so settings() still gives the values it was computed from.
    PanelDefaults::instance()->setBatchRenameSettings(BatchRenameForm::settingsMap(settings()));
    const QList<ItemPlacement> placements = BatchRenameForm::placements(m_items, preview);
    // Set before the callback, so that a done() called from it doesn't report a cancel as well.
    // The base class's done() below then closes the sheet directly.
    m_finished = true;
    if (onFinish)
        onFinish(placements);
    QDialog::done(QDialog::Accepted);
}

void BatchRenameDialog::keyPressEvent(QKeyEvent *event)
{
    // Return renames, or beeps when it can't: also while Rename is disabled.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier
        && !m_insert->menu()->isVisible()) {
        confirm();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The way out for Cancel, Escape and closing the window, which lead here through reject(). If
// confirm() has not finished the sheet, the callback gets nullopt; a second call finds m_finished
// set and just closes.
void BatchRenameDialog::done(int result)
{
    if (!m_finished) {
        m_finished = true;
        if (onFinish)
            onFinish(std::nullopt);
    }
    QDialog::done(result);
}
