#include "ui/task_description_form.h"

#include "ui/guarded.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTextEdit>

namespace kv {

TTaskDescriptionForm::TTaskDescriptionForm(const QString& caption, std::span<const char* const> lines, bool scrollBar)
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setWindowTitle(caption);
    setFixedSize(630, 453);
    setFont(WindowFont());
    setModal(true);

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(QStringLiteral("RichEdit1"));
    RichEdit1->setGeometry(4, 4, 621, 417);
    RichEdit1->setFrameShape(QFrame::NoFrame);
    RichEdit1->setReadOnly(true);
    RichEdit1->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit1->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    RichEdit1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit1->setFont(ClassicFont("Courier New", 15));
    QPalette palette = RichEdit1->palette();
    palette.setColor(QPalette::Base, QColor(0, 0, 128));
    palette.setColor(QPalette::Text, QColor(255, 255, 0));
    RichEdit1->setPalette(palette);
    // One paragraph per line of the text.
    QStringList paragraphs;
    for (const char* line : lines)
        paragraphs << QString::fromUtf8(line);
    RichEdit1->setPlainText(paragraphs.join(QLatin1Char('\n')));

    OkButton = new QPushButton(QCoreApplication::translate("TaskDescriptionForm", "OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(560, 428, 65, 21);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { OkButtonClick(); }); });

    setTabOrder(OkButton, RichEdit1);
}

void TTaskDescriptionForm::OkButtonClick()
{
    accept();
}

void TTaskDescriptionForm::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    OkButton->setFocus();
    QDialog::showEvent(event);
}

} // namespace kv
