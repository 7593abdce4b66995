#include "ui/KV_OptionsUnit.h"

#include "presentation/qt_conversion.h"
#include "presentation/settings_table.h"
#include "project/CProject.h"
#include "ui/guarded.h"
#include "ui/placed.h"
#include "ui/spin_edit.h"
#include "ui/user_prompts.h"
#include "ui/window_fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabWidget>

namespace kv {

TOptionsForm* OptionsForm = nullptr;

namespace {

// The classic look for the group frames: the caption sits on the frame line, so the first
// control of a group clears both. Only the frames take it; the controls inside keep the
// application's style.
QStyle* GroupStyle()
{
    static QStyle* style = [] {
        QStyle* classic = QStyleFactory::create(QStringLiteral("Windows"));
        if (classic)
            classic->setParent(qApp);
        return classic;
    }();
    return style;
}

QGroupBox* Group(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* group = Place(new QGroupBox(caption, parent), name, left, top, width, height);
    if (QStyle* style = GroupStyle())
        group->setStyle(style);
    return group;
}

QCheckBox* Check(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* box = Place(new QCheckBox(caption, parent), name, left, top, width, height);
    box->setChecked(true);
    return box;
}

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* button = Place(new QPushButton(caption, parent), name, left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

TSpinEdit* Spin(QWidget* parent, const char* name, int left, int top, int minimum, int maximum, int value)
{
    auto* spin = Place(new TSpinEdit(parent), name, left, top, 41, 22);
    spin->setRange(minimum, maximum);
    spin->setValue(value);
    return spin;
}

} // namespace

TOptionsForm::TOptionsForm()
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("OptionsForm"));
    setWindowTitle(QCoreApplication::translate("OptionsForm", "Options..."));
    setFixedSize(233, 237);
    setFont(WindowFont());
    setModal(true);
    CancelButton = Button(this, "CancelButton", QCoreApplication::translate("OptionsForm", "Cancel"), 4, 212, 109, 21);
    OkButton = Button(this, "OkButton", QCoreApplication::translate("OptionsForm", "OK"), 120, 212, 109, 21);
    // Enter presses OK wherever the focus is; Escape is Cancel.
    OkButton->setDefault(true);
    OptionsPageControl = Place(new QTabWidget(this), "OptionsPageControl", 4, 4, 225, 201);
    OptionsPageControl->setUsesScrollButtons(false);

    ResultTabSheet = new QWidget;
    ResultTabSheet->setObjectName(QStringLiteral("ResultTabSheet"));
    OutputGroupBox
        = Group(ResultTabSheet, "OutputGroupBox", QCoreApplication::translate("OptionsForm", "Output"), 4, 4, 101, 121);
    NameCheckBox
        = Check(OutputGroupBox, "NameCheckBox", QCoreApplication::translate("OptionsForm", "Name"), 8, 16, 85, 17);
    NumberCheckBox
        = Check(OutputGroupBox, "NumberCheckBox", QCoreApplication::translate("OptionsForm", "Number"), 8, 36, 85, 17);
    DefinitionCheckBox = Check(
        OutputGroupBox, "DefinitionCheckBox", QCoreApplication::translate("OptionsForm", "Definition"), 8, 56, 85, 17);
    InputCheckBox
        = Check(OutputGroupBox, "InputCheckBox", QCoreApplication::translate("OptionsForm", "Input"), 8, 76, 85, 17);
    OutputCheckBox
        = Check(OutputGroupBox, "OutputCheckBox", QCoreApplication::translate("OptionsForm", "Result"), 8, 96, 85, 17);
    EditorGroupBox = Group(
        ResultTabSheet, "EditorGroupBox", QCoreApplication::translate("OptionsForm", "Editor"), 112, 4, 101, 73);
    EditorFontButton = Button(
        EditorGroupBox, "EditorFontButton", QCoreApplication::translate("OptionsForm", "Font..."), 8, 16, 85, 21);
    EditorBackButton = Button(
        EditorGroupBox, "EditorBackButton", QCoreApplication::translate("OptionsForm", "Background..."), 8, 44, 85, 21);
    OptionsPageControl->addTab(ResultTabSheet, QCoreApplication::translate("OptionsForm", "Editor"));

