// The game in English: the translation is loaded before the window is made, then the menus,
// toolbars, dialogs, settings pages, messages and status texts are walked as a user meets them.
// Nothing a user reads may be Japanese, no label or button may be cut off (its size hint fits its
// geometry), and the access keys of a menu or a dialog are all different. The same walk runs on
// a screen of pixel ratio 2.

#include "shellfixture.h"

#include "board/mapwnd.h"
#include "board/pausepanel.h"
#include "collection/passworddigest.h"
#include "model/solvers/solvingstep.h"
#include "resources/commandids.h"
#include "resources/interfacelanguage.h"
#include "resources/menuresources.h"
#include "resources/resourceids.h"
#include "resources/steptexts.h"
#include "settings/dialogids.h"
#include "settings/settings.h"
#include "shell/aboutdlg.h"
#include "shell/hintpane.h"
#include "shell/kelroapp.h"
#include "shell/startpage.h"
#include "toolkit/propertysheet.h"
#include "toolkit/reportlist.h"
#include "toolkit/statusbar.h"
#include "toolkit/toolbar.h"
#include "toolkit/translation.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

namespace {

// A screen as large as a desktop's (the offscreen platform's own is 800 by 600 device pixels, on
// which Qt would squeeze a window to two thirds of it), set before the test main makes the
// application.
const bool largeScreen =
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" KELRO_LARGE_SCREEN));

// Kana, CJK ideographs and punctuation, full-width and half-width forms.
bool hasJapanese(const QString &text)
{
    // The search is unanchored, so one matching character anywhere in the text is enough. The
    // pattern is static and is compiled once, though the walk calls this for hundreds of texts.
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return japanese.match(text).hasMatch();
}

// The access key a text marks with "&" ("&&" is a plain ampersand), or a null character.
QChar accessKey(const QString &text)
{
    // The loop stops one short of the end because a mark needs a character after it: a trailing
    // "&" marks nothing. With an empty text the test is 1 < 0, so the body is not entered.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // Lower case makes "&Open" and "&open" give the same key, o, as they would on the
        // keyboard.
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the second ampersand of a pair. Without it "&&Save" would be read as a plain
        // ampersand followed by a marked S.
        ++i;
    }
    // A null character means the text has no key; expectUniqueKeys passes such texts over.
    return {};
}

// Reports two texts of one scope that claim the same key. The caller decides the scope by what it
// puts in the list: one menu level, or one window.
void expectUniqueKeys(const QStringList &texts, const std::string &where)
{
    // From each key to the text that claimed it first, so that a failure can name both texts.
    std::map<QChar, QString> owners;
    for (const QString &text : texts) {
        const QChar key = accessKey(text);
        if (key.isNull())
            continue;
        // emplace leaves an existing entry alone and returns it. With "&Open" and then "&Options"
        // the second call finds o taken: added is false and owner still points at "&Open".
        const auto [owner, added] = owners.emplace(key, text);
        EXPECT_TRUE(added) << where << ": \"" << text.toStdString() << "\" and \""
                           << owner->second.toStdString() << "\" share the access key";
    }
}

// Tests for the absence of Japanese, not for the presence of English. An empty text passes, so a
// caller that needs some text must check for that separately.
void expectEnglish(const QString &text, const std::string &where)
{
    EXPECT_FALSE(hasJapanese(text)) << where << ": \"" << text.toStdString() << "\"";
}

// Everything a user reads in a window: title, labels, buttons, group titles, list items, tabs
// and column headers, tooltips.
QStringList textsOf(const QWidget &root)
{
    // findChildren returns descendants and not the root itself, so the root's own title and
    // tooltip are put in first.
    QStringList texts{root.windowTitle(), root.toolTip()};
    // The search goes down through all levels. isVisibleTo asks whether a widget would show if the
    // root were shown, so a dialog can be walked before it is on the screen, and a page hidden
    // behind another is left out.
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        // The languages of the language setting are named each in itself.
        if (!widget->isVisibleTo(&root) || ControlId(widget) == Idc::LanguageList)
            continue;
        // Taken from widgets of whatever kind, before the kinds are told apart. Many of these are
        // empty, which expectEnglish accepts.
        texts << widget->toolTip() << widget->accessibleName();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        else if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
            // The entries that are not selected count too, since the user reads them when the list
            // drops down.
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
        } else if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
            for (int i = 0; i < tree->columnCount(); ++i)
                texts << tree->headerItem()->text(i);
        }
    }
    // List widget entries are not collected here; a caller that shows some checks them itself, as
    // the start page test does.
    return texts;
}

