#pragma once

#include <QDialog>

#include <span>

class QPushButton;
class QTextEdit;

namespace kv {

// The layout the four task description dialogs share: the task's text on navy in a read-only
// view and an OK button that closes the dialog.
class TTaskDescriptionForm : public QDialog {
    Q_OBJECT
public:
    QTextEdit* RichEdit1;
    QPushButton* OkButton;

    void OkButtonClick();

protected:
    // `lines` are the text's lines in UTF-8, each shown as one paragraph.
    TTaskDescriptionForm(const QString& caption, std::span<const char* const> lines, bool scrollBar);
    void showEvent(QShowEvent* event) override;
};

} // namespace kv
