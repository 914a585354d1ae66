/*
 * Lets the user describe a file search, runs it on a worker thread and lists the hits. criteria()
 * reads the form and showCriteria() fills it, and both rely on the same combo-box positions and
 * button ids. startSearch() gives the engine a stop token and a fresh buffer; a timer moves hits
 * from the buffer into the table, and finishSearch() ends the run whether it completed or was
 * stopped. Each search has a number, so that a late outcome of an earlier one is recognised and
 * dropped. What happens to a chosen hit is left to the callbacks in m_target.
 */
#include "SearchDialog.h"

#include "ResultBuffer.h"
#include "SearchHistoryStore.h"
#include "SearchResultsModel.h"
#include "SearchResultsTableView.h"
#include "SearchTexts.h"

#include "Base/Background.h"
#include "Base/NativePath.h"
#include "Support/KeyEventBridge.h"
#include "Tools/FileSearch.h"
#include "Tools/SearchForm.h"
#include "Tools/SpotlightSearch.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Empty unless setEngineForTesting() has filled it, in which case startSearch() prefers it to
// realEngine(). Being a local static, it is built on first use and does not depend on the order in
// which globals are set up.
SearchDialog::Engine &testEngine()
{
    static SearchDialog::Engine engine;
    return engine;
}

Result<void> realEngine(const QString &folder, const SearchCriteria &criteria, std::stop_token stop,
                        const std::function<void(const SearchResult &)> &found)
{
    // Only the index search can report an error here; the folder walk hands back no result, so its
    // outcome counts as success.
    if (criteria.useSpotlight)
        return SpotlightSearch::run(folder, criteria, stop, found);
    FileSearch::run(folder, criteria, stop, found);
    return {};
}

// Gives "/srv" for "/srv/data" and "/" for "/srv", where the only slash is at position 0. The root
// has no parent and gives an empty string, which is what ends the loop in setFolder().
QString parentFolder(const QString &path)
{
    if (path == QLatin1String("/"))
        return {};
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.left(slash);
}

QLabel *rowLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QLabel *smallLabel()
{
    auto *label = new QLabel;
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.85);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

} // namespace

SearchDialog::SearchDialog(const QString &folder, SearchTarget target, QWidget *parent)
    : QDialog(parent)
    , m_folder(folder)
    , m_target(std::move(target))
    , m_buffer(std::make_shared<ResultBuffer>())
{
    setWindowTitle(tr("Find Files"));
    setSizeGripEnabled(true);
    setMinimumSize(900, 520);
    // The form must exist before criteria are written into it. The damage notice is asked for
    // after the history has been read, and goes last so that its text stays in the status line.
    buildForm();
    setHistory(SearchHistoryStore::history());
    showCriteria(m_history.isEmpty() ? SearchCriteria() : m_history.first().criteria);
    if (SearchHistoryStore::takeDamageNotice())
        m_statusLabel->setText(tr("The recent searches could not be read; the damaged file was kept as "
                                  "“search-history.json.bad”."));
    updateButtons();
}

// Only asks the worker to stop and does not wait for it. The worker shares ownership of the
// buffer, so a hit it still appends has somewhere to go after the dialog is gone.
SearchDialog::~SearchDialog()
{
    if (m_stop)
        m_stop->request_stop();
}

bool SearchDialog::indexAvailable()
{
    return !SpotlightSearch::locateProgram().isEmpty();
}

// Applies to searches started afterwards, in every dialog of the process; an empty engine brings
// back the real one.
void SearchDialog::setEngineForTesting(Engine engine)
{
    testEngine() = std::move(engine);
}

// The form --------------------------------------------------------------------------------------------------