// Equal sizes fit. A hint with width 0 leaves just the height to be tested, which is how wrapped
// labels are measured.
bool fits(QSize hint, QSize size)
{
    return hint.width() <= size.width() && hint.height() <= size.height();
}

// Makes the tail of a failure message, such as "QLabel title needs 80x16, has 60x16". The blank is
// a std::string because two plain C strings cannot be joined with +.
std::string describe(const QWidget &widget, QSize hint)
{
    return widget.metaObject()->className() + std::string(" ") + widget.objectName().toStdString() +
           " needs " + std::to_string(hint.width()) + "x" + std::to_string(hint.height()) +
           ", has " + std::to_string(widget.width()) + "x" + std::to_string(widget.height());
}

// Labels, buttons, lists and group titles get at least the room their texts ask for; tabs and
// column headers show their texts whole.
void expectNothingClipped(const QWidget &root, const std::string &where)
{
    for (const QWidget *widget : root.findChildren<QWidget *>()) {
        // A widget hidden within the root may not have been laid out, so its size would say
        // nothing.
        if (!widget->isVisibleTo(&root))
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            // Without text there is nothing to cut off; an empty label may be squeezed to any
            // size.
            if (label->text().isEmpty())
                continue;
            // A wrapped label has no single natural size, so its height is asked for the width it
            // was given: if the text needs 48 pixels at width 200, a label 200 wide must be at
            // least 48 high.
            const QSize hint = label->wordWrap() ? QSize(0, label->heightForWidth(label->width()))
                                                 : label->sizeHint().boundedTo(QSize(
                                                       label->sizeHint().width(), label->height()));
            // An unwrapped label is measured by its full size hint; the bounded one above serves
            // the failure message.
            EXPECT_TRUE(fits(label->wordWrap() ? hint : label->sizeHint(), label->size()))
                << where << ": \"" << label->text().toStdString() << "\" "
                << describe(*label, hint);
        } else if (qobject_cast<const QAbstractButton *>(widget) ||
                   qobject_cast<const QComboBox *>(widget)) {
            EXPECT_TRUE(fits(widget->sizeHint(), widget->size()))
                << where << ": " << describe(*widget, widget->sizeHint());
        } else if (const auto *group = qobject_cast<const QGroupBox *>(widget)) {
            // The size hint of a group box would include spare room. Its minimum already takes in
            // the width of the title, which is what must not be cut.
            EXPECT_TRUE(fits(group->minimumSizeHint(), group->size()))
                << where << ": \"" << group->title().toStdString() << "\" "
                << describe(*group, group->minimumSizeHint());
        } else if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // The ampersand of an access key is not drawn, so it must not be measured:
                // "&Board" needs the width of "Board". The text is copied first because remove
                // changes the string it is called on.
                const QString shown = QString(tabs->tabText(i)).remove(u'&');
                // The tab's rectangle includes its padding, so a tab narrower than its bare text
                // has surely cut it.
                EXPECT_GE(tabs->tabRect(i).width(), tabs->fontMetrics().horizontalAdvance(shown))
                    << where << ": tab \"" << tabs->tabText(i).toStdString() << "\"";
            }
        } else if (const auto *tree = qobject_cast<const QTreeWidget *>(widget)) {
            // The header's own hint for a section is the yardstick here, as it counts the margins
            // and the font the style uses.
            for (int i = 0; i < tree->columnCount(); ++i)
                EXPECT_GE(tree->header()->sectionSize(i), tree->header()->sectionSizeHint(i))
                    << where << ": column \"" << tree->headerItem()->text(i).toStdString() << "\"";
        }
    }
}

