#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace kv {

// The About box: the logo, the product name and its version.
class TAboutForm final : public QDialog {
    Q_OBJECT
public:
    QLabel* LogoImage;
    QFrame* Bevel2;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QFrame* Bevel1;
    QPushButton* OkButton;

    TAboutForm();
    void OkButtonClick();

protected:
    void showEvent(QShowEvent* event) override;
};

extern TAboutForm* AboutForm;

} // namespace kv
