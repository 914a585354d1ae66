/*
 * Asks what to do about a name conflict and carries the answer from the main thread back to the
 * job that waits for it. The function made by asking() finds a free name, posts a dialog to the
 * main thread and blocks until the answered signal replies. Answers leave through finish(), or
 * through the destructor when none was given, so the waiting job gets exactly one reply.
 * Cancelling the job and hiding the window both lead to end() by queued calls.
 */
#include "ConflictDialog.h"

#include "Base/Background.h"
#include "Base/CoreText.h"
#include "Base/NativePath.h"
#include "Operations/FileOperations.h"
#include "Operations/PosixFs.h"
#include "Preview/ThumbnailLoader.h"
#include "TransferTexts.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <atomic>
#include <mutex>

namespace {

QString folderOf(const Conflict &conflict)
{
    return PosixFs::parentPath(conflict.existingURL());
}

// The type comes from the name alone; the file is not read. The theme's icon for that type is
// preferred, then its generic icon, then the style's plain file icon.
QIcon iconFor(const Conflict::Item &item, const QStyle *style)
{
    if (item.isDirectory)
        return QIcon::fromTheme(QStringLiteral("folder"), style->standardIcon(QStyle::SP_DirIcon));
    const QList<QMimeType> types = QMimeDatabase().mimeTypesForFileName(NativePath::displayText(item.name));
    const QIcon fallback = style->standardIcon(QStyle::SP_FileIcon);
    if (types.isEmpty())
        return QIcon::fromTheme(QStringLiteral("application-octet-stream"), fallback);
    return QIcon::fromTheme(types.first().iconName(), QIcon::fromTheme(types.first().genericIconName(), fallback));
}

QLabel *smallLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    QFont font = label->font();
    font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// Ends a dialog's question when its window is closed (hidden by the program or the user, not minimised).
class WindowWatch : public QObject
{
public:
    // The dialog is the watcher's parent, so the filter goes away with the dialog and m_dialog
    // needs no null check.
    WindowWatch(QWidget *window, ConflictDialog *dialog)
        : QObject(dialog)
        , m_dialog(dialog)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The call is queued so that the dialog doesn't close in the middle of the window's own
        // event. Qt drops it if the dialog is deleted first, and the destructor answers instead.
        if ((event->type() == QEvent::Hide && !event->spontaneous()) || event->type() == QEvent::Destroy)
            QMetaObject::invokeMethod(m_dialog, &ConflictDialog::end, Qt::QueuedConnection);
        return QObject::eventFilter(watched, event);
    }

private:
    ConflictDialog *m_dialog;
};

} // namespace

