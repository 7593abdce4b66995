#include "ui/notice_bar.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace kv {

NoticeBar::NoticeBar(QWidget* parent, QWidget* below)
    : QFrame(parent)
    , below_(below)
    , belowArea_(below->geometry())
{
    setObjectName(QStringLiteral("NoticeBar"));
    setFrameShape(QFrame::StyledPanel);
    // The tool tips' colours: a quiet surface apart from the view's, readable in any theme.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::ToolTipBase));
    colours.setColor(QPalette::WindowText, colours.color(QPalette::ToolTipText));
    setPalette(colours);

    auto* sign = new QLabel(this);
    sign->setObjectName(QStringLiteral("NoticeSign"));
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    sign->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation, nullptr, this).pixmap(side, side));
    sign->setAlignment(Qt::AlignTop);
    NoticeText = new QLabel(this);
    NoticeText->setObjectName(QStringLiteral("NoticeText"));
    NoticeText->setWordWrap(true);
    NoticeText->setTextFormat(Qt::PlainText);
    NoticeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    NoticeCloseButton = new QToolButton(this);
    NoticeCloseButton->setObjectName(QStringLiteral("NoticeCloseButton"));
    NoticeCloseButton->setAutoRaise(true);
    NoticeCloseButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    const QString close = QCoreApplication::translate("MainForm", "Close the notice");
    NoticeCloseButton->setToolTip(close);
    NoticeCloseButton->setAccessibleName(close);
    connect(NoticeCloseButton, &QToolButton::clicked, this, &NoticeBar::CloseNotice);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 4, 2, 4);
    layout->setSpacing(6);
    layout->addWidget(sign, 0, Qt::AlignTop);
    layout->addWidget(NoticeText, 1);
    layout->addWidget(NoticeCloseButton, 0, Qt::AlignTop);
    hide();
}

void NoticeBar::ShowNotice(const QString& text)
{
    NoticeText->setText(text);
    NoticeText->setAccessibleName(text);
    // As high as the text needs at the view's width, taken from the view's top.
    const int height = std::min(layout()->totalHeightForWidth(belowArea_.width()), belowArea_.height() / 2);
    setGeometry(belowArea_.x(), belowArea_.y(), belowArea_.width(), height);
    below_->setGeometry(belowArea_.adjusted(0, height, 0, 0));
    show();
    raise();
    QAccessibleEvent shown(NoticeText, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void NoticeBar::CloseNotice()
{
    if (isHidden())
        return;
    hide();
    below_->setGeometry(belowArea_);
}

} // namespace kv
