/*
 * Opens the program's windows in English and in Russian and fails when a text is wider than the
 * control that shows it or is covered by a neighbour. TextFit walks the widgets of one window,
 * sends each to the check for its control type, and gathers one message line per misfit. The
 * TextFits fixture installs the language, creates the forms, and joins the lines from each window
 * looked at, with those of its legend and picture checks, into overflows. Each test opens the
 * windows it needs and ends by expecting that list to be empty, printing it if it is not.
 */
#include "windows_fixture.h"

#include "presentation/language.h"
#include "presentation/picture_plan.h"
#include "presentation/qt_conversion.h"
#include "project/project_steps.h"
#include "ui/KV_AboutTask1.h"
#include "ui/KV_AboutTask2.h"
#include "ui/KV_AboutTask3.h"
#include "ui/KV_AboutTask4.h"
#include "ui/KV_AboutUnit.h"
#include "ui/KV_CheckAnswerUnit.h"
#include "ui/KV_ExerciseUnit.h"
#include "ui/KV_GraphEditorUnit.h"
#include "ui/KV_NewUnit.h"
#include "ui/KV_OptionsUnit.h"
#include "ui/KV_StepsUnit.h"
#include "ui/language_choice.h"
#include "ui/notice_bar.h"
#include "ui/random_graph_dialog.h"
#include "ui/step_legend_view.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace kv::test {
namespace {

// A caption as it is drawn: a single '&' marks the mnemonic and takes no room, "&&" is one '&'.
QString Drawn(const QString& text)
{
    QString drawn;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Skipping the mark and then appending what follows handles both cases: "&File" gives
        // "File", and "A && B" gives "A & B". A '&' that ends the text has nothing to mark and is
        // kept.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        drawn += text[i];
    }
    return drawn;
}

// How far the ink of the widest line of `text` reaches from where the line starts, in the widget's
// own font: a trailing space or a glyph's empty side is never clipped.
int TextWidth(const QWidget& widget, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            widest = std::max(widest, widget.fontMetrics().tightBoundingRect(line).right() + 1);
    return widest;
}

// Walks one window and lists every text wider than the control that shows it.
class TextFit {
public:
    explicit TextFit(QWidget& window)
        : window_(window)
    {
    }

    // Walk runs once per tab page and once more at the end, so a control outside the tabs is
    // reported several times. Sorting puts equal lines side by side, which std::unique needs to
    // drop the repeats. The final Walk also serves windows that have no tab widget.
    std::vector<std::string> Overflows()
    {
        // Each page of a tab widget is looked at while it is the one shown, so its controls are laid out.
        for (QTabWidget* tabs : window_.findChildren<QTabWidget*>()) {
            const int shown = tabs->currentIndex();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                Walk();
            }
            // The page that was shown comes back, so looking at a window does not change its state
            // for the test that goes on using it.
            tabs->setCurrentIndex(shown);
        }
        Walk();
        std::sort(found_.begin(), found_.end());
        found_.erase(std::unique(found_.begin(), found_.end()), found_.end());
        return found_;
    }