ConflictDialog::ConflictDialog(const Conflict &conflict, const QString &suggestedName, QWidget *parent)
    : QDialog(parent)
    , m_conflict(conflict)
    , m_nameField(new QLineEdit(this))
    , m_applyToAll(new QCheckBox(tr("Apply to all"), this))
    , m_rename(new QPushButton(tr("Rename"), this))
    , m_stop(new QPushButton(tr("Stop"), this))
    , m_skip(new QPushButton(tr("Skip"), this))
    , m_replace(new QPushButton(tr("Replace"), this))
    , m_keepBoth(new QPushButton(tr("Keep Both"), this))
{
    setObjectName(QStringLiteral("conflictDialog"));
    setWindowTitle(tr("Name Conflict"));
    setFixedWidth(560);

    const QString folderName = NativePath::displayText(PosixFs::fileName(folderOf(conflict)));
    auto *title = new QLabel(
        CoreText::format(tr("“%@” already exists in “%@”."),
                         { NativePath::displayText(conflict.existing.name), folderName }),
        this);
    title->setObjectName(QStringLiteral("conflictTitle"));
    title->setWordWrap(true);
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() + 1);
    titleFont.setWeight(QFont::DemiBold);
    title->setFont(titleFont);
    auto *note = smallLabel(tr("Replacing it moves the existing item to the Trash."), this);
    note->setWordWrap(true);

    auto *sides = new QHBoxLayout;
    sides->setSpacing(16);
    // The two calls swap the items, so each side's hints compare its own item with the opposite
    // one.
    sides->addWidget(side(conflict.existing, tr("Existing"), conflict.incoming), 1, Qt::AlignTop);
    sides->addWidget(side(conflict.incoming, tr("New"), conflict.existing), 1, Qt::AlignTop);

    m_nameField->setObjectName(QStringLiteral("conflictName"));
    m_nameField->setText(NativePath::displayText(suggestedName));
    m_nameField->setPlaceholderText(NativePath::displayText(conflict.incoming.name));
    m_nameField->setAccessibleName(tr("New name:"));
    auto *nameLabel = new QLabel(tr("New name:"), this);
    nameLabel->setBuddy(m_nameField);
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(8);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(m_nameField, 1);
    nameRow->addWidget(m_rename);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addWidget(m_applyToAll);
    buttons->addStretch(1);
    for (QPushButton *button : { m_stop, m_skip, m_replace, m_keepBoth })
        buttons->addWidget(button);
    // Return answers Keep Both, wherever the focus is among the buttons: never the focused Replace.
    for (QPushButton *button : { m_rename, m_stop, m_skip, m_replace, m_keepBoth })
        button->setAutoDefault(false);
    m_keepBoth->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 16);
    layout->setSpacing(12);
    layout->addWidget(title);
    layout->addSpacing(-8);
    layout->addWidget(note);
    layout->addLayout(sides);
    layout->addLayout(nameRow);
    layout->addSpacing(6);
    layout->addLayout(buttons);

    connect(m_keepBoth, &QPushButton::clicked, this, &ConflictDialog::keepBoth);
    connect(m_replace, &QPushButton::clicked, this, &ConflictDialog::replace);
    connect(m_skip, &QPushButton::clicked, this, &ConflictDialog::skip);
    connect(m_stop, &QPushButton::clicked, this, &ConflictDialog::stop);
    connect(m_rename, &QPushButton::clicked, this, &ConflictDialog::rename);
    // QLineEdit emits this signal and then lets the key go on to the dialog, where keyPressEvent()
    // stops it.
    connect(m_nameField, &QLineEdit::returnPressed, this, &ConflictDialog::rename);
}

// A dialog deleted without an answer, for example along with its parent window, still replies
// Stop; otherwise the job would go on waiting. The signal is sent from the destructor's body,
// while the connections still exist.
ConflictDialog::~ConflictDialog()
{
    if (!m_answered) {
        m_answered = true;
        emit answered(ConflictResolution::stop(), false);
    }
}

