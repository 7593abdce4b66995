#include "ui/language_choice.h"

#include "ui/guarded.h"
#include "ui/window_fonts.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QString>
#include <QVBoxLayout>

namespace kv {

namespace {

constexpr const char* kLanguageKey = "Interface/Language";

} // namespace

Language ChosenLanguage()
{
    const QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    const std::string code = settings.value(QLatin1String(kLanguageKey)).toString().toStdString();
    if (const std::optional<Language> language = LanguageFromCode(code))
        return *language;
    return SystemLanguage();
}

void KeepLanguage(Language language)
{
    QSettings settings(QStringLiteral("Korvane"), QStringLiteral("Korvane"));
    settings.setValue(QLatin1String(kLanguageKey), QString::fromLatin1(LanguageCode(language)));
}

TLanguageForm::TLanguageForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("LanguageForm"));
    setWindowTitle(QCoreApplication::translate("LanguageForm", "Language"));
    setFont(WindowFont());
    setModal(true);

    // Each language is named in its own words, so a user who cannot read the one shown finds theirs.
    EnglishRadio = new QRadioButton(QStringLiteral("English"), this);
    EnglishRadio->setObjectName(QStringLiteral("EnglishRadio"));
    RussianRadio = new QRadioButton(QStringLiteral("Русский"), this);
    RussianRadio->setObjectName(QStringLiteral("RussianRadio"));
    (ChosenLanguage() == Language::Russian ? RussianRadio : EnglishRadio)->setChecked(true);
    NoteLabel = new QLabel(
        QCoreApplication::translate("LanguageForm", "The language changes when Korvane starts again."), this);
    NoteLabel->setObjectName(QStringLiteral("NoteLabel"));
    CancelButton = new QPushButton(QCoreApplication::translate("LanguageForm", "Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);
    OkButton = new QPushButton(QCoreApplication::translate("LanguageForm", "OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setAutoDefault(false);
    // Enter presses OK wherever the focus is; Escape is Cancel.
    OkButton->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(EnglishRadio);
    layout->addWidget(RussianRadio);
    layout->addWidget(NoteLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(CancelButton);
    buttons->addWidget(OkButton);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(OkButton, &QPushButton::clicked, this, [this] { Guarded(this, [this] { OkButtonClick(); }); });
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TLanguageForm::OkButtonClick()
{
    KeepLanguage(RussianRadio->isChecked() ? Language::Russian : Language::English);
    accept();
}

} // namespace kv