private:
    void Walk()
    {
        // Layout and resize events set off by a page switch or by showing the window must be
        // delivered before any geometry is read.
        QCoreApplication::processEvents();
        for (QWidget* widget : window_.findChildren<QWidget*>()) {
            // isVisibleTo leaves out controls on hidden pages, whose geometry may not be laid out.
            // The second test leaves out controls of dialogs that are children of this window but
            // windows of their own.
            if (!widget->isVisibleTo(&window_) || widget->window() != &window_)
                continue;
            // None of these classes derives from another in the chain, so a widget gets at most
            // one check and the order of the branches does not matter.
            if (auto* label = qobject_cast<QLabel*>(widget))
                Label(*label);
            else if (auto* button = qobject_cast<QAbstractButton*>(widget))
                Button(*button);
            else if (auto* group = qobject_cast<QGroupBox*>(widget))
                Group(*group);
            else if (auto* bar = qobject_cast<QTabBar*>(widget))
                Tabs(*bar);
            else if (auto* header = qobject_cast<QHeaderView*>(widget))
                Header(*header);
            else if (auto* combo = qobject_cast<QComboBox*>(widget))
                Combo(*combo);
            else if (auto* menu = qobject_cast<QMenuBar*>(widget))
                Menu(*menu);
        }
    }

    // A caption is hidden where a control above it in its parent covers the part of it that the text
    // takes: `needed` pixels from the side its alignment puts the text on.
    void Covered(const QWidget& widget, const QString& text, int needed, Qt::Alignment alignment)
    {
        const QWidget* parent = widget.parentWidget();
        if (!parent || text.isEmpty())
            return;
        const QRect place = widget.geometry();
        // A text wider than its control is clipped to it, so only the part inside the control can
        // be covered.
        needed = std::min(needed, place.width());
        QRect drawn(place.left(), place.top(), needed, place.height());
        // The strip starts at the left and is moved for the other alignments. With a control at x
        // 10, 100 wide, and 40 needed, a right-aligned text takes 70 to 109 and a centred one
        // starts at 40.
        if (alignment & Qt::AlignRight)
            drawn.moveRight(place.right());
        else if (alignment & Qt::AlignHCenter)
            drawn.moveLeft(place.left() + (place.width() - needed) / 2);
        const QObjectList& siblings = parent->children();
        // Qt paints sibling widgets in the order of the parent's child list, so only those after
        // this one can lie above it. The list also holds objects that are not widgets, for which
        // the cast gives null.
        for (qsizetype i = siblings.indexOf(const_cast<QWidget*>(&widget)) + 1; i < siblings.size(); ++i) {
            const auto* above = qobject_cast<const QWidget*>(siblings[i]);
            // A label without a background of its own and the corner's size grip hide nothing.
            const bool clear = (qobject_cast<const QLabel*>(above) && !above->autoFillBackground())
                || qobject_cast<const QSizeGrip*>(above);
            if (above && !clear && !above->isWindow() && above->isVisibleTo(&window_)
                && above->geometry().intersects(drawn))
                found_.push_back(window_.objectName().toStdString() + " / " + widget.objectName().toStdString() + ": \""
                    + text.toStdString() + "\" is covered by " + above->objectName().toStdString());
        }
    }

    void Fail(const QWidget& widget, const QString& text, int needed, int room)
    {
        // A text that takes exactly the room it has still fits.
        if (needed <= room)
            return;
        found_.push_back(window_.objectName().toStdString() + " / " + widget.objectName().toStdString() + ": \""
            + text.toStdString() + "\" needs " + std::to_string(needed) + " px, has " + std::to_string(room));
    }

    void Label(const QLabel& label)
    {
        // A label that wraps its words breaks its text into lines, so the width of the unbroken
        // text says nothing about it.
        if (label.wordWrap() || label.text().isEmpty())
            return;
        int needed = 0;
        // With AutoText the label itself decides by Qt::mightBeRichText, so the same question is
        // asked here.
        const bool rich = label.textFormat() == Qt::RichText
            || (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
        if (rich) {
            QTextDocument document;
            document.setDefaultFont(label.font());
            // A QTextDocument has a margin by default, which would be counted as part of the
            // text's width.
            document.setDocumentMargin(0);
            document.setHtml(label.text());
            needed = int(std::ceil(document.idealWidth()));
        } else {
            // QLabel treats '&' as a mnemonic only when it has a buddy; without one the character
            // is drawn and takes room.
            needed = TextWidth(label, label.buddy() ? Drawn(label.text()) : label.text());
        }
        // The margin counts on both sides, the indent only once. Contents 100 wide with a margin
        // of 2 and an indent of 4 leave 92. A negative indent means Qt's own choice, half the
        // width of an 'x', and it applies only when the label has a frame.
        int room = label.contentsRect().width() - 2 * label.margin();
        if (label.indent() > 0)
            room -= label.indent();
        else if (label.indent() < 0 && label.frameWidth() > 0)
            room -= label.fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2;
        Fail(label, label.text(), needed, room);
        // The frame, margin and indent are added back, because Covered measures from the edge of
        // the widget and not from the start of the text. A label 100 wide with room for 92 and a
        // text of 50 passes 58.
        Covered(label, label.text(), needed + label.width() - room, label.alignment());
    }

    void Button(const QAbstractButton& button)
    {
        if (button.text().isEmpty())
            return;
        const QString text = Drawn(button.text());
        int needed = TextWidth(button, text);
        // The option is filled from the button's public properties, so that the style can be asked
        // how much of the button it leaves for the contents.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = button.text();
        option.icon = button.icon();
        option.iconSize = button.iconSize();
        int room = 0;
        // For check boxes and radio buttons the style's contents rectangle leaves out the
        // indicator, so it is the room of the caption alone.
        if (qobject_cast<const QCheckBox*>(&button)) {
            room = button.style()->subElementRect(QStyle::SE_CheckBoxContents, &option, &button).width();
        } else if (qobject_cast<const QRadioButton*>(&button)) {
            room = button.style()->subElementRect(QStyle::SE_RadioButtonContents, &option, &button).width();
        } else if (auto* tool = qobject_cast<const QToolButton*>(&button)) {
            // The caption under or beside the picture, inside the button's margins.
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                return;
            room = tool->contentsRect().width()
                - 2 * tool->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, tool);
            // Only a picture beside the text takes width from it; a picture 16 wide adds 20 to
            // what is needed. Under a picture the caption has the whole width.
            if (tool->toolButtonStyle() == Qt::ToolButtonTextBesideIcon)
                needed += tool->iconSize().width() + 4;
        } else {
            room = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
            if (!button.icon().isNull())
                needed += button.iconSize().width() + 4;
        }
        Fail(button, button.text(), needed, room);
        // The full width is passed, so a control lying over any part of the button counts, not
        // just one over the caption.
        Covered(button, button.text(), button.width(), Qt::AlignLeft);
    }

    void Group(const QGroupBox& group)
    {
        if (group.title().isEmpty())
            return;
        QStyleOptionGroupBox option;
        option.initFrom(&group);
        option.text = group.title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.features = group.isFlat() ? QStyleOptionFrame::Flat : QStyleOptionFrame::None;
        const QRect label
            = group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &group);
        // The caption starts a little way in and must end as far from the other side.
        const int needed = TextWidth(group, Drawn(group.title()));
        // The caption's left offset is taken off twice, once for each side: an offset of 9 in a
        // box 200 wide leaves 182. A negative offset counts as 0, or it would add room.
        Fail(group, group.title(), needed, group.width() - 2 * std::max(label.left(), 0));
    }

    void Tabs(const QTabBar& bar)
    {
        // A tab's caption is centred in its padding, and elided once the tab is narrower than the
        // caption's advance and the padding together.
        const int space = bar.style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, &bar);
        for (int i = 0; i < bar.count(); ++i) {
            const int needed = bar.fontMetrics().horizontalAdvance(Drawn(bar.tabText(i))) + space;
            Fail(bar, bar.tabText(i), needed, bar.tabRect(i).width());
        }
        if (bar.count() > 0) {
            // Walk takes the bar from among the window's descendants, so it has a parent. The last
            // tab's right edge is mapped into that parent, since tabs that each fit their caption
            // can still run past the holder together. An edge at pixel 299 needs 300.
            const QWidget* holder = bar.parentWidget();
            const int right = bar.mapTo(holder, bar.tabRect(bar.count() - 1).topRight()).x();
            Fail(bar, bar.tabText(bar.count() - 1), right + 1, holder->width());
        }
    }

    void Header(const QHeaderView& header)
    {
        if (!header.model())
            return;
        const int margin = 2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
        const int sections = header.count();
        for (int i = 0; i < sections; ++i) {
            if (header.isSectionHidden(i))
                continue;
            const QString text = header.model()->headerData(i, header.orientation(), Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            // Sections of a horizontal header each have their own width, while those of a vertical
            // header share the width of the header.
            const int room = header.orientation() == Qt::Horizontal ? header.sectionSize(i) : header.width();
            Fail(header, text, TextWidth(header, text) + margin, room);
        }
    }

    void Combo(const QComboBox& combo)
    {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = combo.isEditable();
        option.frame = combo.hasFrame();
        // The chosen item is written a pixel inside each side of the edit field, and clipped to it.
        const int room
            = combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &combo).width()
            - 2;
        // Every item is measured, not just the current one, because any of them may be chosen and
        // then has to fit the edit field.
        for (int i = 0; i < combo.count(); ++i) {
            int needed = TextWidth(combo, combo.itemText(i));
            if (!combo.itemIcon(i).isNull())
                needed += combo.iconSize().width() + 4;
            Fail(combo, combo.itemText(i), needed, room);
        }
    }

    void Menu(const QMenuBar& bar)
    {
        // The menus are as wide as their items; the bar's titles must all be in the window.
        QStringList titles;
        for (const QAction* action : bar.actions())
            titles << action->text();
        // The joined titles only name the bar in the message; the width needed comes from the size
        // hint.
        Fail(bar, titles.join(QLatin1Char(' ')), bar.sizeHint().width(), bar.window()->width());
    }

    // Held by reference, so the window must outlive the TextFit that walks it.
    QWidget& window_;
    std::vector<std::string> found_;
};

