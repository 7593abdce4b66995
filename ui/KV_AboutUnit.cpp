#include "ui/KV_AboutUnit.h"

#include "ui/guarded.h"
#include "ui/jpeg_picture.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace kv {

TAboutForm* AboutForm = nullptr;

namespace {

QLabel* NameLabel(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(ClassicFont("Impact", 37));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QPixmap Logo()
{
    QFile file(QStringLiteral(":/images/logo.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return QPixmap();
    return QPixmap::fromImage(DecodeJpeg(file.readAll()));
}

} // namespace

TAboutForm::TAboutForm()
    : QDialog(nullptr,
        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
            | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(QCoreApplication::translate("AboutForm", "About..."));
    setFixedSize(272, 166);
    setFont(WindowFont());
    setModal(true);

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setGeometry(3, 3, 130, 130);
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);

    LogoImage = new QLabel(this);
    LogoImage->setObjectName(QStringLiteral("LogoImage"));
    LogoImage->setGeometry(4, 4, 128, 128);
    Guarded(this, [this] { LogoImage->setPixmap(Logo()); });

    // The product name in two lines, the second indented a little, as on the cover of the course.
    Label1 = NameLabel(this, "Label1", QStringLiteral("Kor"), QRect(140, -4, 128, 45));
    Label2 = NameLabel(this, "Label2", QStringLiteral("vane"), QRect(144, 34, 122, 45));

    Label3 = new QLabel(QStringLiteral("v.3.8 beta (Build 3.82)"), this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(161, 80, 106, 14);
    Label3->setFont(ClassicFont("Arial", 11));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setGeometry(140, 96, 129, 3);
    Bevel1->setFrameStyle(QFrame::HLine | QFrame::Sunken);

    OkButton = new QPushButton(QCoreApplication::translate("AboutForm", "OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(4, 140, 129, 21);
    OkButton->setDefault(true);
    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { OkButtonClick(); }); });
}

void TAboutForm::OkButtonClick()
{
    accept();
}

void TAboutForm::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

} // namespace kv
