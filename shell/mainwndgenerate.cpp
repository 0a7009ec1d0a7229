// New puzzles on demand: a collection of generated boards, and one generated board inserted in
// the editor. The boards are made on worker threads while a progress window keeps the user
// informed and the window painted.

#include "shell/mainwnd.h"

#include "collection/kelroarc.h"
#include "model/solvers/grading.h"
#include "model/solvers/puzzlebatch.h"
#include "resources/boardmessages.h"
#include "resources/commandids.h"
#include "settings/newcollectiondlg.h"
#include "settings/recordtext.h"
#include "toolkit/backgroundtask.h"
#include "toolkit/cp932.h"
#include "toolkit/messageevent.h"
#include "toolkit/timeleft.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>

namespace {

struct LevelText
{
    const char *Name;
    const char *HowToSolve;
};

constexpr std::array<LevelText, 3> LevelTexts{{
    {QT_TRANSLATE_NOOP("CMainWnd", "初級"),
     QT_TRANSLATE_NOOP("CMainWnd", "「すべての必然」だけで解けます。")},
    {QT_TRANSLATE_NOOP("CMainWnd", "中級"),
     QT_TRANSLATE_NOOP("CMainWnd",
                       "「自動で解く」で解けますが、「すべての必然」だけでは解けません。")},
    {QT_TRANSLATE_NOOP("CMainWnd", "上級"),
     QT_TRANSLATE_NOOP("CMainWnd", "「自動で解く」では解ききれません。")},
}};

struct SymmetryText
{
    const char *Name;
    const char *Option;
};

constexpr std::array<SymmetryText, 3> SymmetryTexts{{
    {QT_TRANSLATE_NOOP("CMainWnd", "点対称"), "point"},
    {QT_TRANSLATE_NOOP("CMainWnd", "左右対称"), "mirror"},
    {QT_TRANSLATE_NOOP("CMainWnd", "対称なし"), "none"},
}};

// How often the wait looks at the threads that make the boards.
constexpr std::chrono::milliseconds BatchPoll(20);

const char *const ProgressTitle = QT_TRANSLATE_NOOP("CMainWnd", "問題を作っています");

const char *const NewCollectionTitle = QT_TRANSLATE_NOOP("CMainWnd", "新規 問題集");

// Lines end in "\r\n" in the collection.
std::string cp932(const QString &text)
{
    return toCp932(QString(text).replace(u'\n', QStringLiteral("\r\n")));
}

// A text that goes into the collection, in the interface language where code page 932 holds it
// (it would be stored with "?" in place of what it cannot), otherwise in Japanese.
QString fileText(const char *source)
{
    const QString translated = CMainWnd::tr(source);
    return Cp932Unencodable(translated).isEmpty() ? translated : QString::fromUtf8(source);
}

// "6.0-7.9", as kelro-tool takes it.
QString ratingRangeText(const PuzzleRequest &request)
{
    const auto rating = [](int tenths) {
        return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
    };
    return rating(request.RatingLow) + u'-' + rating(request.RatingHigh);
}

QString infoText(const PuzzleRequest &request, int made)
{
    const LevelText &level = LevelTexts[size_t(request.Level - 1)];
    const SymmetryText &symmetry = SymmetryTexts[size_t(request.Symmetry)];
    const bool rated = request.RatingHigh > 0;
    //: The information text of a generated collection: %1 the level, %2 the number of boards,
    //: %3 the symmetry of the givens, %4 how the boards are solved.
    const char *const plainHead =
        QT_TRANSLATE_NOOP("CMainWnd", "ケルロ %1の問題集 (%2問、%3)\nどの面も答えはひとつで、%4");
    //: The same for boards of a rating range: %5 the range, as 6.0-7.9.
    const char *const ratedHead = QT_TRANSLATE_NOOP(
        "CMainWnd", "ケルロ %1の問題集 (%2問、%3、難易度 %5)\nどの面も答えはひとつで、%4");
    QString info = fileText(rated ? ratedHead : plainHead)
                       .arg(fileText(level.Name))
                       .arg(made)
                       .arg(fileText(symmetry.Name), fileText(level.HowToSolve));
    if (rated)
        info = info.arg(ratingRangeText(request));
    //: %1 the day the collection was made, %2 the seed of its boards.
    info += fileText(QT_TRANSLATE_NOOP("CMainWnd", "\n%1 に種 %2 で作りました。"))
                .arg(fromCp932(FormatSolvedDay(std::uint32_t(QDateTime::currentSecsSinceEpoch()))))
                .arg(request.Seed);
    // The tool makes the same boards from the same seed, board by board.
    const char *const plainTool =
        QT_TRANSLATE_NOOP("CMainWnd", "\n(kelro-tool generate --level %1 --count %2 --symmetry %3 "
                                      "--seed %4 で同じ問題集ができます。)");
    //: The same for boards of a rating range: %5 the range, as 6.0-7.9.
    const char *const ratedTool =
        QT_TRANSLATE_NOOP("CMainWnd", "\n(kelro-tool generate --level %1 --count %2 --symmetry %3 "
                                      "--seed %4 --rating %5 で同じ問題集ができます。)");
    if (made == request.Count) {
        QString tool = fileText(rated ? ratedTool : plainTool)
                           .arg(request.Level)
                           .arg(request.Count)
                           .arg(QString::fromUtf8(symmetry.Option))
                           .arg(request.Seed);
        info += rated ? tool.arg(ratingRangeText(request)) : tool;
    }
    return info;
}

QString progressText(int count, int made)
{
    //: %1 the number of boards asked for, %2 those made so far.
    return CMainWnd::tr("%1 面のうち %2 面できました").arg(count).arg(made);
}

// The time left of a run, from the boards made so far: the threads share the work, so the time
// per board is what the whole run has taken for each.
class CGenerateEstimate
{
public:
    CGenerateEstimate() { Elapsed.start(); }