std::string Listed(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// Every window of the program, made after the language is installed, since each takes its captions
// when it is made.
class TextFits : public ::testing::TestWithParam<Language> {
protected:
    // SetPrompts is given the address of this member, so TearDown passes null before the fixture
    // is destroyed.
    ScriptedPrompts prompts;
    std::vector<std::string> overflows;

    void SetUp() override
    {
        ASSERT_TRUE(InstallLanguage(GetParam()));
        SetPrompts(&prompts);
        CreateForms();
        MainForm->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(MainForm));
    }

    void TearDown() override
    {
        // GoogleTest calls TearDown even when an assertion in SetUp has failed, and the main
        // window may not have been made by then.
        if (MainForm)
            MainForm->close();
        DestroyForms();
        SetPrompts(nullptr);
        // A test that follows in the same process starts from English, whichever language this one
        // used.
        InstallLanguage(Language::English);
    }

    // Shows the window if need be so that it is laid out, measures it, and hides it again only if
    // it was hidden before. The lines are added to those of earlier windows, so one run reports
    // them all. A null window fails the test, but the assertion leaves only this method and the
    // caller goes on.
    void Look(QWidget* window)
    {
        ASSERT_NE(window, nullptr);
        const bool shown = window->isVisible();
        window->show();
        QCoreApplication::processEvents();
        const std::vector<std::string> found = TextFit(*window).Overflows();
        overflows.insert(overflows.end(), found.begin(), found.end());
        if (!shown)
            window->hide();
    }

    // The legend's meanings at every step of the method, each written whole.
    void LookAtEveryStep()
    {
        // The legend is read before the button is clicked, so the first and the last step are both
        // looked at. The loop ends when NextButton is disabled; the limit on step stops it if that
        // never happens, after the round with step 201. Messages count steps from 1.
        for (int step = 0;; ++step) {
            for (const std::string& text : StepsForm->LegendBox->CutTexts())
                overflows.push_back("StepsForm / LegendBox (" + std::to_string(StepsForm->LegendBox->width())
                    + " px) at step " + std::to_string(step + 1) + ": \"" + text + "\" is cut short, "
                    + std::to_string(
                        StepsForm->LegendBox->fontMetrics().horizontalAdvance(QString::fromStdString(text)))
                    + " px");
            if (!StepsForm->NextButton->isEnabled() || step > 200)
                break;
            QTest::mouseClick(StepsForm->NextButton, Qt::LeftButton);
        }
    }

    // Every vertex number of the Check-answer picture is wholly inside the picture, measured in the
    // number font the picture writes it in.
    void LookAtTheCheckPicture()
    {
        CImage settings;
        CopyPictureSettings(OpenProject()->Options.Image, settings);
        const int side = CheckAnswerForm->PictureSide();
        const std::vector<PictureStep> plan = PlanPicture(settings, StepsSubject(*OpenProject()), side, side);
        QImage bitmap(side, side, QImage::Format_RGB32);
        // The bitmap is passed as the paint device so that the font is measured at the resolution
        // of an image, not of the screen.
        const QFontMetrics metrics(ToQFont(settings.NumberFont), &bitmap);
        bool numbers = false;
        for (const PictureStep& step : plan) {
            if (step.What != PictureStep::Text) {
                // A step that is not text switches the flag on or off, and the text steps after it
                // keep the setting. Texts that follow a NumberLayer step are checked until another
                // kind of step comes.
                numbers = step.What == PictureStep::NumberLayer;
                continue;
            }
            const QString text = QString::fromStdString(step.Label);
            // The tight rectangle is relative to the baseline while Y1 is taken as the top of the
            // line, so the ascent is added. With Y1 at 10, an ascent of 12 and ink starting 9
            // above the baseline, the ink's top is at 13.
            const QRect ink = metrics.tightBoundingRect(text).translated(step.X1, step.Y1 + metrics.ascent());
            // The picture's pixels run from 0 to side - 1: with a side of 300, ink ending at 299
            // is inside and ink ending at 300 is not.
            if (numbers && !QRect(0, 0, side, side).contains(ink))
                overflows.push_back("CheckAnswerForm / AnswerImage: vertex number " + step.Label + " at "
                    + std::to_string(ink.left()) + ".." + std::to_string(ink.right()) + " leaves the picture of "
                    + std::to_string(side) + " px");
        }
    }

    void Start(int task, const char* fixture)
    {
        OpenProject()->NewProject("Untitled", std::uint8_t(task), Fixture(fixture));
        ASSERT_TRUE(OpenProject()->Loaded());
    }
};