// The full check of one window: settle the layout, read the texts, measure the widgets, then
// compare the access keys. Dialogs, the start page and the status bar all go through it.
void expectReadable(QWidget &root, const std::string &where)
{

    // Polishing applies the style and its fonts, and size hints depend on those, so it has to come
    // before the layout.
    root.ensurePolished();
    // activate lays the window out now instead of at the next event. A root without a layout of
    // its own is measured as it stands.
    if (root.layout())
        root.layout()->activate();
    // Lets pending layout and resize events of the children arrive; before that their sizes could
    // still be the old ones.
    QApplication::processEvents();
    for (const QString &text : textsOf(root))
        expectEnglish(text, where);
    expectNothingClipped(root, where);
    // Buttons and labels share one list because their keys compete within the window. No
    // visibility test is made here, so the key of a hidden button counts as well.
    QStringList keyed;
    for (const QAbstractButton *button : root.findChildren<QAbstractButton *>())
        keyed << button->text();
    // A label's key works by moving the focus to its buddy; without a buddy an ampersand in a
    // label is no access key.
    for (const QLabel *label : root.findChildren<QLabel *>()) {
        if (label->buddy())
            keyed << label->text();
    }
    expectUniqueKeys(keyed, where);
}

// A menu and its submenus: English items and prompts, one access key each.
void expectReadableMenu(const QWidget &menu, const std::string &where)
{
    // Collected anew at each level of the recursion, so keys are compared among the items of one
    // menu. The same key may come back in a submenu.
    QStringList texts;
    for (const QAction *action : menu.actions()) {
        if (action->isSeparator())
            continue;
        // The path to the item, such as "solving menu > &Game", grows with the depth and tells in
        // a failure where the text was found.
        const std::string item = where + " > " + action->text().toStdString();
        expectEnglish(action->text(), item);
        expectEnglish(action->statusTip(), item + " (prompt)");
        texts << action->text();
        // menu() is null for a plain item, which ends the recursion.
        if (const QMenu *popup = action->menu())
            expectReadableMenu(*popup, item);
    }
    expectUniqueKeys(texts, where);
}

// The translation in force before the window is made, gone after it.
struct EnglishInterface
{
    // The comma operator makes the translation folders known while the first argument is worked
    // out, and thus before the constructor of the translation runs and looks for its file.
    EnglishInterface()
        : translation((UseProgramTranslationFolders(), QString::fromLatin1(ProgramTranslation)),
                      QStringLiteral("en"), QString::fromLatin1(SourceLanguage))
    {}
    CInterfaceTranslation translation;
};

// The order of the two bases matters. Bases are built from left to right and destroyed the other
// way round, so the translation is loaded before ShellTest makes the window and outlives it.
// Swapped, the window would be built with its Japanese texts.
class EnglishTest : public EnglishInterface, public ShellTest
{
protected:
    EnglishTest()
    {
        // An EXPECT, because GoogleTest's ASSERT macros contain a return statement that a
        // constructor cannot hold.
        EXPECT_TRUE(translation.IsLoaded()) << "kelro_en.qm is built in";
        // The window reads the time from m_now, so a test makes time pass by adding to it and need
        // not wait.
        m_window->SetClock([this] { return m_now; });
    }

    // Writes the boards to a file and opens it in the window. The file's base name shows in the
    // title: the default gives "Kelro - en".
    QString OpenBoards(const std::vector<BoardSpec> &boards, const QString &name = "en.kelro")
    {
        const QString path = WriteCollectionFile(name, boards);
        m_window->OpenPath(path);
        return path;
    }

    // A dialog checked as it opens, then closed with the button.
    std::function<int(CDialog &)> Check(const std::string &name, int button = IDCANCEL)
    {
        // The name is captured by value because the function runs later, when the dialog opens,
        // long after Check has returned.
        return [this, name, button](CDialog &dialog) {
            expectReadable(dialog, name);
            m_checked.push_back(name);
            return button;
        };
    }

    void ExpectEnglishMessages()
    {
        // Without this an empty list would let the loop below pass with nothing checked.
        ASSERT_FALSE(m_script.MessageBoxes().empty());
        for (const CMessageBoxRequest &box : m_script.MessageBoxes()) {
            expectEnglish(box.Text, "message box");
            EXPECT_EQ(box.Caption, QStringLiteral("Kelro")) << box.Text.toStdString();
        }
    }

    // The names of the dialogs that did open, in order. Tests compare the count at the end, since
    // a dialog that failed to open would otherwise go unnoticed.
    std::vector<std::string> m_checked;
    std::int64_t m_now = 1000000000;
};