void SearchDialog::buildForm()
{
    m_maskField = new QLineEdit;
    m_maskField->setPlaceholderText(tr("*.txt; report"));
    m_maskField->setClearButtonEnabled(true);
    m_maskField->setToolTip(tr("Recent searches: click the magnifying glass or press ↓."));
    m_historyAction = m_maskField->addAction(QIcon::fromTheme(QStringLiteral("edit-find")),
                                             QLineEdit::LeadingPosition);
    m_historyAction->setToolTip(tr("Recent Searches"));
    connect(m_historyAction, &QAction::triggered, this, &SearchDialog::popUpHistory);
    // QLineEdit has no signal for the Down key, so eventFilter() watches the field and opens the
    // history menu.
    m_maskField->installEventFilter(this);
    connect(m_maskField, &QLineEdit::returnPressed, this, &SearchDialog::startSearch);

    QLabel *hint = smallLabel();
    hint->setWordWrap(true);
    hint->setText(tr("Separate several masks with “;”. A name without * or ? finds the names containing it. ↓ shows "
                     "the recent searches."));

    m_textField = new QLineEdit;
    m_textField->setPlaceholderText(tr("Any text"));
    m_textField->setClearButtonEnabled(true);
    connect(m_textField, &QLineEdit::returnPressed, this, &SearchDialog::startSearch);

    auto *kindRow = new QHBoxLayout;
    kindRow->setSpacing(0);
    m_kindGroup = new QButtonGroup(this);
    m_kindGroup->setExclusive(true);
    // The position in this list becomes the button's id, which criteria() and showCriteria()
    // translate by number: 0 for both, 1 for files, 2 for folders. A change of order here has to
    // be made there too.
    const QStringList kinds{ tr("Files and folders"), tr("Files"), tr("Folders") };
    for (int i = 0; i < kinds.size(); ++i) {
        auto *button = new QToolButton;
        button->setText(kinds.at(i));
        button->setCheckable(true);
        button->setAutoRaise(false);
        m_kindGroup->addButton(button, i);
        kindRow->addWidget(button);
    }
    kindRow->addStretch();

    m_sizeComparison = new QComboBox;
    // Positions carry the meaning: 0 is no size condition, and 1 to 3 are mapped by number in
    // criteria() and showCriteria(). Translations change only the words.
    m_sizeComparison->addItems({ tr("Any size"), tr("At least"), tr("At most"), tr("Exactly") });
    connect(m_sizeComparison, &QComboBox::currentIndexChanged, this, &SearchDialog::sizeComparisonChanged);
    m_sizeField = new QLineEdit;
    m_sizeField->setPlaceholderText(QStringLiteral("0"));
    m_sizeField->setAlignment(Qt::AlignRight);
    // Nineteen digits are enough for the largest qint64, 9223372036854775807, but also admit
    // larger numbers such as 9999999999999999999, so criteria() still has to check the conversion.
    m_sizeField->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,19}")),
                                                              m_sizeField));
    m_sizeField->setFixedWidth(120);
    m_sizeUnit = new QComboBox;
    // Added in the order of SearchForm::units(), because the box's position is used as the index
    // into that list.
    for (const SearchForm::Unit &unit : SearchForm::units())
        m_sizeUnit->addItem(unit.name);
    m_sizeUnit->setCurrentIndex(SearchForm::defaultUnit);
    auto *sizeRow = new QHBoxLayout;
    sizeRow->setSpacing(6);
    sizeRow->addWidget(m_sizeComparison);
    sizeRow->addWidget(m_sizeField);
    sizeRow->addWidget(m_sizeUnit);
    sizeRow->addStretch();

    m_dateAttribute = new QComboBox;
    m_dateAttribute->addItems({ tr("Any date"), tr("Modified"), tr("Created") });
    m_dateCondition = new QComboBox;
    // Again read by position: 0 uses the amount and unit, 1 and 2 use the date picker.
    m_dateCondition->addItems({ tr("within the last"), tr("on or after"), tr("on or before") });
    connect(m_dateAttribute, &QComboBox::currentIndexChanged, this, &SearchDialog::dateChanged);
    connect(m_dateCondition, &QComboBox::currentIndexChanged, this, &SearchDialog::dateChanged);
    m_dateAmount = new QSpinBox;
    m_dateAmount->setRange(1, 100000);
    m_dateAmount->setValue(7);
    m_dateAmount->setAlignment(Qt::AlignRight);
    m_dateUnit = new QComboBox;
    for (const DateFilter::Unit unit : DateFilter::allUnits())
        m_dateUnit->addItem(SearchTexts::unitWord(unit));
    m_dateUnit->setCurrentIndex(2);
    m_datePicker = new QDateTimeEdit(QDateTime::currentDateTime());
    m_datePicker->setDisplayFormat(QStringLiteral("yyyy-MM-dd HH:mm"));
    m_datePicker->setCalendarPopup(true);
    auto *dateRow = new QHBoxLayout;
    dateRow->setSpacing(6);
    for (QWidget *widget : std::initializer_list<QWidget *>{ m_dateAttribute, m_dateCondition, m_dateAmount,
                                                             m_dateUnit, m_datePicker })
        dateRow->addWidget(widget);
    dateRow->addStretch();

    m_folderChooser = new QComboBox;
    m_folderChooser->setToolTip(tr("Choose an enclosing folder to search there instead."));
    m_folderChooser->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // `activated` comes only from the user's choice. setFolder() clears and refills this box, and
    // with currentIndexChanged that refilling would call it again from within itself.
    connect(m_folderChooser, &QComboBox::activated, this, [this](int index) {
        const QString chosen = m_folderChooser->itemData(index).toString();
        if (!chosen.isEmpty())
            setFolder(chosen);
    });
    m_folderLabel = smallLabel();
    // Ignored lets the label be narrower than its text, so a long path does not force the dialog
    // wider; the tooltip has the whole path.
    m_folderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *folderRow = new QHBoxLayout;
    folderRow->setSpacing(8);
    folderRow->addWidget(m_folderChooser);
    folderRow->addWidget(m_folderLabel, 1);

    m_subfoldersBox = new QCheckBox(tr("Look in subfolders"));
    m_archivesBox = new QCheckBox(tr("Look in archives"));
    m_hiddenBox = new QCheckBox(tr("Include hidden items"));
    m_indexBox = new QCheckBox(tr("Use the file index (names only)"));
    if (indexAvailable()) {
        m_indexBox->setToolTip(tr("Asks the file-name index of plocate instead of going through the folders: much "
                                  "faster, but only for what the index holds (it is rebuilt once a day), without "
                                  "archives; every name found is checked again."));
    } else {
        m_indexBox->setEnabled(false);
        m_indexBox->setToolTip(tr("No file index is available: plocate is not installed. Install the package "
                                  "“plocate” to search its index of file names."));
    }
    connect(m_indexBox, &QCheckBox::toggled, this, &SearchDialog::indexChanged);
    auto *optionsRow = new QHBoxLayout;
    optionsRow->setSpacing(18);
    for (QCheckBox *box : { m_subfoldersBox, m_archivesBox, m_hiddenBox, m_indexBox })
        optionsRow->addWidget(box);
    optionsRow->addStretch();

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(8);
    grid->setColumnStretch(1, 1);
    auto *maskLabel = rowLabel(tr("&Name:"));
    maskLabel->setBuddy(m_maskField);
    auto *textLabel = rowLabel(tr("Containing &text:"));
    textLabel->setBuddy(m_textField);
    grid->addWidget(maskLabel, 0, 0);
    grid->addWidget(m_maskField, 0, 1);
    grid->addWidget(hint, 1, 1);
    grid->addWidget(textLabel, 2, 0);
    grid->addWidget(m_textField, 2, 1);
    grid->addWidget(rowLabel(tr("Kind:")), 3, 0);
    grid->addLayout(kindRow, 3, 1);
    grid->addWidget(rowLabel(tr("Size:")), 4, 0);
    grid->addLayout(sizeRow, 4, 1);
    grid->addWidget(rowLabel(tr("Date:")), 5, 0);
    grid->addLayout(dateRow, 5, 1);
    grid->addWidget(rowLabel(tr("Search in:")), 6, 0);
    grid->addLayout(folderRow, 6, 1);
    grid->addLayout(optionsRow, 7, 1);

    m_searchButton = new QPushButton(tr("Search"));
    m_searchButton->setMinimumWidth(90);
    connect(m_searchButton, &QPushButton::clicked, this, &SearchDialog::toggleSearch);
    auto *formRow = new QHBoxLayout;
    auto *formBox = new QWidget;
    formBox->setLayout(grid);
    formRow->addWidget(formBox, 1);
    auto *searchColumn = new QVBoxLayout;
    searchColumn->addWidget(m_searchButton);
    searchColumn->addStretch();
    formRow->addLayout(searchColumn);
    formRow->addStretch(0);

    auto *separator = new QFrame;
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);

    auto *heading = new QLabel(tr("Results"));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    heading->setFont(headingFont);
    m_progress = new QProgressBar;
    // An equal minimum and maximum of 0 make the bar a busy indicator, since the number of items
    // to search is not known in advance.
    m_progress->setRange(0, 0);
    m_progress->setTextVisible(false);
    m_progress->setFixedSize(60, 10);
    m_progress->hide();
    m_statusLabel = smallLabel();
    m_statusLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto *headingRow = new QHBoxLayout;
    headingRow->addWidget(heading);
    headingRow->addSpacing(10);
    headingRow->addWidget(m_progress);
    headingRow->addWidget(m_statusLabel, 1);

    m_model = new SearchResultsModel(this);
    m_table = new SearchResultsTableView;
    m_table->setModel(m_model);
    // Enabling sorting sorts at once by the column the indicator names; with -1 there is none, so
    // no column is marked as sorted until the user clicks a header.
    m_table->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    m_table->setSortingEnabled(true);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // One width for each column of the model: the loop below runs to ColumnCount, so a new column
    // needs an entry here or the array would be read past its end.
    const int widths[] = { 380, 300, 90, 170, 170 };
    for (int column = 0; column < SearchResultsModel::ColumnCount; ++column)
        m_table->setColumnWidth(column, widths[column]);
    m_table->onReturn = [this] { goToResult(); };
    m_table->keyHandler = [this](QKeyEvent *event) { return handleBoundKey(event); };
    connect(m_table, &QAbstractItemView::doubleClicked, this, [this] { goToResult(); });
    // Connected after setModel(), which gives the view a new selection model; a connection made
    // earlier would be to the wrong object.
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SearchDialog::updateButtons);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &SearchDialog::updateButtons);
    connect(m_model, &QAbstractItemModel::modelReset, this, &SearchDialog::updateButtons);

    m_viewButton = new QPushButton(tr("View File"));
    m_editButton = new QPushButton(tr("Edit File"));
    m_goToButton = new QPushButton(tr("Go To"));
    m_panelButton = new QPushButton(tr("Show in Panel"));
    m_panelButton->setToolTip(tr("Lists all the results in the file panel, to copy, move or delete them together."));
    m_closeButton = new QPushButton(tr("Close"));
    connect(m_viewButton, &QPushButton::clicked, this, &SearchDialog::viewResult);
    connect(m_editButton, &QPushButton::clicked, this, &SearchDialog::editResult);
    connect(m_goToButton, &QPushButton::clicked, this, &SearchDialog::goToResult);
    connect(m_panelButton, &QPushButton::clicked, this, &SearchDialog::showInPanel);
    connect(m_closeButton, &QPushButton::clicked, this, &SearchDialog::reject);
    // Return and the keypad's Enter are different keys to Qt, so each needs a shortcut of its own.
    auto *panelShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return), this);
    connect(panelShortcut, &QShortcut::activated, this, &SearchDialog::showInPanel);
    auto *enterShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Enter), this);
    connect(enterShortcut, &QShortcut::activated, this, &SearchDialog::showInPanel);
    // In a dialog, push buttons are auto-default and Return would click one of them. Return
    // belongs to the text fields, which start the search, and to the table, which goes to the hit.
    for (QPushButton *button : { m_searchButton, m_viewButton, m_editButton, m_goToButton, m_panelButton,
                                 m_closeButton }) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(8);
    for (QPushButton *button : { m_viewButton, m_editButton, m_goToButton, m_panelButton })
        buttonRow->addWidget(button);
    buttonRow->addStretch();
    buttonRow->addWidget(m_closeButton);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(16, 20, 16, 14);
    root->addLayout(formRow);
    root->addSpacing(6);
    root->addWidget(separator);
    root->addLayout(headingRow);
    root->addWidget(m_table, 1);
    root->addLayout(buttonRow);

    // Hits are moved to the table about five times a second rather than one by one, which keeps a
    // search with many hits from flooding the main thread. The timer runs only during a search.
    m_flushTimer = new QTimer(this);
    m_flushTimer->setInterval(200);
    connect(m_flushTimer, &QTimer::timeout, this, &SearchDialog::flush);

    // Comes after the chooser and the label have been created, as it fills both.
    setFolder(m_folder);
}