TEST_P(TextFits, TheStartUpWindowsAndTheirDialogs)
{
    Look(MainForm);
    Look(NewForm);
    Look(OptionsForm);
    Look(AboutForm);
    for (QWidget* description :
        std::initializer_list<QWidget*> { AboutTask1Form, AboutTask2Form, AboutTask3Form, AboutTask4Form })
        Look(description);
    // The dialog lives on the stack with MainForm as its parent. It goes at the end of the test,
    // before TearDown destroys the forms, and so leaves its parent's child list first.
    TLanguageForm language(MainForm);
    Look(&language);
    EXPECT_TRUE(overflows.empty()) << Listed(overflows);
}

TEST_P(TextFits, TheGraphEditorForBothKindsOfGraph)
{
    for (const auto& [task, fixture] : { std::pair { 1, "prim_seven.txt" }, { 3, "bipartite_4x4_two_paths.txt" } }) {
        Start(task, fixture);
        ShowGraphEditor();
        Look(GraphEditorForm);
        // The editor is closed and destroyed in each round, before Start puts another project in
        // place.
        GraphEditorForm->close();
        DestroyGraphEditor();
    }
    TRandomGraphForm random(MainForm);
    Look(&random);
    EXPECT_TRUE(overflows.empty()) << Listed(overflows);
}