// Three kinds of record for the tests to meet. The first board's 754 shows as 00:12:34, the
// second's 86400 shows as "Solved: " without a time, and the third has no record. The blank cells
// are listed so that a test can fill them and finish the board.
const std::vector<BoardSpec> ThreeBoards = {
    {PuzzleWithout({0, 1}), "first board", {}, "Ann", 754, 978000000},
    {PuzzleWithout({2, 3}), "", {}, "Bob", 86400, 978100000},
    {PuzzleWithout({4, 5, 40, 41, 42, 43}), "third board"},
};

TEST_F(EnglishTest, MenusToolbarsAndContextMenusAreEnglishWithOneAccessKeyEach)
{
    // The menu bar is walked in both modes, because toggling the mode changes what it offers.
    OpenBoards(ThreeBoards);
    expectReadableMenu(*m_window->menuBar(), "solving menu");
    Run(Cmd::ToggleEditing);
    expectReadableMenu(*m_window->menuBar(), "editing menu");
    // The context menus are loaded straight from their resource and walked as one tree, so none of
    // them has to be popped up.
    const std::unique_ptr<QMenu> context =
        LoadMenu(MenuResource(Res::ContextMenus), m_window->CFrameWnd::Strings());
    expectReadableMenu(*context, "context menus");
    for (CToolBar *bar : {m_window->GetMainBar(), m_window->GetEditBar()}) {
        for (const QAction *button : bar->actions()) {
            expectEnglish(button->toolTip(), "toolbar tooltip");
            expectEnglish(button->statusTip(), "toolbar prompt");
        }
    }
    // The shortcut follows the text after a tab character, inside the same string, so the
    // translation has to carry it too.
    EXPECT_EQ(FindCommand(m_window->menuBar(), Cmd::Open)->text(),
              QStringLiteral("&Open...\tCtrl+O"));
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Kelro - en (Editing Mode)"));
}

TEST_F(EnglishTest, StartPageAndStatusBarTextsAreEnglish)
{
    // Checked before a collection is opened, while the window still shows its start page.
    ASSERT_NE(m_window->GetStartPage(), nullptr);
    expectReadable(*m_window->GetStartPage(), "start page");
    // The entries of a list widget are not widgets, and textsOf does not collect them, so they are
    // read here.
    for (int row = 0; row < m_window->GetStartPage()->List()->count(); ++row)
        expectEnglish(m_window->GetStartPage()->List()->item(row)->text(), "start page entry");

    OpenBoards(ThreeBoards);
    // The first board's record of 754 seconds is 12 minutes and 34 seconds.
    EXPECT_EQ(Pane(2), QStringLiteral("Record 00:12:34"));
    Run(Cmd::NextBoard);
    EXPECT_TRUE(Pane(2).startsWith(QStringLiteral("Solved: "))) << Pane(2).toStdString();
    expectEnglish(Pane(2), "record pane");
    Run(Cmd::NoteMode);
    expectReadable(*m_window->StatusBar(), "status bar in note mode");

    Run(Cmd::ToggleEditing);
    // The puzzle status is not there at once after the switch. Waiting runs the event loop until
    // the dot appears in the pane, for ten seconds at the longest.
    ASSERT_TRUE(QTest::qWaitFor([this] { return Pane(3).contains(u'·'); }, 10000));
    expectEnglish(Pane(3), "puzzle status pane");
    expectReadable(*m_window->StatusBar(), "status bar in editing mode");
    Run(Cmd::ToggleEditing);

    // The second move forward reaches the third board. It has six blank cells, so filling cell 4
    // starts play without finishing the board.
    theSettings.SaveMode(TimeTrial);
    Run(Cmd::NextBoard);
    Play(4);
    // The tick is called directly, so the pane is brought up to date without waiting for the
    // timer.
    m_window->Tick(CMainWnd::ClockTimerId);
    EXPECT_TRUE(Pane(2).startsWith(QStringLiteral("Time 00:0"))) << Pane(2).toStdString();
    expectReadable(*m_window->StatusBar(), "status bar with the clock");
    Run(Cmd::Pause);
    const auto *panel = m_window->GetBoard()->findChild<CPausePanel *>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->accessibleName(), QStringLiteral("Paused"));
}