    QString Text(int made, int count)
    {
        const std::optional<double> left = TimeLeft.Update(made, count, Elapsed.elapsed() / 1000.0);
        if (!left)
            return CMainWnd::tr("残り時間を計算しています");
        if (*left < 1.0)
            return CMainWnd::tr("まもなく終わります");
        return CMainWnd::tr("残り 約 %n 秒", nullptr, int(std::lround(std::ceil(*left))));
    }

private:
    CTimeLeft TimeLeft;
    QElapsedTimer Elapsed;
};

// The date in milliseconds and the nanoseconds of the monotonic clock: runs started in the same
// millisecond still get seeds of their own.
std::uint64_t clockSeed()
{
    const auto nanoseconds = std::chrono::steady_clock::now().time_since_epoch();
    return std::uint64_t(QDateTime::currentMSecsSinceEpoch()) * 1000003u +
           std::uint64_t(std::chrono::duration_cast<std::chrono::nanoseconds>(nanoseconds).count());
}

} // namespace

void CMainWnd::AddGenerateCommands()
{
    AddCommand(Cmd::GenerateCollection, [this] { GenerateCollectionCommand(); });
    for (int level = LevelForced; level <= LevelBeyondAutoSolve; ++level) {
        const int id = Cmd::InsertPuzzle1 + level - 1;
        AddCommand(id, [this, level] { InsertPuzzleCommand(level); });
        AddUpdate(id, [this](CCmdUI &state) {
            state.Enable(Collection != nullptr && EditMode == Mode::Editing);
        });
    }
}