// Makes the folder the one to search and offers it and its ancestors in the chooser. A running
// search keeps the folder it was started with, because the worker has its own copy.
void SearchDialog::setFolder(const QString &folder)
{
    m_folder = QDir::cleanPath(folder);
    m_folderChooser->clear();
    // For "/srv/data/docs" this adds "docs", "data", "srv" and "/". The item shows a display text,
    // while its data holds the real path, which is the one to search.
    for (QString path = m_folder; !path.isEmpty(); path = parentFolder(path)) {
        const QString name = path == QLatin1String("/") ? path : path.mid(path.lastIndexOf(u'/') + 1);
        m_folderChooser->addItem(QIcon::fromTheme(QStringLiteral("folder")), NativePath::displayText(name), path);
    }
    m_folderChooser->setCurrentIndex(0);
    m_folderLabel->setText(SearchTexts::abbreviated(m_folder));
    m_folderLabel->setToolTip(NativePath::displayText(m_folder));
}

// Reads the form without changing it. The one error it returns is a size that does not fit; an
// unfinished or empty field otherwise counts as no restriction or as zero.
Result<SearchCriteria> SearchDialog::criteria() const
{
    SearchCriteria criteria;
    criteria.masks = m_maskField->text();
    criteria.includeSubfolders = m_subfoldersBox->isChecked();
    criteria.includeArchives = m_archivesBox->isChecked();
    criteria.includeHidden = m_hiddenBox->isChecked();
    // checkedId() is -1 when no button is checked, which is taken as files and folders.
    const int kind = std::max(0, m_kindGroup->checkedId());
    criteria.kind = kind == 1 ? SearchCriteria::Kind::Files
        : kind == 2           ? SearchCriteria::Kind::Folders
                              : SearchCriteria::Kind::FilesAndFolders;
    criteria.containingText = m_textField->text();
    if (const int comparison = m_sizeComparison->currentIndex(); comparison >= 1) {
        bool ok = true;
        const QString typed = m_sizeField->text().trimmed();
        // An empty field means 0, the number its placeholder shows; `ok` then stays true, as no
        // conversion is tried.
        const qint64 amount = typed.isEmpty() ? 0 : typed.toLongLong(&ok);
        const int unit = std::max(0, m_sizeUnit->currentIndex());
        // Two things can overflow: the typed number itself, which clears `ok`, and its product
        // with the unit, for which SearchForm::bytes() gives nothing. Both end in the same
        // message, which names the largest amount for the chosen unit.
        const std::optional<qint64> bytes = ok ? SearchForm::bytes(amount, unit) : std::nullopt;
        if (!bytes) {
            return Error(EOVERFLOW, {},
                         tr("The size is too large: at most %1 %2.")
                             .arg(QLocale().toString(SearchForm::largestAmount(unit)),
                                  SearchForm::units().at(unit).name));
        }
        criteria.size = SearchCriteria::Size{ comparison == 1   ? SearchCriteria::SizeComparison::AtLeast
                                                  : comparison == 2 ? SearchCriteria::SizeComparison::AtMost
                                                                    : SearchCriteria::SizeComparison::Exactly,
                                              *bytes };
    }
    criteria.date = dateFilter();
    // A disabled box does not count even if it is ticked, so the index is not asked where its
    // program is missing.
    criteria.useSpotlight = m_indexBox->isChecked() && m_indexBox->isEnabled();
    return criteria;
}

