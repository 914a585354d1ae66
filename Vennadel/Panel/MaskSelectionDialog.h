#pragma once

#include "Tools/SelectionMask.h"

#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QToolButton;

// The sheet that marks or unmarks a panel's items by a mask: wildcards, or a regular expression when its option
// is on (the choice and the 16 recent masks are kept in the user defaults, see PanelDefaults). It opens with the
// newest recent mask, wholly selected. After every change it counts the matches, previews the mask and enables
// its button only for a valid mask; Return applies (or beeps), Escape cancels. Opened window-modal with `open()`.
class MaskSelectionDialog : public QDialog
{
    Q_OBJECT

public:
    // Counts (matching, total) for a mask.
    using Counter = std::function<std::pair<int, int>(const SelectionMask &)>;

    MaskSelectionDialog(bool selecting, Counter count, QWidget *parent = nullptr);

    // Called with the current mask (none while the text gives none) after every change.
    std::function<void(const std::optional<SelectionMask> &)> onPreview;
    // Called once: with the mask when applied, with none when cancelled.
    std::function<void(const std::optional<SelectionMask> &)> onFinish;

    QComboBox *maskField() const { return m_field; }
    QCheckBox *expressionBox() const { return m_expression; }
    QLabel *countLabel() const { return m_count; }
    QPushButton *applyButton() const { return m_apply; }
    // The menu of options and recent masks beside the field.
    QMenu *optionsMenu() const;

    void accept() override;
    void done(int result) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    std::optional<SelectionMask> currentMask() const;
    void changed();
    void updateField();
    void fillHistory(const QStringList &history);

    Counter m_counter;
    QComboBox *m_field;
    QToolButton *m_options;
    QCheckBox *m_expression;
    QLabel *m_count;
    QPushButton *m_apply;
    bool m_finished = false;
};
