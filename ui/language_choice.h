#pragma once

#include "presentation/language.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QRadioButton;

namespace kv {

// The language the user chose in Settings > Language..., kept between starts (not in the project
// file, whose format is fixed); the locale's when none was chosen.
Language ChosenLanguage();
void KeepLanguage(Language language);

// Settings > Language...: English or Russian, each named in its own language. OK keeps the choice
// for the next start; the windows already made, and the teaching texts they hold, stay in the
// language they were made in.
class TLanguageForm final : public QDialog {
    Q_OBJECT
public:
    QRadioButton* EnglishRadio;
    QRadioButton* RussianRadio;
    QLabel* NoteLabel;
    QPushButton* CancelButton;
    QPushButton* OkButton;

    explicit TLanguageForm(QWidget* parent);
    void OkButtonClick();
};

} // namespace kv
