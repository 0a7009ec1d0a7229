#pragma once

#include "toolkit/dialog.h"

#include <QElapsedTimer>
#include <QTimer>

class CPuzzleBatch;

// Shows how far a run of new puzzles has come, with an estimate of the time left, while the
// boards are made on other threads; ends with IDOK once they are all made and with IDCANCEL when
// the user gives up (the run itself is the caller's to stop).
class CGenerateProgressDlg : public CDialog
{
    Q_OBJECT

public:
    static constexpr int PollInterval = 100; // milliseconds

    CGenerateProgressDlg(const CPuzzleBatch &batch, int count, QWidget *parent = nullptr);

    // Seconds one board is expected to take before the first is made.
    double m_dSecondsPerBoard = 1.0;

    // What the window says now, for the window itself and for tests.
    QString ProgressText() const;
    QString EstimateText() const;

protected:
    void OnInitDialog() override;

private:
    void Poll();

    const CPuzzleBatch &Batch;
    const int Count;
    QTimer Timer;
    QElapsedTimer Elapsed;
};