TEST_F(EnglishTest, HintsAndChecksExplainInEnglish)
{
    OpenBoards({{PuzzleWithout({0, 1, 2, 3, 9, 10, 11, 12, 40}), "hinted"}});
    for (const int command : {Cmd::Hint, Cmd::CheckEntries}) {
        Run(command);
        // Tested apart from the language, since an empty text would pass as English.
        EXPECT_FALSE(m_window->StatusBar()->IdleText().trimmed().isEmpty());
        expectEnglish(m_window->StatusBar()->IdleText(), "status of hint or check");
        const CHintPane &pane = *m_window->GetHintPane();
        EXPECT_TRUE(pane.isVisible());
        expectEnglish(pane.windowTitle() + u' ' + pane.Heading() + u' ' + pane.Text(), "hint pane");
    }
    // The loop ended with the check command, and nothing was entered on the board, so this is the
    // report of a board without errors.
    EXPECT_TRUE(m_window->StatusBar()->IdleText().contains(QStringLiteral("no mistakes")));

    // Every pattern the step engine can give, with the words its explanation is built from.
    SolvingStep step;
    // One step with all kinds of data filled in, so that each pattern finds the cells, units,
    // candidates and digits its text mentions. It need not be a deduction that could occur on a
    // board.
    step.Digits = 0b101;
    step.DeadEndDigits = 0b11;
    step.Cells = {0, 1, 2};
    step.Units = {0, 9, 18, 1, 10, 19};
    step.PlaceCell = 0;
    step.PlaceDigit = 5;
    step.Candidates = {{0, 1}, {0, 3}, {1, 1}, {2, 3}};
    step.Eliminations = {{3, 1}};
    step.Rating = 23;
    // Two chains, strong and weak links in turn, so that the chains' explanations and their
    // headings show too.
    step.Links = {{{0, 1}, {1, 1}, LinkKind::Strong, 0},
                  {{1, 1}, {2, 3}, LinkKind::Weak, 0},
                  {{0, 3}, {2, 3}, LinkKind::Strong, 1}};
    // Runs up to PatternCount, so a pattern added before that end marker is checked without a
    // change here.
    for (int pattern = PatternNakedSingle; pattern < PatternCount; ++pattern) {
        // Nesting can change the wording, so each pattern is explained with and without it.
        for (int nesting : {0, 1}) {
            step.Pattern = StepPattern(pattern);
            step.Nesting = nesting;
            const QString text = StepExplanation(step);
            EXPECT_FALSE(text.isEmpty()) << pattern;
            expectEnglish(text, "explanation of pattern " + std::to_string(pattern));
            expectEnglish(StepHeading(step) + u'\n' + StepDetails(step),
                          "hint pane of pattern " + std::to_string(pattern));
        }
    }
    for (int solutions = 0; solutions <= 2; ++solutions)
        expectEnglish(SolutionStateText(solutions), "solution state");
}

