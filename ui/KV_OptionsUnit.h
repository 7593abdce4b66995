#pragma once

#include "presentation/window_ports.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QWidget;

namespace kv {

class CProject;

class TSpinEdit;

// The Options dialog: the working copy of the display settings. OK takes its controls over into
// the settings and applies them; Cancel puts the settings back into the controls.
class TOptionsForm final : public QDialog, public OptionsDialogPort {
    Q_OBJECT
public:
    QTabWidget* OptionsPageControl;
    QPushButton* CancelButton;
    QPushButton* OkButton;
    // Page "Editor"
    QWidget* ResultTabSheet;
    QGroupBox* OutputGroupBox;
    QCheckBox* NameCheckBox;
    QCheckBox* NumberCheckBox;
    QCheckBox* DefinitionCheckBox;
    QCheckBox* InputCheckBox;
    QCheckBox* OutputCheckBox;
    QGroupBox* EditorGroupBox;
    QPushButton* EditorFontButton;
    QPushButton* EditorBackButton;
    // Page "Image"
    QWidget* GraphTabSheet;
    QGroupBox* VertexGroupBox;
    QCheckBox* VertexCheckBox;
    QLabel* Label2;
    TSpinEdit* VertexRadiusEdit;
    QPushButton* VertexButton;
    QGroupBox* EdgeGroupBox;
    QCheckBox* EdgeCheckBox;
    QLabel* Label1;
    TSpinEdit* EdgeWidthEdit;
    QPushButton* EdgeButton;
    QGroupBox* NumberGroupBox;
    QCheckBox* NumbersCheckBox;
    QPushButton* NumberFontButton;
    QGroupBox* BackGroupBox;
    QPushButton* GraphBackButton;
    // Page "Status"
    QWidget* StatusTabSheet;
    QGroupBox* OutputGroupBox2;
    QCheckBox* VertexesCheckBox2;
    QCheckBox* EdgesCheckBox2;
    QCheckBox* WeightCheckBox2;
    QGroupBox* StatusGroupBox;
    QPushButton* StatusFontButton;
    QPushButton* StatusBackButton;

    // The colours and fonts the choosers hold between openings (the record's other fields unused).
    OptionsDialogRecord Chosen;

    TOptionsForm();
    // The project the window works on, handed in by the main window that holds it; nullptr before
    // the main window has made it and after it has closed.
    void SetProject(CProject* project);

    OptionsDialogRecord ReadControls() const override;
    void WriteControls(const OptionsDialogRecord& record) override;

    void OkButtonClick();
    void CancelButtonClick();
    void EditorFontButtonClick();
    void EditorBackButtonClick();
    void VertexButtonClick();
    void EdgeButtonClick();
    void GraphBackButtonClick();
    void NumberFontButtonClick();
    void StatusFontButtonClick();
    void StatusBackButtonClick();

    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    CProject* project_ = nullptr;
};

extern TOptionsForm* OptionsForm;

} // namespace kv
