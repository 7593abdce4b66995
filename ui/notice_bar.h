#pragma once

#include <QFrame>
#include <QRect>

class QLabel;
class QString;
class QToolButton;

namespace kv {

// A notice shown above a view without stopping the user, as a desktop application tells what a
// command wants known (the list of supports was cut short): an information sign, the text,
// wrapped to the view's width, and a button that closes it. It takes its room from the top of the
// view, which gets it back when the notice closes, and is announced to screen readers as it
// appears.
class NoticeBar final : public QFrame {
public:
    // `below` is the view the notice takes its room from, at the place it has now.
    NoticeBar(QWidget* parent, QWidget* below);

    QLabel* NoticeText;
    QToolButton* NoticeCloseButton;

    // Shows `text` in place of any notice before it.
    void ShowNotice(const QString& text);
    void CloseNotice();

private:
    QWidget* below_;
    QRect belowArea_;
};

} // namespace kv