// Gives nothing for "Any date", whatever the hidden fields beside it hold.
std::optional<DateFilter> SearchDialog::dateFilter() const
{
    const int attribute = m_dateAttribute->currentIndex();
    if (attribute != 1 && attribute != 2)
        return std::nullopt;
    const DateFilter::Attribute which = attribute == 1 ? DateFilter::Attribute::Modified
                                                       : DateFilter::Attribute::Created;
    const int condition = m_dateCondition->currentIndex();
    // The picker shows local time and the filter keeps UTC: 14:30 in a zone two hours ahead of UTC
    // is stored as 12:30. showCriteria() converts it back.
    const QDateTime moment = m_datePicker->dateTime().toUTC();
    if (condition == 1)
        return DateFilter(which, DateFilter::OnOrAfter{ moment });
    if (condition == 2)
        return DateFilter(which, DateFilter::OnOrBefore{ moment });
    const QList<DateFilter::Unit> units = DateFilter::allUnits();
    // The position is -1 in a box without a selection; the clamp turns that into the first unit
    // instead of an index outside the list.
    const int unit = std::clamp(m_dateUnit->currentIndex(), 0, int(units.size()) - 1);
    return DateFilter(which, DateFilter::WithinLast{ SearchForm::withinLastAmount(m_dateAmount->value()),
                                                     units.at(unit) });
}