    GraphTabSheet = new QWidget;
    GraphTabSheet->setObjectName(QStringLiteral("GraphTabSheet"));
    VertexGroupBox
        = Group(GraphTabSheet, "VertexGroupBox", QCoreApplication::translate("OptionsForm", "Vertexes"), 4, 4, 101, 93);
    VertexCheckBox = Check(
        VertexGroupBox, "VertexCheckBox", QCoreApplication::translate("OptionsForm", "Vertexes"), 8, 16, 81, 17);
    Label2 = Place(
        new QLabel(QCoreApplication::translate("OptionsForm", "Radius:"), VertexGroupBox), "Label2", 9, 40, 36, 13);
    VertexRadiusEdit = Spin(VertexGroupBox, "VertexRadiusEdit", 52, 36, 4, 12, 8);
    VertexButton
        = Button(VertexGroupBox, "VertexButton", QCoreApplication::translate("OptionsForm", "Color..."), 8, 64, 85, 21);
    EdgeGroupBox
        = Group(GraphTabSheet, "EdgeGroupBox", QCoreApplication::translate("OptionsForm", "Edges"), 112, 4, 101, 93);
    EdgeCheckBox
        = Check(EdgeGroupBox, "EdgeCheckBox", QCoreApplication::translate("OptionsForm", "Edges"), 8, 16, 81, 17);
    Label1 = Place(
        new QLabel(QCoreApplication::translate("OptionsForm", "Width:"), EdgeGroupBox), "Label1", 8, 40, 31, 13);
    EdgeWidthEdit = Spin(EdgeGroupBox, "EdgeWidthEdit", 52, 36, 1, 4, 2);
    EdgeButton
        = Button(EdgeGroupBox, "EdgeButton", QCoreApplication::translate("OptionsForm", "Color..."), 8, 64, 85, 21);
    NumberGroupBox = Group(
        GraphTabSheet, "NumberGroupBox", QCoreApplication::translate("OptionsForm", "Numbers"), 4, 100, 101, 69);
    NumbersCheckBox = Check(
        NumberGroupBox, "NumbersCheckBox", QCoreApplication::translate("OptionsForm", "Numbers"), 8, 16, 69, 17);
    NumberFontButton = Button(
        NumberGroupBox, "NumberFontButton", QCoreApplication::translate("OptionsForm", "Font..."), 8, 40, 85, 21);
    BackGroupBox = Group(
        GraphTabSheet, "BackGroupBox", QCoreApplication::translate("OptionsForm", "Background"), 112, 100, 101, 69);
    GraphBackButton = Button(
        BackGroupBox, "GraphBackButton", QCoreApplication::translate("OptionsForm", "Color..."), 8, 40, 85, 21);
    // The labels are laid out for the English captions; a longer one grows towards its spin box.
    GrowToCaption(*Label1);
    GrowToCaption(*Label2);
    OptionsPageControl->addTab(GraphTabSheet, QCoreApplication::translate("OptionsForm", "Image"));

    StatusTabSheet = new QWidget;
    StatusTabSheet->setObjectName(QStringLiteral("StatusTabSheet"));
    OutputGroupBox2
        = Group(StatusTabSheet, "OutputGroupBox2", QCoreApplication::translate("OptionsForm", "Output"), 4, 4, 101, 81);
    VertexesCheckBox2 = Check(
        OutputGroupBox2, "VertexesCheckBox2", QCoreApplication::translate("OptionsForm", "Vertexes"), 8, 16, 85, 17);
    EdgesCheckBox2
        = Check(OutputGroupBox2, "EdgesCheckBox2", QCoreApplication::translate("OptionsForm", "Edges"), 8, 36, 85, 17);
    WeightCheckBox2 = Check(
        OutputGroupBox2, "WeightCheckBox2", QCoreApplication::translate("OptionsForm", "Weight"), 8, 56, 85, 17);
    StatusGroupBox = Group(
        StatusTabSheet, "StatusGroupBox", QCoreApplication::translate("OptionsForm", "Status"), 112, 4, 101, 73);
    StatusFontButton = Button(
        StatusGroupBox, "StatusFontButton", QCoreApplication::translate("OptionsForm", "Font..."), 8, 16, 85, 21);
    StatusBackButton = Button(
        StatusGroupBox, "StatusBackButton", QCoreApplication::translate("OptionsForm", "Background..."), 8, 44, 85, 21);
    OptionsPageControl->addTab(StatusTabSheet, QCoreApplication::translate("OptionsForm", "Status"));
    OptionsPageControl->setCurrentIndex(0);

    setTabOrder(CancelButton, OkButton);
    setTabOrder(OkButton, OptionsPageControl);

    WriteControls(InitialOptionsDialogRecord());