QWidget *ConflictDialog::side(const Conflict::Item &item, const QString &title, const Conflict::Item &other)
{
    auto *view = new QWidget(this);
    auto *layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *heading = smallLabel(title, view);
    QFont headingFont = heading->font();
    headingFont.setWeight(QFont::DemiBold);
    heading->setFont(headingFont);
    layout->addWidget(heading);

    auto *image = new QLabel(view);
    image->setPixmap(iconFor(item, style()).pixmap(QSize(96, 96)));
    image->setFixedSize(96, 96);
    image->setAlignment(Qt::AlignCenter);
    image->setObjectName(QStringLiteral("conflictItemImage"));
    layout->addWidget(image);
    // Folders and items without a path keep the icon set above.
    if (!item.url.isEmpty() && !item.isDirectory) {
        // The thumbnail is made off the main thread and replaces the icon when there is one.
        const QString path = item.url;
        // The image is asked for in device pixels: at a ratio of 2 that is 192. Setting the ratio
        // on the finished pixmap makes it cover 96 units again, the label's fixed size.
        const int pixels = int(96 * devicePixelRatioF());
        Background::run(
            image, [path, pixels] { return ThumbnailLoader::make(path, pixels, ThumbnailCache()); },
            [image](const ThumbnailLoader::Made &made) {
                if (made.image.isNull())
                    return;
                QPixmap pixmap = QPixmap::fromImage(made.image);
                pixmap.setDevicePixelRatio(image->devicePixelRatioF());
                image->setPixmap(pixmap);
            });
    }
    layout->addSpacing(4);

    const QString shownName = NativePath::displayText(item.name);
    // The width of 250 fits one column: 560 less two margins of 20 and the gap of 16 leaves 504,
    // or 252 a side. Cutting the middle keeps the start and the extension readable, and the
    // accessible name keeps the whole name.
    auto *name = new QLabel(fontMetrics().elidedText(shownName, Qt::ElideMiddle, 250), view);
    name->setObjectName(QStringLiteral("conflictItemName"));
    name->setAccessibleName(shownName);
    if (!item.url.isEmpty())
        name->setToolTip(NativePath::displayText(item.url));
    layout->addWidget(name);

    auto *size = smallLabel(TransferTexts::sizeText(item), view);
    size->setObjectName(QStringLiteral("conflictItemSize"));
    layout->addWidget(size);
    auto *date = smallLabel(TransferTexts::dateText(item), view);
    date->setObjectName(QStringLiteral("conflictItemDate"));
    layout->addWidget(date);
    auto *kind = smallLabel(TransferTexts::kindText(item), view);
    kind->setObjectName(QStringLiteral("conflictItemKind"));
    layout->addWidget(kind);

    const QStringList hints = TransferTexts::hints(item, other);
    if (!hints.isEmpty()) {
        QString joined = hints.first();
        // Hints are joined pairwise through a translatable pattern, so "Newer" and "Bigger" give
        // "Newer · Bigger". A single hint stays as it is.
        for (qsizetype i = 1; i < hints.size(); ++i)
            joined = CoreText::format(tr("%@ · %@"), { joined, hints[i] });
        auto *hint = smallLabel(joined, view);
        hint->setObjectName(QStringLiteral("conflictItemHints"));
        QFont hintFont = hint->font();
        hintFont.setWeight(QFont::DemiBold);
        hint->setFont(hintFont);
        hint->setForegroundRole(QPalette::Highlight);
        layout->addWidget(hint);
    }
    return view;
}

void ConflictDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A dialog can be shown more than once. Only the first time sets focus and selection, so a
    // later show doesn't disturb what the user is typing.
    if (m_focused)
        return;
    m_focused = true;
    m_nameField->setFocus(Qt::OtherFocusReason);
    // Selects just the stem, so typing replaces that part and leaves the rest of the proposed
    // name.
    m_nameField->setSelection(0, TransferTexts::stemLength(m_nameField->text(), m_conflict.incoming.isDirectory));
}