// The reverse of criteria(), used for the first display and for recent searches. The folder is not
// part of the criteria and stays as it is.
void SearchDialog::showCriteria(const SearchCriteria &criteria)
{
    m_maskField->setText(criteria.masks);
    m_subfoldersBox->setChecked(criteria.includeSubfolders);
    m_archivesBox->setChecked(criteria.includeArchives);
    m_hiddenBox->setChecked(criteria.includeHidden);
    m_indexBox->setChecked(criteria.useSpotlight && m_indexBox->isEnabled());
    // Called directly because `toggled` is sent only when the tick changes, and the archives box
    // must be right in either case. The calls to sizeComparisonChanged() and dateChanged() below
    // have the same reason.
    indexChanged();
    const int kind = criteria.kind == SearchCriteria::Kind::Files ? 1
        : criteria.kind == SearchCriteria::Kind::Folders        ? 2
                                                                 : 0;
    m_kindGroup->button(kind)->setChecked(true);
    m_textField->setText(criteria.containingText);
    // Without a size condition only the comparison is reset; the number and unit keep what they
    // held, out of sight, and criteria() does not read them.
    if (!criteria.size) {
        m_sizeComparison->setCurrentIndex(0);
    } else {
        m_sizeComparison->setCurrentIndex(criteria.size->comparison == SearchCriteria::SizeComparison::AtLeast ? 1
                                          : criteria.size->comparison == SearchCriteria::SizeComparison::AtMost
                                              ? 2
                                              : 3);
        // Only the byte count is stored, so the unit and number are worked out again from it and
        // may differ from what was typed, though they stand for the same size.
        const auto [unit, amount] = SearchForm::unitAndAmount(criteria.size->bytes);
        m_sizeUnit->setCurrentIndex(unit);
        m_sizeField->setText(QString::number(amount));
    }
    sizeComparisonChanged();
    if (!criteria.date) {
        m_dateAttribute->setCurrentIndex(0);
    } else {
        m_dateAttribute->setCurrentIndex(criteria.date->attribute == DateFilter::Attribute::Modified ? 1 : 2);
        // The condition is a variant that holds one of three kinds, and only the fields of that
        // kind are filled; the others keep their values and are hidden by dateChanged().
        if (const auto *within = std::get_if<DateFilter::WithinLast>(&criteria.date->condition)) {
            m_dateCondition->setCurrentIndex(0);
            m_dateAmount->setValue(SearchForm::withinLastAmount(within->amount));
            m_dateUnit->setCurrentIndex(std::max(0, int(DateFilter::allUnits().indexOf(within->unit))));
        } else if (const auto *after = std::get_if<DateFilter::OnOrAfter>(&criteria.date->condition)) {
            m_dateCondition->setCurrentIndex(1);
            m_datePicker->setDateTime(after->moment.toLocalTime());
        } else if (const auto *before = std::get_if<DateFilter::OnOrBefore>(&criteria.date->condition)) {
            m_dateCondition->setCurrentIndex(2);
            m_datePicker->setDateTime(before->moment.toLocalTime());
        }
    }
    dateChanged();
}

