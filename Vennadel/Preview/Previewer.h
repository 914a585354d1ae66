#pragma once

#include "PreviewContent.h"

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <atomic>
#include <memory>
#include <optional>

class BackgroundLane;
class QAudioOutput;
class QFrame;
class QLabel;
class QMediaPlayer;
class QPlainTextEdit;
class QScrollArea;
class QSlider;
class QStackedWidget;
class QTimer;
class QToolButton;
class QVideoWidget;

// The preview of one item, shared by the quick-view tile and the floating preview window: a title line over
// the item's picture (scaled to fit), the first pages of a PDF, a player for audio and video, the first part of
// a text (coloured when its language is known), a folder's item count, or a card with the item's type, size
// and date when nothing else fits. Everything it reads is read off the main thread; every load carries a
// generation and a late result for an item no longer shown is dropped. It never takes the keyboard.
class Previewer : public QWidget
{
    Q_OBJECT

public:
    enum class Shows { Nothing, Note, Loading, Image, Pdf, Media, Text, Archive, Folder, Card };

    explicit Previewer(QWidget *parent = nullptr);
    ~Previewer() override;

    // Shows `path` (the core's lossless form) under `title` (else the item's name, else "Quick View"). A note is
    // shown in place of any preview; with neither path nor note the previewer shows "Nothing under the cursor".
    // The path already shown is not loaded again.
    void setTarget(const std::optional<QString> &path, const std::optional<QString> &title = {},
                   const std::optional<QString> &note = {});
    // Stops the player and drops the loads under way; the item stays shown (and is read again when given anew,
    // had its load not finished).
    void stop();
    // Makes the media player now, so that the first sound or film shown does not wait for it.
    void preparePlayer() { ensurePlayer(); }

    Shows shows() const { return m_shows; }
    std::optional<QString> shownPath() const { return m_shown; }
    QString title() const;
    // The text shown in place of a preview ("Nothing under the cursor", a note), else empty.
    QString placeholder() const;

    // The threads previews are read on, shared by every previewer (tests wait for them to be idle).
    static BackgroundLane &workers();

signals:
    // A load has ended and its result is on screen (also when it ended in a card).
    void loaded();

protected:
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    class ImageView;
    class PageStrip;
    class TitleLabel;
    class TokenColours;

    void showPlaceholder(const QString &text, Shows shows);
    void load(const QString &path);
    void apply(const QString &path, PreviewContent content);
    // The folder's item count; negative when it could not be read.
    void applyCount(qint64 count);
    void showCard(const QString &path, const PreviewContent &content, bool folder);
    void showText(const PreviewContent &content);
    static QString withShortLines(const QString &text);
    void showArchive(const PreviewContent &content);
    QString nextTextPiece();
    void appendTextPieces(quint64 generation);
    // Shows the player for `path`; the source is set once the cursor has rested on it.
    void play(const QString &path, bool video);
    void startPlaying();
    void stopPlayer();
    void releasePlayer();
    // Drops the loads under way and pauses the player.
    void halt();
    void ensurePlayer();
    void updatePlayControls();
    void applyTitleColours();

    TitleLabel *m_title = nullptr;
    QFrame *m_separator = nullptr;
    QStackedWidget *m_stack = nullptr;
    QLabel *m_placeholder = nullptr;
    ImageView *m_image = nullptr;
    QScrollArea *m_pdfScroll = nullptr;
    PageStrip *m_pages = nullptr;
    QPlainTextEdit *m_text = nullptr;
    TokenColours *m_colours = nullptr;
    QWidget *m_card = nullptr;
    QLabel *m_cardIcon = nullptr;
    QLabel *m_cardName = nullptr;
    QLabel *m_cardDetails = nullptr;
    QLabel *m_cardHint = nullptr;
    QWidget *m_media = nullptr;
    QWidget *m_mediaArea = nullptr;
    QLabel *m_audioIcon = nullptr;
    QVideoWidget *m_video = nullptr;
    QToolButton *m_playButton = nullptr;
    QSlider *m_position = nullptr;
    QLabel *m_time = nullptr;
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QTimer *m_loadingDelay = nullptr;
    QTimer *m_playDelay = nullptr;
    QString m_playPath;

    Shows m_shows = Shows::Nothing;
    std::optional<QString> m_shown;
    QString m_titleText;
    quint64 m_generation = 0;
    QString m_pendingText; // the text still to go into the text view, from m_pendingAt
    qsizetype m_pendingAt = 0;
    bool m_loading = false;
    std::shared_ptr<std::atomic<bool>> m_cancel;
    PreviewContent m_content;
};
