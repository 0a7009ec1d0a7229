#pragma once

#include "model/kelromap.h"

#include <QFutureWatcher>
#include <QObject>

#include <memory>
#include <optional>
#include <string>

// The level and grade of the puzzle being edited, worked out off the user-interface thread: on a
// hard board they take some milliseconds, more than a keystroke may wait. The result for the last
// givens is kept; givens that change while a board is being graded are graded next, the newest
// only.
class CPuzzleVerdict : public QObject
{
    Q_OBJECT

public:
    struct Grades
    {
        int Level = 0; // a PuzzleLevel
        int Grade = 0; // a StepTechnique
    };

    explicit CPuzzleVerdict(QObject *parent = nullptr);
    ~CPuzzleVerdict() override;

    // The grades of the givens of a board that has one solution, once known; until then they are
    // being worked out and Ready follows.
    std::optional<Grades> GradesOf(const CKelroMap &board);
    bool IsBusy() const { return !RunningKey.empty(); }

signals:
    void Ready();

private:
    void Start(std::string key, const CKelroMap &board);
    void Finished();

    std::string DoneKey; // the givens Done belongs to, as a board line
    Grades Done;
    std::string RunningKey;
    std::string WantedKey;
    std::unique_ptr<CKelroMap> Wanted; // the newest givens asked about while busy
    QFutureWatcher<Grades> Watcher;
};