TEST_F(EnglishTest, EveryDialogOfSolvingModeIsEnglishAndShowsItsTextsWhole)
{
    OpenBoards(ThreeBoards);
    // The answer is queued before the command runs: the dialog is modal, and Run does not return
    // until the script has dealt with it.
    m_script.AnswerDialog(Check("board list"));
    Run(Cmd::BoardList);
    m_script.AnswerDialog(Check("board information", IDOK));
    Run(Cmd::Information);
    m_script.AnswerDialog([this](CDialog &dialog) {
        auto &sheet = dynamic_cast<CPropertySheet &>(dialog);
        // Each page is made active before it is checked, because the walk skips what is hidden and
        // would otherwise see the first page again and again.
        for (int page = 0; page < sheet.GetPageCount(); ++page) {
            sheet.SetActivePage(page);
            expectReadable(sheet, "settings page " + std::to_string(page));
        }
        // The walk leaves this list out, as its entries are written in their own languages, so its
        // contents are checked by hand.
        const auto *languages = sheet.GetPage(4)->Control<QComboBox>(Idc::LanguageList);
        EXPECT_EQ(languages->currentText(), QStringLiteral("System"));
        EXPECT_EQ(languages->findText(QStringLiteral("English")), 2);
        EXPECT_EQ(languages->findText(QStringLiteral("日本語")), 1);
        m_checked.push_back("settings");
        return IDCANCEL;
    });
    Run(Cmd::Settings);
    for (const int command : {Cmd::Print, Cmd::PrintPreview, Cmd::ExportPdf}) {
        m_script.AnswerDialog(Check("print " + std::to_string(command)));
        Run(command);
    }
    m_script.AnswerDialog(Check("new collection"));
    Run(Cmd::GenerateCollection);
    CAboutDlg about(m_window.get());
    m_script.AnswerDialog(Check("about", IDOK));
    about.DoModal();

    // Solved without the clock, then slower than the record in time trial.
    m_script.AnswerDialog(Check("clear"));
    // Two moves forward lead to the third board, which has no record yet; filling its six blanks
    // finishes it, and the last entry brings up the dialog.
    Run(Cmd::NextBoard);
    Run(Cmd::NextBoard);
    for (int cell : {4, 5, 40, 41, 42, 43})
        Play(cell);
    theSettings.SaveMode(TimeTrial);
    m_script.AnswerDialog(Check("sorry", IDOK));
    // Back on the first board, whose record is 754. The clock moves on by 1000 between its two
    // last entries, so the time taken is longer than the record.
    Run(Cmd::PreviousBoard);
    Run(Cmd::PreviousBoard);
    Play(0);
    m_now += 1000;
    Play(1);
    // Board list, information, settings, three print dialogs, new collection, about, clear and
    // sorry make ten.
    EXPECT_EQ(m_checked.size(), 10u);
}

TEST_F(EnglishTest, EveryDialogOfEditingModeIsEnglishAndShowsItsTextsWhole)
{
    // Built in memory instead of with OpenBoards, because the password digest has to be set on the
    // collection before it is written.
    auto arc = MakeCollection(ThreeBoards);
    arc->SetPasswordDigest(CPasswordDigest::Create("secret", 1000));
    const std::string bytes = WriteCollection(*arc, BoardSaveMode::SaveAll);
    m_window->OpenPath(WriteFile(QStringLiteral("protected.kelro"),
                                 QByteArray(bytes.data(), qsizetype(bytes.size()))));
    m_script.AnswerDialog([this](CDialog &dialog) {
        expectReadable(dialog, "password");
        m_checked.push_back("password");
        dialog.Control<QLineEdit>(1016)->setText(QStringLiteral("secret"));
        return IDOK;
    });
    Run(Cmd::ToggleEditing);
    // An ASSERT, since the dialogs below belong to editing mode and would not be reached if the
    // password had been refused.
    ASSERT_EQ(m_window->GetEditBar()->isVisible(), true);
    m_script.AnswerDialog(Check("editing board list"));
    Run(Cmd::BoardList);
    m_script.AnswerDialog(Check("information editing"));
    Run(Cmd::EditInformation);
    for (const int command : {Cmd::SwapDigits, Cmd::SwapRows, Cmd::SwapColumns}) {
        m_script.AnswerDialog(Check("swap " + std::to_string(command)));
        Run(command);
    }
    m_script.AnswerDialog(Check("new password"));
    Run(Cmd::Password);
    // Password, board list, information, three swaps and new password make seven.
    EXPECT_EQ(m_checked.size(), 7u);
}