void SearchDialog::sizeComparisonChanged()
{
    const bool shown = m_sizeComparison->currentIndex() >= 1;
    m_sizeField->setVisible(shown);
    m_sizeUnit->setVisible(shown);
}

// Shows the fields that the two choices need: nothing more for "Any date", the amount and unit for
// "within the last", and the picker alone for the other two conditions.
void SearchDialog::dateChanged()
{
    const bool any = m_dateAttribute->currentIndex() <= 0;
    const int condition = m_dateCondition->currentIndex();
    m_dateCondition->setVisible(!any);
    m_dateAmount->setVisible(!any && condition <= 0);
    m_dateUnit->setVisible(!any && condition <= 0);
    m_datePicker->setVisible(!any && condition > 0);
}

// The index knows nothing of what is inside archives. Only the enabled state changes and the tick
// stays, so the earlier choice is back when the index is turned off.
void SearchDialog::indexChanged()
{
    m_archivesBox->setEnabled(!m_indexBox->isChecked());
}

// Runs whenever the selection or the rows change. Showing in the panel needs any hit at all, going
// to one needs a selection, and viewing or editing needs a selected file that is not a folder.
void SearchDialog::updateButtons()
{
    const SearchResult *hit = selectedResult();
    m_panelButton->setEnabled(m_model->rowCount() > 0);
    m_goToButton->setEnabled(hit != nullptr);
    m_viewButton->setEnabled(hit && !hit->isDirectory);
    m_editButton->setEnabled(hit && !hit->isDirectory);
}