    auto bind = [this](QPushButton* button, void (TOptionsForm::*handler)()) {
        connect(button, &QPushButton::clicked, this,
            [this, handler] { Guarded(this, [this, handler] { (this->*handler)(); }); });
    };
    bind(OkButton, &TOptionsForm::OkButtonClick);
    bind(CancelButton, &TOptionsForm::CancelButtonClick);
    bind(EditorFontButton, &TOptionsForm::EditorFontButtonClick);
    bind(EditorBackButton, &TOptionsForm::EditorBackButtonClick);
    bind(VertexButton, &TOptionsForm::VertexButtonClick);
    bind(EdgeButton, &TOptionsForm::EdgeButtonClick);
    bind(GraphBackButton, &TOptionsForm::GraphBackButtonClick);
    bind(NumberFontButton, &TOptionsForm::NumberFontButtonClick);
    bind(StatusFontButton, &TOptionsForm::StatusFontButtonClick);
    bind(StatusBackButton, &TOptionsForm::StatusBackButtonClick);
}

OptionsDialogRecord TOptionsForm::ReadControls() const
{
    // The colours and fonts are the choosers'; the check boxes and spin edits are found by name.
    OptionsDialogRecord r = Chosen;
    ForEachSetting([&](const auto& s) {
        const QString name = QString::fromLatin1(s.ControlName);
        if constexpr (s.Kind == SettingControl::CheckBox)
            r.*s.Control = findChild<QCheckBox*>(name)->isChecked();
        else if constexpr (s.Kind == SettingControl::SpinEdit)
            r.*s.Control = findChild<TSpinEdit*>(name)->value();
    });
    return r;
}

void TOptionsForm::WriteControls(const OptionsDialogRecord& r)
{
    Chosen = r;
    ForEachSetting([&](const auto& s) {
        const QString name = QString::fromLatin1(s.ControlName);
        if constexpr (s.Kind == SettingControl::CheckBox)
            findChild<QCheckBox*>(name)->setChecked(r.*s.Control);
        else if constexpr (s.Kind == SettingControl::SpinEdit)
            findChild<TSpinEdit*>(name)->setValue(r.*s.Control);
    });
}

namespace {

void RunColourDialog(QWidget* parent, TColor& colour)
{
    if (auto chosen = Prompts().Colour(parent, ToQColor(colour)))
        colour = FromQColor(*chosen);
}

void RunFontDialog(QWidget* parent, FontRecord& font, const FontChoice& choice)
{
    if (auto chosen = Prompts().Font(parent, ToQFont(font), ToQColor(font.Color), choice))
        font = FromQFont(chosen->first, FromQColor(chosen->second), font);
}

} // namespace

void TOptionsForm::OkButtonClick()
{
    // A number still being typed counts as entered, brought into its range.
    VertexRadiusEdit->interpretText();
    EdgeWidthEdit->interpretText();
    if (project_) {
        project_->Options.ReadFromDialog(*this);
        project_->ApplyOptions();
    }
    accept();
}

void TOptionsForm::CancelButtonClick()
{
    reject();
}

void TOptionsForm::reject()
{
    // Every way out but OK (Cancel, Escape, the window being closed) puts the settings back into
    // the controls, so the next opening shows the settings in force.
    Guarded(this, [this] {
        if (project_)
            project_->Options.WriteToDialog(*this);
    });
    QDialog::reject();
}

void TOptionsForm::EditorFontButtonClick()
{
    RunFontDialog(this, Chosen.ResultFontDialog, FontChoice { 8, 14, false });
}

void TOptionsForm::EditorBackButtonClick()
{
    RunColourDialog(this, Chosen.ResultColorDialog);
}

void TOptionsForm::VertexButtonClick()
{
    RunColourDialog(this, Chosen.VertexColorDialog);
}

void TOptionsForm::EdgeButtonClick()
{
    RunColourDialog(this, Chosen.EdgeColorDialog);
}

void TOptionsForm::GraphBackButtonClick()
{
    RunColourDialog(this, Chosen.BackColorDialog);
}

void TOptionsForm::NumberFontButtonClick()
{
    RunFontDialog(this, Chosen.NumberFontDialog, FontChoice { 10, 16, true });
}

void TOptionsForm::StatusFontButtonClick()
{
    RunFontDialog(this, Chosen.StatusFontDialog, FontChoice { 8, 14, false });
}

void TOptionsForm::StatusBackButtonClick()
{
    RunColourDialog(this, Chosen.StatusColorDialog);
}

void TOptionsForm::showEvent(QShowEvent* event)
{
    CentreOnScreen(*this);
    QDialog::showEvent(event);
}

void TOptionsForm::SetProject(CProject* project)
{
    project_ = project;
}

} // namespace kv