TEST_F(EnglishTest, MessagesAreEnglishAndCaptionedKelro)
{
    // One answer for each of the four files below, which fail in different ways: missing, damaged,
    // of an unknown kind, and without puzzles.
    for (int i = 0; i < 4; ++i)
        m_script.AnswerMessageBox(IDOK);
    m_window->OpenPath(Path(QStringLiteral("missing.kelro")));
    m_window->OpenPath(WriteFile(QStringLiteral("damaged.kelro"), "not a collection"));
    m_window->OpenPath(WriteFile(QStringLiteral("notes.doc"), "x"));
    m_window->OpenPath(WriteFile(QStringLiteral("empty.txt"), "no boards here\n"));
    EXPECT_EQ(LastMessage().Text, QStringLiteral("The file holds no puzzles."));

    OpenBoards(ThreeBoards);
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::Restart);
    Play(0);
    m_script.AnswerMessageBox(IDNO);
    OpenBoards(ThreeBoards, QStringLiteral("other.kelro"));

    Run(Cmd::ToggleEditing);
    // With an empty clipboard the paste has no board to take.
    QGuiApplication::clipboard()->clear();
    Run(Cmd::PasteBoard);
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::DeleteBoard);
    QTest::keyClick(m_window->GetBoard(), Qt::Key_Right);
    QTest::keyClick(m_window->GetBoard(), '?');
    m_script.AnswerMessageBox(IDNO);
    Run(Cmd::Restart);
    Run(Cmd::ToggleEditing);

    // Choosing time trial in the settings, then leaving and helping a timed board.
    m_script.AnswerDialog([](CDialog &dialog) {
        auto &sheet = dynamic_cast<CPropertySheet &>(dialog);
        sheet.GetPage(0)->Control<QRadioButton>(Idc::TimeTrialRadio)->setChecked(true);
        return IDOK;
    });
    m_script.AnswerMessageBox(IDCANCEL);
    m_script.AnswerDialog(IDCANCEL);
    Run(Cmd::Settings);
    // Set directly, so that the steps below do not depend on how the settings dialog was left.
    theSettings.SaveMode(TimeTrial);
    Run(Cmd::NextBoard);
    // One of the board's two blanks is filled, so it is under way but not finished when the next
    // commands are given.
    Play(2);
    m_script.AnswerMessageBox(IDCANCEL);
    Run(Cmd::NextBoard);
    m_script.AnswerMessageBox(IDCANCEL);
    Run(Cmd::Hint);
    // A lower bound that catches questions which silently stopped being asked; the texts of all
    // the boxes are then checked together.
    EXPECT_GE(m_script.MessageBoxes().size(), 11u);
    ExpectEnglishMessages();
}

TEST_F(EnglishTest, ATextCodePage932CannotHoldIsRefusedInEnglish)
{
    OpenBoards(ThreeBoards);
    m_script.AnswerMessageBox(IDOK);
    m_script.AnswerDialog([](CDialog &dialog) {
        dialog.Control<QLineEdit>(Idc::Name)->setText(QStringLiteral("Müller"));
        // PressOK runs the dialog's own check, which shows the message box answered above. Code
        // page 932 has no ü, so the dialog must stay open.
        dialog.PressOK();
        EXPECT_FALSE(dialog.IsEnded()) << "the name stays to be mended";
        dialog.Control<QLineEdit>(Idc::Name)->setText(QStringLiteral("Muller"));
        return IDOK;
    });
    // The third board has no record, so finishing it asks for the solver's name.
    Run(Cmd::NextBoard);
    Run(Cmd::NextBoard);
    for (int cell : {4, 5, 40, 41, 42, 43})
        Play(cell);
    EXPECT_EQ(LastMessage().Text,
              QStringLiteral("The text has characters that cannot be saved: ü"));
    // The mended name is plain ASCII, whose letters have the same bytes in code page 932, so it
    // can be compared with a C string.
    EXPECT_EQ(m_window->GetCurInfo()->Solver, "Muller");
}

TEST_F(EnglishTest, RecordDatesAreWrittenTheEnglishWay)
{
    OpenBoards(ThreeBoards);
    m_script.AnswerDialog([](CDialog &dialog) {
        const QString date = dialog.Control<QLabel>(Idc::SolvedDate)->text();
        // The stored time 978000000 is 28 December 2000, 10:40 in UTC. The pattern leaves day and
        // time open because they shift with the local time zone, while the year does not.
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("^\\d{1,2} [A-Z][a-z]{2} 2000 \\d\\d:\\d\\d$"))
                .match(date)
                .hasMatch())
            << date.toStdString();
        return IDOK;
    });
    Run(Cmd::Information);
}