// The boards of the request, or none when the user gave up on them; a run cut short keeps what
// was made if the user says so.
std::vector<std::unique_ptr<CKelroMap>> CMainWnd::GeneratePuzzles(const PuzzleRequest &request)
{
    CPuzzleBatch batch(request, DefaultPuzzleThreads());
    CGenerateEstimate estimate;
    const TaskWindow window{.Label = progressText(request.Count, 0),
                            .Title = CMainWnd::tr(ProgressTitle),
                            .Describe = [&](int made, int) {
                                return progressText(request.Count, made) + u'\n' +
                                       estimate.Text(made, request.Count);
                            }};
    // The batch has threads of its own; the wait watches them and passes キャンセル on.
    const TaskResult waited = RunInBackground(this, window, [&](const TaskProgress &progress) {
        while (!batch.Done()) {
            if (!progress(batch.Made(), request.Count))
                return false;
            std::this_thread::sleep_for(BatchPoll);
        }
        return true;
    });
    const bool cancelled = waited == TaskResult::Cancelled;
    batch.Cancel();
    std::vector<CPuzzleBatch::Board> made = batch.TakeBoards();
    std::vector<std::unique_ptr<CKelroMap>> boards;
    if (batch.Failed())
        ShowMessage(tr("問題を作れませんでした。"), MsgIcon::Exclamation);
    const bool partial = int(made.size()) < request.Count;
    if (partial && !made.empty() &&
        ShowMessage(tr("できあがった %n 面を残しますか？", nullptr, int(made.size())),
                    MsgIcon::Question, MsgButtons::YesNo) != IDYES)
        return boards;
    if (cancelled && made.empty())
        return boards;
    for (CPuzzleBatch::Board &board : made)
        boards.push_back(std::move(board.Map));
    return boards;
}

void CMainWnd::GenerateCollectionCommand()
{
    CNewCollectionDlg dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    PromptSave();
    PuzzleRequest request{
        dialog.m_nLevel + 1,
        std::clamp(dialog.m_nCount, CNewCollectionDlg::MinCount, CNewCollectionDlg::MaxCount),
        static_cast<PuzzleSymmetry>(std::clamp(dialog.m_nSymmetry, 0, 2)), clockSeed()};
    if (dialog.m_bRating) {
        request.RatingLow = std::clamp(dialog.m_nRatingLow, CNewCollectionDlg::MinRating,
                                       CNewCollectionDlg::MaxRating);
        request.RatingHigh =
            std::clamp(dialog.m_nRatingHigh, request.RatingLow, CNewCollectionDlg::MaxRating);
    }
    std::vector<std::unique_ptr<CKelroMap>> boards = GeneratePuzzles(request);
    if (boards.empty())
        return;
    auto collection = std::make_unique<CKelroArc>();
    collection->SetFileInfo(cp932(infoText(request, int(boards.size()))));
    const QString levelName = fileText(LevelTexts[size_t(request.Level - 1)].Name);
    int number = 0;
    for (std::unique_ptr<CKelroMap> &board : boards) {
        CKelro *entry = collection->Append(CKelro::Create(std::move(board)));
        //: The comment of a generated board: %1 the level, %2 its number in the collection.
        entry->GetInfo()->Comment = cp932(
            fileText(QT_TRANSLATE_NOOP("CMainWnd", "%1 第%2問")).arg(levelName).arg(++number));
    }
    StopClock(false);
    ReplaceCollection(std::move(collection));
    Title = tr(NewCollectionTitle);
    PathName.clear();
    SourcePath.clear();
    EnteredPassword.clear();
    VerifiedDigest.clear();
    if (EditMode == Mode::Editing)
        ToggleMode();
    SelectEntry(Collection->Move(MoveCurrent));
    // Nothing of it is on disk yet: leaving it asks whether to save.
    ChangeLevel = Edited;
}

void CMainWnd::InsertPuzzleCommand(int level)
{
    if (!Collection || EditMode != Mode::Editing)
        return;
    std::vector<std::unique_ptr<CKelroMap>> boards =
        GeneratePuzzles({level, 1, PuzzleSymmetry::Point, clockSeed()});
    if (boards.empty() || !Collection || EditMode != Mode::Editing)
        return;
    std::unique_ptr<CKelro> entry = CKelro::Create(std::move(boards.front()));
    const int position = CurEntry ? CurEntry->GetPosition() + 1 : 1;
    CKelro *inserted = Collection->Insert(std::move(entry), position);
    if (!inserted)
        return;
    Collection->SetCurrent(inserted);
    SelectEntry(inserted);
    PostMessage(this, WM_BOARD_CHANGE);
}