void ConflictDialog::keyPressEvent(QKeyEvent *event)
{
    // Return in the name field answers Rename (or beeps at a name that cannot be); it never falls through to the
    // default button.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && focusWidget() == m_nameField) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void ConflictDialog::finish(const ConflictResolution &resolution, bool applyToAll)
{
    if (m_answered)
        return;
    // The flag is set before the signal, so a slot that calls back in, a late end() or the
    // destructor can't answer again. The signal precedes done(), which may lead to the dialog's
    // deletion.
    m_answered = true;
    emit answered(resolution, applyToAll);
    // Stop alone gives Rejected; Skip counts as Accepted like the other answers.
    done(resolution.kind == ConflictResolution::Kind::Stop ? QDialog::Rejected : QDialog::Accepted);
}

void ConflictDialog::keepBoth()
{
    finish(ConflictResolution::keepBoth(), m_applyToAll->isChecked());
}

void ConflictDialog::replace()
{
    finish(ConflictResolution::replace(), m_applyToAll->isChecked());
}

void ConflictDialog::skip()
{
    finish(ConflictResolution::skip(), m_applyToAll->isChecked());
}

void ConflictDialog::stop()
{
    finish(ConflictResolution::stop(), m_applyToAll->isChecked());
}

void ConflictDialog::rename()
{
    const std::optional<QString> name = TransferTexts::acceptedName(m_nameField->text());
    // An unusable name leaves the question open: nothing is emitted and the user can correct the
    // text.
    if (!name) {
        QApplication::beep();
        return;
    }
    // A new name fits one item, so the answer is for this conflict whatever the box says.
    finish(ConflictResolution::rename(*name), false);
}

void ConflictDialog::end()
{
    // May arrive after an answer, or twice when the job is cancelled and the window closes;
    // finish() ignores the surplus calls.
    finish(ConflictResolution::stop(), false);
}

void ConflictDialog::reject()
{
    // QDialog calls reject() for Escape and for its close button. Going through stop() sends the
    // answer at once instead of leaving it to the destructor.
    stop();
}

QString ConflictDialog::suggestedName(const Conflict &conflict)
{
    return PosixFs::fileName(FileOperations::uniqueURL(conflict.incoming.name, folderOf(conflict)));
}

TransferJob::ConflictQuestion ConflictDialog::asking(QWidget *window)
{
    // What one job has answered for all its later conflicts; its questions come one at a time.
    struct JobAnswers
    {
        // Held for the whole question, the wait included. A second conflict of the same job
        // therefore waits here and then sees any answer stored for all.
        std::mutex lock;
        std::optional<ConflictResolution> forAll;
    };
    // One question: its dialog (main thread only) and whether its answer was for all.
    struct Question
    {
        QPointer<ConflictDialog> dialog;
        // Written on the main thread and read by the waiting job, hence atomic.
        std::atomic<bool> applyToAll = false;
    };
    const auto answers = std::make_shared<JobAnswers>();
    // Only the step posted to the main thread looks into this pointer. It turns null when the
    // window is destroyed, and a null window makes that step reply Stop.
    const auto target = std::make_shared<QPointer<QWidget>>(window ? window->window() : nullptr);

    // Must run off the main thread: it waits for an answer that only work posted to the main
    // thread can give.
    return [answers, target](const Conflict &conflict, std::stop_token stop) {
        std::lock_guard guard(answers->lock);
        if (answers->forAll)
            return *answers->forAll;
        if (stop.stop_requested())
            return ConflictResolution::stop();
        // This reads the folder, so it comes after the checks that can answer without a dialog,
        // and stays on the calling thread.
        const QString suggested = suggestedName(conflict);
        const auto question = std::make_shared<Question>();

        const TransferJob::ConflictQuestion ask = TransferJob::askingThrough(
            [target, question, suggested, stop](const Conflict &asked,
                                                std::function<void(const ConflictResolution &)> reply) {
                QMetaObject::invokeMethod(
                    qApp,
                    [target, question, suggested, stop, asked, reply] {
                        QWidget *window = target->data();
                        // Checked when the posted step runs, because the window may have closed or
                        // the job been cancelled since it was queued.
                        if (!window || !window->isVisible() || stop.stop_requested()) {
                            reply(ConflictResolution::stop());
                            return;
                        }
                        auto *dialog = new ConflictDialog(asked, suggested, window);
                        dialog->setAttribute(Qt::WA_DeleteOnClose);
                        question->dialog = dialog;
                        connect(dialog, &ConflictDialog::answered, dialog,
                                [question, reply](const ConflictResolution &resolution, bool applyToAll) {
                                    // Stored before the reply, because the reply wakes the job,
                                    // which then reads this flag.
                                    question->applyToAll = applyToAll;
                                    reply(resolution);
                                });
                        new WindowWatch(window, dialog);
                        // Returns at once; the answer comes later through the signal connected
                        // above.
                        dialog->open();
                    },
                    Qt::QueuedConnection);
            });
        // A cancelled job wakes from the wait by its token; its dialog closes on the main thread.
        const std::stop_callback closeOnStop(stop, [question] {
            // Runs on whichever thread requests the stop, so the dialog is reached through a
            // queued call. If the stop comes before the dialog is made, this finds a null pointer,
            // and the posted step sees the request itself and replies Stop.
            QMetaObject::invokeMethod(
                qApp,
                [question] {
                    if (question->dialog)
                        question->dialog->end();
                },
                Qt::QueuedConnection);
        });
        const ConflictResolution answer = ask(conflict, stop);
        // Skip with the box ticked for a first file is stored here, and the next conflict gets
        // Skip without a dialog. Rename and Stop are returned but not kept.
        if (question->applyToAll && answer.kind != ConflictResolution::Kind::Rename
            && answer.kind != ConflictResolution::Kind::Stop)
            answers->forAll = answer;
        return answer;
    };
}