// The language chosen in the settings is spoken from the next start on, help pages included.
TEST(EnglishStart, TheStoredLanguageIsSpokenFromTheStartHelpIncluded)
{
    // A plain TEST without the English fixture: here the program itself has to find the language
    // in the stored settings and load the translation.
    QSettings store(QStringLiteral("Vantrel"), QStringLiteral("KelroPro"));
    store.clear();
    store.setValue(QStringLiteral("Property/Language"), QStringLiteral("en"));
    // Writes the value out, so that settings objects made later find it.
    store.sync();
    // Puts the global settings back to their defaults, so that nothing left by an earlier test
    // decides the language.
    theSettings = CSettings();
    CModalScript script;
    {
        // The inner block ends the program's life before the check that the translation has gone
        // with it.
        CKelroApp app;
        ASSERT_TRUE(app.InitInstance({QStringLiteral("kelro")}));
        CMainWnd *window = app.GetMainWnd();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Kelro"));
        EXPECT_EQ(window->menuBar()->actions().value(0)->text(), QStringLiteral("&Game"));
        EXPECT_TRUE(window->ExecuteCommand(Cmd::HelpContents));
        ASSERT_EQ(script.OpenedUrls().size(), 1u);
        EXPECT_TRUE(script.OpenedUrls().front().toLocalFile().endsWith(
            QStringLiteral("/help/en/index.html")))
            << script.OpenedUrls().front().toString().toStdString();
        window->close();
        QApplication::processEvents();
        app.ExitInstance();
    }
    // translate hands back the source text when no installed translator knows it.
    EXPECT_EQ(QCoreApplication::translate("Menu", "ｹﾞｰﾑ(&G)"), QStringLiteral("ｹﾞｰﾑ(&G)"))
        << "the translation ends with the program";
    // Leaves no stored language behind for tests that run later.
    store.clear();
}

// Every Japanese help page has its English page, with the same anchors the program and the other
// pages point at, and every link and picture of an English page leads somewhere.
TEST(EnglishHelp, EveryPageAndAnchorIsThereInEnglishAndEveryLinkLeadsSomewhere)
{
    const QDir japanese(QStringLiteral(KELRO_HELP_DIR));
    // The English pages lie in a subfolder, which the listing of the Japanese pages does not
    // enter.
    const QDir english(japanese.filePath(QStringLiteral("en")));
    static const QRegularExpression anchor(QStringLiteral("id=\"([^\"]+)\""));
    // Group 1 is the file and group 2 the anchor, and either may be empty: "play.html#notes" gives
    // play.html and notes, while "#notes" gives an empty file and notes.
    static const QRegularExpression link(
        QStringLiteral("(?:href|src)=\"([^\"#]*)(?:#([^\"]*))?\""));
    // A file that cannot be opened gives an empty string, which the loop below takes as a missing
    // page.
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };
    // A set, so the order of the anchors in the two languages does not matter.
    const auto anchorsOf = [](const QString &html) {
        QSet<QString> ids;
        for (const QRegularExpressionMatch &match : anchor.globalMatch(html))
            ids.insert(match.captured(1));
        return ids;
    };
    const QStringList pages = japanese.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Guards against a wrong folder, where the loop would find no pages and pass.
    ASSERT_GE(pages.size(), 10);
    for (const QString &page : pages) {
        const QString translated = read(english.filePath(page));
        ASSERT_FALSE(translated.isEmpty()) << "no English " << page.toStdString();
        EXPECT_EQ(anchorsOf(translated), anchorsOf(read(japanese.filePath(page))))
            << page.toStdString();
        EXPECT_TRUE(translated.contains(QStringLiteral("<html lang=\"en\">")))
            << page.toStdString();
        // Preformatted blocks may keep Japanese samples and are cut from a copy, as the links are
        // still to be read from the whole page. The lazy match ends at the nearest closing tag, so
        // text between two blocks is still checked.
        expectEnglish(
            QString(translated)
                .remove(QRegularExpression(QStringLiteral("<pre>.*?</pre>"),
                                           QRegularExpression::DotMatchesEverythingOption)),
            "help page " + page.toStdString());
        for (const QRegularExpressionMatch &match : link.globalMatch(translated)) {
            // A link with an anchor alone points into its own page.
            const QString target = match.captured(1).isEmpty() ? page : match.captured(1);
            // Targets are resolved from the English folder and must exist as files, so a link to a
            // web address would fail here.
            const QString path = english.filePath(target);
            EXPECT_TRUE(QFileInfo::exists(path))
                << page.toStdString() << " -> " << target.toStdString();
            if (!match.captured(2).isEmpty()) {
                EXPECT_TRUE(anchorsOf(read(path)).contains(match.captured(2)))
                    << page.toStdString() << " -> " << match.captured(0).toStdString();
            }
        }
    }
}

} // namespace