// The bound keys are tried first, since QDialog has uses of its own for some keys, such as Escape.
// The table does not depend on this path: it calls handleBoundKey() through its own handler.
void SearchDialog::keyPressEvent(QKeyEvent *event)
{
    if (handleBoundKey(event)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Selects the mask on every showing, so that typing replaces the one filled in from the last
// search.
void SearchDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_maskField->setFocus();
    m_maskField->selectAll();
}

// Recent searches ----------------------------------------------------------------------------------------------

void SearchDialog::setHistory(const SearchHistory &history)
{
    // The menu's actions refer to entries by their position in this list, which is why
    // historyMenu() builds a new menu each time instead of keeping one.
    m_history = history.entries;
}

// Builds the menu anew from m_history. The previous menu is released with deleteLater() and not at
// once, because one of its actions may still be on the call stack.
QMenu *SearchDialog::historyMenu()
{
    if (m_menu)
        m_menu->deleteLater();
    m_menu = new QMenu(this);
    QAction *heading = m_menu->addAction(m_history.isEmpty() ? tr("No recent searches") : tr("Recent Searches"));
    heading->setEnabled(false);
    // At most 30 entries are shown; with 45 stored, the last 15 stay in the history but not in the
    // menu.
    const int shown = std::min<int>(30, int(m_history.size()));
    QMenu *removal = nullptr;
    for (int i = 0; i < shown; ++i) {
        const SearchHistory::Entry &entry = m_history.at(i);
        const QString title = SearchForm::menuTitle(entry.criteria);
        const QString detail = SearchTexts::detail(entry);
        QAction *choose = m_menu->addAction(detail.isEmpty() ? title : title + QStringLiteral(" — ") + detail);
        connect(choose, &QAction::triggered, this, [this, i] { chooseRecentSearch(i); });
        // Made with the first entry, so it is null exactly when the history is empty. The test of
        // m_history below therefore also guards the use of `removal`.
        if (!removal)
            removal = new QMenu(tr("Remove from History"), m_menu);
        QAction *remove = removal->addAction(tr("Remove “%1” from History").arg(title));
        connect(remove, &QAction::triggered, this, [this, i] { removeRecentSearch(i); });
    }
    if (!m_history.isEmpty()) {
        m_menu->addSeparator();
        m_menu->addMenu(removal);
        QAction *clear = m_menu->addAction(tr("Clear Recent Searches"));
        connect(clear, &QAction::triggered, this, &SearchDialog::clearRecentSearches);
    }
    return m_menu;
}

void SearchDialog::popUpHistory()
{
    QMenu *menu = historyMenu();
    // popup() returns at once, unlike exec(), so searches and timers go on while the menu is open.
    menu->popup(m_maskField->mapToGlobal(QPoint(0, m_maskField->height() + 4)));
}

// Only fills the form; the user still starts the search. The range check covers a menu whose
// positions no longer match a shortened list.
void SearchDialog::chooseRecentSearch(int index)
{
    if (index < 0 || index >= m_history.size())
        return;
    showCriteria(m_history.at(index).criteria);
    m_maskField->setFocus();
    m_maskField->selectAll();
}

void SearchDialog::removeRecentSearch(int index)
{
    if (index < 0 || index >= m_history.size())
        return;
    // Works on a fresh copy of the stored history, which may have changed since this dialog read
    // it, and removes by criteria because positions need not agree between the two. The dialog's
    // list is then read again, so it shows what was actually kept.
    SearchHistory history = SearchHistoryStore::history();
    history.remove(m_history.at(index).criteria);
    SearchHistoryStore::save(history);
    setHistory(SearchHistoryStore::history());
}

void SearchDialog::clearRecentSearches()
{
    SearchHistoryStore::save(SearchHistory{});
    setHistory(SearchHistoryStore::history());
}

bool SearchDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_maskField && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad flag is masked out, as arrow keys can carry it. Down with Shift, Ctrl or Alt
        // is left to the field; for a plain Down, returning true keeps the field from seeing it.
        if (key->key() == Qt::Key_Down && !(key->modifiers() & ~Qt::KeypadModifier)) {
            popUpHistory();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Running ------------------------------------------------------------------------------------------------------

void SearchDialog::toggleSearch()
{
    if (isSearching())
        stopSearch();
    else
        startSearch();
}

// Every way of starting a search comes here. A running one is stopped first, so the dialog has at
// most one search of its own at a time.
void SearchDialog::startSearch()
{
    stopSearch();
    Result<SearchCriteria> read = criteria();
    // Returns before the table is cleared or anything is recorded, so earlier results survive a
    // size that cannot be used.
    if (!read) {
        QApplication::beep();
        m_statusLabel->setText(read.error().text());
        m_sizeField->setFocus();
        m_sizeField->selectAll();
        return;
    }
    const SearchCriteria criteria = *read;
    // Kept apart from the form, which can be edited after the search: showInPanel() passes on the
    // criteria that gave these hits.
    m_resultsCriteria = criteria;
    // Read from the store before recording, so that entries added elsewhere since this dialog
    // opened are not overwritten by its older list.
    SearchHistory history = SearchHistoryStore::history();
    history.record(criteria, m_folder, QDateTime::currentDateTimeUtc());
    SearchHistoryStore::save(history);
    setHistory(SearchHistoryStore::history());

    m_model->clear();
    // A buffer of its own: whatever an earlier search still finds after its stop never reaches this one.
    m_buffer = std::make_shared<ResultBuffer>();
    m_progress->show();
    m_statusLabel->setText(tr("Searching…"));
    m_searchButton->setText(tr("Stop"));

    // Copies of a stop_source share one state: the copy in m_stop is what stopSearch() signals,
    // and the token taken from this one is what the worker sees.
    std::stop_source stop;
    m_stop = stop;
    const quint64 number = ++m_searchNumber;
    // Chosen here on the main thread and moved into the task, so a later change of the test engine
    // does not touch a running search.
    Engine engine = testEngine() ? testEngine() : Engine(realEngine);
    // The worker gets copies of the folder and criteria and a share of the buffer. The dialog
    // pointer is only passed through to the posted function and is not used on the worker thread.
    Background::run(this, [engine = std::move(engine), folder = m_folder, criteria, token = stop.get_token(),
                           buffer = m_buffer, number, dialog = this](const BackgroundTask &task) {
        Result<void> outcome = engine(folder, criteria, token, [&buffer, &token](const SearchResult &hit) {
            if (!token.stop_requested())
                buffer->append(hit);
        });
        std::optional<QString> failure;
        // A stop asked for by the user is no failure, whether the engine returns ECANCELED or some
        // other error while it is being cut short.
        if (!outcome && !token.stop_requested() && outcome.error().code() != ECANCELED)
            failure = outcome.error().text();
        // Runs only while the dialog exists; a later search has a new number.
        task.post([dialog, number, failure] {
            // Both tests are needed. If search 4 is stopped and 5 is started, the outcome of 4
            // fails the first; if 5 is then stopped, its own outcome still has the current number
            // and fails the second, as stopSearch() has already finished it.
            if (number == dialog->m_searchNumber && dialog->isSearching())
                dialog->finishSearch(false, failure);
        });
    });
    m_flushTimer->start();
    updateButtons();
}

void SearchDialog::flush()
{
    // The buffer is emptied in one step, and its hits go to the model together instead of as one
    // insertion each.
    m_model->append(m_buffer->take());
    if (isSearching())
        m_statusLabel->setText(tr("Searching… %1 found").arg(QLocale().toString(m_model->rowCount())));
}

void SearchDialog::finishSearch(bool stopped, const std::optional<QString> &failure)
{
    // A last flush, as hits may have arrived since the timer's last turn. In a completed search
    // the engine has returned before this call was posted, so nothing is left behind. It comes
    // before the reset of m_stop and the final text, which replaces the running count.
    flush();
    m_flushTimer->stop();
    m_stop.reset();
    m_progress->hide();
    m_searchButton->setText(tr("Search"));
    const QString found = tr("%1 items found").arg(QLocale().toString(m_model->rowCount()));
    if (failure)
        m_statusLabel->setText(*failure);
    else
        m_statusLabel->setText(stopped ? tr("Stopped, %1").arg(found) : found);
    if (m_model->rowCount() > 0) {
        // A row the user has already picked while the search ran is left alone.
        if (!m_table->selectionModel()->hasSelection())
            m_table->selectRow(0);
        // After a stop the focus stays where it is, because the stop may be part of starting a new
        // search or of closing the dialog.
        if (!stopped)
            m_table->setFocus();
    }
    updateButtons();
}

// Does nothing when no search runs, so callers need not check first. It does not wait for the
// worker: the dialog is finished with the search at once, and the worker ends when it notices the
// token.
void SearchDialog::stopSearch()
{
    if (!m_stop)
        return;
    m_stop->request_stop();
    finishSearch(true, std::nullopt);
}

// Actions ------------------------------------------------------------------------------------------------------

const SearchResult *SearchDialog::selectedResult() const
{
    // The pointer comes from the model and should not be kept across anything that adds or clears
    // rows; it is null without a selection.
    const QModelIndexList rows = m_table->selectionModel()->selectedRows();
    return rows.isEmpty() ? nullptr : m_model->result(rows.first().row());
}

void SearchDialog::goToResult()
{
    const SearchResult *selected = selectedResult();
    if (!selected) {
        QApplication::beep();
        return;
    }
    // A copy, because stopSearch() flushes waiting hits into the model and could leave the pointer
    // dangling.
    const SearchResult hit = *selected;
    stopSearch();
    // The dialog is closed before the callback runs, so the panel is not acted on from behind an
    // open dialog.
    accept();
    if (m_target.goTo)
        m_target.goTo(hit);
}

void SearchDialog::showInPanel()
{
    // Stopping first also brings in the hits still waiting in the buffer, so the row count tested
    // next and the list passed on include them.
    stopSearch();
    if (m_model->rowCount() == 0) {
        QApplication::beep();
        return;
    }
    const QList<SearchResult> hits = m_model->results();
    accept();
    if (m_target.showResults)
        m_target.showResults(hits, m_resultsCriteria, m_folder);
}

// Unlike goToResult(), leaves the dialog open and the search running, so one hit after another can
// be looked at. The test is repeated here because the bound key arrives even when the button is
// disabled.
void SearchDialog::viewResult()
{
    const SearchResult *hit = selectedResult();
    if (!hit || hit->isDirectory) {
        QApplication::beep();
        return;
    }
    if (m_target.view)
        m_target.view(*hit);
}

void SearchDialog::editResult()
{
    const SearchResult *hit = selectedResult();
    if (!hit || hit->isDirectory) {
        QApplication::beep();
        return;
    }
    if (m_target.edit)
        m_target.edit(*hit);
}

// Escape, the Close button and closing the window all come through here, so none of them leaves a
// search running.
void SearchDialog::reject()
{
    stopSearch();
    QDialog::reject();
}

// Returns true only for a key it has acted on; both callers take false to mean that the key keeps
// its usual effect. Without a keyStroke callback no key is bound.
bool SearchDialog::handleBoundKey(QKeyEvent *event)
{
    if (!m_target.keyStroke)
        return false;
    const std::optional<KeyStroke> stroke = KeyEventBridge::keyStroke(*event);
    if (!stroke)
        return false;
    // The binding is asked for at each key press and not stored, so the callback can answer with a
    // changed key while the dialog is open.
    if (stroke == m_target.keyStroke(Command::Viewer)) {
        viewResult();
        return true;
    }
    if (stroke == m_target.keyStroke(Command::Edit)) {
        editResult();
        return true;
    }
    return false;
}