TEST_P(TextFits, TheTeachingWindowsOfEachTask)
{
    const std::pair<int, const char*> projects[] = { { 1, "prim_seven.txt" }, { 2, "path3.txt" },
        { 3, "bipartite_4x4_two_paths.txt" }, { 3, "bipartite_10x7.txt" }, { 4, "path3.txt" } };
    for (const auto& [task, fixture] : projects) {
        Start(task, fixture);
        ShowSteps();
        ASSERT_NE(StepsForm, nullptr);
        Look(StepsForm);
        LookAtEveryStep();
        // The window is measured a second time after the switch to practice, since the first look
        // covers only the mode it opened in.
        QTest::mouseClick(StepsForm->PracticeRadio, Qt::LeftButton);
        Look(StepsForm);
        DestroySteps();
        ShowCheckAnswer();
        Look(CheckAnswerForm);
        LookAtTheCheckPicture();
        CheckAnswerForm->close();
        delete CheckAnswerForm;
        // The global pointer is cleared after the delete, so that neither the next round nor
        // TearDown finds a dangling one.
        CheckAnswerForm = nullptr;
    }
    ExerciseForm = new TExerciseForm;
    for (int task = 0; task < ExerciseForm->TaskComboBox->count(); ++task) {
        ExerciseForm->TaskComboBox->setCurrentIndex(task);
        Look(ExerciseForm);
    }
    EXPECT_TRUE(overflows.empty()) << Listed(overflows);
}

TEST_P(TextFits, TheNoticeOfACutListOfSupports)
{
    Start(2, "eleven_triangles.txt");
    QTest::mouseClick(MainForm->RunButton, Qt::LeftButton);
    // The cut list must be told of in the notice bar, without any message going through the
    // prompts.
    EXPECT_TRUE(prompts.Messages.empty());
    const QLabel& text = *MainForm->ResultNotice->NoticeText;
    EXPECT_EQ(text.text(),
        GetParam() == Language::Russian ? QStringLiteral("Перечислены только первые 65535 минимальных опор.")
                                        : QStringLiteral("Only the first 65535 minimal supports are listed."));
    // The width check passes over labels that wrap, so the height is compared here with what the
    // text needs at its present width.
    EXPECT_GE(text.height(), text.heightForWidth(text.width())) << "every line of the text shows";
    Look(MainForm);
    EXPECT_TRUE(overflows.empty()) << Listed(overflows);
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFits, ::testing::Values(Language::English, Language::Russian),
    [](const ::testing::TestParamInfo<Language>& info) {
        // The name becomes the last part of the test's name, which GoogleTest requires to be
        // unique. Every language but Russian yields "English", so one added to the values above
        // needs a name of its own here.
        return info.param == Language::Russian ? std::string("Russian") : std::string("English");
    });

} // namespace
} // namespace kv::test
