#pragma once

#include <QDialog>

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
    TTaskDescriptionForm(const QString& caption, const QString& text, bool scrollBar);
    void showEvent(QShowEvent* event) override;
};

} // namespace kv
